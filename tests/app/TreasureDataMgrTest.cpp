// Battle pass: levelling by the experience table, the coin bank, the purchase flag, the season
// item, and the season rollover that pays out unclaimed rewards.
#include "DataMgrTest.h"
#include "app/Global.h"
#include "app/QVCResGetFrom.h"
#include "app/QuvaneSDK.h"
#include "app/TreasureSeason.h"
#include "home/MainExplorePanel.h"
#include "progression/BonusBankPanel.h"

namespace {

// Adds a three-row experience table and one chest to what DataFixture sets up. A level names the
// row being filled: at level 2 row 2 asks for 200 exp, and level 4 lies past the last row.
class TreasureDataMgrTest : public DataFixture {
protected:
    void WriteTables() override {
        // The base tables go first, so a file of the same name written below replaces the base
        // one.
        DataFixture::WriteTables();
        // Rows 1..3 need 100, 200, 300 (R = 3): levels 2 and 3, then past the last.
        WriteData("Configs/TreasureExpConfig.json", R"([
            {"id": 1, "exp": [100], "normalRewardId": [1], "normalRewardUnit": [0], "normalRewardCount": [10],
             "goldRewardId": [1], "goldRewardUnit": [0], "goldRewardCount": [99]},
            {"id": 2, "exp": [200], "normalRewardId": [1], "normalRewardUnit": [0], "normalRewardCount": [20],
             "goldRewardBoxConfigId": [5]},
            {"id": 3, "exp": [300], "normalRewardId": [12], "normalRewardUnit": [0], "normalRewardCount": [1],
             "goldRewardId": [0], "goldRewardUnit": [1], "goldRewardCount": [3600]}])");
        // The three arrays run in parallel: entry i of each gives the id, unit and count of one
        // reward. Row 2's paid side names this chest by its id 5 instead of listing rewards
        // itself.
        WriteData("Configs/TreasureBoxConfigConfig.json", R"([
            {"id": 5, "RewardId": [1, 11], "RewardUnit": [0, 0], "RewardCount": [5, 2]}])");
    }
    void SetUp() override {
        DataFixture::SetUp();
        // The popup queue is static and outlives a test, so entries left by an earlier one would
        // falsify the PendingCount checks.
        MainExplorePanel::Reset();
    }
    TreasureDataMgr& Pass() { return *DataMgrBase<TreasureDataMgr>::Instance(); }
};

// Row 2 needs 200, so 50 + 300 leaves 150 in level 3. Of the next 1000, 150 finish row 3 and 850
// remain. Past the last row exp turns into bank coins at ten each, so 500 exp already fill the
// 5000-coin bank.
TEST_F(TreasureDataMgrTest, ExperienceLevelsUpAndIsCappedByTheBank) {
    auto& t = Pass();
    t.curLevel = 2;
    t.curExp = 50;
    t.AddExp(300);
    EXPECT_EQ(t.curLevel, 3);
    EXPECT_EQ(t.curExp, 150);
    EXPECT_EQ(t.mainAniAddExp, 300);
    t.AddExp(1000);
    EXPECT_EQ(t.curLevel, 4);
    EXPECT_EQ(t.curExp, 500) << "850 exp would be 8500 coins; capped to what fills the bank";
    EXPECT_EQ(t.GetSubExp(3, 150), 650) << "150 to finish level 3, then 500";
    t.collectCoinCount = 4990;
    // 4990 + 9 stays one coin short of 5000, while 4990 + 10 reaches it, and reaching the limit
    // counts as full.
    EXPECT_FALSE(t.IsCollectCoinFull(9));
    EXPECT_TRUE(t.IsCollectCoinFull(10));
    t.SetCollectCoinCount(-5);
    EXPECT_EQ(t.collectCoinCount, 0);
    t.SetCollectCoinCount(7000);
    EXPECT_EQ(t.collectCoinCount, 5000);
}

// Only a change from not bought to bought empties the name list, so a name must be added after
// SetIsBuy(true) or it is lost.
TEST_F(TreasureDataMgrTest, BuyingClearsNamesBeforeThePurchaseAddsOne) {
    auto& t = Pass();
    int changes = 0;
    auto h = TypeEventSystem::Register<EventType::ChangePossPartState>(
        this, std::function<void(const EventType::ChangePossPartState&)>([&](const auto&) { ++changes; }));
    t.nameIds = {1};
    t.SetIsBuy(true);
    EXPECT_TRUE(t.nameIds.empty());
    t.nameIds.push_back(2);
    EXPECT_EQ(t.GetNameColorIndex(), 2);
    // Repeating the same value is a no-op: name 2 survives and no event is sent. The two counted
    // changes are the first purchase and its withdrawal.
    t.SetIsBuy(true);
    t.SetIsBuy(false);
    EXPECT_EQ(t.nameIds, std::vector<int>{2});
    // The colour index falls back to 0 without the purchase, although the list still holds name 2.
    EXPECT_EQ(t.GetNameColorIndex(), 0);
    EXPECT_EQ(changes, 2);
}

