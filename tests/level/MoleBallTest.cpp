// The moles: how many hits each takes, how the runners run and push, how they die and leave,
// and what the tables feeding the casters may not break.
#include <gtest/gtest.h>

#include "ChainKindFixture.h"
#include "core/SRandom.h"
#include "level/balls/kinds/DiglettEliteBall.h"
#include "level/balls/kinds/MoleBall.h"
#include "level/elements/BuffElement.h"
#include "level/track/FeelController.h"

namespace {
using MoleBallTest = ChainKindFixture;

// The first extra parameter is the number of helmet layers, so moles with 0, 1 and 2 die on hit 1,
// 2 and 3. Death only marks the mole; it keeps its place in the chain until its target frame, 100
// + 50 = 150 here.
TEST_F(MoleBallTest, AMoleTakesItsHelmetLayersPlusOneHitAndLeavesFiftyFramesAfterDying) {
    for (int helmet : {0, 1, 2}) {
        Path* p = Track(Evenly(2000, 4), 5000, 500.0f * static_cast<float>(paths.size()));
        auto* mole = static_cast<MoleBall*>(Kind(p, 2, BallStyle::Mole, {helmet, 0}));
        EXPECT_EQ(mole->SurplusClear(), helmet);
        EXPECT_STREQ(mole->Skin(), helmet ? "toukui" : "Normal");
        for (int hit = 0; hit < helmet; ++hit) {
            mole->OnCollision(BallStyle::Red);
            EXPECT_FALSE(mole->isDied) << helmet;
            EXPECT_EQ(mole->state, MoleRunnerBall::State::Hurt);
        }
        if (helmet) {
            EXPECT_STREQ(mole->Skin(), "Normal");  // the helmet broke
        }
        GameController::g_CurLogicFrame = 100;
        mole->OnCollision(BallStyle::Red);
        ASSERT_TRUE(mole->isDied) << helmet;
        EXPECT_EQ(mole->SurplusClear(), 0);
        EXPECT_EQ(mole->deidTargetFrame, 150);
        mole->OnCollision(BallStyle::Red);  // a dead mole ignores further shots
        // Updates run on frames 101 to 149, and the loop leaves the counter at 150 without an
        // update for it. The single update after the size check is thus the first to see the
        // target frame.
        for (GameController::g_CurLogicFrame = 101; GameController::g_CurLogicFrame < 150;
             ++GameController::g_CurLogicFrame)
            mole->UpdateLogic();
        EXPECT_EQ(Chain(p).size(), 4u);
        mole->UpdateLogic();
        EXPECT_EQ(Chain(p).size(), 3u);
        EXPECT_EQ(Cleared(BallStyle::Mole), 1);
        // The rounds share this list; without emptying it the next round would count two cleared
        // moles.
        clears.clear();
    }
}

TEST_F(MoleBallTest, AClearReachingAMoleIsOneHitAndItStaysInItsChain) {
    Path* p = Track(Evenly(2000, 4));
    auto* mole = static_cast<MoleBall*>(Kind(p, 2, BallStyle::Mole, {1, 0}));
    // A clear costs one layer, as a shot does: it takes the helmet, the mole returns to "going",
    // and nothing is added to the recorded clears.
    Clear(mole, ClearType::Prop);
    EXPECT_EQ(mole->moleType, 0);
    EXPECT_TRUE(mole->StateEquals("going"));
    EXPECT_EQ(Chain(p).size(), 4u);
    EXPECT_TRUE(clears.empty());
    Clear(mole, ClearType::Prop);  // the last hit: dead, waiting for its removal
    EXPECT_TRUE(mole->isDied);
    EXPECT_EQ(Chain(p).size(), 4u);
    Clear(mole, ClearType::Prop);  // a clear of a dead mole removes it at once
    EXPECT_EQ(Chain(p).size(), 3u);
}

TEST_F(MoleBallTest, TheResultSweepRemovesALivingMoleWithoutAHit) {
    Path* p = Track(Evenly(2000, 3));
    auto* mole = static_cast<MoleBall*>(Kind(p, 1, BallStyle::Mole, {2, 0}));
    // ClearType::Result bypasses the layers: the mole still has two, yet it goes in this one
    // transition and counts as cleared.
    mole->TransitionState("clearing", BallArgs::Three(ClearType::Result, 0, ClearAudioType::Normal));
    EXPECT_EQ(Chain(p).size(), 2u);
    EXPECT_EQ(Cleared(BallStyle::Mole), 1);
}

TEST_F(MoleBallTest, ARunnerStepsAheadOfTheChainAndPushesTheBallsInFrontOfIt) {
    for (int scale : {0, 50}) {
        Path* p = Track(Evenly(2000, 5), 5000, 500.0f * static_cast<float>(paths.size()));
        p->TransitionState("going");
        auto* mole = static_cast<MoleBall*>(Kind(p, 2, BallStyle::Mole, {0, scale}));
        // The two percentages multiply rather than add up. With a scale of 50 the last factor is
        // 1.5, so the mole steps half as far again as with 0.
        const float step = p->PathSpeed() * (FeelController::MoleSpeedScale() / 100 + 1) *
                           (static_cast<float>(scale) / 100 + 1);
        ASSERT_GT(step, 0);
        mole->EarlyUpdateLogic();
        EXPECT_EQ(mole->state, MoleRunnerBall::State::Push);
        EXPECT_TRUE(mole->isBreak);  // a gap behind it
        EXPECT_FLOAT_EQ(mole->progress, 2000 - 164 + step);
        // The balls ahead are packed in front of it.
        EXPECT_FLOAT_EQ(At(p, 1)->progress, mole->progress + 82);
        EXPECT_FLOAT_EQ(At(p, 0)->progress, mole->progress + 164);
        // The ball behind catching up carries it 82 ahead.
        At(p, 3)->progress = mole->progress;
        // The follower now sits at the mole's own progress. The expected position contains no
        // step: it is measured as one link from the ball behind, not from where the mole was.
        mole->EarlyUpdateLogic();
        EXPECT_FLOAT_EQ(mole->progress, At(p, 3)->progress + 82);
    }
}

TEST_F(MoleBallTest, UnderAFreezeTheMoleBallStillStepsButTheEliteStandsStill) {
    Path* p = Track(Evenly(2000, 4));
    p->TransitionState("going");
    auto* mole = static_cast<MoleBall*>(Kind(p, 1, BallStyle::Mole, {0, 0}));
    Path* q = Track(Evenly(2000, 4), 5000, 500);
    q->TransitionState("going");
    auto* elite = static_cast<DiglettEliteBall*>(Kind(q, 1, BallStyle::DiglettEliteBall, {1, 0}));
    data->m_BuffElement->AddBuff(10005);
    ASSERT_TRUE(data->m_BuffElement->HasBuff(10005));
    mole->EarlyUpdateLogic();
    elite->EarlyUpdateLogic();
    EXPECT_EQ(mole->state, MoleRunnerBall::State::Back);
    EXPECT_EQ(elite->state, MoleRunnerBall::State::Back);
    // The mole ball still runs its step (as far as the frozen track's speed takes it); the
    // elite does not run at all.
    EXPECT_TRUE(mole->isBreak);
    // The speed is read after the buff is in, so the expected value follows whatever the freeze
    // leaves of it. If that is 0, the mole stays at 1918 and isBreak is what tells it apart from
    // the elite.
    EXPECT_FLOAT_EQ(mole->progress,
                    2000 - 82 + p->PathSpeed() * (FeelController::MoleSpeedScale() / 100 + 1));
    EXPECT_FALSE(elite->isBreak);
    EXPECT_FLOAT_EQ(elite->progress, 2000 - 82);
    data->m_BuffElement->Release();
}

TEST_F(MoleBallTest, AMoleBallLeadingItsChainGivesUpButAnEliteKeepsRunning) {
    Path* p = Track(Evenly(2000, 3));
    p->TransitionState("going");
    auto* mole = static_cast<MoleBall*>(Kind(p, 0, BallStyle::Mole, {2, 0}));
    GameController::g_CurLogicFrame = 10;
    // With no ball ahead to push, one update ends the mole despite its two layers: moleType drops
    // from 2 to 0 at once, and removal is due on frame 10 + 50 = 60.
    mole->EarlyUpdateLogic();
    EXPECT_TRUE(mole->isDied);
    EXPECT_EQ(mole->moleType, 0);
    EXPECT_EQ(mole->state, MoleRunnerBall::State::Died);
    EXPECT_EQ(mole->deidTargetFrame, 60);

    Path* q = Track(Evenly(2000, 3), 5000, 500);
    q->TransitionState("going");
    auto* elite = static_cast<DiglettEliteBall*>(Kind(q, 0, BallStyle::DiglettEliteBall, {1, 0}));
    elite->EarlyUpdateLogic();
    EXPECT_FALSE(elite->isDied);
    EXPECT_GT(elite->progress, 2000);
}

TEST_F(MoleBallTest, AnEliteWaitsInItsEntryForFiftyFramesAndIgnoresEnergyAndBombTouches) {
    Path* p = Track(Evenly(2000, 3));
    p->TransitionState("going");
    auto* elite = static_cast<DiglettEliteBall*>(Kind(p, 1, BallStyle::DiglettEliteBall, {1, 0}));
    EXPECT_TRUE(elite->isFirstTarget);
    GameController::g_CurLogicFrame = 0;
    // Starting the entry on frame 0 sets the push start to 0 + 50. The updates below pin the edge:
    // on frame 49 the elite still stands at 1918, and on frame 50 itself it already moves.
    elite->PlayGenerateAnimation(1);
    EXPECT_EQ(elite->state, MoleRunnerBall::State::In);
    EXPECT_EQ(elite->pushStartTargetFrame, 50);
    GameController::g_CurLogicFrame = 49;
    elite->EarlyUpdateLogic();
    EXPECT_FLOAT_EQ(elite->progress, 2000 - 82);
    GameController::g_CurLogicFrame = 50;
    elite->EarlyUpdateLogic();
    EXPECT_GT(elite->progress, 2000 - 82);

    // These two touches take no layer and do not use up isFirstTarget. The first Red hit does
    // both, and with one layer the elite needs a second Red hit to die.
    elite->OnCollision(BallStyle::Energy);
    elite->OnCollision(BallStyle::Bomb);
    EXPECT_EQ(elite->moleType, 1);
    EXPECT_TRUE(elite->isFirstTarget);
    elite->OnCollision(BallStyle::Red);
    EXPECT_EQ(elite->moleType, 0);
    EXPECT_FALSE(elite->isFirstTarget);
    elite->OnCollision(BallStyle::Red);
    EXPECT_TRUE(elite->isDied);
    EXPECT_FALSE(elite->IsBlinking());  // an elite leaves without a blink
    // Removed on the next logic step, counted for the mole target.
    elite->UpdateLogic();
    // The counter still stands at 50, so the elite leaves without the 50 frames a mole ball waits
    // after dying.
    EXPECT_EQ(Chain(p).size(), 2u);
    EXPECT_EQ(Cleared(BallStyle::DiglettEliteBall), 1);
}

TEST_F(MoleBallTest, AWalkingMoleIsKnockedOutByATouchOrAShotLandingBesideIt) {
    Path* p = Track(Evenly(2000, 4));
    BaseBall* dig = Kind(p, 1, BallStyle::DiglettBall);
    EXPECT_EQ(dig->CollisionType(), ::CollisionType::Mole);
    dig->OnCollision(BallStyle::Red);
    EXPECT_EQ(Chain(p).size(), 3u);
    EXPECT_EQ(Cleared(BallStyle::DiglettBall), 1);

    // A shot hitting the ball in front of a mole from behind would land between them.
    Path* q = Track(Evenly(2000, 3), 5000, 500);
    Kind(q, 1, BallStyle::DiglettBall);
    BaseBall* front = At(q, 0);
    BaseBall* shot = UtilsCore::GetBallObj(BallStyle::Blue);
    shot->Init(data, nullptr, 0);
    shot->InitData(BallStyle::Blue, BallStyle::Blue, ExtraObstacleType::None, SpecialCollectType::None,
                   nullptr, BallStyle::None, BallStyle::None, nullptr);
    // 60 behind the front ball is less than the 82 of a link, so the shot lies between that ball
    // and the mole.
    shot->m_LogicPosition = front->m_LogicPosition - plat::Vector3{60, 0, 0};
    shot->OnShooted(front);
    EXPECT_TRUE(shot->m_IsKilled);
    // Two of three balls are left: the mole is gone and the shot was spent, as inserting it would
    // have kept the count at three. The clear count of 2 includes the mole of the first track.
    EXPECT_EQ(Chain(q).size(), 2u);
    EXPECT_EQ(Cleared(BallStyle::DiglettBall), 2);
}

TEST_F(MoleBallTest, AReusedMoleStartsClean) {
    Path* p = Track(Evenly(2000, 3));
    auto* mole = static_cast<MoleBall*>(Kind(p, 1, BallStyle::Mole, {2, 40}));
    GameController::g_CurLogicFrame = 5;
    // The entry, the hits and the parameters 2 and 40 dirty the fields checked at the end, so one
    // that the reset skips shows up as a leftover value.
    mole->PlayGenerateAnimation(1);
    mole->OnCollision(BallStyle::Red);
    mole->OnCollision(BallStyle::Red);
    mole->OnCollision(BallStyle::Red);
    ASSERT_TRUE(mole->isDied);
    EXPECT_TRUE(mole->IsBlinking());  // a dead mole blinks until it leaves
    EXPECT_TRUE(MoleBall::HasMole);
    mole->TransitionState("died");
    EXPECT_FALSE(MoleBall::HasMole);
    // No parameters are given, so layers and speed must fall back to 0. The pointer check gives
    // the rest its meaning: a new object would pass without proving any reset.
    auto* again = static_cast<MoleBall*>(Kind(p, 1, BallStyle::Mole));
    EXPECT_EQ(again, mole);  // the pool hands the same object back
    EXPECT_FALSE(again->isDied);
    EXPECT_EQ(again->moleType, 0);
    EXPECT_EQ(again->moleSpeedScale, 0);
    EXPECT_EQ(again->state, MoleRunnerBall::State::None);
    EXPECT_FALSE(again->generateDelay.has_value());
    EXPECT_EQ(again->pushStartTargetFrame, 0);
    EXPECT_FALSE(again->IsBlinking());
}

TEST_F(MoleBallTest, ABackedOutMoleKeepsItsHelmetAndSpeed) {
    Path* p = Track(Evenly(2000, 3));
    auto* mole = static_cast<MoleBall*>(Kind(p, 1, BallStyle::Mole, {2, 40}));
    mole->OnCollision(BallStyle::Red);
    // RefreshVo writes the live values into the ball's data: 2 layers less one hit give 1, and the
    // speed stays 40. Keeping the starting parameters there would give the mole its broken layer
    // back.
    mole->RefreshVo();
    ASSERT_TRUE(mole->Vo().extraParams);
    EXPECT_EQ(*mole->Vo().extraParams, (std::vector<int>{1, 40}));
}

TEST(MoleTables, MakeRangesAndThrowScopesThatWouldBreakTheDrawAreClamped) {
    SRandom r(7);
    // Ranges of 3 and below, zero and negative ones included, all give 3; a larger range draws
    // between 3 and itself.
    for (int range : {-5, 0, 2, 3}) EXPECT_EQ(MoleBall::MakeCount(range, r), 3) << range;
    for (int i = 0; i < 20; ++i) {
        const int n = MoleBall::MakeCount(5, r);
        EXPECT_TRUE(n >= 3 && n <= 5) << n;
    }
    EXPECT_EQ(DiglettEliteBall::ThrowScope({}), 1);
    EXPECT_EQ(DiglettEliteBall::ThrowScope({0}), 1);
    EXPECT_EQ(DiglettEliteBall::ThrowScope({3}), 3);
    // When the first value is above the second there is no range to draw from, and the first is
    // used. An empty list or a zero gives 1.
    EXPECT_EQ(DiglettEliteBall::ThrowScope({5, 2}), 5);
    for (int i = 0; i < 20; ++i) {
        const int s = DiglettEliteBall::ThrowScope({2, 5});
        EXPECT_TRUE(s >= 2 && s <= 5) << s;
    }
}
}  // namespace
