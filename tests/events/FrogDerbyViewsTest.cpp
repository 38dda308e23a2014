// The frog derby's race screen arithmetic: the lanes of each stage, the hop plans a frog shows
// and the spread of the won prize's flight.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "rankings/frog/FrogActivityPanel.h"
#include "rankings/frog/FrogItem.h"
#include "rankings/frog/FrogSettlementPanel.h"

TEST(FrogDerbyViews, LanesSpreadFiveFourAndThreeFrogsOverTheScreenByStage) {
    const std::vector<std::vector<float>> lanes = {
        {-432, -216, 0, 216, 432}, {-405, -135, 135, 405}, {-360, 0, 360}};
    for (int stage = 1; stage <= 3; ++stage)
        for (size_t i = 0; i < lanes[stage - 1].size(); ++i)
            EXPECT_FLOAT_EQ(FrogActivityBehaviour::GetPosX(static_cast<int>(i), stage), lanes[stage - 1][i])
                << "stage " << stage << " lane " << i;
    EXPECT_FLOAT_EQ(FrogActivityBehaviour::GetPosX(2, 0), 0);
    EXPECT_FLOAT_EQ(FrogActivityBehaviour::GetPosX(2, 4), 0);
}

TEST(FrogDerbyViews, AFrogShowsManyStepsInAFewLongerHops) {
    struct Case {
        int steps;
        bool atTarget, leads;
        int hops;
        float length;  // in hop lengths
    };
    const float jump = 100;
    const Case cases[] = {
        {1, false, false, 1, 1},       {3, false, false, 3, 1},
        {7, false, false, 3, 7.0f / 3}, {12, false, false, 4, 3},
        {10, false, false, 4, 2.5f},   {0, false, false, 0, 1},
        // At the target a follower stops one hop short; the leader hops 300 units further.
        {5, true, false, 3, 4.0f / 3}, {2, true, false, 1, 1},
        {1, true, true, 3, 4.0f / 3},  {5, true, true, 3, 8.0f / 3},
    };
    for (const Case& c : cases) {
        const FrogItem::Plan p = FrogItem::PlanHops(c.steps, jump, c.atTarget, c.leads);
        EXPECT_EQ(p.count, c.hops) << c.steps << " steps, target " << c.atTarget << ", leads " << c.leads;
        EXPECT_NEAR(p.length, c.length * jump, 1e-3) << c.steps << " steps";
    }
}

TEST(FrogDerbyViews, ThePrizeFliesOutSpreadByItsNumberOfRewards) {
    EXPECT_EQ(FrogSettlement::FlyOffsets(1), (std::vector<float>{0}));
    EXPECT_EQ(FrogSettlement::FlyOffsets(2), (std::vector<float>{-60, 60}));
    EXPECT_EQ(FrogSettlement::FlyOffsets(3), (std::vector<float>{-120, 0, 120}));
    EXPECT_EQ(FrogSettlement::FlyOffsets(4), (std::vector<float>{-120, 0, 120}));
}
