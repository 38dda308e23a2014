// Balls that give way to shots rather than to runs, on fixed chains: what one touch does to each
// kind, the cloud's two layers, the ghost's stun window, the white cloud's reach, the bubble's
// wobble, and a clean start for a reused ball.
#include <gtest/gtest.h>

#include "SkillObjectFixture.h"
#include "level/balls/BallKindTable.h"
#include "level/balls/UtilsCore.h"
#include "level/balls/kinds/BubbleBall.h"
#include "level/balls/kinds/CloudBall.h"
#include "level/balls/kinds/GhostBall.h"
#include "level/balls/kinds/WhiteCloudBall.h"
#include "level/elements/BallElement.h"
#include "level/elements/ClearElement.h"
#include "platform/anim/AnimComponents.h"
#include "platform/anim/Animator.h"

namespace {
// Puts single balls of the shot-popped kinds on short tracks of plain balls and touches them by
// hand, with no shooter and no running level. The chain's length is the main measure: a ball that
// gave way is missing from it, one that only lost a hit is still there.
class ShotPoppedBallTest : public SkillObjectFixture {
protected:
    void SetUp() override {
        // Registered ahead of the base set-up, so the components are known before the first ball
        // is made.
        plat::RegisterAnimComponents();
        SkillObjectFixture::SetUp();
    }
    // The track moves 1000 units along y for each path already held, which keeps earlier tracks
    // far outside the 87-unit reach tested below. The default gives balls at 2000, 1918 and 1836.
    Path* Fresh(int n = 3) {
        return Track(Evenly(2000, n), 5000, 1000.0f * static_cast<float>(paths.size()));
    }
    // Reward swaps the ball in, places it and sets its layer but leaves its state alone; the step
    // to "going" makes it ride like its neighbours.
    BaseBall* Kind(Path* p, size_t index, BallStyle style) {
        BaseBall* b = Reward(p, index, style);
        b->TransitionState("going");
        return b;
    }
};

TEST_F(ShotPoppedBallTest, OneTouchTakesOneHitAndNoneOfThemJoinsARun) {
    struct Case {
        BallStyle style;
        const char* className;
        // Touches until the ball leaves the chain; 0 means that no touch removes it, so three
        // touches must still leave 3 balls.
        int touchesToClear;
    } cases[] = {
        {BallStyle::Sand, "SandBall", 1},     {BallStyle::Grass, "GrassBall", 1},
        {BallStyle::Bubble, "BubbleBall", 1}, {BallStyle::Cloud, "CloudBall", 2},
        {BallStyle::Ghost, "GhostBall", 2},   {BallStyle::WhiteCloud, "WhiteCloudBall", 0},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(BallKindTable::ClassName(c.style), c.className);
        Path* p = Fresh();
        BaseBall* b = Kind(p, 1, c.style);
        EXPECT_FALSE(b->IsCanClear()) << c.className;
        EXPECT_EQ(b->IsInsertClear(BallStyle::Red), c.style != BallStyle::WhiteCloud) << c.className;
        for (int i = 0; i < 3; ++i) {
            b->OnCollision(BallStyle::Red);
            b->UpdateLogic();  // a ghost leaves its first-hit state on its next step
            // For the cloud (2 touches), touch 1 must leave 3 balls and touch 2 must leave 2. The
            // loop then ends, because the ball is no longer in the chain.
            const bool gone = c.touchesToClear > 0 && i + 1 >= c.touchesToClear;
            ASSERT_EQ(Chain(p).size(), gone ? 2u : 3u) << c.className << " touch " << i + 1;
            if (gone) break;
        }
    }
}

TEST_F(ShotPoppedBallTest, ACloudLosesItsDarkLayerFirstAndTheEndSweepTakesItWhole) {
    Path* p = Fresh();
    auto* cloud = static_cast<CloudBall*>(Kind(p, 0, BallStyle::Cloud));
    EXPECT_EQ(cloud->SurplusClear(), 2);
    data->m_ClearElement->SingleClear(cloud, ClearType::Prop, ClearAudioType::Normal);
    EXPECT_EQ(cloud->layerNum, 1);
    EXPECT_TRUE(cloud->isFirstTarget);
    // Writes the remaining layer into the description, the same one-number list that InitData is
    // given for the light cloud below.
    cloud->RefreshVo();
    ASSERT_TRUE(cloud->ExtraParams());
    EXPECT_EQ(*cloud->ExtraParams(), std::vector<int>{1});  // made again from its description, it goes on

    auto* whole = static_cast<CloudBall*>(Kind(p, 2, BallStyle::Cloud));
    // One call is enough here although this cloud still has both layers. The first cloud keeps its
    // place at the head, so the chain goes from 3 balls to 2.
    data->m_ClearElement->SingleClear(whole, ClearType::Result, ClearAudioType::Normal);
    EXPECT_EQ(Chain(p).size(), 2u);

    // A description of one layer starts light.
    Path* q = Fresh();
    BaseBall* old = At(q, 0);
    BaseBall* light = UtilsCore::GetBallObj(BallStyle::Cloud);
    light->Init(data, q, 0);
    // The arguments (1, 1) are a count and a value, so the list is {1}: one layer left.
    light->InitData(BallStyle::Cloud, BallStyle::Cloud, ExtraObstacleType::None, SpecialCollectType::None,
                    std::make_shared<std::vector<int>>(1, 1), BallStyle::None, BallStyle::None, nullptr);
    EXPECT_EQ(light->SurplusClear(), 1);
    // This cloud was never linked into the chain, so the test retires it by hand.
    light->TransitionState("died");
    (void)old;
}

TEST_F(ShotPoppedBallTest, AGhostHitOnceRecoversAfterSixSecondsAndAgainNeedsTwoHits) {
    Path* p = Fresh();
    GameController::g_CurLogicFrame = 10;
    auto* ghost = static_cast<GhostBall*>(Kind(p, 1, BallStyle::Ghost));
    ghost->isSpriteSelect = true;
    ghost->OnCollision(BallStyle::Red);
    EXPECT_EQ(ghost->state, GhostBall::State::disappear);
    ghost->UpdateLogic();
    EXPECT_EQ(ghost->state, GhostBall::State::hit);
    EXPECT_FALSE(ghost->isSpriteSelect);  // flights may choose it again
    EXPECT_EQ(ghost->SurplusClear(), 1);
    // The hit fell on frame 10 and the window is 300 frames, so frames 11 to 309 must leave the
    // ghost stunned and frame 310 must free it. Six seconds are thus 300 logic frames.
    for (int f = 11; f < 310; ++f) {
        GameController::g_CurLogicFrame = f;
        ghost->UpdateLogic();
    }
    EXPECT_EQ(ghost->state, GhostBall::State::hit);
    GameController::g_CurLogicFrame = 310;
    ghost->UpdateLogic();
    EXPECT_EQ(ghost->state, GhostBall::State::normal);
    EXPECT_EQ(ghost->SurplusClear(), 2);
    // No update runs between these two touches, so the second meets the ghost while it is still in
    // "disappear". The touch table above covers the other case, a second touch in "hit".
    ghost->OnCollision(BallStyle::Red);
    EXPECT_EQ(Chain(p).size(), 3u);
    ghost->OnCollision(BallStyle::Red);  // within the window: killed
    EXPECT_EQ(Chain(p).size(), 2u);
}

TEST_F(ShotPoppedBallTest, AWhiteCloudPopsForAShotPassingWithinEightySevenUnits) {
    // The limit is inclusive: 87 units pops the cloud, 88 does not.
    for (float away : {87.0f, 88.0f}) {
        Path* p = Fresh();
        BaseBall* cloud = Kind(p, 1, BallStyle::WhiteCloud);
        BaseBall* shot = UtilsCore::GetBallObj(BallStyle::Blue);
        shot->Init(data, nullptr, 0);
        shot->InitData(BallStyle::Blue, BallStyle::Blue, ExtraObstacleType::None, SpecialCollectType::None,
                       nullptr, BallStyle::None, BallStyle::None, nullptr);
        // Measured from the cloud's FixPosition and set after InitData, so the distance is exactly
        // the one under test.
        shot->m_LogicPosition = cloud->FixPosition() + plat::Vector3{0, away, 0};
        data->m_BallElement->shootBalls.push_back(shot);
        cloud->UpdateLogic();
        cloud->LateUpdateLogic();
        EXPECT_EQ(Chain(p).size(), away <= 87 ? 2u : 3u) << away;
        // The list is emptied before the shot is retired, so the element keeps no pointer to a
        // ball that the pool may hand out again.
        data->m_BallElement->shootBalls.clear();
        shot->TransitionState("died");
    }
}

TEST_F(ShotPoppedBallTest, ABubbleWobblesOnceWhenAFastPushStops) {
    Path* p = Fresh();
    auto* bubble = static_cast<BubbleBall*>(Kind(p, 1, BallStyle::Bubble));
    const float steps[] = {5, 20, 16, 10, 5, 5, 20, 3};
    for (float d : steps) {
        // The test does the track's work: the difference between progress and lastProgress is the
        // distance moved in this frame.
        bubble->lastProgress = bubble->progress;
        bubble->progress += d;
        bubble->UpdateLogic();
    }
    EXPECT_EQ(bubble->shakeCount, 2);  // 20,16,10 then 5; and 20 then 3
    EXPECT_FALSE(bubble->isQuicken);
    // The wobble plays once, then the bubble idles again.
    const plat::Animator* wobble = bubble->GetComponent<plat::Animator>();
    ASSERT_NE(wobble, nullptr);
    EXPECT_EQ(wobble->currentStateName(), "animation");
    for (int i = 0; i < BubbleBall::kShakeFrames; ++i) {
        // Equal values mean the bubble stands still, so no new wobble can start while this one
        // runs out.
        bubble->lastProgress = bubble->progress;
        bubble->UpdateLogic();
    }
    EXPECT_EQ(wobble->currentStateName(), "1");
}

TEST_F(ShotPoppedBallTest, AReusedCloudOrGhostStartsWithItsFullHits) {
    Path* p = Fresh();
    auto* cloud = static_cast<CloudBall*>(Kind(p, 0, BallStyle::Cloud));
    auto* ghost = static_cast<GhostBall*>(Kind(p, 2, BallStyle::Ghost));
    cloud->OnCollision(BallStyle::Red);
    ghost->OnCollision(BallStyle::Red);
    // Both balls must be worn before they are retired, or full hits afterwards would prove nothing
    // about the reset.
    ASSERT_EQ(cloud->layerNum, 1);
    ASSERT_NE(ghost->state, GhostBall::State::normal);
    cloud->TransitionState("died");
    ghost->TransitionState("died");
    BaseBall* c2 = UtilsCore::GetBallObj(BallStyle::Cloud);
    BaseBall* g2 = UtilsCore::GetBallObj(BallStyle::Ghost);
    // The same objects have to come back from the pool; with fresh ones the hit counts below would
    // not test reuse.
    EXPECT_EQ(c2, cloud);
    EXPECT_EQ(g2, ghost);
    for (BaseBall* b : {c2, g2}) {
        b->Init(data, p, 0);
        // A null description asks for a whole ball, unlike the list {1} that makes a cloud with
        // one layer.
        b->InitData(b == c2 ? BallStyle::Cloud : BallStyle::Ghost,
                    b == c2 ? BallStyle::Cloud : BallStyle::Ghost, ExtraObstacleType::None,
                    SpecialCollectType::None, nullptr, BallStyle::None, BallStyle::None, nullptr);
        EXPECT_EQ(b->SurplusClear(), 2);
        b->TransitionState("died");
    }
}
}  // namespace
