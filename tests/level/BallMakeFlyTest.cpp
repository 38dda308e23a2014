// Flights that throw a new ball onto a track: where and when the ball joins the chain, and what
// happens when the ball at the spot leaves before the landing.
#include <gtest/gtest.h>

#include "SkillObjectFixture.h"
#include "level/elements/ClearElement.h"
#include "shooter/skills/BallMakeFly.h"

namespace {
class BallMakeFlyTest : public SkillObjectFixture {
protected:
    BallMakeFly* Throw(SkillObjectType type, Path* p, float progress, plat::Vector3 from, BallStyle style) {
        BaseBallInfo spot{p, 0, progress, p->GetPositionAtDis(progress)};
        return static_cast<BallMakeFly*>(data->m_SkillObjectElement->Create(type, {spot, from, style}));
    }
    // Logic frames until the flight has made its ball; -1 when it did not within the limit.
    int UntilMade(BallMakeFly* f, int limit = 200) {
        for (int i = 1; i <= limit; ++i) {
            Frame();
            if (f->ball) return i;
        }
        return -1;
    }
};

TEST_F(BallMakeFlyTest, FlightTimeFollowsTheFlatDistanceWithinItsBounds) {
    Path* p = Track({});
    struct Case {
        float distance, time;
    };
    for (Case c : {Case{300, 0.6f}, Case{900, 0.9f}, Case{2000, 1.2f}}) {
        const plat::Vector3 end = p->GetPositionAtDis(1000);
        BallMakeFly* f =
            Throw(SkillObjectType::EggFly, p, 1000, end + plat::Vector3{0, -c.distance, 0}, BallStyle::Red);
        ASSERT_NE(f, nullptr);
        EXPECT_FLOAT_EQ(f->m_time, c.time) << c.distance;
        EXPECT_FLOAT_EQ(f->knee.y, end.y + 600);
        f->Release();
    }
}

TEST_F(BallMakeFlyTest, AnEggBesideABallJoinsItsChainThreeFramesEarly) {
    Path* p = Track({1082, 1000, 918});
    BallMakeFly* f = Throw(SkillObjectType::EggFly, p, 1000,
                           p->GetPositionAtDis(1000) + plat::Vector3{0, -600, 0}, BallStyle::Blue);
    const int frames = UntilMade(f);
    // 0.6 s of flight is 30 frames; the ball comes when 0.06 s are left.
    EXPECT_GE(frames, 27);
    EXPECT_LE(frames, 28);
    ASSERT_NE(f->ball, nullptr);
    EXPECT_EQ(f->ball->Style(), BallStyle::DinosaurEgg);
    EXPECT_EQ(f->ball->ClearStyle(), BallStyle::Blue);
    EXPECT_EQ(Chain(p).size(), 4u);
    EXPECT_TRUE(f->ball->MoveStateEquals("insert"));
    // It lingers 0.8 s after the landing, then goes; the ball stays.
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(Live(SkillObjectType::EggFly), 0);
    EXPECT_EQ(Chain(p).size(), 4u);
}

TEST_F(BallMakeFlyTest, AFreeSpotGetsItsBallOnTheLandingWithAGapBehind) {
    Path* p = Track({2000});
    BallMakeFly* f = Throw(SkillObjectType::DiamondsFly, p, 1000,
                           p->GetPositionAtDis(1000) + plat::Vector3{0, -300, 0}, BallStyle::Green);
    // The diamond stands still for its first 10 frames while it grows to half size.
    const plat::Vector3 start = f->m_LogicPosition;
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FLOAT_EQ(f->m_LogicPosition.y, start.y);
    EXPECT_FLOAT_EQ(f->scale, 0.5f);
    const int frames = UntilMade(f);
    EXPECT_GT(frames, 25);
    ASSERT_NE(f->ball, nullptr);
    EXPECT_FLOAT_EQ(f->ball->progress, 1000);
    EXPECT_TRUE(f->ball->isBreak);
    EXPECT_EQ(Chain(p), (std::vector<float>{2000, 1000}));
    EXPECT_EQ(f->ball->Style(), BallStyle::Diamonds);
}

TEST_F(BallMakeFlyTest, WhenTheBallAtTheSpotLeavesTheNewBallTakesTheSpotItself) {
    Path* p = Track({1000});
    BallMakeFly* f = Throw(SkillObjectType::BadFoodFly, p, 1000,
                           p->GetPositionAtDis(1000) + plat::Vector3{0, -600, 0}, BallStyle::BadDonutBall);
    for (int i = 0; i < 10; ++i) Frame();
    data->m_ClearElement->SingleClear(At(p, 0), ClearType::Normal, ClearAudioType::Normal);
    ASSERT_TRUE(Chain(p).empty());
    ASSERT_GT(UntilMade(f), 0);
    EXPECT_EQ(Chain(p), (std::vector<float>{1000}));
    EXPECT_EQ(f->ball->Style(), BallStyle::BadDonutBall);
    EXPECT_FALSE(f->ball->isBreak);  // rotten food on an empty track is not marked
}

TEST_F(BallMakeFlyTest, TheSideTestGoesByTheAngleToTheTrack) {
    const plat::Vector3 c{0, 0, 0}, d{1, 0, 0};
    EXPECT_FALSE(BallMakeFly::InsertBallByFC({10, 30, 0}, c, d));  // foot ahead along the track
    EXPECT_TRUE(BallMakeFly::InsertBallByFC({-10, 30, 0}, c, d));
    EXPECT_TRUE(BallMakeFly::InsertBallByFC({0, 500, 0}, c, {0, 1, 0}));  // parallel: "after"
}
}  // namespace
