#pragma once
// The survival clock of a level whose target is to last a number of seconds: the player's head
// travels along a bar past four time marks, and a hold-on banner shows 12 s before the end.
// Dragon eyes cleared meanwhile fly into the clock.
#include <array>
#include <climits>

#include "core/TypeEventSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace EventType {
struct BallFlyTarget;
}

namespace plat {
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace plat

class GameWindow_Time final : public plat::Component {
public:
    static constexpr float kBarLeft = -371;
    static constexpr float kBarWidth = 781;
    static constexpr float kFillMax = 698;

    // The seconds the four marks name for a target of totalTime seconds (60 → 15, 30, 45, 60).
    static std::array<int, 4> MarkSeconds(int totalTime);
    // How far along the bar: playingTime / totalTime in [0, 1]; a target of 0 s or less is
    // already reached (no division by zero).
    static float Progress(float playingTime, int totalTime);

    void OnOpen(int totalSeconds);
    void SetProgress(float p);
    void Update(float dt) override;
    void OnEnable() override;
    void OnDisable() override;
    // A dragon eye flies into the clock (or to flyTargetOutTrans when set).
    void BallFlyTargetTrans(const EventType::BallFlyTarget& e);
    void SetFlyTargetOut(plat::Transform* t);
    bool IsWin() const { return isWin; }
    float HeadX() const;

private:
    void BindChildren();
    plat::Handle<plat::RectTransform> headRTrans, progressRTrans, holdOnRTrans;
    plat::Handle<plat::Text> clockText;
    plat::Handle<plat::Image> headIcon;  // the player's avatar on the travelling head
    plat::Handle<plat::GameObject> flyTargetOutTrans;
    TypeEventUnregister<EventType::BallFlyTarget> m_OnEye;
    bool isHoldOn = false;
    int totalTime = 0;
    int m_ShownLeft = INT_MIN;  // the seconds the clock text shows
    bool isWin = false;
    bool m_Bound = false;
};
