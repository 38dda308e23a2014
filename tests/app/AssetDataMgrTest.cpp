// Player resources: gains and spends with their reasons and analytics, caps, unlimited time,
// coin milestones, the life refill across clock jumps, and migration from the legacy store.
#include "DataMgrTest.h"
#include "app/ConfigLimits.h"
#include "app/DataManager.h"
#include "app/QVCResGetFrom.h"
#include "app/QVCResUseTo.h"

namespace {

// Both shortcuts ask the manager each time, so after a test drops its data they return the newly
// loaded record. The first call in a test also creates the player's resources, which is why
// several tests make a bare Coin() call first.
class AssetDataMgrTest : public DataFixture {
protected:
    static AssetData& Life() { return AssetDataMgr::GetAssetData(AssetType::Life); }
    static AssetData& Coin() { return AssetDataMgr::GetAssetData(AssetType::Coin); }
};

// Creating the resources reports each starting stock as a gain with the source "init". Drill has
// no table row and starts at 0.
TEST_F(AssetDataMgrTest, NewPlayerStartsWithFullLivesAndTableCounts) {
    EXPECT_EQ(Life().count(), 5);
    EXPECT_EQ(Coin().count(), 500);
    EXPECT_EQ(AssetDataMgr::GetAssetData(AssetType::Drill).count(), 0) << "no table row starts at 0";
    auto gains = Events("res_get");
    ASSERT_EQ(gains.size(), 3u);
    EXPECT_EQ(gains[0]["res_type"], "life");
    EXPECT_EQ(gains[1]["res_type"], "coin");
    EXPECT_EQ(gains[1]["source"], "init");
    EXPECT_EQ(gains[1]["amount"], 500);
}

TEST_F(AssetDataMgrTest, AddAndCostReportWhatReallyChanged) {
    // Creates the resources first, so that their "init" gains are removed by the clear and not
    // counted below.
    Coin();
    plat::PublisherSdk::ClearEvents();
    int changes = 0;
    auto h = TypeEventSystem::Register<EventType::AssetChange>(
        this, std::function<void(const EventType::AssetChange&)>([&](const auto&) { ++changes; }));
    Coin().Add(50, QVCResGetFrom::level);
    // The balance goes 500, 550, 430, 437. The stock in an event is the balance after the change,
    // hence 550 and 430.
    EXPECT_TRUE(Coin().Cost(120, QVCResUseTo::revive, {{"level", "12"}}));
    EXPECT_FALSE(Coin().Cost(1000, QVCResUseTo::revive)) << "too few coins: nothing spent";
    Coin().Add(7, QVCResGetFrom::none);  // no analytics without a reason
    EXPECT_EQ(Coin().count(), 437);
    // Two gains and one spend; the refused spend raises no change event, while the gain without a
    // reason still does.
    EXPECT_EQ(changes, 3);
    auto gains = Events("res_get");
    ASSERT_EQ(gains.size(), 1u);
    EXPECT_EQ(gains[0]["source"], "level");
    EXPECT_EQ(gains[0]["amount"], 50);
    EXPECT_EQ(gains[0]["stock"], 550);
    auto uses = Events("res_use");
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0]["source"], "revive");
    EXPECT_EQ(uses[0]["amount"], 120);
    EXPECT_EQ(uses[0]["stock"], 430);
    EXPECT_EQ(uses[0]["extra"]["level"], "12");
}

TEST_F(AssetDataMgrTest, LivesStayWithinTheCapThatThePassRaises) {
    DataMgrBase<TreasureDataMgr>::Instance()->isBuy = true;  // cap 5 + 3
    // 6 is above the plain cap of 5, so the raised cap of 8 is what the next gain runs into.
    Life().SetCount(6);
    plat::PublisherSdk::ClearEvents();
    Life().Add(10, QVCResGetFrom::video);
    EXPECT_EQ(Life().count(), 8);
    ASSERT_EQ(Events("res_get").size(), 1u);
    // The event carries the 2 lives that fitted, not the 10 asked for.
    EXPECT_EQ(Events("res_get")[0]["amount"], 2);
    Life().Add(-20, QVCResGetFrom::none);
    EXPECT_EQ(Life().count(), 0) << "never below 0";
}

