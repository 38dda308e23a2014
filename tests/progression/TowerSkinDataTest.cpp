// The shooter skin collection: fragment draws, ownership, surplus crowns, trials, and the skin
// the shooter of the next level wears.
#include <gtest/gtest.h>

#include <numeric>

#include "../level/FreshPlayer.h"
#include "../level/LevelRunFixture.h"
#include "app/QuvaneSDK.h"
#include "app/configs/TowerSkinConfig.h"
#include "core/EngineRandom.h"
#include "core/TypeEventSystem.h"
#include "level/elements/TowerElement.h"
#include "platform/sdk/PublisherSdk.h"
#include "progression/TowerSkinDataMgr.h"

namespace {

// Runs each test on a player record named after it, on top of the level fixture, so the last test
// can load a real level with the chosen skin.
class TowerSkinData : public LevelRun {
protected:
    void SetUp() override {
        LevelRun::SetUp();
        player.Open(::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Loads the collection from the player just opened, so this must follow Open. Tests that
        // reload later fetch Instance() again and no longer use 'skins'.
        DataMgrBase<TowerSkinDataMgr>::ReloadData();
        skins = TowerSkinDataMgr::Instance();
        // A fixed seed makes the chest draws the same in each run.
        EngineRandom::InitState(7);
    }
    // Undoes SetUp in reverse, with the level fixture last.
    void TearDown() override {
        DataMgrBase<TowerSkinDataMgr>::ReloadData();
        player.Close();
        LevelRun::TearDown();
    }
    // Looks up the row without a null check, so the id must be one from the config table.
    static int Need(int id) { return TowerSkinConfig::GetData(id)->debrisNum; }
    // Unlocking makes a skin eligible for chest draws but does not make it owned. Id 0 is the
    // default skin, which is owned from the start.
    void UnlockAll() {
        for (TowerSkin& s : skins->towerSkin)
            if (s.skinId != 0) s.unLock = true;
    }
    FreshPlayer player;
    TowerSkinDataMgr* skins = nullptr;
};

TEST_F(TowerSkinData, ANewCollectionHasOneRecordPerRowAndOwnsOnlyTheDefault) {
    ASSERT_EQ(skins->towerSkin.size(), TowerSkinConfig::Instance().dataArray.size());
    EXPECT_EQ(skins->towerSkin.front().skinId, 0);
    EXPECT_EQ(skins->TowerSkinCount(), 1);
    EXPECT_EQ(skins->ShooterAddress(0), "Scene/Tower/Tower_0");
    // The argument is not a skin id: 1 still gives the default skin's address, with a golden
    // suffix.
    EXPECT_EQ(skins->ShooterAddress(1), "Scene/Tower/Tower_0_golden");
    // A saved record missing a row gets it on the next load.
    skins->towerSkin.pop_back();
    // The shortened list has to be saved first, or the reload would not read a record with a row
    // missing.
    skins->Save();
    DataMgrBase<TowerSkinDataMgr>::ReloadData();
    EXPECT_EQ(TowerSkinDataMgr::Instance()->towerSkin.size(), TowerSkinConfig::Instance().dataArray.size());
}

TEST_F(TowerSkinData, ChestsDrawUnlockedSkinsAndSpreadTheirFragments) {
    // Nothing unlocked: every chest goes to skin 1.
    auto clips = skins->DebrisWeight(3, QVCResGetFrom::BoxTurret_ftee);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].id, 1);
    EXPECT_EQ(clips[0].count, 3);
    EXPECT_EQ(skins->GetTowerSkin(1)->debrisCount, 3);
    UnlockAll();
    // The draw is random, so the rules are checked over twenty chests and not against exact ids.
    for (int round = 0; round < 20; ++round) {
        clips = skins->DebrisWeight(12, QVCResGetFrom::BoxTurret_coin);
        ASSERT_EQ(clips.size(), 2u);
        EXPECT_NE(clips[0].id, clips[1].id);
        EXPECT_EQ(clips[0].count + clips[1].count, 12);
        // Eight more one at a time, never past 8 while the other is below 8.
        EXPECT_LE(std::max(clips[0].count, clips[1].count), 8);
    }
}

TEST_F(TowerSkinData, AChestOfManyKindsStaysWithinTheSixCards) {
    UnlockAll();
    for (int num : {30, 35, 50, 80}) {
        auto clips = skins->DebrisWeight(num, QVCResGetFrom::BoxTurret_coin);
        EXPECT_LE(clips.size(), static_cast<size_t>(TowerSkinDataMgr::kMaxClipKinds)) << num;
        // Limiting the number of kinds must not lose fragments: the shares still add up to the
        // size of the chest.
        EXPECT_EQ(std::accumulate(clips.begin(), clips.end(), 0,
                                  [](int a, const TowerClipInfo& c) { return a + c.count; }),
                  num);
    }
}

