// Level result rules: the end-of-level figures, the win bookkeeping tables, the adornment and
// boss factories, and the target questions of a collect level.
#include <gtest/gtest.h>

#include "actors/AdornmentFactory.h"
#include "actors/BaseAdornment.h"
#include "actors/BaseBoss.h"
#include "actors/BossFactory.h"
#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "app/configs/BossConfig.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/elements/AdornmentElement.h"
#include "level/elements/BeforeElement.h"
#include "level/elements/BossElement.h"
#include "level/elements/ResultElement.h"
#include "level/flow/LevelPass.h"
#include "level/flow/StateResult.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "ui/UIManager.h"

TEST(ResultFigures, FailPercentIsCeiledCappedAndSafeOnAZeroTotal) {
    struct Case {
        float remaining, total;
        int want;
    };
    // One of three is 33.3 percent and must come out as 34, and 12 of 10 is held at 100. With a
    // total of 0 there is nothing to divide by, so the remaining amount decides alone: 5 gives
    // 100, while 0 and -1 give 0.
    const Case cases[] = {{3, 10, 30}, {1, 3, 34},  {12, 10, 100}, {0, 10, 0},
                          {0, 0, 0},   {5, 0, 100}, {-1, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(StateResult::FailPercent(c.remaining, c.total), c.want) << c.remaining;
}

TEST(ResultFigures, DistanceCountAndBannerTiming) {
    // For 8 the quotient 2.5 / 8 would be 0.3125, so the interval stays at 0.12; for 32 the
    // quotient is 0.078125 and is used as it is.
    EXPECT_FLOAT_EQ(StateResult::DistanceInterval(8), 0.12f);
    EXPECT_FLOAT_EQ(StateResult::DistanceInterval(32), 2.5f / 32);
    EXPECT_FLOAT_EQ(StateResult::BannerDelay(TargetType::Collect, 1), 2.7f);
    EXPECT_FLOAT_EQ(StateResult::BannerDelay(TargetType::ClearAll, 1), 0.6f);
    EXPECT_FLOAT_EQ(StateResult::BannerDelay(TargetType::SaveBird, 0), 2.0f);
    EXPECT_FLOAT_EQ(StateResult::BannerDelay(TargetType::Multiwave, 0), 0.1f);
}

TEST(LevelPassRules, CoinsAndDifficultySuccesses) {
    EXPECT_EQ(LevelPass::LevelCoins(0), 10);
    EXPECT_EQ(LevelPass::LevelCoins(2), 50);
    struct Case {
        int g, used, rewards, want;
    };
    // Neighbouring rows sit on either side of a limit: with g 22 the result drops from 3 to 1 when
    // used goes from 9 to 10, with g 11 from 1 to 0 between 5 and 6, and with g 10 from 2 to 0
    // when rewards fall from 210 to 209.
    const Case cases[] = {{22, 9, 0, 3},   {22, 10, 0, 1},  {25, 99, 0, 1}, {11, 5, 0, 1}, {11, 6, 0, 0},
                          {10, 0, 210, 2}, {10, 0, 209, 0}, {4, 6, 0, 1},   {5, 1, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(LevelPass::DifficultySuccesses(c.g, c.used, c.rewards), c.want) << c.g;
}

TEST(AdornmentFactoryTest, StylesMapToClassesAndPoolsReuseObjects) {
    EXPECT_EQ(AdornmentFactory::ClassForStyle(1502), "TreeHole");
    EXPECT_EQ(AdornmentFactory::ClassForStyle(5000), "Adornment");
    EXPECT_EQ(AdornmentFactory::ClassForStyle(485), "SeaGrass");
    EXPECT_EQ(AdornmentFactory::ClassForStyle(1015), "Wood");
    EXPECT_EQ(AdornmentFactory::OutBallClassForStyle(136), "CatTapTheBall");
    EXPECT_EQ(AdornmentElement::ScreenEffectStyle(24), 299);
    EXPECT_EQ(AdornmentElement::ScreenEffectStyle(21), 0);
    auto& f = AdornmentFactory::Instance();
    // Levels played earlier in the process may have left idle landmines in the pool.
    const int idle = f.PooledCount("Landmine");
    BaseAdornment* a = f.Get("Landmine");
    a->Release();
    a->Release();  // a second release is ignored
    // With 3 idle landmines the count runs 3, 2, 3; from an empty pool a new one is made and its
    // release leaves 1. A second release that counted would give 4 or 2, and the same object could
    // be handed out twice.
    EXPECT_EQ(f.PooledCount("Landmine"), idle > 0 ? idle : 1);
    // The landmine released last must be handed out next, even when others lie idle.
    EXPECT_EQ(f.Get("Landmine"), a);
    a->Release();
    EXPECT_EQ(BossFactory::ClassForStyle(9), "CowboyMonster");
    EXPECT_EQ(BossFactory::Instance().Get(12), nullptr);
}

namespace {
// LevelManager and GameData are shared by the whole process, so each test starts and ends with
// both reset. Tests reach the level's elements through data, which is fetched only after the
// reset.
class LevelRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Debug::SetSink([](plat::LogLevel, const std::string&) {});
        // These rules run without an interface: no view manager left by an earlier test.
        UIManager::ResetInstance();
        LevelManager::ResetForTests();
        GameData::ResetAll();
        data = GameData::MyGameData();
    }
    void TearDown() override {
        // The level is a local of the test body and is gone by now, so the manager's pointer to it
        // is cleared before anything else is torn down.
        LevelManager::Instance().playingLevelConfig = nullptr;
        GameData::ResetAll();
        LevelManager::ResetForTests();
        plat::Debug::SetSink(nullptr);
    }
    // The manager keeps only the address, so the level must outlive its use. The pointer is set
    // before the event goes out because LevelLoaded carries no level itself.
    void Load(LevelInfo& level) {
        LevelManager::Instance().playingLevelConfig = &level;
        TypeEventSystemSendLoaded();
    }
    static void TypeEventSystemSendLoaded();
    GameData* data = nullptr;
};
}  // namespace

#include "core/EventType.h"
#include "core/TypeEventSystem.h"
void LevelRulesTest::TypeEventSystemSendLoaded() {
    TypeEventSystem::Send(EventType::LevelLoaded{});
}

TEST_F(LevelRulesTest, ACollectTargetBehindAnotherKindIsTrackedNotMetAtOnce) {
    LevelInfo level;
    level.stepCount = 20;
    level.levelTargetInfos = {{0, 0, 0}, {3, static_cast<int>(BallStyle::Red), 4}};
    Load(level);
    ResultElement* re = data->m_ResultElement.get();
    // The first entry alone names the level's target type, yet the red balls of the second entry
    // must still be counted, starting from 4 and not from 0.
    EXPECT_EQ(re->targetType, TargetType::ClearAll);
    EXPECT_EQ(re->CollectBallCount(BallStyle::Red), 4);
    TypeEventSystem::Send(EventType::ClearBall{ClearType::Normal, BallStyle::Red, BallStyle::Red, {}, 0, 0});
    EXPECT_EQ(re->CollectBallCount(BallStyle::Red), 3);
    EXPECT_TRUE(re->BallStyleIsNeed(BallStyle::Red));
    EXPECT_FALSE(re->BallStyleIsNeed(BallStyle::Blue));
}

TEST_F(LevelRulesTest, StaleFailTypeAndCountsDoNotLeakIntoTheNextLevel) {
    LevelInfo level;
    level.stepCount = 10;
    level.levelTargetInfos = {{4, 0, 30}};
    Load(level);
    ResultElement* re = data->m_ResultElement.get();
    // Set by hand to stand for a level that failed, so that the reload below has something to
    // wipe.
    re->failType = FailType::NoStep;
    TypeEventSystem::Send(EventType::ShootBall{BallStyle::Red});
    TypeEventSystem::Send(EventType::ShootBall{BallStyle::Bomb});  // a bomb costs no step
    EXPECT_EQ(re->remainStep, 9);
    EXPECT_EQ(re->usedStep, 1);
    // The same element serves the next level, which is why re stays usable here and why the load
    // has to restore each of these fields: steps from 9 to 10, used from 1 to 0.
    re->Release();
    Load(level);
    EXPECT_EQ(re->failType, FailType::None);
    EXPECT_EQ(re->remainStep, 10);
    EXPECT_EQ(re->usedStep, 0);
}

TEST_F(LevelRulesTest, BoostersThatCannotBePaidAreDropped) {
    BeforeElement* be = data->m_BeforeElement.get();
    // Only slots 0 and 1 are given; asking for 2 or 7, past the end of the list, must answer
    // false.
    be->SelectOffSite(std::vector<bool>{true, true});
    EXPECT_TRUE(be->ContainsOffSite(0));
    EXPECT_TRUE(be->ContainsOffSite(1));
    EXPECT_FALSE(be->ContainsOffSite(2));
    EXPECT_FALSE(be->ContainsOffSite(7));
    // Slot 0 is paid from AimLine and slot 1 from Landmine. With one in stock the first goes from
    // 1 to 0 and stays selected; with none the second is deselected.
    AssetDataMgr::GetAssetData(AssetType::AimLine).SetCount(1);
    AssetDataMgr::GetAssetData(AssetType::Landmine).SetCount(0);
    be->DeductionOffSite();
    EXPECT_TRUE(be->ContainsOffSite(0));
    EXPECT_EQ(AssetDataMgr::GetAssetData(AssetType::AimLine).count(), 0);
    EXPECT_FALSE(be->ContainsOffSite(1));  // not paid, so it does not act
}

TEST_F(LevelRulesTest, ALevelWithoutBossesAnswersDefaults) {
    LevelInfo level;
    // With no boss infos, IsDied must be true and the dialogue must call back before it returns,
    // so a caller waiting for either is not held up.
    Load(level);
    BossElement* b = data->m_BossElement.get();
    EXPECT_TRUE(b->IsDied());
    EXPECT_EQ(b->Hp(), 0);
    EXPECT_EQ(b->Boss(), nullptr);
    bool called = false;
    b->ShowOpeningDialogue([&] { called = true; });
    EXPECT_TRUE(called);
}

TEST_F(LevelRulesTest, TheFirstBossSpeaksForTheLevelWhileEveryBossLivesUntilRelease) {
    // The boss table of the game's data, whatever an earlier test left loaded.
    plat::Application::SetDataPath(GAME_DATA_DIR);
    // The path is set first and the table dropped second, so rows looked up from here on come from
    // that directory.
    BossConfig::Unload();
    // The factory is shared, so bosses are counted as a difference from this number.
    const int liveBefore = BossFactory::Instance().LiveCount();
    LevelInfo level;
    BossInfo first, second, unknown, noRow;
    first.style = 2, first.id = 1, first.x = 300, first.y = 500;
    second.style = 3, second.id = 2;
    unknown.style = 12;                // no such monster: nothing is made
    noRow.style = 0, noRow.id = 9999;  // no table row: refused, not played half-made
    level.bossInfos = {first, second, unknown, noRow};
    level.levelTargetInfos = {{2, 0, 0}};
    Load(level);
    BossElement* b = data->m_BossElement.get();
    ASSERT_EQ(b->Bosses().size(), 2u);
    // Four infos lead to two live bosses: the refused one with id 9999 must not stay counted
    // either.
    EXPECT_EQ(BossFactory::Instance().LiveCount(), liveBefore + 2);
    EXPECT_EQ(b->Id(), 1);
    EXPECT_EQ(b->Style(), 2);
    EXPECT_EQ(b->Position(), first.FixPosition());
    const BossConfigData* row = BossConfig::GetData(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(b->MaxHp(), row->maxHp);  // from the boss table
    EXPECT_EQ(b->Hp(), row->maxHp);
    EXPECT_FALSE(b->IsDied());

    // The level's boss target follows the first boss only.
    b->Boss()->Hit();
    EXPECT_EQ(b->Hp(), row->maxHp - 1);
    EXPECT_EQ(b->Bosses()[1]->hp, b->Bosses()[1]->maxHp);
    b->Boss()->maxHp = 6;
    b->Boss()->hp = 2;
    // 2 of 6 is 33.3 percent, rounded up to 34.
    EXPECT_EQ(StateResult::FailPercent(static_cast<float>(b->Hp()), static_cast<float>(b->MaxHp())), 34);
    // Only the flag is set and hp is still 2, so IsDied follows the flag and not the hit points.
    b->Boss()->isDied = true;
    EXPECT_TRUE(b->IsDied());
    EXPECT_FALSE(b->Bosses()[1]->isDied);

    bool opened = false;
    b->ShowExitDialogue([&] { opened = true; });
    EXPECT_TRUE(opened);

    // The second boss is still alive at this point; release has to give back both.
    b->Release();
    EXPECT_TRUE(b->Bosses().empty());
    EXPECT_EQ(BossFactory::Instance().LiveCount(), liveBefore);
    EXPECT_TRUE(b->IsDied());
    BossConfig::Unload();
    plat::Application::SetDataPath("");
}
