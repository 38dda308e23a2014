#pragma once
// The mining race: a win streak per stage against a room of players (saved under "g7").
// TODO(MineMissoinDataMgr): rooms, stages, their settlement and the race views are missing; a
// new player's race stays at isExpire 2 (not joined), where a level result changes nothing.
#include <cstdint>
#include <string>

#include "app/DataMgrBase.h"

class MineMissoinDataMgr : public DataMgrBase<MineMissoinDataMgr> {
public:
    int64_t inRoomupdateTime = 0;
    bool isSettlemented = true;
    int _currentStage = 1;
    int _successiveVictoryCount = 0;
    std::string _currentJoinRoom;
    int _isExpire = 2;
    int64_t startTime = 0;
    int64_t endTime = 0;
    bool isWinLevel = false;
    bool _upLoadMissoinRankingSuccess = true;
    nlohmann::json _mySeverMineMissoinInfos = nlohmann::json::object();
    nlohmann::json _severMineMissoinInfos = nlohmann::json::array();

    int isExpire() const { return _isExpire; }
    int successiveVictoryCount() const { return _successiveVictoryCount; }
    // A main level's result, applied to the stage's streak while the player is in a room.
    void UpdateLevel(bool iswin);

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(MineMissoinDataMgr, key, inRoomupdateTime, isSettlemented,
                                                _currentStage, _successiveVictoryCount, _currentJoinRoom,
                                                _isExpire, startTime, endTime, isWinLevel,
                                                _upLoadMissoinRankingSuccess, _mySeverMineMissoinInfos,
                                                _severMineMissoinInfos)
};
