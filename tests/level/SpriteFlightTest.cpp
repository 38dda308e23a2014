// The elf's sprite and the vine spirit's vines on fixed chains: what a sprite does with a target
// it loses, and what a vine does to each cover it meets.
#include <gtest/gtest.h>

#include "ChainKindFixture.h"
#include "shooter/skills/SpriteFly.h"
#include "shooter/skills/VineSpriteFly.h"

namespace {
class SpriteFlightTest : public ChainKindFixture {
protected:
    int RunOut(SkillObjectType t, int n = 300) {
        int i = 0;
        for (; i < n && Live(t); ++i) Frame();
        return i;
    }
};

TEST_F(SpriteFlightTest, ASpriteGivingUpItsBallHandsBackTheReservationSoItCanBePickedAgain) {
    Path* p = Track(Evenly(1500, 3));
    auto* sprite = static_cast<SpriteFly*>(data->m_SkillObjectElement->Create(
        SkillObjectType::SpriteFly, {plat::Vector3{0, -500, 0}, BallStyle::Red}));
    ASSERT_TRUE(sprite);
    BaseBall* first = sprite->targetBall;
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isSpriteSelect);
    EXPECT_EQ(first->clearLockCount, 1);
    first->TransitionState("grab");  // out of play, not cleared
    Frame();
    EXPECT_FALSE(first->isSpriteSelect);
    EXPECT_EQ(first->clearLockCount, 0);
    BaseBall* second = sprite->targetBall;
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    first->TransitionState("going");
    // A game over ends it before it clears: the second ball is free again as well.
    sprite->GameOver(true);
    EXPECT_EQ(Live(SkillObjectType::SpriteFly), 0);
    EXPECT_FALSE(second->isSpriteSelect);
    EXPECT_EQ(second->clearLockCount, 0);
    EXPECT_EQ(Chain(p).size(), 3u);
}

TEST_F(SpriteFlightTest, ASpriteHoversThenClearsItsBallAndWearsItsColoursSkin) {
    Path* p = Track(Evenly(1500, 3));
    auto* sprite = static_cast<SpriteFly*>(data->m_SkillObjectElement->Create(
        SkillObjectType::SpriteFly, {plat::Vector3{0, -500, 0}, BallStyle::Red}));
    for (int i = 0; i < SpriteFly::kDelayFrames - 1; ++i) Frame();
    EXPECT_FLOAT_EQ(sprite->m_LogicPosition.y, -500);  // still hovering at its start
    Frame();
    EXPECT_FLOAT_EQ(sprite->m_LogicPosition.y, -480);  // straight up, 20 units a frame
    RunOut(SkillObjectType::SpriteFly);
    EXPECT_EQ(Chain(p).size(), 2u);
    struct Case {
        BallStyle style;
        const char* skin;
    };
    for (Case c :
         {Case{BallStyle::Orange, "orange"}, Case{BallStyle::White, "white"}, Case{BallStyle::Sky, "purple"}})
        EXPECT_STREQ(SpriteFly::GetStringName(c.style), c.skin);
}

TEST_F(SpriteFlightTest, AVineThickensAOneLayerVineReplacesOtherCoversAndSendsAButterflyOff) {
    Path* p = Track(Evenly(1500, 4));
    At(p, 0)->SetExtraObstacle(ExtraObstacleType::VineOneLayer);
    At(p, 1)->SetExtraObstacle(ExtraObstacleType::Snow);
    At(p, 2)->SetExtraObstacle(ExtraObstacleType::Butterfly);
    int leftScene = 0;
    auto reg = TypeEventSystem::Register<EventType::ButterflyValueChange>(
        this, std::function<void(const EventType::ButterflyValueChange&)>(
                  [&leftScene](const EventType::ButterflyValueChange&) { ++leftScene; }));
    for (size_t i = 0; i < 4; ++i)
        data->m_SkillObjectElement->Create(SkillObjectType::VineSpriteFly,
                                           {plat::Vector3{1000, 0, 0}, At(p, i), BallStyle::Red});
    RunOut(SkillObjectType::VineSpriteFly);
    EXPECT_EQ(At(p, 0)->GetExtraObstacleType(), ExtraObstacleType::VineTowLayer);
    EXPECT_EQ(At(p, 1)->GetExtraObstacleType(), ExtraObstacleType::VineOneLayer);
    EXPECT_EQ(At(p, 2)->GetExtraObstacleType(), ExtraObstacleType::VineOneLayer);
    EXPECT_EQ(At(p, 3)->GetExtraObstacleType(), ExtraObstacleType::VineOneLayer);
    // The butterfly took off first; with no bare ball left it flew off (this track lies off screen).
    EXPECT_EQ(leftScene, 1);
}

TEST_F(SpriteFlightTest, AVinesArcLastsBetweenHalfASecondAndPointEightBySpan) {
    Path* p = Track({1000}, 5000, 0);
    for (auto [from, time] :
         {std::pair{plat::Vector3{700, 0, 0}, 0.5f}, std::pair{plat::Vector3{-500, 0, 0}, 0.8f}}) {
        auto* vine = static_cast<VineSpriteFly*>(data->m_SkillObjectElement->Create(
            SkillObjectType::VineSpriteFly, {from, At(p, 0), BallStyle::Red}));
        EXPECT_FLOAT_EQ(vine->m_time, time);
        data->m_SkillObjectElement->Release();
    }
}
}  // namespace
