// The reward balls a player brings into a level (bomb, rocket pair, boomerang trio, colour ball)
// on fixed chains: what fires them, what they clear or send, and what they leave alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "SkillObjectFixture.h"
#include "level/balls/BaseBallStates.h"
#include "level/balls/NormalBall.h"
#include "level/balls/UtilsCore.h"
#include "level/balls/kinds/ColoursBall.h"
#include "level/balls/kinds/GainRocketBall.h"
#include "level/elements/BallElement.h"
#include "level/elements/ClearElement.h"
#include "shooter/skills/BoomerangFly.h"
#include "shooter/skills/RocketFly.h"

namespace {
using RewardBallTest = SkillObjectFixture;

TEST_F(RewardBallTest, ABombClearsWithinItsReachAndSetsOffAnotherBombSevenFramesLater) {
    // Balls 82 apart: a blast (reach 168.1) takes the two neighbours on each side.
    Path* p = Track(Evenly(2000, 9));
    Reward(p, 2, BallStyle::GainBomb);
    Reward(p, 4, BallStyle::GainBomb);     // 164 away: within reach, goes off later
    Reward(p, 0, BallStyle::ColoursBall);  // 164 away on the other side: spared
    GameController::g_CurLogicFrame = 50;
    data->m_ClearElement->SingleClear(At(p, 2), ClearType::Normal, ClearAudioType::Normal);
    // Left: the colour ball, the second bomb, and the balls from index 5 on.
    std::vector<float> left = Chain(p);
    // The first bomb stood at 1836, so 1918 and 1754 went with it, each 82 away. The balls at 2000
    // and 1672 are both 164 away and stay, the first because of its kind, the second because it
    // waits for its own blast.
    EXPECT_EQ(left, (std::vector<float>{2000, 1672, 1590, 1508, 1426, 1344}));
    BaseBall* second = At(p, 1);
    ASSERT_EQ(second->Style(), BallStyle::GainBomb);
    // The field holds the frame at which the bomb goes off, not a countdown: 50 + 7.
    EXPECT_EQ(second->delayBomb, 57);
    // The bomb itself counts towards nothing: no clear event carries its style.
    EXPECT_EQ(std::count(clears.begin(), clears.end(), BallStyle::GainBomb), 0);
    // Frames 51 to 56 must change nothing; the blast comes in the update where the logic frame
    // reaches 57.
    for (int f = 51; f < 57; ++f) {
        GameController::g_CurLogicFrame = f;
        second->UpdateLogic();
    }
    EXPECT_EQ(Chain(p).size(), 6u);
    GameController::g_CurLogicFrame = 57;
    second->UpdateLogic();
    // From 1672 the blast takes 1590 and 1508, at 82 and 164. The ball at 1426 is 246 away, and
    // the colour ball is now 328 away.
    EXPECT_EQ(Chain(p), (std::vector<float>{2000, 1426, 1344}));
}

TEST_F(RewardBallTest, ABombReachesExactlyOneHundredAndSixtyEightPointOne) {
    struct Case {
        float gap;
        bool chained;
    };
    // The limit itself is outside: at 168.0 the second bomb is set off, at 168.1 it is not.
    for (Case c : {Case{168.0f, true}, Case{168.1f, false}}) {
        Path* p = Track({2000, 2000 - c.gap}, 5000, 1000.0f * static_cast<float>(paths.size()));
        BaseBall* a = Reward(p, 0, BallStyle::GainBomb);
        BaseBall* b = Reward(p, 1, BallStyle::GainBomb);
        // Centres set apart exactly, away from the track's rounding.
        a->m_LogicPosition.x = 0;
        // With x at 0 the subtraction gives back the gap unrounded. Taken from a position near
        // 2000 it could land slightly under 168.1 and turn the second case around.
        b->m_LogicPosition = a->m_LogicPosition - plat::Vector3{c.gap, 0, 0};
        GameController::g_CurLogicFrame = 10;
        data->m_ClearElement->SingleClear(At(p, 0), ClearType::Normal, ClearAudioType::Normal);
        ASSERT_EQ(Chain(p).size(), 1u) << c.gap;
        // The second bomb is still on the chain in both cases, so only its delayBomb shows whether
        // the blast reached it.
        EXPECT_EQ(At(p, 0)->delayBomb > 0, c.chained) << c.gap;
    }
}

TEST_F(RewardBallTest, ARocketBallSendsItsPairAlongItsSpin) {
    Path* p = Track(Evenly(2000, 3));
    auto* rocket = static_cast<GainRocketBall*>(Reward(p, 1, BallStyle::GainRocket));
    // The ball turns by -1 degree per early update, so 90 of them leave it at -90.
    for (int i = 0; i < 90; ++i) rocket->EarlyUpdateLogic();
    EXPECT_FLOAT_EQ(rocket->modelZ, -90);
    data->m_ClearElement->SingleClear(rocket, ClearType::Normal, ClearAudioType::Normal);
    const auto& live = data->m_SkillObjectElement->SkillObjects();
    ASSERT_EQ(live.size(), 2u);
    auto* first = static_cast<RocketFly*>(live[0]);
    auto* second = static_cast<RocketFly*>(live[1]);
    EXPECT_NEAR(first->direction.x, -1, 1e-6);
    EXPECT_NEAR(first->direction.y, 0, 1e-6);
    // The second rocket keeps the ball's -90 and the first is turned a further -180, to -270. An
    // upward vector turned by these angles points to +x and -x, which matches the directions
    // checked here.
    EXPECT_FLOAT_EQ(first->modelZ, -270);
    EXPECT_NEAR(second->direction.x, 1, 1e-6);
    EXPECT_FLOAT_EQ(second->modelZ, -90);
    EXPECT_EQ(std::count(clears.begin(), clears.end(), BallStyle::GainRocket), 1);
}

TEST_F(RewardBallTest, ABoomerangBallSendsThreeWhateverItsSpin) {
    Path* p = Track(Evenly(2000, 3));
    BaseBall* ball = Reward(p, 1, BallStyle::Boomerang);
    // A turn of 37 steps is no multiple of the 120 degrees between the boomerangs, so a spin that
    // leaked into their angles would show.
    for (int i = 0; i < 37; ++i) ball->EarlyUpdateLogic();
    data->m_ClearElement->SingleClear(ball, ClearType::Normal, ClearAudioType::Normal);
    const auto& live = data->m_SkillObjectElement->SkillObjects();
    ASSERT_EQ(live.size(), 3u);
    // The expected target angles are -200, -320 and -440.
    const float angles[] = {0, -120, -240};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(static_cast<BoomerangFly*>(live[i])->targetAngle, angles[i] - 200);
}

TEST_F(RewardBallTest, TheLevelEndSweepFiresNothing) {
    for (BallStyle s :
         {BallStyle::GainBomb, BallStyle::GainRocket, BallStyle::Boomerang, BallStyle::ColoursBall}) {
        Path* p = Track(Evenly(2000, 3), 5000, 500.0f * static_cast<float>(paths.size()));
        BaseBall* b = Reward(p, 1, s);
        // The clearing state is entered directly with the Result type. The ball still leaves its
        // chain, but both neighbours, 82 away and well within a bomb's reach, must remain, and no
        // rocket or boomerang may appear.
        b->TransitionState("clearing", BallArgs::Three(ClearType::Result, 0, ClearAudioType::Normal));
        EXPECT_EQ(Chain(p).size(), 2u);
        EXPECT_TRUE(data->m_SkillObjectElement->SkillObjects().empty());
    }
}

TEST_F(RewardBallTest, ARewardBallFiresOneBallLengthBeforeItsTrackEnds) {
    Path* p = Track({4950, 4800, 4718}, 5000);
    const float end = p->TotalDistance();
    BaseBall* bomb = Reward(p, 1, BallStyle::GainBomb);
    // One unit short of the limit: 83 before the end the bomb must hold, at 82 it must fire. The
    // position is refreshed after each change because setting progress alone does not move the
    // ball's centre.
    bomb->progress = end - 83;
    bomb->RefreshPosition();
    bomb->LateUpdateLogic();
    EXPECT_EQ(Chain(p).size(), 3u);
    bomb->progress = end - 82;
    bomb->RefreshPosition();
    bomb->LateUpdateLogic();
    // It went off; its blast took the ball just ahead and not the one 200 behind.
    EXPECT_EQ(Chain(p), (std::vector<float>{4718}));
}

TEST_F(RewardBallTest, AShotTouchingARewardBallEndsThereAndTheBallFires) {
    Path* p = Track(Evenly(2000, 3));
    BaseBall* ball = Reward(p, 1, BallStyle::Boomerang);
    BaseBall* shot = UtilsCore::GetBallObj(BallStyle::Blue);
    shot->Init(data, nullptr, 0);
    shot->InitData(BallStyle::Blue, BallStyle::Blue, ExtraObstacleType::None, SpecialCollectType::None,
                   nullptr, BallStyle::None, BallStyle::None, nullptr);
    // The shot ends 60 from the ball's centre, less than the 82 of a ball length, and its last
    // position 100 away makes it an approaching shot.
    shot->m_LogicPosition = ball->m_LogicPosition + plat::Vector3{0, 60, 0};
    shot->m_LastPosition = shot->m_LogicPosition + plat::Vector3{0, 40, 0};
    // The reward ball looks for shots in this list during its late update, so the shot has to be
    // in it first.
    data->m_BallElement->shootBalls.push_back(shot);
    ball->LateUpdateLogic();
    data->m_BallElement->shootBalls.clear();
    EXPECT_TRUE(shot->m_IsKilled);  // not inserted
    // The chain goes from 3 to 2 because only the reward ball leaves; an inserted shot would have
    // made up for it.
    EXPECT_EQ(Chain(p).size(), 2u);
    EXPECT_EQ(Live(SkillObjectType::BoomerangFly), 3);
}

TEST_F(RewardBallTest, AColourBallTakesTheShotsColourElseTheLargestGroupFirstMet) {
    struct Case {
        BallStyle own;
        BallStyle want;
        size_t targets;
    };
    // Chain from the head: red red blue blue blue green green green, then the colour ball.
    const BallStyle colours[] = {BallStyle::Red,  BallStyle::Red,   BallStyle::Blue,  BallStyle::Blue,
                                 BallStyle::Blue, BallStyle::Green, BallStyle::Green, BallStyle::Green};
    // Red is on the chain, so its 2 balls win over larger groups. The ball's own style names no
    // colour and yellow is not on the chain, so both fall back to the largest group; blue and
    // green tie at 3 and blue is met first from the head.
    for (Case c : {Case{BallStyle::Red, BallStyle::Red, 2}, Case{BallStyle::ColoursBall, BallStyle::Blue, 3},
                   Case{BallStyle::Yellow, BallStyle::Blue, 3}}) {
        Path* p = Track(Evenly(2000, 9), 5000, 500.0f * static_cast<float>(paths.size()));
        for (size_t i = 0; i < 8; ++i) {
            BaseBall* b = At(p, i);
            b->SetStyleField(colours[i]);
            b->SetClearStyle(colours[i]);
        }
        auto* ball = static_cast<ColoursBall*>(Reward(p, 8, BallStyle::ColoursBall));
        // The clear style is what carries the shot's colour to PickTargets.
        ball->SetClearStyle(c.own);
        std::vector<BaseBall*> out;
        EXPECT_EQ(ball->PickTargets(out), c.want) << static_cast<int>(c.own);
        EXPECT_EQ(out.size(), c.targets);
        data->m_PathElement->m_Paths.clear();  // the next case looks at its own track only
    }
}

TEST_F(RewardBallTest, AColourBallWithoutCandidatesPausesNothing) {
    Path* p = Track({2000});
    BaseBall* ball = Reward(p, 0, BallStyle::ColoursBall);
    data->m_ClearElement->SingleClear(ball, ClearType::Normal, ClearAudioType::Normal);
    // Without another ball to aim at no skill object is made, and the path must not be left in its
    // pause state.
    EXPECT_FALSE(p->StateEquals("pause"));
    EXPECT_TRUE(data->m_SkillObjectElement->SkillObjects().empty());
}
}  // namespace

