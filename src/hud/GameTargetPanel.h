#pragma once
// The goal intro: as a level opens, its targets show large in the middle of the screen and,
// after a second, fly up into the game window's target row, which then shows in their place.
// Event challenge levels show their event's emblem instead. It only shows.
#include "hud/TargetItem.h"
#include "platform/tween/Tween.h"
#include "ui/ViewKinds.h"

namespace plat {
class Transform;
class Text;
class CanvasGroup;
}  // namespace plat

class GameTargetPanel final : public BasePanel {
public:
    // How long the targets show before they fly, and the flight.
    static constexpr float kShowTime = 1.0f;
    static constexpr float kFlyTime = 0.4f;

    void InitTarget();
    void MoveTarget();
    TargetItem& Target() { return targetRoot; }

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;

private:
    plat::Transform* FindChild(const char* path) const;
    void FlyTargetRoot();
    void Landed();

    TargetItem targetRoot;
    plat::Handle<plat::RectTransform> parentRect;
    plat::Handle<plat::GameObject> m_TargetRootObj, m_ChallengeBg;
    plat::Handle<plat::Text> m_ChallengeText, m_shotsText;
    plat::Handle<plat::CanvasGroup> emblems[4];  // miner, clown, mole, Christmas
    plat::Sequence m_Wait;
};