// Only the first-try reason gets the index as a suffix; the plain daily task reason stays bare
// although the index is set.
TEST_F(AssetDataMgrTest, DailyTaskReasonsCarryTheTaskIndex) {
    DataMgrBase<DailyTaskDataMgr>::Instance()->dailyTaskIndex = 4;
    Coin();
    plat::PublisherSdk::ClearEvents();
    Coin().Add(10, QVCResGetFrom::dailyTask_firstTry);
    Coin().Add(10, QVCResGetFrom::DailyTask);
    auto gains = Events("res_get");
    ASSERT_EQ(gains.size(), 2u);
    EXPECT_EQ(gains[0]["source"], "dailyTask_firstTry_4");
    EXPECT_EQ(gains[1]["source"], "DailyTask");
}

TEST_F(AssetDataMgrTest, UnlimitedTimeSpendsNothingAndCoinsTakeItAsCoins) {
    // A fixed clock makes the remaining time exact: 3600 + 600 = 4200.
    AssetData::SetNowForTests(1'700'000'000);
    auto& hammer = AssetDataMgr::GetAssetData(AssetType::Hammer);
    hammer.AddUnlimitedTime(3600, QVCResGetFrom::iap);
    hammer.AddUnlimitedTime(600, QVCResGetFrom::iap);  // extends the running period
    EXPECT_EQ(hammer.GetSurplusUnlimitedTime(), 4200);
    // The shorter second period leaves this at 3600, and that figure, not the 4200 left, appears
    // in the spend event's type.
    EXPECT_EQ(hammer.maxUnlimitedTime, 3600);
    plat::PublisherSdk::ClearEvents();
    EXPECT_TRUE(hammer.Cost(5, QVCResUseTo::levels)) << "more than the balance, but unlimited";
    // The cost of 5 succeeds and is reported, yet the 2 hammers remain.
    EXPECT_EQ(hammer.count(), 2);
    ASSERT_EQ(Events("res_use").size(), 1u);
    EXPECT_EQ(Events("res_use")[0]["res_type"], "hammer_3600");

    // Coins have no unlimited time: 300 is added to the 500 as an amount, and no end time is set.
    Coin().AddUnlimitedTime(300, QVCResGetFrom::iap);
    EXPECT_EQ(Coin().count(), 800);
    EXPECT_EQ(Coin().unlimitedEndTime, 0);
}

TEST_F(AssetDataMgrTest, CoinMilestonesFireOnceEach) {
    // Enough for the 4000 spent below, so no spend fails for lack of coins.
    Coin().SetCount(5000);
    auto tokens = [] {
        std::vector<std::string> t;
        for (auto& e : Events("attribution")) t.push_back(e["token"]);
        return t;
    };
    EXPECT_TRUE(Coin().Cost(0, QVCResUseTo::levels));
    EXPECT_EQ(DataMgrBase<AssetDataMgr>::Instance()->useCoin0, 0) << "a cost of 0 is no first spend";
    // The running total is 600, 1000, 3000, 4000. The first real spend fires the first token, 1000
    // passes 900, 3000 passes 2500, and 4000 passes nothing new.
    Coin().Cost(600, QVCResUseTo::levels);
    EXPECT_EQ(tokens(), std::vector<std::string>{AssetDataMgr::UseCoin0Token});
    Coin().Cost(400, QVCResUseTo::levels);
    EXPECT_EQ(tokens(),
              (std::vector<std::string>{AssetDataMgr::UseCoin0Token, AssetDataMgr::UseCoins900Token}));
    Coin().Cost(2000, QVCResUseTo::levels);
    Coin().Cost(1000, QVCResUseTo::levels);
    EXPECT_EQ(tokens().size(), 3u) << "2500 reached once; 900 not again";
    auto* mgr = DataMgrBase<AssetDataMgr>::Instance();
    // -1 marks a milestone as done, which stops it firing again; the total in useCoins goes on
    // counting.
    EXPECT_EQ(mgr->useCoins900, -1);
    EXPECT_EQ(mgr->useCoins2500, -1);
    EXPECT_EQ(mgr->useCoins, 4000);
}

TEST_F(AssetDataMgrTest, LifeRefillFollowsTheClockAcrossJumps) {
    // The time one life takes to come back.
    const int step = 1800;
    const int64_t t0 = 1'700'000'000;
    AssetData::SetNowForTests(t0);
    ASSERT_EQ(Life().count(), 5);
    Life().Cost(1, QVCResUseTo::levels);  // from a full bar: the refill clock starts now
    EXPECT_EQ(Life().freeGetStartTime, t0);
    AssetData::SetNowForTests(t0 + 100);
    Life().Cost(2, QVCResUseTo::levels);
    EXPECT_EQ(Life().freeGetStartTime, t0) << "only a spend from a full bar restarts the clock";
    // 100 of the 1800 have passed since the first spend, so 1700 remain.
    EXPECT_EQ(Life().GetFreeSurplusTime(), step - 100);

    // One unit short of a full step: nothing is granted yet.
    AssetData::SetNowForTests(t0 + step - 1);
    AssetDataMgr::RefreshAssetCount(AssetType::Life);
    EXPECT_EQ(Life().count(), 2);
    AssetData::SetNowForTests(t0 + step);
    AssetDataMgr::RefreshAssetCount(AssetType::Life);
    EXPECT_EQ(Life().count(), 3);
    // The clock moves on by the step it paid out, so the next life is counted from there.
    EXPECT_EQ(Life().freeGetStartTime, t0 + step);

    // The device clock jumps forward by a day: the bar fills and the clock stays put.
    AssetData::SetNowForTests(t0 + 86400);
    AssetDataMgr::RefreshAssetCount(AssetType::Life);
    EXPECT_EQ(Life().count(), 5);
    // 84600 have passed since the last grant, enough for 47 lives, but only the 2 missing ones are
    // given.
    EXPECT_EQ(Life().freeGetStartTime, t0 + step);

    // A jump backwards grants nothing and takes nothing.
    Life().Cost(1, QVCResUseTo::levels);
    // The bar was full, so this spend starts the clock at the present time.
    EXPECT_EQ(Life().freeGetStartTime, t0 + 86400);
    AssetData::SetNowForTests(t0 - 3 * 86400);
    AssetDataMgr::RefreshAssetCount(AssetType::Life);
    EXPECT_EQ(Life().count(), 4);
    EXPECT_EQ(Life().freeGetStartTime, t0 + 86400);
}

// The refill must not pay out time during which lives cost nothing. The clock is checked halfway
// through the period, one unit before the first life after it is due, and at that moment.
TEST_F(AssetDataMgrTest, UnlimitedLivesEarnNoLivesAfterTheFact) {
    const int64_t t0 = 1'700'000'000;
    AssetData::SetNowForTests(t0);
    Life().Cost(3, QVCResUseTo::levels);
    Life().AddUnlimitedTime(7200, QVCResGetFrom::iap);
    EXPECT_EQ(Life().count(), 5) << "unlimited lives fill the bar";
    // The grant filled the bar, so it is lowered by hand to leave room for a refill that could
    // wrongly happen.
    Life().SetCount(2);
    // 3600 would be worth two lives if the unlimited period counted.
    AssetData::SetNowForTests(t0 + 3600);
    AssetDataMgr::RefreshAssetCount(AssetType::Life);
    EXPECT_EQ(Life().count(), 2) << "nothing counts while unlimited";
    AssetData::SetNowForTests(t0 + 7200 + 1799);
    AssetDataMgr::RefreshAssetCount(AssetType::Life);
    EXPECT_EQ(Life().count(), 2) << "counted from the unlimited end only";
    AssetData::SetNowForTests(t0 + 7200 + 1800);
    AssetDataMgr::RefreshAssetCount(AssetType::Life);
    EXPECT_EQ(Life().count(), 3);
}

TEST_F(AssetDataMgrTest, FirstCreationCarriesOverTheLegacyResources) {
    // The old records sit at 200 plus the asset's number: 0 for lives, 1 for coins, 12 for
    // hammers. They have to be saved before the first access, because the carry-over happens when
    // the resources are created.
    plat::KeyValueStore::SetString(DataManager::DataKey(200 + 0), R"({"count": 2, "unlimited": 0})");
    plat::KeyValueStore::SetString(DataManager::DataKey(200 + 1), R"({"count": 1234, "unlimited": 0})");
    plat::KeyValueStore::SetString(DataManager::DataKey(200 + 12), R"({"count": "lots"})");  // unreadable
    // The old refill start was kept apart from the count and has to end up in the new life record.
    DataManager::SaveIntData(DataInt::LifeStartTime, 1000);
    EXPECT_EQ(Life().count(), 2);
    EXPECT_EQ(Life().freeGetStartTime, 1000);
    EXPECT_EQ(Coin().count(), 1234);
    EXPECT_EQ(AssetDataMgr::GetAssetData(AssetType::Hammer).count(), 2) << "the table count, not a guess";
    // The bad hammer record is logged once and does not stop the other two from being carried
    // over.
    EXPECT_EQ(
        CountErrors(
            "legacy resource record ZandroData_212 has a bad count or end time and was not carried over"),
        1);
}

}  // namespace