namespace {
TEST_F(RewardBallTest, ABlastThatReachesNoBallAnnouncesNoGroup) {
    int groups = 0;
    bool finite = true;
    auto reg = TypeEventSystem::Register<EventType::ClearGroupBall>(
        this, std::function<void(const EventType::ClearGroupBall&)>([&](const EventType::ClearGroupBall& g) {
            ++groups;
            // A centre averaged over no balls would be 0 / 0, which is not finite; the flag stays
            // false once a single such group has been seen.
            finite = finite && std::isfinite(g.position.x) && std::isfinite(g.position.y);
        }));
    Path* p = Track({2000});
    BaseBall* bomb = Reward(p, 0, BallStyle::GainBomb);
    data->m_ClearElement->SingleClear(bomb, ClearType::Normal, ClearAudioType::Normal);
    EXPECT_TRUE(Chain(p).empty());
    EXPECT_EQ(groups, 1);  // the bomb's own clear; its blast found nobody and said nothing
    EXPECT_TRUE(finite);
    // The same rule for a direct call: the circle lies far from the track and clears nothing, so
    // the count stays at 1.
    data->m_ClearElement->CircleClear({90000, 90000}, 300, ClearType::Prop, ClearAudioType::None,
                                      BallStyle::None, false);
    EXPECT_EQ(groups, 1);
}
}  // namespace
