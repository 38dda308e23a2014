// What loading a level keeps and resets in the player's data: the revive streak and the
// per-level counters restart only for another level, the win streak is taken from the daily
// tasks, a won reward level plays as clear-all, and progress lookups and jumps.
#include <gtest/gtest.h>

#include "FreshPlayer.h"
#include "LevelRunFixture.h"
#include "app/Global.h"
#include "app/LevelData.h"
#include "app/TreasureDataMgr.h"
#include "app/configs/ThemeConfig.h"
#include "progression/DailyTaskDataMgr.h"
#include "rankings/StarRankingDataMgr.h"
#include "shop/SavingPotManager.h"

namespace {
class LevelLoadBookkeeping : public LevelRun {
protected:
    void SetUp() override {
        LevelRun::SetUp();
        player.Open("LevelLoadBookkeeping");
    }
    void TearDown() override {
        LevelRun::TearDown();
        player.Close();
    }
    bool Load(int theme, int level) {
        LevelManager& lm = LevelManager::Instance();
        lm.isLoading = false;  // as releasing the last level's scene leaves it
        return lm.LoadLevel(LevelType::Theme, theme, level, false);
    }
    FreshPlayer player;
};
}  // namespace

TEST_F(LevelLoadBookkeeping, ARetryKeepsTheReviveStreakAndAnotherLevelResetsTheCounters) {
    PlayerDataMgr* p = PlayerDataMgr::Instance();
    ASSERT_TRUE(Load(0, 4)) << LevelManager::Instance().LastError();
    EXPECT_EQ(p->revivedLevelIndex, 4);
    p->revivedCount = 3;
    StarRankingDataMgr::Instance()->addCount = 2;
    SavingPotManager::Instance().SacingPotAddCoin = 40;
    TreasureDataMgr::Instance()->mainAniAddExp = 9;
    DailyTaskDataMgr::Instance()->tempCount = 5;
    Global::turntableIndex = 2;

    ASSERT_TRUE(Load(0, 4));
    EXPECT_EQ(p->revivedCount, 3) << "a retry keeps the streak";
    EXPECT_EQ(StarRankingDataMgr::Instance()->addCount, 2);
    EXPECT_EQ(Global::turntableIndex, 0) << "the wheel starts again on every load";

    ASSERT_TRUE(Load(0, 5));
    EXPECT_EQ(p->revivedCount, 0);
    EXPECT_EQ(p->revivedLevelIndex, 5);
    EXPECT_EQ(StarRankingDataMgr::Instance()->addCount, 0);
    EXPECT_EQ(SavingPotManager::Instance().SacingPotAddCoin, 0);
    EXPECT_EQ(TreasureDataMgr::Instance()->mainAniAddExp, 0);
    EXPECT_EQ(DailyTaskDataMgr::Instance()->tempCount, 0);
}

TEST_F(LevelLoadBookkeeping, TheWinStreakShownByThePanelsIsTakenAtLoad) {
    DailyTaskDataMgr::Instance()->winningCount = 4;
    ASSERT_TRUE(Load(0, 4));
    EXPECT_EQ(LevelManager::Instance().winningsCount, 4);
    EXPECT_FALSE(LevelManager::Instance().isOpenWinnings) << "the streak opens from level 52";
    DailyTaskDataMgr::Instance()->winningCount = 1;
    EXPECT_EQ(LevelManager::Instance().winningsCount, 4) << "kept for the level once loaded";
}

TEST_F(LevelLoadBookkeeping, AWonRewardLevelPlaysAsClearAll) {
    // Chapter 2's fifth level is a reward level.
    ASSERT_TRUE(Load(1, 4));
    LevelManager& lm = LevelManager::Instance();
    ASSERT_FALSE(lm.PlayingTargetInfos().empty());
    EXPECT_EQ(lm.PlayingTargetInfos()[0].type, static_cast<int>(TargetType::Reward));
    EXPECT_EQ(LevelManager::GetLevelItemData(LevelType::Theme, 1, 4), nullptr) << "never played";

    LevelManager::GetLevelThemeData(1).GetItemData(4).score = 1200;
    lm.useSavedTargets = false;  // the headless runner: a recorded first win replays as it was
    EXPECT_EQ(lm.PlayingTargetInfos()[0].type, static_cast<int>(TargetType::Reward));
    lm.useSavedTargets = true;
    ASSERT_NE(LevelManager::GetLevelItemData(LevelType::Theme, 1, 4), nullptr);
    EXPECT_EQ(LevelManager::GetLevelItemData(LevelType::Event, 1, 4), nullptr) << "events keep their own";
    ASSERT_EQ(lm.PlayingTargetInfos().size(), 1u);
    EXPECT_EQ(lm.PlayingTargetInfos()[0].type, static_cast<int>(TargetType::ClearAll));
}

TEST_F(LevelLoadBookkeeping, AJumpSetsEveryChapterAroundTheLevel) {
    const auto& rows = ThemeConfig::Instance().dataArray;
    ASSERT_GE(rows.size(), 3u);
    const int first = rows[0].maxLevel;
    LevelManager::JumpToLevel(first + 3);  // 0-based: the fourth level of chapter 2
    EXPECT_EQ(LevelManager::CurrentTheme(), 1);
    EXPECT_EQ(PlayerDataMgr::Instance()->MainPanelCurTheme, 1);
    EXPECT_EQ(LevelManager::GetLevelThemeData(0).passLevel, first);
    EXPECT_EQ(LevelManager::GetLevelThemeData(1).passLevel, 3);
    EXPECT_EQ(LevelManager::GetLevelThemeData(2).passLevel, 0);
    EXPECT_EQ(LevelManager::CurrentPlusPassLevel(), first + 4);
    // A passed chapter's next level is its last one.
    EXPECT_EQ(LevelManager::GetPassLevel(0, LevelManager::GetLevelThemeData(0)), first - 1);
    EXPECT_EQ(LevelManager::GetPassLevel(1, LevelManager::GetLevelThemeData(1)), 3);

    LevelManager::GetEventData(6);
    EXPECT_GE(DataMgrBase<LevelDataMgr>::Instance()->data.eventDatas.size(), 7u);
}