namespace {
// Counts near the int limit (saved or from a table) saturate instead of wrapping round.
TEST_F(AssetDataMgrTest, CountsNearTheIntLimitSaturate) {
    // Only 10 below the limit, so a plain sum with 1000 would overflow.
    Coin().SetCount(INT32_MAX - 10);
    Coin().Add(1000, QVCResGetFrom::level);  // a win's coins
    EXPECT_EQ(Coin().count(), INT32_MAX);
    EXPECT_TRUE(Coin().IsCanCost(INT32_MAX));
    // Subtracting INT32_MIN means adding 2^31, which does not fit in an int on top of this
    // balance.
    EXPECT_TRUE(Coin().IsCanCost(INT32_MIN)) << "the balance after a negative cost does not wrap below 0";
    EXPECT_TRUE(Coin().Cost(5, QVCResUseTo::none));
    EXPECT_EQ(Coin().count(), INT32_MAX - 5);
    // Spending a huge amount counts towards the milestones without overflowing their counters.
    Coin().SetCount(INT32_MAX);
    EXPECT_TRUE(Coin().Cost(INT32_MAX, QVCResUseTo::none));
    EXPECT_EQ(Coin().count(), 0);
    // Unlimited time saved at the far end of the clock stays there.
    AssetData::SetNowForTests(1'700'000'000);
    // Adding 3600 to an end 5 below the limit would overflow; it stops at the limit instead.
    Life().unlimitedEndTime = INT64_MAX - 5;
    Life().AddUnlimitedTime(3600, QVCResGetFrom::level);
    EXPECT_EQ(Life().unlimitedEndTime, INT64_MAX);
    // The opposite end: the smallest value minus the present time must stay negative and not turn
    // into a huge remaining time.
    Life().unlimitedEndTime = INT64_MIN;
    EXPECT_LT(Life().GetSurplusUnlimitedTime(), 0);
}

// Runs the base tests' set-up with its own asset table in which two starting counts are out of
// range.
class AssetTableLimitTest : public AssetDataMgrTest {
protected:
    void WriteTables() override {
        // The base tables are written first, so that the file written next replaces the asset
        // table and not the other way round.
        AssetDataMgrTest::WriteTables();
        WriteData("Configs/AssetConfig.json",
                  R"([{"id": 0, "initCount": 5}, {"id": 1, "initCount": 2147483647},
            {"id": 12, "initCount": -2147483648}])");
    }
};

// Too large a count becomes the upper limit and a negative one 0. Each log line names the row, the
// field, the value and the allowed range.
TEST_F(AssetTableLimitTest, AnInitialCountOutOfRangeIsClampedWithALog) {
    EXPECT_EQ(Coin().count(), ConfigLimits::MaxAssetInitCount);
    EXPECT_EQ(AssetDataMgr::GetAssetData(AssetType::Hammer).count(), 0);
    EXPECT_EQ(CountErrors("AssetConfig id 1 initCount: 2147483647 outside 0..1000000000"), 1);
    EXPECT_EQ(CountErrors("AssetConfig id 12 initCount: -2147483648 outside 0..1000000000"), 1);
}
}  // namespace

