#pragma once
// The Christmas race: gold collected in Christmas levels against a room of players (saved under
// "h4").
// TODO(ChristmasRankingDataMgr): the race's rooms, standings, simulated rival and views are
// missing; the record and its tutorial flags are here.
#include <cstdint>
#include <string>

#include "app/DataMgrBase.h"

class ChristmasRankingDataMgr : public DataMgrBase<ChristmasRankingDataMgr> {
public:
    int enterTimes = 0;
    bool isGuide = false;      // the event's intro card was shown
    bool isGameGuide = false;  // the gold-claw tutorial was started
    int _isExpire = 2;
    std::string fakePlayerId;
    int fakePlayerCount = 0;
    int preRanking = 100;
    bool freePlayTime = true;
    nlohmann::json _myInfo = nlohmann::json::object();  // kept as saved until the views exist
    nlohmann::json _allInfo = nlohmann::json::array();
    int _moleCount = 0;
    std::string currentJoinRoomID;
    int64_t _roundEndTime = 0;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(ChristmasRankingDataMgr, key, enterTimes, isGuide,
                                                isGameGuide, _isExpire, fakePlayerId, fakePlayerCount,
                                                preRanking, freePlayTime, _myInfo, _allInfo, _moleCount,
                                                currentJoinRoomID, _roundEndTime)
};
