#pragma once
// The persistent data managers and their save keys: value v is stored under the letter
// 'a' + v / 10 followed by the digit v % 10 (PlayerDataMgr 50 is "f0"). Values are stored in
// players' saves and the cloud key list; never renumber them.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum class E_DataMgrType : int {
    PlayerDataMgr = 50,
    AssetDataMgr = 51,
    TreasureDataMgr = 52,
    DailyMissionDataMgr = 53,
    MuseumDataMgr = 54,
    EventManager = 56,
    LevelDataMgr = 57,
    GuideManager = 58,
    DailyTaskDataMgr = 59,
    TowerSkinDataMgr = 60,
    RankingDataInfoMgr = 61,
    GameEventStatistics = 62,
    MinerRankingDataMgr = 63,
    DifficultyControl = 64,
    SeaMissionDataMgr = 65,
    MineMissoinDataMgr = 67,
    ClownRankingDataMgr = 68,
    HundredBattlesDataMgr = 69,
    StarRankingDataMgr = 70,
    BalloonDataMgr = 71,
    WeeklyRankingDataMgr = 72,
    MoleRankingDataMgr = 73,
    ChristmasRankingDataMgr = 74,
    FrogActivityDataMgr = 75,
    TeamDataMgr = 76,
};

// Every member with its name, in ascending order.
const std::vector<std::pair<E_DataMgrType, std::string_view>>& AllDataMgrTypes();
// The two-character store key of a value (letter 'a' + v / 10, digit v % 10).
std::string DataMgrKey(int value);
// The value whose member name equals the type name or occurs in it, the first in ascending
// order; -1 when none does.
int DataMgrEnumIndex(std::string_view typeName);
