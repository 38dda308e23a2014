/*
 * Holds the one list of configuration tables that code can walk without naming each table type.
 * ForEach describes each listed type through ConfigInfo::Of and hands the result to the caller's
 * function, one after another in the order written. The file keeps no state of its own, so what
 * happens to a table is up to that function. A table type takes part only if it has a line in the
 * list, and its header must be included above for the template call to compile.
 */
#include "app/configs/AllConfigs.h"

#include "app/configs/GlobalConfig.h"
#include "app/configs/LanguageConfig.h"
#include "app/configs/AssetConfig.h"
#include "app/configs/ThemeConfig.h"
#include "app/configs/BossConfig.h"
#include "app/configs/BossSkillConfig.h"
#include "app/configs/BuffConfig.h"
#include "app/configs/DiglettSkillConfig.h"
#include "app/configs/MapConfig.h"
#include "app/configs/TargetPriorityConfig.h"
#include "app/configs/ActivityConfig.h"
#include "app/configs/ToleranceStrategyConfig.h"
#include "app/configs/ToleranceStrategyInfoConfig.h"
#include "app/configs/DialogueConfig.h"
#include "app/configs/AvatarConfig.h"
#include "app/configs/ShopConfig.h"
#include "app/configs/CrownShopConfig.h"
#include "app/configs/GiftConfig.h"
#include "app/configs/DailyMissionConfig.h"
#include "app/configs/DefaultDailyMissionConfig.h"
#include "app/configs/DailySignInConfig.h"
#include "app/configs/DailyTaskConfig.h"
#include "app/configs/DailyTaskBoxConfig.h"
#include "app/configs/HomeTurntableConfig.h"
#include "app/configs/TurntableConfig.h"
#include "app/configs/LevelKeyConfig.h"
#include "app/configs/MilepostRewardConfig.h"
#include "app/configs/TowerSkinConfig.h"
#include "app/configs/TreasureExpConfig.h"
#include "app/configs/TreasureBoxConfigConfig.h"
#include "app/configs/AntiaddictionConfig.h"
#include "app/configs/AntiaddictionAccountConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/EventRewardsConfig.h"
#include "app/configs/EventBoxConfigConfig.h"
#include "app/configs/ChallengeConfig.h"
#include "app/configs/ChallengeCompleteConfig.h"
#include "app/configs/BalloonConfig.h"
#include "app/configs/HundredBattlesConfig.h"
#include "app/configs/FrogRankingFakeDataConfig.h"
#include "app/configs/FrogRankingPrizeConfig.h"
#include "app/configs/MineMissionConfig.h"
#include "app/configs/RankingPrizeConfig.h"
#include "app/configs/ChristmasRankingPrizeConfig.h"
#include "app/configs/ClownRankingPrizeConfig.h"
#include "app/configs/MinerRankingPrizeConfig.h"
#include "app/configs/MoleRankingPrizeConfig.h"
#include "app/configs/StarRankingPrizeConfig.h"
#include "app/configs/EffectsConfig.h"
#include "app/configs/AudioConfig.h"
#include "app/configs/BallsConfig.h"
#include "app/configs/GuideCompelConfig.h"
#include "app/configs/GuidePanelConfig.h"
#include "app/configs/GuideConfig.h"
#include "app/configs/GuideItemConfig.h"

