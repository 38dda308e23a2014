#pragma once
// A single battle-pass reward cell outside the pass window: the first reward of a level row's
// free or premium side, shown as a counted or a timed icon, and its claim (a chest opens in the
// chest panel, anything else in the reward panel).
#include <functional>
#include <string>

#include "app/AssetType.h"
#include "platform/engine/Component.h"

class TreasureSingleItem final : public plat::Component {
public:
    void InitData(int index, bool isNormalReward);
    void InitStyle();
    void GetReward(std::function<void()> callback);
    // Seconds as hours, minutes and seconds ("1小时1分钟 5秒"); parts of zero are left out.
    static std::string DurationStr(float seconds);

    AssetType rewardType = AssetType::Coin;
    int rewardUnit = 0;
    int rewardCount = 0;
    bool isNormalReward = true;
    int configId = 0;
    int index = 0;
};
