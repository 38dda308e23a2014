#pragma once
// The daily task widget of the home explore page. Of its post-level animations only the won
// coins' flight into the coin bar exists so far.
// TODO(DailyTaskMain): the task row, its bar, count-down, reward slot and popups, the league
// feathers and the daily progress flight.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class ResPanel;
namespace plat {
class Transform;
}

class DailyTaskMain final : public plat::ComponentT<DailyTaskMain> {
public:
    plat::Handle<ResPanel> coinPanel;
    plat::Handle<plat::Transform> coinStartTrans;

    // The coins the last level won (MainExplorePanel::coinLevelAddCoinCount) fly into the coin
    // bar under the home mask, and the pending count goes to 0. A bar that cannot fly them shows
    // them at once and the mask comes off at once.
    void PassLevelAnimation();
};
