// The 100-player race's simulated field on a seeded engine random: the finishers and the drop-outs
// of each stage add up, eight won stages leave exactly the finishers, a loss ends the race with its
// cool-down, the week rule's split, and the pending display across a restart.
#include <memory>
#include <numeric>

#include "../app/DataMgrTest.h"
#include "app/QuvaneSDK.h"
#include "core/EngineRandom.h"
#include "events/HundredBattlesDataMgr.h"
#include "platform/sdk/OpsItemState.h"

namespace {

// Plays whole races against a small weight table and one ops item. Most tests put the item up with
// Offer, seed the engine random, draw a field with NewInitData and then feed stage results through
// InningOver. The seed has to come before the draw, which takes its numbers from that random. The
// manager is a singleton, so it is reloaded before and after each test to keep one race out of the
// next.
class HundredBattlesDataMgrTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        plat::PublisherSdk::SetTimeKnown(true);
        DataMgrBase<HundredBattlesDataMgr>::ReloadData();
    }
    void TearDown() override {
        DataMgrBase<HundredBattlesDataMgr>::ReloadData();
        DataFixture::TearDown();
    }
    void WriteTables() override {
        DataFixture::WriteTables();
        WriteData("Configs/HundredBattlesConfig.json", R"([
            {"id": 1, "WinWeight": 2}, {"id": 2, "WinWeight": 5}, {"id": 3, "WinWeight": 10},
            {"id": 4, "WinWeight": 20}, {"id": 5, "WinWeight": 25}, {"id": 6, "WinWeight": 20},
            {"id": 7, "WinWeight": 10}, {"id": 8, "WinWeight": 5}, {"id": 9, "WinWeight": 3}])");
    }
    // Puts up an item that opened a minute ago and ends in a day. UpdateQVOPSItem comes last, once
    // the item and its param are in place. With shown false the param is left out, and InningOver
    // then counts no stage. The returned item is the one given to the SDK, so a test can change
    // its rest or read its cool-down.
    std::shared_ptr<plat::OpsItemState> Offer(bool shown = true) {
        auto s = std::make_shared<plat::OpsItemState>();
        s->node = "ps_100Race";
        s->ID = "race_1";
        s->startTime = plat::PublisherSdk::UtcTime() - 60;
        s->outsideEndTime = s->endTime = plat::PublisherSdk::UtcTime() + 86400;
        plat::PublisherSdk::SetItems("ps_100Race", {s});
        if (shown) plat::PublisherSdk::SaveExtraParams("ps_100Race|race_1", "0");
        M().UpdateQVOPSItem();
        return s;
    }
    static HundredBattlesDataMgr& M() { return *HundredBattlesDataMgr::Instance(); }
    static int Sum(const std::array<int, 8>& a) { return std::accumulate(a.begin(), a.end(), 0); }
};

TEST_F(HundredBattlesDataMgrTest, EightWonStagesLeaveExactlyTheDrawnFinishersForEverySeed) {
    auto item = Offer();
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        item->nextDayEffective = 0;  // a finished race's item rests until the next day
        EngineRandom::InitState(seed);
        HundredBattlesDataMgr& m = M();
        m.NewInitData(13);
        ASSERT_TRUE(m.join());
        EXPECT_GE(m.winPlayerNum(), 2) << seed;
        EXPECT_LE(m.winPlayerNum(), 14) << seed;
        // With 5 finishers the eight stages together drop 95. The head count after the last stage
        // rests on this sum.
        EXPECT_EQ(Sum(m.levelreducePlayerNum), 100 - m.winPlayerNum()) << seed;
        ASSERT_EQ(m.otherPlayerIconList().size(), 13u);
        for (int id : m.otherPlayerIconList()) {
            EXPECT_GE(id, 1);
            EXPECT_LE(id, 18);
        }
        // Counts only the drops among the 13 opponents with icons. With 2 finishers at least 14 -
        // 2 = 12 of them must go, which leaves one beside the player.
        const int shownDrops = Sum(m.failCounts);
        EXPECT_LE(shownDrops, 13) << seed;
        EXPECT_GE(shownDrops, 14 - m.winPlayerNum()) << seed;
        if (m.winPlayerNum() >= 6) {
            EXPECT_GE(shownDrops, 9) << seed;
        }
        for (int i = 1; i <= 8; ++i) {
            m.InningOver(true);
            EXPECT_EQ(m.levelCount(), i);
            EXPECT_EQ(m.levelstate(), 1);
            EXPECT_TRUE(m.needShowUI());
        }
        EXPECT_EQ(m.playerCount(), m.winPlayerNum()) << seed;
        EXPECT_FALSE(m.join()) << "the race is over after the 8th stage";
        EXPECT_FALSE(m.started);
        EXPECT_GT(m.lastWinTime, 0);
        EXPECT_FALSE(QuvaneSDK::GetOPSItem("ps_100Race")) << "the item rests until the next day";
        // Lifts the item's rest, so that the extra result is turned away by the finished race and
        // not by a resting item.
        item->nextDayEffective = 0;
        m.InningOver(true);
        EXPECT_EQ(m.levelCount(), 8) << "a finished race takes no more results";
        m.showUISuccess();
    }
}

