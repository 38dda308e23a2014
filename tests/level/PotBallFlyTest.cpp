// The pot's thrown ball on fixed chains: it meets a chain ball while still growing (its reach
// grows from 20.5 to 41 with it) and goes in beside it; at a free spot it starts a segment
// there; without a spot it ends at once.
#include <gtest/gtest.h>

#include "ObstacleBallFixture.h"
#include "shooter/skills/SpotOutFly.h"

namespace {
using S = BallStyle;

class PotBallFlyTest : public ObstacleBallFixture {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Step();
            data->m_SkillObjectElement->UpdateLogic();
            data->m_SkillObjectElement->LateUpdateLogic();
        }
    }
    SkillObject* Throw(Path* p, float progress, plat::Vector3 from, S colour) {
        BaseBallInfo spot{p, -1, progress, p->GetPositionAtDis(progress)};
        return data->m_SkillObjectElement->Create(SkillObjectType::SpotOutFly, {spot, from, colour});
    }
    static int Count(Path* p) { return static_cast<int>(Styles(p).size()); }
};

TEST_F(PotBallFlyTest, ItMeetsABallWhileStillGrowingAndGoesInBesideIt) {
    Path* p = Row(5);
    const float at = At(p, 2)->progress;
    const plat::Vector3 spot = p->GetPositionAtDis(at);
    // From 140 above: at half the flight it is 70 away, within its reach then (41 + 41 x 0.75)
    // though not within a half-size reach (41 + 20.5), and it was out of reach before.
    Throw(p, at, spot + plat::Vector3{0, 140, 0}, S::Purple);
    int made = -1;
    float distance = 0;
    for (int f = 1; f <= 40 && Live(SkillObjectType::SpotOutFly) > 0; ++f) {
        auto* pot = First<SpotOutFly>(SkillObjectType::SpotOutFly);
        Frames(1);
        if (made < 0 && Count(p) == 6) {
            made = f;
            distance = pot->m_LogicPosition.y - spot.y;  // where it stood when it met the ball
        }
    }
    ASSERT_GT(made, 0);
    EXPECT_EQ(made, 6);
    EXPECT_NEAR(distance, 70.0f, 0.01f);
    EXPECT_EQ(Live(SkillObjectType::SpotOutFly), 0);
    int purple = 0;
    for (BaseBall* b = p->GetChain()->Head(); b; b = b->next)
        if (b->Style() == S::Purple) {
            ++purple;
            EXPECT_EQ(b->GetExtraObstacleType(), ExtraObstacleType::None);
        }
    EXPECT_EQ(purple, 1);
}

TEST_F(PotBallFlyTest, AtAFreeSpotItStartsASegmentAndWithoutASpotItEndsAtOnce) {
    Path* p = Row(3);
    BaseBall* tail = At(p, 2);
    const float at = tail->progress - 200;
    Throw(p, at, p->GetPositionAtDis(at) + plat::Vector3{0, 600, 0}, S::Yellow);
    Frames(40);
    ASSERT_EQ(Count(p), 4);
    BaseBall* made = p->GetChain()->Tail();
    EXPECT_EQ(made->Style(), S::Yellow);
    EXPECT_FLOAT_EQ(made->progress, at);
    EXPECT_TRUE(tail->isBreak);

    SkillObject* none = data->m_SkillObjectElement->Create(SkillObjectType::SpotOutFly,
                                                           {BaseBallInfo{}, plat::Vector3{}, S::Red});
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->m_IsKilled);
    EXPECT_EQ(Live(SkillObjectType::SpotOutFly), 0);
}
}  // namespace
