// The balloon climb on a table of checkpoints 5, 10 and 20: wins, lost balloons and fall-backs,
// the checkpoint queries, the merged claim-all list, an unsettled level at load and the end of a run.
#include <memory>

#include "../app/DataMgrTest.h"
#include "events/BalloonDataMgr.h"
#include "platform/sdk/OpsItemState.h"

namespace {

// The manager is a singleton with static state besides its data, so both are reset before and
// after each test. The helpers use zero-based indexes into the checkpoint table, so State(0)
// belongs to level 5.
class BalloonDataMgrTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        plat::PublisherSdk::SetTimeKnown(true);
        BalloonDataMgr::ResetStatics();
        DataMgrBase<BalloonDataMgr>::ReloadData();
    }
    void TearDown() override {
        BalloonDataMgr::ResetStatics();
        DataMgrBase<BalloonDataMgr>::ReloadData();
        DataFixture::TearDown();
    }
    void WriteTables() override {
        DataFixture::WriteTables();
        // Rewards are flat triples whose third number is the amount; the first two together
        // identify what is given. Rows 1 and 2 share the pair 1, 0 so that merging can be tested.
        WriteData("Configs/BalloonConfig.json", R"([
            {"id": 1, "level": 5, "rewards": [1, 0, 100, 2, 1, 30]},
            {"id": 2, "level": 10, "rewards": [1, 0, 50]},
            {"id": 3, "level": 20, "rewards": [3, 0, 1]}])");
    }
    // Puts a balloon item on its node; started runs have their mark saved.
    static std::shared_ptr<plat::OpsItemState> Offer(bool started) {
        auto s = std::make_shared<plat::OpsItemState>();
        s->node = "ps_balloonRise";
        s->ID = "balloon_1";
        s->startTime = plat::PublisherSdk::UtcTime() - 60;
        // The item opened a minute ago and runs for another day, so it is within its time window
        // throughout a test.
        s->outsideEndTime = s->endTime = plat::PublisherSdk::UtcTime() + 86400;
        plat::PublisherSdk::SetItems("ps_balloonRise", {s});
        // The key is the node and the item ID joined by a bar, and must match the two fields set
        // above.
        if (started) plat::PublisherSdk::SaveExtraParams("ps_balloonRise|balloon_1", "0");
        // The manager holds on to its item, so it has to be told to look again after the list
        // changes.
        BalloonDataMgr::UpdateQVOPSItem();
        return s;
    }
    static BalloonDataMgr& M() { return *BalloonDataMgr::Instance(); }
    static BalloonRewardState State(int i) { return M().RewardState(i); }
};

TEST_F(BalloonDataMgrTest, WinsClimbAndACheckpointRefillsTheBalloonAndBecomesClaimable) {
    Offer(true);
    BalloonDataMgr& m = M();
    ASSERT_EQ(m.balloonRewardStates().size(), 3u);
    m.SetProgress(4);
    // The win goes from 4 to 5, the first checkpoint, so row 0 becomes claimable.
    m.UpdateGameOver(true);
    EXPECT_EQ(m.progress(), 5);
    EXPECT_EQ(State(0), BalloonRewardState::CanReward);
    EXPECT_EQ(m.residueBalloon(), 1);
    EXPECT_EQ(m.levelWin, 1);
    EXPECT_EQ(m.HaveCanRewards(), 1);

    // At the top a win keeps the top; a claimed top stays claimed.
    m.SetProgress(20);
    m.ChangedRewardState(2, BalloonRewardState::Rewarded);
    m.UpdateGameOver(true);
    EXPECT_EQ(m.progress(), 20);
    EXPECT_EQ(State(2), BalloonRewardState::Rewarded);
    // Puts the top back to unclaimed: another win at 20 leaves the progress alone but makes the
    // reward claimable, where a claimed one stayed claimed.
    m.ChangedRewardState(2, BalloonRewardState::NoReward);
    m.UpdateGameOver(true);
    EXPECT_EQ(State(2), BalloonRewardState::CanReward);
    m.SetProgress(99);
    EXPECT_EQ(m.progress(), 20) << "clamped to the top";
    m.SetProgress(-3);
    EXPECT_EQ(m.progress(), 0);
}