namespace {
// A saved count too large or too small for its field is clamped to the field's range with a
// logged line; read as its low bits, 2^40 coins would be 0 and 2^32 + 5 keys would be 5.
TEST_F(AssetDataMgrTest, SavedCountsOutOfTheirRangeAreClampedWithALog) {
    // The numbers are text so that they go into the saved record unchanged, even those that no
    // field could hold. logged is the number of error lines expected.
    struct Case {
        const char* coins;
        int wantCoins;
        const char* unlimited;
        int64_t wantUnlimited;
        size_t logged;
    };
    // -5 fits an int but is logged once for being negative; -2^40 is logged twice, as it lies
    // outside the field's range too. An end time of 2^40 fits its 64-bit field and logs nothing,
    // while 2^64 - 1 is cut to the largest value.
    for (const Case& c : {Case{"1099511627776", INT32_MAX, "0", 0, 1},
                          Case{"4294967301", INT32_MAX, "0", 0, 1}, Case{"-1099511627776", 0, "0", 0, 2},
                          Case{"-5", 0, "0", 0, 1}, Case{"1234", 1234, "1099511627776", 1099511627776, 0},
                          Case{"1234", 1234, "18446744073709551615", INT64_MAX, 1}}) {
        SCOPED_TRACE(std::string(c.coins) + " coins, unlimited until " + c.unlimited);
        // Each case starts with no loaded data, an empty store and no captured errors, so Coin()
        // has to read the record written below.
        DropAll();
        plat::KeyValueStore::DeleteAll();
        errors.clear();
        const std::string key = DataMgrKey(DataMgrBase<AssetDataMgr>::GetEnumIndex());
        // Type 1 is the coin entry under test. The life entry after it shows that a clamped value
        // does not spoil its neighbours.
        plat::KeyValueStore::SetString(key, std::string(R"({"assetDatas": [{"type": 1, "_count": )") +
                                                c.coins + R"(, "unlimitedEndTime": )" + c.unlimited +
                                                R"(}, {"type": 0, "_count": 3}]})");
        EXPECT_EQ(Coin().count(), c.wantCoins);
        EXPECT_EQ(Coin().unlimitedEndTime, c.wantUnlimited);
        EXPECT_EQ(Life().count(), 3) << "the rest of the record is read as saved";
        EXPECT_EQ(errors.size(), c.logged) << (errors.empty() ? "" : errors[0]);
        EXPECT_FALSE(plat::KeyValueStore::HasKey(key + "_broken")) << "the record is kept, not put aside";
    }
    // The profile's counts are read the same way.
    DropAll();
    errors.clear();
    // -4294967297 is -(2^32 + 1), whose low 32 bits would read as -1; 7 is in range and must come
    // through without a log line.
    plat::KeyValueStore::SetString(
        "f0", R"({"notFirstLogin": true, "login": 1099511627776, "LevelKeyCount": 4294967301,
        "levelChestCurExp": -4294967297, "dailySignInCount": 7})");
    PlayerDataMgr* p = DataMgrBase<PlayerDataMgr>::Instance();
    EXPECT_EQ(p->login, INT32_MAX);
    EXPECT_EQ(p->LevelKeyCount, INT32_MAX);
    EXPECT_EQ(p->levelChestCurExp, INT32_MIN);
    EXPECT_EQ(p->dailySignInCount, 7);
    // One line for each of the three values out of range.
    ASSERT_EQ(errors.size(), 3u);
    // LevelKeyCount is reported first although login comes first in the text, so the lines do not
    // follow the order of the saved record.
    EXPECT_NE(errors[0].find("/LevelKeyCount"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("outside -2147483648..2147483647; read as 2147483647"), std::string::npos)
        << errors[0];
}
}  // namespace