TEST_F(TreasureDataMgrTest, ASeasonRecordedByAnOlderVersionStartsWithTheItem) {
    WriteData("RemoteItems.json", R"({"nodes": {"ps_battlePass": [{"ID": "bp", "ACTION": "free"}]}})");
    auto& t = Pass();
    // A recorded time stands for the earlier season. The update below must clear it, start the
    // pass and hand the waiting 250 exp to the new season: 200 complete row 2, which gives level
    // 3, and addExp returns to 0.
    t.recordTime = "01/03/2023";
    t.addExp = 250;
    int seasons = 0;
    auto h = TypeEventSystem::Register<EventType::NewTreasureSeason>(
        this, std::function<void(const EventType::NewTreasureSeason&)>([&](const auto&) { ++seasons; }));
    t.UpdateQVOPSItem();
    EXPECT_TRUE(t.isStart);
    EXPECT_TRUE(t.recordTime.empty());
    EXPECT_EQ(t.curLevel, 3);
    EXPECT_EQ(t.addExp, 0);
    EXPECT_EQ(seasons, 1);
    EXPECT_FALSE(t.gOPSItem->IsFirstShow()) << "its first show was reported";
    // A second update with the item already running must not announce the season again, so the
    // count stays at 1.
    t.UpdateQVOPSItem();
    EXPECT_EQ(seasons, 1);
}

// Checks the rollover in two stages: first what it computes, resets and queues, then what the
// queued actions credit when they run.
TEST_F(TreasureDataMgrTest, RolloverPaysUnclaimedRewardsOnceAndResetsThePass) {
    auto& t = Pass();
    t.isStart = true;
    t.SetIsBuy(true);
    t.curLevel = 4;  // all three rows reached; the pass was completed
    t.curExp = 57;
    // State 1 must still be paid at rollover; state 2, used further down, is the claimed one.
    TreasureDataMgr::SetNormalState(2, 1);  // seen, not claimed
    // Both balances are read before the rollover, so that the later checks measure what was added
    // and do not depend on the fixture's starting amounts.
    int coinsBefore = AssetDataMgr::GetAssetData(AssetType::Coin).count();
    const int hammersBefore = AssetDataMgr::GetAssetData(AssetType::Hammer).count();

    TreasureSeason::DetectLastSeasonRemainAndOpenNextSeason();

    // Rows 1 to 3 pay: free 10 + 20 coins (summed) and row 2's paid chest (5 coins, 2 bombs),
    // then row 3's hammer and its hour of unlimited lives; row 1's paid reward is never paid out.
    EXPECT_EQ(TreasureSeason::LastRewards(), (std::vector<int>{1, 0, 35, 11, 0, 2, 12, 0, 1, 0, 1, 3600}));
    // The list above holds triples of id, unit and count, so its 12 numbers are 4 rewards, one
    // dictionary entry for each.
    EXPECT_EQ(Global::rewardDict.size(), 4u);
    // The bank is expected to hold 500 coins for the 57 exp left over, not the 570 that ten coins
    // per exp would give.
    EXPECT_EQ(t.collectCoinCount, 500);
    EXPECT_EQ(t.curLevel, 2);
    EXPECT_EQ(t.lastUnlockLevel, 1);
    EXPECT_FALSE(t.isBuy);
    EXPECT_FALSE(t.isStart);
    EXPECT_EQ(t.curExp, 0);
    // Either the reward states are gone altogether or row 3 reads as untouched; both count as a
    // reset.
    EXPECT_TRUE(t.rewardInfos.empty() || TreasureDataMgr::GetNormalState(3) == 0);
    // Four rewards fit in one popup of at most eight, so the second entry is the bank.
    ASSERT_EQ(MainExplorePanel::PendingCount(), 2u) << "one reward popup, then the bank";
    EXPECT_TRUE(MainExplorePanel::IsLocked());

    // The panel count runs on across tests, hence the comparison with its earlier value. Clearing
    // the events leaves only those sent by the queued actions for the res_get check.
    int banks = BonusBankPanel::openedCount();
    plat::PublisherSdk::ClearEvents();
    MainExplorePanel::RunPassLevelActions();
    // Without an interface the bank panel pays out at once: 500 bank coins besides the rewards.
    EXPECT_EQ(AssetDataMgr::GetAssetData(AssetType::Coin).count(), coinsBefore + 35 + 500);
    EXPECT_EQ(AssetDataMgr::GetAssetData(AssetType::ColorBomb).count(), 2);
    EXPECT_EQ(AssetDataMgr::GetAssetData(AssetType::Hammer).count(), hammersBefore + 1);
    EXPECT_EQ(BonusBankPanel::openedCount(), banks + 1);
    EXPECT_EQ(t.collectCoinCount, 0);
    auto gains = Events("res_get");
    // Stops the test here if events are missing, since front() and back() on an empty list are
    // undefined. The order of the sources mirrors the queue: rewards first, bank last.
    ASSERT_GE(gains.size(), 2u);
    EXPECT_EQ(gains.front()["source"], "boxBattlePassIap");
    EXPECT_EQ(gains.back()["source"], "bankBattlePass");
}

