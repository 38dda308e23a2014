// The boss attacks on the chains: sand storms that turn balls to sand, snow storms that cover
// balls with snow, and vines that turn the first ball they touch into grass.
#include <gtest/gtest.h>

#include "SkillObjectFixture.h"
#include "shooter/skills/SandStorm.h"
#include "shooter/skills/Vine.h"

namespace {

class BossStormVineTest : public SkillObjectFixture {
protected:
    static int CountStyle(Path* p, BallStyle s) {
        int n = 0;
        for (BaseBall* b = p->GetChain()->Head(); b; b = b->next) n += b->Style() == s;
        return n;
    }
};

TEST_F(BossStormVineTest, ASandStormTurnsThreeNearbyColourBallsOnAnyTrackOnePerFrameFromTwoSeconds) {
    Path* a = Track({1000, 918, 836, 754});
    Path* b = Track({1050, 500}, 5000, 600);
    data->m_SkillObjectElement->Create(SkillObjectType::SandStorm, {plat::Vector3{}, 3, 1000.0f});
    for (int i = 0; i < 99; ++i) Frame();
    EXPECT_EQ(CountStyle(a, BallStyle::Sand) + CountStyle(b, BallStyle::Sand), 0);
    Frame();
    EXPECT_EQ(CountStyle(a, BallStyle::Sand), 1);
    for (int i = 0; i < 10; ++i) Frame();
    // 1000 and 918 on the first track, 1050 on the second; 836 lies too far.
    EXPECT_EQ(CountStyle(a, BallStyle::Sand), 2);
    EXPECT_EQ(CountStyle(b, BallStyle::Sand), 1);
    EXPECT_EQ(a->GetChain()->Head()->ClearStyle(), BallStyle::Sand);
    EXPECT_EQ(Live(SkillObjectType::SandStorm), 1);
    for (int i = 0; i < 590; ++i) Frame();
    EXPECT_EQ(Live(SkillObjectType::SandStorm), 0);  // 14 s after it was made

    // Nothing within reach: nothing turns, and the storm still ends.
    data->m_SkillObjectElement->Create(SkillObjectType::SandStorm, {plat::Vector3{}, 3, 3000.0f});
    for (int i = 0; i < 699; ++i) Frame();
    EXPECT_EQ(Live(SkillObjectType::SandStorm), 1);
    EXPECT_EQ(CountStyle(a, BallStyle::Sand), 2);
    Frame();
    EXPECT_EQ(Live(SkillObjectType::SandStorm), 0);
}

TEST_F(BossStormVineTest, ASnowStormCoversAtMostThePlainColourBallsThereAre) {
    Path* p = Track({1000, 918, 836});
    data->m_SkillObjectElement->Create(SkillObjectType::SnowStorm, {plat::Vector3{}, 5});
    auto covered = [p] {
        int n = 0;
        for (BaseBall* b = p->GetChain()->Head(); b; b = b->next) n += b->IsHasExtraObstacle();
        return n;
    };
    for (int i = 0; i < 49; ++i) Frame();
    EXPECT_EQ(covered(), 0);
    Frame();
    EXPECT_EQ(covered(), 3);
    for (int i = 0; i < 250; ++i) Frame();
    EXPECT_EQ(Live(SkillObjectType::SnowStorm), 0);  // 6 s
}

TEST_F(BossStormVineTest, AVineTurnsTheFirstColourBallItTouchesAndASpecialBallUsesItUp) {
    struct Case {
        const char* name;
        bool special;
        BallStyle expectHead;
    };
    const Case cases[] = {{"colour ball", false, BallStyle::Grass}, {"special ball", true, BallStyle::Stone}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data->m_PathElement->m_Paths.clear();
        Path* p = Track({500, 418}, 5000, 300);
        if (c.special) Reward(p, 0, BallStyle::Stone);
        // From (500, 0) straight up (against a downward direction) to the ball at (500, 300).
        auto* vine = static_cast<Vine*>(data->m_SkillObjectElement->Create(
            SkillObjectType::Vine, {plat::Vector3{500, 0, 0}, plat::Vector3{0, -1, 0}}));
        ASSERT_NE(vine, nullptr);
        EXPECT_FLOAT_EQ(vine->LogicPosition().z, -80);
        for (int i = 0; i < 40 && Live(SkillObjectType::Vine) > 0; ++i) Frame();
        EXPECT_EQ(Live(SkillObjectType::Vine), 0);
        EXPECT_EQ(p->GetChain()->Head()->Style(), c.expectHead);
        EXPECT_EQ(CountStyle(p, BallStyle::Grass), c.special ? 0 : 1);
    }
    // A vine that meets no ball goes once it is more than 1000 out.
    data->m_SkillObjectElement->Create(SkillObjectType::Vine,
                                       {plat::Vector3{0, 0, 0}, plat::Vector3{1, 0, 0}});
    for (int i = 0; i < 100; ++i) Frame();
    EXPECT_EQ(Live(SkillObjectType::Vine), 1);  // at -1000: not yet beyond
    Frame();
    EXPECT_EQ(Live(SkillObjectType::Vine), 0);
}

}  // namespace
