// The track's operations on the parts of its chain: part ends, re-laying, suction and merging.
#include <gtest/gtest.h>

#include "TrackFixture.h"
#include "level/balls/BaseBallStates.h"

namespace {

// Progress falls from head to tail and touching balls lie 82 apart, so in {900, 818, 600} the
// first two touch and a gap follows.
class ChainPartsTest : public TrackFixture {
protected:
    void SetUp() override {
        PathInfo info;
        info.nodeGroups.push_back(StraightGroup(0, 3000));
        path = MakePath(info);
    }
    // Reads the pull from the ball's current move state; -1 marks a state that has none.
    float PullOf(BaseBall* b) {
        auto* s = dynamic_cast<IBallPull*>(b->MoveMachine().CurState());
        return s ? s->Pull() : -1;
    }
    Path* path = nullptr;
};

TEST_F(ChainPartsTest, PartEndsStopAtBreakBalls) {
    auto c = MakeChain(path, {900, 818, 600, 518, 436});
    // The break flag sits on the ball in front of a gap, so c[1] ends the front part and c[2]
    // heads the next.
    c[1]->SetIsBreak(true);
    EXPECT_EQ(Path::FindPartHead(c[4]), c[2]);
    EXPECT_EQ(Path::FindPartHead(c[2]), c[2]);
    EXPECT_EQ(Path::FindPartHead(c[1]), c[0]);
    EXPECT_EQ(Path::FindPartTail(c[0]), c[1]);
    EXPECT_EQ(Path::FindPartTail(c[2]), c[4]);
    EXPECT_EQ(path->TailPartHead(), c[2]);
}

TEST_F(ChainPartsTest, RelayingInFrontStopsAtAGapOrABusyBall) {
    auto c = MakeChain(path, {1000, 700, 600, 500, 400});
    c[1]->SetIsBreak(true);
    path->RefreshProgressFromTail(nullptr);
    // Laid from the tail: 400 + 82 = 482, then 564. The next ball would go to 646, but its break
    // flag ends the walk.
    EXPECT_FLOAT_EQ(c[3]->progress, 482);
    EXPECT_FLOAT_EQ(c[2]->progress, 564);
    EXPECT_FLOAT_EQ(c[1]->progress, 700);  // break ball keeps its place
    EXPECT_FLOAT_EQ(c[0]->progress, 1000);

    // A ball in another move stops the walk; with the tail inserting its first ball moves anyway.
    c[3]->TransitionMoveState("suck");
    // With the tail at 410, c[3] would move to 492; its suck state keeps it at 482.
    c[4]->progress = 410;
    path->RefreshProgressFromTail(nullptr);
    EXPECT_FLOAT_EQ(c[3]->progress, 482);
    c[4]->TransitionMoveState("insert");
    // At 1 the inserting tail takes up a full 82, so c[3] goes to 410 + 82 = 492 although it is
    // still being sucked, and c[2] follows to 574.
    static_cast<StateMoveInsert*>(c[4]->GetMoveState("insert"))->_insertProgress = 1;  // fully open
    path->RefreshProgressFromTail(nullptr);
    EXPECT_FLOAT_EQ(c[3]->progress, 492);
    EXPECT_FLOAT_EQ(c[2]->progress, 574);
}

TEST_F(ChainPartsTest, RelayingBehindIgnoresMoveStatesAndStopsAtAGap) {
    auto c = MakeChain(path, {1000, 900, 800, 600});
    c[1]->TransitionMoveState("suck");
    c[2]->SetIsBreak(true);
    path->RefreshProgressFromHead(nullptr);
    // Laid from the head: 1000 - 82 = 918, then 836. The break on c[2] leaves the ball behind it
    // at 600.
    EXPECT_FLOAT_EQ(c[1]->progress, 918);
    EXPECT_FLOAT_EQ(c[2]->progress, 836);
    EXPECT_FLOAT_EQ(c[3]->progress, 600);
}

TEST_F(ChainPartsTest, SuctionStartsOnlyForMatchingEndsAndIsCarriedByThePartHead) {
    auto c = MakeChain(path, {1000, 918, 836, 500, 418});
    c[2]->SetIsBreak(true);
    c[3]->SetClearStyle(BallStyle::Blue);
    EXPECT_FALSE(path->SuckChecking(false));  // red in front of the gap, blue behind
    c[3]->SetClearStyle(BallStyle::Red);
    EXPECT_TRUE(path->SuckChecking(true));  // only reports
    EXPECT_TRUE(c[0]->MoveStateEquals("normal"));
    // The kickback's pull of 7 is on the second ball, to show that suction gathers it from the
    // whole part and returns that ball to normal.
    c[1]->TransitionMoveState("kickback", {7.0f});
    EXPECT_TRUE(path->SuckChecking(false));
    EXPECT_TRUE(c[0]->MoveStateEquals("suck"));
    EXPECT_FLOAT_EQ(PullOf(c[0]), 7.0f);  // the fastest pull of the part goes to its head
    EXPECT_TRUE(c[1]->MoveStateEquals("normal"));
    // Again: one suction per part, the head's factor only rises.
    c[2]->TransitionMoveState("suck", {9.0f});
    EXPECT_TRUE(path->SuckChecking(false));
    EXPECT_FLOAT_EQ(PullOf(c[0]), 9.0f);
    EXPECT_TRUE(path->IsCanCombo());

    // A digger elite ball never pulls, whatever else matches.
    c[3]->SetClearStyle(BallStyle::DiglettEliteBall);
    EXPECT_FALSE(path->IsCanSuck(c[2], c[3]));
    // isAllSuck lets ends of different colours pull, as green against red shows below, but it does
    // not override the digger elite exclusion.
    c[3]->isAllSuck = true;
    EXPECT_FALSE(path->IsCanSuck(c[2], c[3]));
    c[3]->SetClearStyle(BallStyle::Green);
    EXPECT_TRUE(path->IsCanSuck(c[2], c[3]));
}

TEST_F(ChainPartsTest, GapsCloseWhenTheirEndsAreOneBallApart) {
    struct Case {
        float gapFront;
        bool closes;
    };
    // The rear part starts at 500, so 582 is exactly one ball away and closes; 582.01 stays open,
    // and 560, already overlapping, closes too.
    for (Case k : {Case{582, true}, Case{582.01f, false}, Case{560, true}}) {
        // Each case needs a new track, since the last one still holds its chain; SetUp points path
        // at it.
        paths.clear();
        SetUp();
        auto c = MakeChain(path, {k.gapFront + 82, k.gapFront, 500, 418});
        c[1]->SetIsBreak(true);
        path->MergeChecking();
        EXPECT_EQ(!c[1]->IsBreak(), k.closes) << k.gapFront;
        EXPECT_EQ(path->GetChain()->BreakBalls().empty(), k.closes);
    }
}

TEST_F(ChainPartsTest, APulledFrontPartKeepsItsGap) {
    auto c = MakeChain(path, {664, 582, 500});
    c[1]->SetIsBreak(true);
    // The gap is already exactly 82 and would close; only the front part's suck state holds it
    // open.
    c[0]->TransitionMoveState("suck", {1.0f});
    path->MergeChecking();
    EXPECT_TRUE(c[1]->IsBreak());
    c[0]->TransitionMoveState("normal");
    path->MergeChecking();
    EXPECT_FALSE(c[1]->IsBreak());
}

TEST_F(ChainPartsTest, RollingBallsAtTheHeadHoldTheResultBack) {
    EXPECT_FALSE(path->TailIsStone());
    auto c = MakeChain(path, {700, 618});
    EXPECT_FALSE(path->TailIsStone());
    // The stone is put on the head while the tail stays as it was, so the head alone is enough to
    // turn the answer true.
    c[0]->SetStyleField(BallStyle::Stone);
    EXPECT_TRUE(path->TailIsStone());
}

}  // namespace
