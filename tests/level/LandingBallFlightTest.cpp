// The flights that throw a new ball into a chain (the bread maker's food, the joker's balls) on
// fixed chains: where the new ball joins for a ball at the landing point, a gap, the chain's
// tail or an empty track, and the joker's ball without a spot.
#include <gtest/gtest.h>

#include <algorithm>

#include "ChainKindFixture.h"
#include "shooter/skills/FoodFly.h"
#include "shooter/skills/JokerBallFly.h"

namespace {
class LandingBallFlightTest : public ChainKindFixture {
protected:
    // The balls the flights made are pooled: they leave the chains (and the riding balls' list)
    // with the test's level state.
    void TearDown() override {
        for (Path* p : data->m_PathElement->m_Paths)
            for (BaseBall* b = p->GetChain()->Head(); b;) {
                BaseBall* n = b->next;
                if (!dynamic_cast<TestBall*>(b)) b->TransitionState("died");
                b = n;
            }
        ChainKindFixture::TearDown();
    }
    static BaseBallInfo Spot(Path* p, float progress) {
        return {p, p->Index(), progress, p->GetPositionAtDis(progress)};
    }
    int RunOut(SkillObjectType t, int n = 200) {
        int i = 0;
        for (; i < n && Live(t); ++i) Frame();
        return i;
    }
    static int IndexOf(Path* p, BallStyle s) {
        int i = 0;
        for (BaseBall* b = p->GetChain()->Head(); b; b = b->next, ++i)
            if (b->Style() == s) return i;
        return -1;
    }
};

TEST_F(LandingBallFlightTest, FoodLandingOnAFreeSpotJoinsTheGapTheTailOrAnEmptyTrack) {
    struct Case {
        const char* name;
        std::vector<float> chain;
        float spot;
        int index;      // of the new ball from the head
        bool frontGap;  // the ball ahead of it is marked with a gap behind it
    };
    const Case cases[] = {
        {"a gap: before the nearest ball behind", {2000, 1918, 1000, 918}, 1500, 2, false},
        {"behind the whole chain: the new tail", {2000, 1918}, 1000, 2, true},
        {"an empty track: its only ball", {}, 1500, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Path* p = Track(c.chain, 5000, 300.0f * static_cast<float>(paths.size()));
        data->m_SkillObjectElement->Create(
            SkillObjectType::FoodFly,
            {Spot(p, c.spot), plat::Vector3{c.spot, -600, 0}, BallStyle::DonutBall});
        RunOut(SkillObjectType::FoodFly);
        EXPECT_EQ(Chain(p).size(), c.chain.size() + 1);
        ASSERT_EQ(IndexOf(p, BallStyle::DonutBall), c.index);
        BaseBall* made = At(p, static_cast<size_t>(c.index));
        EXPECT_TRUE(made->MoveStateEquals("normal"));
        if (c.index > 0) {
            EXPECT_EQ(made->prev->isBreak, c.frontGap);
        }
    }
}

TEST_F(LandingBallFlightTest, ABallAtTheLandingPointTakesTheNewBallBesideItWithTheInsertion) {
    Path* p = Track({1500, 1418, 1336});
    data->m_SkillObjectElement->Create(SkillObjectType::FoodFly,
                                       {Spot(p, 1418), plat::Vector3{1418, -600, 0}, BallStyle::DonutBall});
    RunOut(SkillObjectType::FoodFly);
    const int i = IndexOf(p, BallStyle::DonutBall);
    ASSERT_TRUE(i == 1 || i == 2) << i;
    EXPECT_TRUE(At(p, static_cast<size_t>(i))->MoveStateEquals("insert"));
    EXPECT_EQ(Chain(p).size(), 4u);
}

TEST_F(LandingBallFlightTest, AJokerBallInAGapTakesAColourUnlikeItsNeighbours) {
    Path* p = Track({2000, 1000});
    At(p, 0)->SetStyle(BallStyle::Blue, BallStyle::Blue);
    auto& colours = data->m_BallElement->initStyleList;
    const auto kept = colours;
    colours = {BallStyle::Red, BallStyle::Blue, BallStyle::Green};
    data->m_SkillObjectElement->Create(SkillObjectType::JokerBallFly,
                                       {Spot(p, 1500), plat::Vector3{1500, -600, 0}});
    RunOut(SkillObjectType::JokerBallFly);
    ASSERT_EQ(Chain(p).size(), 3u);
    BaseBall* made = At(p, 1);
    EXPECT_EQ(made->Style(), BallStyle::Green);  // the one colour unlike both neighbours
    EXPECT_TRUE(made->isBreak);
    colours = kept;
}

TEST_F(LandingBallFlightTest, AJokerBallWithoutASpotFliesStraightUpAndMakesNothing) {
    Path* p = Track({1000});
    auto* fly = static_cast<JokerBallFly*>(data->m_SkillObjectElement->Create(
        SkillObjectType::JokerBallFly, {BaseBallInfo{}, plat::Vector3{100, 0, 0}}));
    ASSERT_TRUE(fly);
    EXPECT_FLOAT_EQ(fly->EndPosition.y, 2400);
    EXPECT_FLOAT_EQ(fly->EndPosition.x, 100);
    const int frames = RunOut(SkillObjectType::JokerBallFly);
    EXPECT_EQ(frames, static_cast<int>((1.2f + 0.8f) / 0.02f) + 1);
    EXPECT_EQ(Chain(p).size(), 1u);
}
}  // namespace
