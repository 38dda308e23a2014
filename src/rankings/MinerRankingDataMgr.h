#pragma once
// The gold race of the miner challenge: the player's best gold in a race room (saved under "g3").
// TODO(MinerRankingDataMgr): the race's group queries, standings, prizes and views are missing;
// the record and its tutorial flags are here.
#include <cstdint>
#include <string>

#include "app/DataMgrBase.h"

class MinerRankingDataMgr : public DataMgrBase<MinerRankingDataMgr> {
public:
    int preRanking = 100;
    std::string minerGroupId;
    int64_t startTime = 0;
    int64_t endTime = 0;
    bool isFirstAotoBilling = true;
    int64_t freePlayTime = 0;
    int coinCount = 0;
    int maxCount = 0;
    int winCount = 0;
    int _isExpire = 2;
    int _goldCount = 0;
    nlohmann::json severMinerRankingInfos = nlohmann::json::array();  // kept as saved until the views exist
    bool isGuide = false;                                             // the event's intro card was shown
    bool isGameGuide = false;                                         // the gold-claw tutorial was started
    int _rankingIndex = -1;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(MinerRankingDataMgr, key, preRanking, minerGroupId, startTime,
                                                endTime, isFirstAotoBilling, freePlayTime, coinCount,
                                                maxCount, winCount, _isExpire, _goldCount,
                                                severMinerRankingInfos, isGuide, isGameGuide, _rankingIndex)
};