TEST_F(BalloonDataMgrTest, ALossBetweenCheckpointsFallsBackAndNothingIsLostOnACheckpoint) {
    Offer(true);
    BalloonDataMgr& m = M();
    struct Case {
        int from, to;
        bool fellBack;
    };
    // A loss returns to the highest checkpoint at or below the progress, or to 0 before the first.
    // Standing exactly on 0 or 10 there is nothing to fall from.
    for (const Case c :
         {Case{7, 5, true}, Case{3, 0, true}, Case{12, 10, true}, Case{0, 0, false}, Case{10, 10, false}}) {
        m.SetProgress(c.from);
        // A marker that differs from the 1 of a win and the -1 of a fall-back, so an untouched
        // result can be recognised.
        m.levelWin = 7;
        m.resetBalloonUIShow = false;
        m.UpdateGameOver(false);
        EXPECT_EQ(m.progress(), c.to) << c.from;
        EXPECT_EQ(m.resetBalloonUIShow, c.fellBack) << c.from;
        EXPECT_EQ(m.residueBalloon(), 1) << c.from;
        if (c.fellBack) {
            EXPECT_EQ(m.loseBeforProgress, c.from);
            EXPECT_EQ(m.levelWin, -1);
        } else {
            EXPECT_EQ(m.levelWin, 7) << "a free loss leaves the last result";
        }
    }
    // Three saved balloons survive two losses and fall back on the third.
    m.SetProgress(8);
    // Two losses take the count from 3 to 1 and leave the progress at 8. The third uses the last
    // balloon, and the progress falls to 5.
    m._residueBalloon = 3;
    m.UpdateGameOver(false);
    m.UpdateGameOver(false);
    EXPECT_EQ(m.progress(), 8);
    EXPECT_EQ(m.residueBalloon(), 1);
    m.UpdateGameOver(false);
    EXPECT_EQ(m.progress(), 5);
}

TEST_F(BalloonDataMgrTest, ResultsOnlyCountWhileTheRunIsStarted) {
    BalloonDataMgr& m = M();
    m.isSettlemented = false;
    m.UpdateGameOver(true);
    // The level counts as settled even when there is no item and the result itself is ignored.
    EXPECT_TRUE(m.isSettlemented);
    EXPECT_EQ(m.progress(), 0) << "no item";
    Offer(false);
    m.UpdateGameOver(true);
    EXPECT_EQ(m.progress(), 0) << "an item whose run the home page has not started";
    EXPECT_FALSE(m.HasSomethingToLose());
    Offer(true);
    m.UpdateGameOver(true);
    EXPECT_EQ(m.progress(), 1);
    EXPECT_TRUE(m.HasSomethingToLose());
}