namespace AllConfigs {
// Calls fn synchronously, once per line, and returns after the last one. An exception from fn ends
// the walk, leaving the later tables unvisited. An empty std::function throws
// std::bad_function_call at the first line. There is no early exit by return value, so a caller
// looking for a single table still gets the rest. A function that needs an info after its call
// should copy it, since nothing here keeps it alive.
void ForEach(const std::function<void(const ConfigInfo&)>& fn) {
    // The lines follow the order of the includes above, which makes a forgotten entry easy to
    // spot. Moving a line changes the order in which callers see the tables.
    fn(ConfigInfo::Of<GlobalConfig>());
    fn(ConfigInfo::Of<LanguageConfig>());
    fn(ConfigInfo::Of<AssetConfig>());
    fn(ConfigInfo::Of<ThemeConfig>());
    fn(ConfigInfo::Of<BossConfig>());
    fn(ConfigInfo::Of<BossSkillConfig>());
    fn(ConfigInfo::Of<BuffConfig>());
    fn(ConfigInfo::Of<DiglettSkillConfig>());
    fn(ConfigInfo::Of<MapConfig>());
    fn(ConfigInfo::Of<TargetPriorityConfig>());
    fn(ConfigInfo::Of<ActivityConfig>());
    fn(ConfigInfo::Of<ToleranceStrategyConfig>());
    fn(ConfigInfo::Of<ToleranceStrategyInfoConfig>());
    fn(ConfigInfo::Of<DialogueConfig>());
    fn(ConfigInfo::Of<AvatarConfig>());
    fn(ConfigInfo::Of<ShopConfig>());
    fn(ConfigInfo::Of<CrownShopConfig>());
    fn(ConfigInfo::Of<GiftConfig>());
    fn(ConfigInfo::Of<DailyMissionConfig>());
    fn(ConfigInfo::Of<DefaultDailyMissionConfig>());
    fn(ConfigInfo::Of<DailySignInConfig>());
    fn(ConfigInfo::Of<DailyTaskConfig>());
    fn(ConfigInfo::Of<DailyTaskBoxConfig>());
    fn(ConfigInfo::Of<HomeTurntableConfig>());
    fn(ConfigInfo::Of<TurntableConfig>());
    fn(ConfigInfo::Of<LevelKeyConfig>());
    fn(ConfigInfo::Of<MilepostRewardConfig>());
    fn(ConfigInfo::Of<TowerSkinConfig>());
    // The battle pass depends on these two: the first gives the experience need and the rewards of
    // each level row, the second the contents of the chests those rows refer to by id.
    fn(ConfigInfo::Of<TreasureExpConfig>());
    fn(ConfigInfo::Of<TreasureBoxConfigConfig>());
    fn(ConfigInfo::Of<AntiaddictionConfig>());
    fn(ConfigInfo::Of<AntiaddictionAccountConfig>());
    fn(ConfigInfo::Of<EventConfig>());
    fn(ConfigInfo::Of<EventRewardsConfig>());
    fn(ConfigInfo::Of<EventBoxConfigConfig>());
    fn(ConfigInfo::Of<ChallengeConfig>());
    fn(ConfigInfo::Of<ChallengeCompleteConfig>());
    fn(ConfigInfo::Of<BalloonConfig>());
    fn(ConfigInfo::Of<HundredBattlesConfig>());
    fn(ConfigInfo::Of<FrogRankingFakeDataConfig>());
    fn(ConfigInfo::Of<FrogRankingPrizeConfig>());
    fn(ConfigInfo::Of<MineMissionConfig>());
    fn(ConfigInfo::Of<RankingPrizeConfig>());
    fn(ConfigInfo::Of<ChristmasRankingPrizeConfig>());
    fn(ConfigInfo::Of<ClownRankingPrizeConfig>());
    fn(ConfigInfo::Of<MinerRankingPrizeConfig>());
    fn(ConfigInfo::Of<MoleRankingPrizeConfig>());
    fn(ConfigInfo::Of<StarRankingPrizeConfig>());
    fn(ConfigInfo::Of<EffectsConfig>());
    fn(ConfigInfo::Of<AudioConfig>());
    fn(ConfigInfo::Of<BallsConfig>());
    fn(ConfigInfo::Of<GuideCompelConfig>());
    fn(ConfigInfo::Of<GuidePanelConfig>());
    fn(ConfigInfo::Of<GuideConfig>());
    // Adding a new table after this line keeps the position of all the earlier ones.
    fn(ConfigInfo::Of<GuideItemConfig>());
}
}  // namespace AllConfigs