TEST_F(TowerSkinData, FragmentsOwnASkinAndItsSurplusSellsForCrownsOnce) {
    // Starts at -1, so that a 0 later proves the event arrived and did not just leave the variable
    // untouched.
    int red = -1;
    auto reg = TypeEventSystem::Register<EventType::CollectionRedUpdate>(
        this, [&](const EventType::CollectionRedUpdate& e) { red = e.redCount; });
    // Stops one fragment short of the need, so that the single fragment granted next is the one
    // that makes the skin owned.
    skins->TowerSkinDebrisCount(2, Need(2) - 1, QVCResGetFrom::BoxTurret_ftee);
    EXPECT_FALSE(skins->GetTowerSkin(2)->isBuy);
    skins->TowerSkinDebrisCount(2, 1, QVCResGetFrom::BoxTurret_ftee);
    EXPECT_TRUE(skins->GetTowerSkin(2)->isBuy);
    EXPECT_TRUE(skins->GetTowerSkin(2)->OneUnLock);
    EXPECT_EQ(red, 0);  // below level 20 the dot stays off
    // An owned skin's grant counts from the need; the surplus is priced, then sold once.
    skins->TowerSkinDebrisCount(2, 3, QVCResGetFrom::BoxTurret_ftee);
    const int price = TowerSkinConfig::GetData(2)->debrisSellPrice;
    EXPECT_EQ(skins->SurplusCrowns(2), 3 * price);
    EXPECT_EQ(skins->GetTowerSkin(2)->debrisCount, Need(2) + 3);
    // CoinDetection returns the value of the surplus and cuts the count back to the need in the
    // same call. That is why a second call finds nothing to sell.
    EXPECT_EQ(skins->CoinDetection(2), 3 * price);
    EXPECT_EQ(skins->GetTowerSkin(2)->debrisCount, Need(2));
    EXPECT_EQ(skins->CoinDetection(2), 0);
    EXPECT_EQ(skins->CoinDetection(99), 0);
}

TEST_F(TowerSkinData, TheUnlockLevelUnlocksAndAFullUnlockedSkinIsOwned) {
    // Written straight into the record, bypassing the normal grant, so that ownership can come
    // from DetectionUnLock alone. A full count is not enough while the skin is locked.
    skins->GetTowerSkin(1)->debrisCount = Need(1);
    skins->DetectionUnLock();  // level 1: below every unlock level
    EXPECT_FALSE(skins->GetTowerSkin(1)->unLock);
    EXPECT_FALSE(skins->GetTowerSkin(1)->isBuy);
    skins->GetTowerSkin(1)->unLock = true;
    skins->DetectionUnLock();
    EXPECT_TRUE(skins->GetTowerSkin(1)->isBuy);
    EXPECT_TRUE(skins->GetTowerSkin(1)->OneUnLock);
}

TEST_F(TowerSkinData, TrialsEndByLevelsTimeOrTakingTheSkinOff) {
    const TowerSkinConfigData* row = TowerSkinConfig::GetData(2);  // levels and seconds
    // Starting a trial also puts the skin on and fills the remaining levels from the config row.
    skins->StartTrial(2, QuvaneSDK::UTGetUtcTime());
    TowerSkin* s = skins->GetTowerSkin(2);
    EXPECT_EQ(skins->useSkin, 2);
    EXPECT_EQ(s->trialLevelNum, row->TrialLevel);
    EXPECT_EQ(s->trialCount, 2);
    EXPECT_TRUE(skins->TrialSkinIsUse(2));
    for (int i = 0; i < row->TrialLevel; ++i) skins->TrialSkinLevel();
    EXPECT_EQ(s->trialLevelNum, 0);
    // Both limits must run out before a trial ends. The levels are used up here, yet the result is
    // 0, meaning that no trial ended.
    EXPECT_EQ(skins->DetectionTrialEnd(), 0);  // the time limit still runs
    // Moves the clock past the time limit without waiting. The offset is global and outlives the
    // test's objects, so it is set back to 0 at the end.
    plat::PublisherSdk::SetTimeOffset(row->TrialTime + 10);
    // Returns the id of the skin whose trial ended, and puts the default skin back on.
    EXPECT_EQ(skins->DetectionTrialEnd(), 2);
    EXPECT_EQ(skins->useSkin, 0);
    EXPECT_FALSE(skins->TrialSkinIsUse(2));
    // A trial skin taken off has its trial closed.
    skins->StartTrial(4, QuvaneSDK::UTGetUtcTime());
    skins->useSkin = 0;
    // The result is 0 because no worn skin was taken away, but the leftover trial is still closed,
    // with no levels left and an end time of -1.
    EXPECT_EQ(skins->DetectionTrialEnd(), 0);
    EXPECT_EQ(skins->GetTowerSkin(4)->trialLevelNum, 0);
    EXPECT_EQ(skins->GetTowerSkin(4)->trialEndTime, -1);
    plat::PublisherSdk::SetTimeOffset(0);
}

TEST_F(TowerSkinData, FragmentsOwnEquipAndTheNextLevelsShooterWearsTheSkin) {
    // The limit of 200 chests keeps the loop from running forever if skin 3 is never completed;
    // the assertion after it then reports the failure.
    UnlockAll();
    // Chests until skin 3 is owned.
    for (int i = 0; i < 200 && !skins->GetTowerSkin(3)->isBuy; ++i)
        skins->DebrisWeight(12, QVCResGetFrom::BoxTurret_coin);
    ASSERT_TRUE(skins->GetTowerSkin(3)->isBuy);
    skins->useSkin = 3;
    skins->Save();
    // Reloading after the save shows that the choice of skin comes back from the stored record and
    // not from memory.
    DataMgrBase<TowerSkinDataMgr>::ReloadData();
    ASSERT_EQ(TowerSkinDataMgr::Instance()->useSkin, 3);
    std::string error;
    ASSERT_TRUE(LevelRunner::LoadByNumber(1, error)) << error;
    // The level's data, its tower element and the tower may each still be null in the first ticks,
    // so they are tested in that order, for at most 600 ticks.
    ASSERT_TRUE(TickUntil(
        [this] { return Data() && Data()->m_TowerElement && Data()->m_TowerElement->GetTower(); }, 600));
    Tower* tower = Data()->m_TowerElement->GetTower();
    EXPECT_EQ(tower->AssetAddress(), "Scene/Tower/Tower_3");
    EXPECT_NE(tower->GetGameObject("body/body_simple/skin_badge"), nullptr);
}

}  // namespace
