#pragma once
// The frog derby: wins counted in a race room per stage (saved under "h5").
// TODO(FrogActivityDataMgr): the derby's rooms, rival, stages and prizes come with its views; a
// new player stays Nonactivated, where a level result changes nothing.
#include <cstdint>
#include <string>

#include "app/DataMgrBase.h"

enum class FrogPlayerStatus : int { Nonactivated = 0, Activated = 1, Pause = 2, In = 3, Win = 4, Lose = 5 };

class FrogActivityDataMgr : public DataMgrBase<FrogActivityDataMgr> {
public:
    std::string _roomID;
    int _myScore = 0;
    int64_t _reachTime = 0;
    int _myRank = -1;
    nlohmann::json _severRankingInfos = nlohmann::json::array();
    std::string AIPlayerId;
    int AIScore = 0;
    int64_t AIStartTIme = -1;
    bool isDoingCheckEnd = false;
    int _currentStage = 1;
    int _playerStatus = static_cast<int>(FrogPlayerStatus::Nonactivated);
    bool isFirstAotoBilling = true;
    bool isFirstStartPop = true;
    bool hasClaimInfiniteLife = false;

    int addCount = 0;  // not saved: score points just added

    FrogPlayerStatus PlayerStatus() const { return static_cast<FrogPlayerStatus>(_playerStatus); }
    // Only a win while the player races in an open period raises the score.
    void UpdateLevel(bool isWin);

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(FrogActivityDataMgr, key, _roomID, _myScore, _reachTime,
                                                _myRank, _severRankingInfos, AIPlayerId, AIScore, AIStartTIme,
                                                isDoingCheckEnd, _currentStage, _playerStatus,
                                                isFirstAotoBilling, isFirstStartPop, hasClaimInfiniteLife)
};
