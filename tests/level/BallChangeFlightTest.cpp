// The flights that change one chain ball on fixed chains: the magic bottle's drop recolouring
// its target and the flower seed putting a vine on the first normal ball it touches.
#include <gtest/gtest.h>

#include "ChainKindFixture.h"
#include "shooter/skills/BottleBallFly.h"
#include "shooter/skills/FlowerSeed.h"

namespace {
class BallChangeFlightTest : public ChainKindFixture {
protected:
    void Drop(BaseBall* target, BallStyle colour, plat::Vector3 from = {0, -500, 0}) {
        data->m_SkillObjectElement->Create(SkillObjectType::BottleFly, {from, target, colour});
    }
    int RunOut(SkillObjectType t, int n = 200) {
        int i = 0;
        for (; i < n && Live(t); ++i) Frame();
        return i;
    }
    int checks = 0;
    TypeEventUnregister<EventType::CheckTowerBallColor> m_Check =
        TypeEventSystem::Register<EventType::CheckTowerBallColor>(
            this, std::function<void(const EventType::CheckTowerBallColor&)>(
                      [this](const EventType::CheckTowerBallColor&) { ++checks; }));
};

TEST_F(BallChangeFlightTest, FiveDropsRecolourTheirBallsAndTheQueueIsCheckedOnceAtTheLast) {
    Path* p = Track(Evenly(1500, 6));
    for (size_t i = 0; i < 5; ++i) Drop(At(p, i), BallStyle::Blue, {100.0f * static_cast<float>(i), -300, 0});
    const int frames = RunOut(SkillObjectType::BottleFly);
    EXPECT_GE(frames, 25 + 15);  // at least half a second of flight, then 0.3 s on the ball
    EXPECT_EQ(checks, 1);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(At(p, i)->Style(), BallStyle::Blue) << i;
        EXPECT_EQ(At(p, i)->ClearStyle(), BallStyle::Blue) << i;
    }
    EXPECT_EQ(At(p, 5)->Style(), BallStyle::Red);
}

TEST_F(BallChangeFlightTest, ASpecialBallTakesOnlyTheColourAndALostBallNothing) {
    Path* p = Track(Evenly(1500, 4));
    BaseBall* special = Kind(p, 1, BallStyle::Sprite, {}, BallStyle::Red);
    BaseBall* gone = At(p, 3);
    Drop(special, BallStyle::Green);
    Drop(gone, BallStyle::Green);
    Frame();
    gone->TransitionState("grab");  // out of play before the drop lands
    RunOut(SkillObjectType::BottleFly);
    EXPECT_EQ(special->Style(), BallStyle::Sprite);
    EXPECT_EQ(special->ClearStyle(), BallStyle::Green);
    EXPECT_EQ(gone->Style(), BallStyle::Red);
    EXPECT_EQ(gone->ClearStyle(), BallStyle::Red);
    EXPECT_EQ(checks, 1);
    gone->TransitionState("going");
}

TEST_F(BallChangeFlightTest, ASeedPassesSkyBallsVinesTheFirstNormalBallAndVanishesOnASpecialOne) {
    // The seed moves against its direction: from x 0 to the right along the track at y 0.
    Path* p = Track({600, 400, 200}, 5000, 0);
    BaseBall* sky = Kind(p, 2, BallStyle::Sky);
    data->m_SkillObjectElement->Create(SkillObjectType::FlowerSeed,
                                       {plat::Vector3{100, 0, 0}, plat::Vector3{-1, 0, 0}});
    RunOut(SkillObjectType::FlowerSeed);
    EXPECT_EQ(sky->GetExtraObstacleType(), ExtraObstacleType::None);
    EXPECT_EQ(At(p, 1)->GetExtraObstacleType(), ExtraObstacleType::VineTowLayer);
    EXPECT_EQ(At(p, 0)->GetExtraObstacleType(), ExtraObstacleType::None);

    Path* q = Track({600, 300}, 5000, 400);
    BaseBall* elf = Kind(q, 1, BallStyle::Sprite, {}, BallStyle::Red);
    data->m_SkillObjectElement->Create(SkillObjectType::FlowerSeed,
                                       {plat::Vector3{100, 400, 0}, plat::Vector3{-1, 0, 0}});
    RunOut(SkillObjectType::FlowerSeed);
    EXPECT_EQ(elf->GetExtraObstacleType(), ExtraObstacleType::None);
    EXPECT_EQ(At(q, 0)->GetExtraObstacleType(), ExtraObstacleType::None);  // the seed ended at the elf
    At(p, 1)->SetExtraObstacle(ExtraObstacleType::None);

    // One that meets nothing leaves the square and ends.
    data->m_SkillObjectElement->Create(SkillObjectType::FlowerSeed,
                                       {plat::Vector3{0, 900, 0}, plat::Vector3{0, -1, 0}});
    EXPECT_LE(RunOut(SkillObjectType::FlowerSeed), 12);
}
}  // namespace