TEST_F(TreasureDataMgrTest, RolloverSplitsRewardsIntoPopupsOfEight) {
    std::string rows = "[";
    for (int i = 1; i <= 10; ++i) {
        // The inner braces become one-element arrays, as the table's columns require, while the
        // outer list of string-headed pairs becomes an object.
        nlohmann::json row = {{"id", i},
                              {"exp", {10}},
                              {"normalRewardId", {i}},
                              {"normalRewardUnit", {0}},
                              {"normalRewardCount", {1}}};
        if (i > 1) rows += ",";
        rows += row.dump();
    }
    rows += "]";
    // Replaces the three-row table before Pass() is first called in this test.
    WriteData("Configs/TreasureExpConfig.json", rows);
    auto& t = Pass();
    t.curLevel = 11;  // past the last of 10 rows: every row pays, 10 distinct rewards
    TreasureSeason::DetectLastSeasonRemainAndOpenNextSeason();
    // Ten different ids cannot be summed together, so ten triples remain.
    EXPECT_EQ(TreasureSeason::LastRewards().size(), 30u);
    EXPECT_EQ(MainExplorePanel::PendingCount(), 2u) << "8 rewards, then 2";
}

TEST_F(TreasureDataMgrTest, RolloverAtTheSeasonStartPaysRowOneOnlyUnclaimed) {
    // At level 2 row 1 is reached: its free reward is paid when it was not claimed, and
    // nothing is paid twice once it was.
    struct Case {
        int level;
        bool claimed;
        std::vector<int> paid;
    };
    for (const Case& c : {Case{1, false, {}}, Case{2, false, {1, 0, 10}}, Case{2, true, {}}}) {
        // The queue would otherwise add up over the cases and break the count at the end of the
        // loop.
        MainExplorePanel::Reset();
        auto& t = Pass();
        // Set again for each case because the rollover itself moves the level back to 2.
        t.curLevel = c.level;
        if (c.claimed) TreasureDataMgr::SetNormalState(1, 2);
        TreasureSeason::DetectLastSeasonRemainAndOpenNextSeason();
        EXPECT_EQ(TreasureSeason::LastRewards(), c.paid) << c.level << " " << c.claimed;
        EXPECT_EQ(MainExplorePanel::PendingCount(), c.paid.empty() ? 0u : 1u);
    }
}

// Among these cases the slashed dates with AM or PM put the month first and the 24-hour ones the
// day first, so 3/5 and 05/3 both mean 5 March. A form without seconds reads as second 0, nine
// less than the full stamp. Impossible dates, hour 13 with PM and trailing text give no value.
TEST_F(TreasureDataMgrTest, TheRecordedSeasonTimeReadsInEachOfItsFormatsOrAsNone) {
    struct Case {
        const char* text;
        std::optional<int64_t> stamp;
    };
    // 2023-03-05 14:07:09 UTC is 1678025229.
    const Case cases[] = {
        {"2023-03-05 14:07:09", 1678025229},
        {"2023/03/05T14:07:09", 1678025229},
        {"3/5/2023 2:07:09 PM", 1678025229},
        {"3/5/2023 2:07 PM", 1678025220},
        {"3/5/20232:07PM", 1678025220},  // the blank after the year lost
        {"12/30/2022 12:00 AM", 1672358400},
        {"05/3/2023 14:07:09", 1678025229},  // day first
        {"31/2/2023 14:07:09", std::nullopt},
        {"3/5/2023 13:07 PM", std::nullopt},
        {"2023-03-05 14:07:09 junk", std::nullopt},
        {"", std::nullopt},
        {"yesterday", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Global::ParseDate3(c.text), c.stamp) << c.text;
    // GetTimeStampByDate3 takes no argument and reads the manager's recordTime, so an empty record
    // gives no stamp.
    Pass().recordTime = "2023-03-05 14:07:09";
    EXPECT_EQ(Global::GetTimeStampByDate3(), std::optional<int64_t>(1678025229));
    Pass().recordTime.clear();
    EXPECT_EQ(Global::GetTimeStampByDate3(), std::nullopt);
}

// The removal survives a rollover when its end lies up to 1801 seconds ahead. At 1802 it is ended,
// and so is one that is already due at 0.
TEST_F(TreasureDataMgrTest, RolloverKeepsOrEndsTheTemporaryAdvertRemoval) {
    struct Case {
        int64_t ahead;
        bool kept;
    };
    for (const Case& c : {Case{1801, true}, Case{1802, false}, Case{0, false}}) {
        auto* player = DataMgrBase<PlayerDataMgr>::Instance();
        player->removeAdsTime = QuvaneSDK::GetLocalTime() + c.ahead;
        // Switched on again for each case, since the rollover before may have ended it.
        QuvaneSDK::UserSetTempRemoveAds(true);
        TreasureSeason::DetectLastSeasonRemainAndOpenNextSeason();
        EXPECT_EQ(QuvaneSDK::UserTempRemoveAds(), c.kept) << c.ahead;
    }
}

}  // namespace
