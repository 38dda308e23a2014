/*
 * Maps the managers' enum values to their names and to store keys. The one table serves both
 * listing and lookup by type name, so a manager missing from it cannot be looked up by name.
 */
#include "app/E_DataMgrType.h"

const std::vector<std::pair<E_DataMgrType, std::string_view>>& AllDataMgrTypes() {
    using E = E_DataMgrType;
    // Built on the first call and kept for the rest of the run, so the returned reference and the
    // name views stay valid.
    static const std::vector<std::pair<E, std::string_view>> all = {
        {E::PlayerDataMgr, "PlayerDataMgr"},
        {E::AssetDataMgr, "AssetDataMgr"},
        {E::TreasureDataMgr, "TreasureDataMgr"},
        {E::DailyMissionDataMgr, "DailyMissionDataMgr"},
        {E::MuseumDataMgr, "MuseumDataMgr"},
        {E::EventManager, "EventManager"},
        {E::LevelDataMgr, "LevelDataMgr"},
        {E::GuideManager, "GuideManager"},
        {E::DailyTaskDataMgr, "DailyTaskDataMgr"},
        {E::TowerSkinDataMgr, "TowerSkinDataMgr"},
        {E::RankingDataInfoMgr, "RankingDataInfoMgr"},
        {E::GameEventStatistics, "GameEventStatistics"},
        {E::MinerRankingDataMgr, "MinerRankingDataMgr"},
        {E::DifficultyControl, "DifficultyControl"},
        {E::SeaMissionDataMgr, "SeaMissionDataMgr"},
        {E::MineMissoinDataMgr, "MineMissoinDataMgr"},
        {E::ClownRankingDataMgr, "ClownRankingDataMgr"},
        {E::HundredBattlesDataMgr, "HundredBattlesDataMgr"},
        {E::StarRankingDataMgr, "StarRankingDataMgr"},
        {E::BalloonDataMgr, "BalloonDataMgr"},
        {E::WeeklyRankingDataMgr, "WeeklyRankingDataMgr"},
        {E::MoleRankingDataMgr, "MoleRankingDataMgr"},
        {E::ChristmasRankingDataMgr, "ChristmasRankingDataMgr"},
        {E::FrogActivityDataMgr, "FrogActivityDataMgr"},
        {E::TeamDataMgr, "TeamDataMgr"},
    };
    return all;
}

std::string DataMgrKey(int value) {
    std::string k;
    // 64 gives 'a' + 6 = 'g' and then 4, so "g4". The letter stays within a to z only for values 0
    // to 259.
    k += static_cast<char>('a' + value / 10);
    k += std::to_string(value % 10);
    return k;
}

int DataMgrEnumIndex(std::string_view typeName) {
    // "class LevelDataMgr" contains the name LevelDataMgr and gives 57, so a decorated type name
    // works too.
    for (const auto& [v, name] : AllDataMgrTypes())
        if (typeName == name || typeName.find(name) != std::string_view::npos) return static_cast<int>(v);
    return -1;
}
