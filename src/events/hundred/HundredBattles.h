#pragma once
// The race map's work: the stage counter, the players left, the count-down and the fourteen heads
// (the player and 13 rivals) standing on the stage reached. A pending stage result plays as jumps
// to the next lily pad while the rivals who dropped out fall away; after the 8th won stage the
// settlement opens. The very first race runs the two map guides first.
#include <functional>
#include <vector>

#include "core/TypeEventSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/routines/Routine.h"

namespace EventType {
struct RefreshPerSecond;
}
namespace plat {
class Animator;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
}  // namespace plat

class HundredBattles final : public plat::Component {
public:
    static constexpr int kHeads = 14;
    static constexpr int kStages = 8;

    struct Head {
        plat::Handle<plat::GameObject> go;
        plat::Handle<plat::Image> icon;
        plat::Handle<plat::Animator> animator, rotateAnimator;
    };

    // Binds the template's parts (once, when the panel is made).
    void Bind();
    void OnOpen(std::function<void()> callback);
    void OnClick_Close();
    void OnClick_Land(plat::GameObject* button, int k);
    void OnClick_Reward();
    void RefreshPerSecond(const EventType::RefreshPerSecond&);

    void OnEnable() override;
    void OnDisable() override;

    bool isCanClose = true;
    bool showCoroutine = true;
    int state = 0;
    bool newGameFirstEnter = false;
    int playerBeforCount = 100;
    // Where the content stands for stage s (0 .. 8).
    float ScrollViewPos(int s) const;
    const std::vector<Head>& heads() const { return headIcons; }
    bool settlementOpened() const { return m_SettlementOpened; }

private:
    plat::Routine EntrySequence();
    plat::Routine StageSequence();
    plat::Routine CounterUpdate();
    plat::Routine JumpHead(int i, plat::Vector3 target, int order, int t);
    void DropOut(int u);
    void ParentForStage(int i, int s);
    void PlaceForStage(int s);
    plat::Transform* RoutePoint(int s) const;
    plat::Transform* Slot(int group, int k) const;
    void ShowTapToContinue();
    void SetTouches(bool on);
    void SetContentY(float y);
    int CountLives(bool includeZero) const;

    std::vector<Head> headIcons;
    std::vector<plat::Vector3> defaultPositions;
    std::vector<plat::Handle<plat::Transform>> routePiontList, rockSpineList, LandButton;
    std::vector<plat::Handle<plat::Image>> LandImgs;
    plat::Handle<plat::Animator> topAnimator;
    plat::Handle<plat::GameObject> tapToContinue, normalTopContent, failTopContent, winImg;
    plat::Handle<plat::Text> failDesText, downTime, downCDTime, levelText, playerNumText, desTMP;
    plat::Handle<plat::RectTransform> contentRTrans;
    plat::Handle<plat::ScrollRect> m_ScrollRect;
    plat::Handle<plat::Transform> m_EffectTrans, slotRoot, headsRoot;
    std::function<void()> closeCallback;
    TypeEventUnregister<EventType::RefreshPerSecond> m_Second;
    bool m_Bound = false;
    bool m_SettlementOpened = false;
    // Set by the guides' and tweens' completions the routines wait for.
    bool m_GuideDone = false, m_ScrollDone = false, m_CountDone = false;
};