TEST_F(HundredBattlesDataMgrTest, TheSameSeedDrawsTheSameField) {
    Offer();
    // Both draws run on the same manager without a reload between them, so the second starts from
    // what the first left behind and must overwrite all that is compared.
    auto draw = [] {
        EngineRandom::InitState(77);
        M().NewInitData(13);
        return std::tuple(M().winPlayerNum(), M().levelreducePlayerNum, M().failCounts,
                          M().otherPlayerIconList());
    };
    const auto first = draw();
    EXPECT_EQ(draw(), first);
}

TEST_F(HundredBattlesDataMgrTest, ALossEndsTheRaceWithItsCoolDownAndReportsTheStagesWon) {
    auto item = Offer();
    EngineRandom::InitState(5);
    HundredBattlesDataMgr& m = M();
    m.NewInitData(13);
    ASSERT_EQ(Events("task_begin").size(), 1u);
    m.InningOver(true);
    m.InningOver(true);
    const int before = m.playerCount();
    m.InningOver(false);
    // A lost stage counts as played: two wins and a loss give 3, and the third stage's drops sit
    // at index 2.
    EXPECT_EQ(m.levelCount(), 3);
    EXPECT_EQ(m.levelstate(), 2);
    EXPECT_FALSE(m.join());
    EXPECT_EQ(m.playerCount(), before - m.levelreducePlayerNum[2]) << "the field plays the stage anyway";
    // The cool-down is half an hour; the lower bound allows for the clock ticking once between the
    // result and this read.
    const int64_t cd = item->internalCdEnd - plat::PublisherSdk::UtcTime();
    EXPECT_GE(cd, 1799);
    EXPECT_LE(cd, 1800);
    auto ends = Events("task_end");
    ASSERT_EQ(ends.size(), 1u);
    // Holds the 2 stages won, not the 3 played.
    EXPECT_EQ(ends[0]["params"].value("task_process", ""), "2");
    EXPECT_EQ(ends[0].value("task_id", ""), "task_cycle_100Race");
    std::string stage;
    EXPECT_FALSE(m.GameNeedData(stage)) << "not joined any more";
    // The text is filled in even though the call returns false, and it names the stage after the 3
    // played.
    EXPECT_EQ(stage, "4/8");
}

TEST_F(HundredBattlesDataMgrTest, ResultsWithoutALiveItemOnlyMarkTheLevelSettled) {
    HundredBattlesDataMgr& m = M();
    m._join = true;
    m.isSettlemented = false;
    m.InningOver(true);
    EXPECT_TRUE(m.isSettlemented);
    EXPECT_EQ(m.levelCount(), 0);
    Offer(false);
    m.InningOver(true);
    EXPECT_EQ(m.levelCount(), 0) << "the start was never shown";
}

TEST_F(HundredBattlesDataMgrTest, AnOldPlayerWithoutAFinishInAWeekGetsTheWeekSplit) {
    Offer();
    LevelDataMgr::Instance()->data.ThemeData(LevelDataMgr::Instance()->currentTheme).passLevel = 250;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        EngineRandom::InitState(seed);
        M().NewInitData(13);
        EXPECT_GE(M().winPlayerNum(), 1);
        EXPECT_LE(M().winPlayerNum(), 2) << "a player without purchases frequency";
        // The last stage drops nobody under the week split, so with 2 finishers all 98 drops fall
        // in the first seven stages.
        EXPECT_EQ(M().levelreducePlayerNum[7], 0);
        EXPECT_EQ(Sum(M().levelreducePlayerNum), 100 - M().winPlayerNum());
    }
    M().lastWinTime = plat::PublisherSdk::UtcTime() - 3600;
    EngineRandom::InitState(3);
    M().NewInitData(13);
    EXPECT_GE(M().winPlayerNum(), 2) << "a race finished within the week: the table decides";
}

TEST_F(HundredBattlesDataMgrTest, APendingDisplayOfAnEarlyStageIsDroppedOnRestartButTheLastStageSurvives) {
    Offer();
    EngineRandom::InitState(9);
    M().NewInitData(13);
    M().InningOver(true);
    ASSERT_TRUE(M().needShowUI());
    M().Save();
    Restart();
    DataMgrBase<HundredBattlesDataMgr>::ReloadData();
    M().UpdateQVOPSItem();
    EXPECT_FALSE(M().needShowUI());
    EXPECT_EQ(M().playerBeforCount(), M().playerCount());
    EXPECT_TRUE(M().join());
    // One stage was won before the restart, so seven more reach the eighth.
    for (int i = 0; i < 7; ++i) M().InningOver(true);
    ASSERT_EQ(M().levelCount(), 8);
    M().Save();
    Restart();
    DataMgrBase<HundredBattlesDataMgr>::ReloadData();
    M().UpdateQVOPSItem();
    EXPECT_TRUE(M().needShowUI()) << "the finish still waits to be shown";
    EXPECT_EQ(M().levelstate(), 1);
}

TEST_F(HundredBattlesDataMgrTest, ALevelLeftUnsettledByAnAppEndCountsAsALostStage) {
    Offer();
    EngineRandom::InitState(2);
    M().NewInitData(13);
    // Stands for a level still being played when the app ends; it must be saved to be there after
    // the restart.
    M().isSettlemented = false;
    M().Save();
    Restart();
    DataMgrBase<HundredBattlesDataMgr>::ReloadData();
    // No UpdateQVOPSItem runs before this: the reload alone books the loss.
    EXPECT_TRUE(M().isSettlemented);
    EXPECT_EQ(M().levelCount(), 1);
    EXPECT_EQ(M().levelstate(), 2);
    EXPECT_FALSE(M().join());
}

}  // namespace
