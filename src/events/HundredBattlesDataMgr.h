#pragma once
// The 100-player race: eight main levels to win in a row against a simulated field, offered by
// the remote item "ps_100Race" (saved under "g9").
// TODO(HundredBattlesDataMgr): the race itself (drawing the field, the stages' drop-outs, the
// cool-down, the prize and the race map) comes with its views; a new player is never joined,
// where a level result only marks the level settled.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/DataMgrBase.h"
#include "app/QVOPSItem.h"

class HundredBattlesDataMgr : public DataMgrBase<HundredBattlesDataMgr> {
public:
    bool isSettlemented = true;
    int jionCount = 0;
    bool firestOpen = true;
    std::vector<int> _otherPlayerIconList;
    int _levelCount = 0;
    int _playerCount = 100;
    int _playerBeforCount = 100;
    int _winPlayerNum = 100;
    int _levelstate = 0;
    int64_t lastWinTime = 0;
    bool _needShowUI = false;
    bool newData = false;
    bool _join = false;
    std::array<int, 14> isLives{};
    std::array<int, 8> failCounts{};
    std::array<int, 8> levelreducePlayerNum{};
    bool started = false;

    std::optional<QVOPSItem> qVOPSItem;  // not saved

    int levelCount() const { return _levelCount; }
    bool join() const { return _join; }
    bool needShowUI() const { return _needShowUI; }
    // Applies a main level's result to the race.
    void InningOver(bool isWin);

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(HundredBattlesDataMgr, key, isSettlemented, jionCount,
                                                firestOpen, _otherPlayerIconList, _levelCount, _playerCount,
                                                _playerBeforCount, _winPlayerNum, _levelstate, lastWinTime,
                                                _needShowUI, newData, _join, isLives, failCounts,
                                                levelreducePlayerNum, started)
};
