// The drift bottle's flight to its ship: its wait by place in the batch, its flight time by
// distance, and its landing counted only at the ship life that sent for it.
#include <gtest/gtest.h>

#include "ChainKindFixture.h"
#include "level/elements/AdornmentElement.h"
#include "level/scene/SceneDriftShip.h"
#include "shooter/skills/DriftBottleFly.h"

namespace {
class DriftBottleFlyTest : public ChainKindFixture {
protected:
    DriftBottleFly* Bottle(int order, plat::Vector3 from, plat::Vector3 to) {
        data->m_SkillObjectElement->Create(SkillObjectType::DriftBallFly, {from, to, BallStyle::DriftBottle,
                                                                           0, order, plat::Vector2{0, -400}});
        return First<DriftBottleFly>(SkillObjectType::DriftBallFly);
    }
    int RunOut(int n = 400) {
        int i = 0;
        for (; i < n && Live(SkillObjectType::DriftBallFly); ++i) Frame();
        return i;
    }
};

TEST_F(DriftBottleFlyTest, ABottleWaitsByItsPlaceAndFliesForItsDistance) {
    struct Case {
        int order;
        float distance;
        int waitFrames;    // counted down by 0.02 while positive
        int flightFrames;  // from the frame it starts until it lands
    } cases[] = {{0, 300, 18, 31}, {1, 300, 23, 31},  {2, 300, 28, 31},
                 {3, 300, 33, 31}, {0, 2000, 18, 61}, {0, 900, 18, 46}};
    for (const Case& c : cases) {
        DriftBottleFly* b = Bottle(c.order, {0, 0, 0}, {c.distance, DriftBottleFly::kTargetDrop, 0});
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->targetPosition.y, 0.0f) << "the landing point lies below the ship";
        EXPECT_EQ(RunOut(), c.waitFrames + 1 + c.flightFrames) << c.order << " " << c.distance;
    }
}

TEST_F(DriftBottleFlyTest, TheShipSendsOneBatchAndCountsOnlyTheBottlesOfItsCurrentLife) {
    Track(Evenly(1500, 3));
    auto* ship = static_cast<SceneDriftShip*>(
        data->m_AdornmentElement->CreateAdornment(1029, 5, 0, 2, 0, false, nullptr, 0, 100, 4, 0, nullptr));
    ASSERT_NE(ship, nullptr);
    const EventType::ClearBall low{
        ClearType::Normal, BallStyle::DriftBottle, BallStyle::DriftBottle, plat::Vector2{-200, -300}, 0, 0};
    const EventType::ClearBall high{
        ClearType::Normal, BallStyle::DriftBottle, BallStyle::DriftBottle, plat::Vector2{200, 100}, 0, 0};
    ship->ClearBallCallback(low);
    ship->ClearBallCallback(high);
    EXPECT_EQ(Live(SkillObjectType::DriftBallFly), 0) << "the bottles leave at the ship's next step";
    ++GameController::g_CurLogicFrame;
    ship->UpdateLogic();
    ASSERT_EQ(Live(SkillObjectType::DriftBallFly), 2);
    // The higher start leaves first.
    const auto& live = data->m_SkillObjectElement->SkillObjects();
    auto* a = static_cast<DriftBottleFly*>(live[0]);
    auto* b = static_cast<DriftBottleFly*>(live[1]);
    EXPECT_EQ(a->startPosition.y, 100.0f);
    EXPECT_LT(a->delay, b->delay);
    EXPECT_EQ(a->kneePoint.x, b->kneePoint.x);
    EXPECT_EQ(a->kneePoint.y, -300.0f - 400.0f);
    RunOut();
    EXPECT_EQ(ship->RealityCount, 2);

    // Bottles in the air when the ship goes count nowhere, also once the pooled ship is set up again.
    ship->ClearBallCallback(low);
    ++GameController::g_CurLogicFrame;
    ship->UpdateLogic();
    ASSERT_EQ(Live(SkillObjectType::DriftBallFly), 1);
    const int owner = ship->FlightOwnerId();
    ship->Release();
    EXPECT_EQ(ship->FlightOwnerId(), 0);
    RunOut();
    EXPECT_EQ(ship->RealityCount, 2);
    EXPECT_NE(owner, 0);
}
}  // namespace
