#pragma once
// The player's shooter skins: fragments, ownership, the skin in use and the level or time limited
// trials (saved under "g0").
// TODO(TowerSkinDataMgr): the collection (InitConfig filling one record per TowerSkinConfig row,
// unlocks, fragments, chests, trial offers and their end) comes with the skin views; here are the
// records and the level trial a level start uses up.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/DataMgrBase.h"

class TowerSkin {
public:
    int skinId = 0;
    bool isBuy = false;
    int debrisCount = 0;
    int64_t trialEndTime = 0;  // -1: no timed trial
    int trialLevelNum = 0;     // levels left on a level trial
    int trialCount = 0;
    bool unLock = false;
    bool OneUnLock = false;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(TowerSkin, skinId, isBuy, debrisCount, trialEndTime,
                                                trialLevelNum, trialCount, unLock, OneUnLock)
};

class TowerSkinDataMgr : public DataMgrBase<TowerSkinDataMgr> {
public:
    std::vector<TowerSkin> towerSkin;
    int useSkin = 0;
    int64_t freeTime = 0;

    // One trial level less for the trial skin in use (not bought, levels left).
    void TrialSkinLevel();
    bool TrialSkinIsUse(int id) const;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(TowerSkinDataMgr, key, towerSkin, useSkin, freeTime)
};
