#pragma once
// The level start panel's side window of the small events the player is part of (win streak,
// sailing race, mining race, frog derby): at most two tabs, each with the event's name and the
// player's standing, and the block of the selected one. Hidden when no event is open.
#include <vector>

#include "events/races/SmallActivity_TagBtn.h"
#include "level/LevelInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class SmallActivity_Frog;
class SmallActivity_MineMission;
class SmallActivity_SeaMission;
namespace plat {
class Animator;
class GameObject;
class Text;
}  // namespace plat

class SmallActivityWindow final : public plat::Component {
public:
    using ActivityType = SmallActivityType;
    static constexpr const char* kTemplate = "Assets/Arts/Prefabs/UI/SmallActivityWindow.prefab";

    plat::Handle<plat::GameObject> fiveWins;
    plat::Handle<SmallActivity_SeaMission> seaMissionActivity;
    plat::Handle<SmallActivity_MineMission> mineMissionActivity;
    plat::Handle<SmallActivity_Frog> frogActivity;
    plat::Handle<plat::Animator> animator;
    std::vector<plat::Handle<SmallActivity_TagBtn>> tagBtns;
    std::vector<ActivityType> ids;
    int selectIndex = -1;
    LevelInfo levelInfo;

    // The window's content made under holder (the level start panel's "SmallActivityWindow").
    static SmallActivityWindow* AttachTo(plat::GameObject* holder);
    void UpdateUI(const LevelInfo& info);
    void SetSmallActivity(ActivityType activityType, bool isVisible);
    void OnClick_Tag(int index);
    void PlayInAnimation();

    // The open events in tab order (before the cut to two).
    static std::vector<ActivityType> OpenEvents();

private:
    void Bind();
    void ShowFiveWins();
};