TEST_F(BalloonDataMgrTest, CheckpointQueriesAndTheClimbedFraction) {
    BalloonDataMgr& m = M();
    // A value the query does not return, so the checks show that index is written on success and
    // set to -1 on failure.
    int index = 9;
    EXPECT_TRUE(m.IsBigLevel(10, index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(m.IsBigLevel(11, index));
    EXPECT_EQ(index, -1);
    // Gives the highest checkpoint not above the level: 0 before the first, and 20 for 25, which
    // lies past the top.
    for (auto [level, start] : {std::pair{3, 0}, {5, 5}, {9, 5}, {19, 10}, {25, 20}})
        EXPECT_EQ(m.GetStartLevel(level), start) << level;
    struct Case {
        int p;
        float win, lose;
    };
    // The fraction is the way covered between two checkpoints: 7 is (7 - 5) / (10 - 5) = 0.4. On a
    // checkpoint the argument decides: true reads it as the full end of the part just climbed, 1,
    // and false as the start of the next, 0.
    for (const Case c :
         {Case{3, 0.6f, 0.6f}, Case{7, 0.4f, 0.4f}, Case{10, 1, 0}, Case{20, 1, 0}, Case{0, 0, 0}}) {
        m.SetProgress(c.p);
        EXPECT_FLOAT_EQ(m.GetItemLevelSchedule(true), c.win) << c.p;
        EXPECT_FLOAT_EQ(m.GetItemLevelSchedule(false), c.lose) << c.p;
    }
}

TEST_F(BalloonDataMgrTest, ClaimAllMergesTheClaimableTriplesInFirstSeenOrder) {
    BalloonDataMgr& m = M();
    EXPECT_TRUE(m.CanReceiveAllRewards().empty());
    m.ChangedRewardState(0, BalloonRewardState::CanReward);
    m.ChangedRewardState(1, BalloonRewardState::CanReward);
    // The pair 1, 0 occurs in both rows and sums to 100 + 50 = 150, keeping its first place; 2, 1
    // occurs once and stays 30.
    EXPECT_EQ(m.CanReceiveAllRewards(), (std::vector<int>{1, 0, 150, 2, 1, 30}));
    EXPECT_EQ(State(0), BalloonRewardState::CanReward) << "listing claims nothing";
    // There are only three rows, so index 7 is out of range and is reported as one error.
    m.ChangedRewardState(7, BalloonRewardState::Rewarded);
    EXPECT_EQ(CountErrors("错误，   没有列表"), 1);
}

TEST_F(BalloonDataMgrTest, ALevelStartedAndNeverSettledCountsAsALossAtTheNextLoad) {
    Offer(true);
    M().SetProgress(7);
    M().isSettlemented = false;  // as the level start panel leaves it
    // The open level must be in the store before the restart, since the reloaded manager knows
    // only what was saved.
    M().Save();
    Restart();
    DataMgrBase<BalloonDataMgr>::ReloadData();
    BalloonDataMgr& m = M();
    EXPECT_TRUE(m.isSettlemented);
    // The loss is applied during loading, with the usual rule: from 7 back to checkpoint 5.
    EXPECT_EQ(m.progress(), 5);
    EXPECT_FALSE(m.resetBalloonUIShow) << "loading drops the fall-back display";
    EXPECT_EQ(m.progressUI(), 5);
    EXPECT_EQ(State(0), BalloonRewardState::CanReward)
        << "checkpoints at or below the progress are claimable";
}

TEST_F(BalloonDataMgrTest, ASavedListOfAnotherLengthIsRebuiltFromTheTable) {
    // Written before the first M() call, because the manager reads the store when it is first
    // used.
    plat::KeyValueStore::SetString(
        "h1", R"({"key": "h1", "_progress": 12, "_balloonRewardStates": [3, 3], "FirestOpen": false})");
    BalloonDataMgr& m = M();
    EXPECT_FALSE(m.FirestOpen);
    // Two saved states do not fit three rows, so they are worked out again from progress 12:
    // levels 5 and 10 are reached and give 2, level 20 gives 1. The saved 3s are not carried over.
    EXPECT_EQ(m.balloonRewardStates(), (std::vector<int>{2, 2, 1}));
}

TEST_F(BalloonDataMgrTest, TheEndOfARunIsReportedOnceAfterTheItemHasGone) {
    auto item = Offer(true);
    BalloonDataMgr& m = M();
    // An open run is needed for the report; sending it sets this flag, which keeps the second
    // EndDoDot below silent.
    m.ActivityClose = false;
    m.SetProgress(6);
    m.EndDoDot();
    EXPECT_TRUE(Events("task_end").empty()) << "the item is still held";
    plat::PublisherSdk::SetItems("ps_balloonRise", {});
    BalloonDataMgr::UpdateQVOPSItem();
    m.EndDoDot();
    m.EndDoDot();
    auto ends = Events("task_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].value("task_id", ""), "task_cycle_balloon");
    // The progress reached, 6, is sent as text.
    EXPECT_EQ(ends[0]["params"].value("task_process", ""), "6");
    EXPECT_TRUE(m.ActivityClose);
}

TEST_F(BalloonDataMgrTest, ActivityOverEndsTheItemAndClearsTheRun) {
    auto item = Offer(true);
    BalloonDataMgr& m = M();
    m.SetProgress(20);
    // With the progress at the top, this makes the three checkpoints claimable, so the reset below
    // has something to clear.
    m.GMUpdateBox();
    EXPECT_EQ(m.HaveCanRewards(), 3);
    m.ActivityOver();
    EXPECT_FALSE(BalloonDataMgr::qVOPSItem()) << "the forced end takes the item away";
    EXPECT_EQ(m.progress(), 0);
    EXPECT_EQ(m.progressUI(), 0);
    EXPECT_EQ(m.HaveCanRewards(), 0);
    // One balloon is the starting state of a run, so the count goes back to 1 and not to 0.
    EXPECT_EQ(m.residueBalloon(), 1);
}

}  // namespace
