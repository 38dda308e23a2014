// Rolling food on fixed chains: which clears each food kind takes, the runs beside rotten food,
// the jelly's shot rule, and the roll into the end hole.
#include <gtest/gtest.h>

#include "ObstacleBallFixture.h"
#include "level/balls/BallKindTable.h"
#include "level/elements/BallElement.h"

namespace {
using S = BallStyle;

class FoodBallTest : public ObstacleBallFixture {};

constexpr S kAllFood[] = {S::DonutBall,    S::BreadBall,    S::CakeBall,    S::JellyBall,
                          S::BadDonutBall, S::BadBreadBall, S::BadCakeBall, S::BadJellyBall};

// Jelly is left out although it is not rotten: hits and shots clear it, which the three kinds here
// withstand. The tests use this to choose the expected outcome.
bool IsGood(S s) {
    return s == S::DonutBall || s == S::BreadBall || s == S::CakeBall;
}

TEST_F(FoodBallTest, EveryFoodStylePlaysItsOwnKindAndCanRollToTheEnd) {
    for (S style : kAllFood) {
        // Only the plain jelly has a class of its own; BadJellyBall falls through to BadFoodBall
        // like the other rotten kinds.
        const std::string expected = IsGood(style)           ? "FoodBall"
                                     : style == S::JellyBall ? "JellyBall"
                                                             : "BadFoodBall";
        EXPECT_EQ(BallKindTable::ClassName(style), expected) << static_cast<int>(style);
        BaseBall* b = UtilsCore::GetBallObj(style);
        EXPECT_TRUE(b->HasState("toend")) << static_cast<int>(style);
        b->Release();
    }
}

// Runs all eight styles against both clear types, each on a fresh row so that no case sees the
// balls of another.
TEST_F(FoodBallTest, GoodFoodIgnoresHitsAndBlastsWhileJellyAndRottenFoodGo) {
    for (S style : kAllFood) {
        for (ClearType type : {ClearType::Normal, ClearType::Prop}) {
            const std::string what =
                std::to_string(static_cast<int>(style)) + " type " + std::to_string(static_cast<int>(type));
            Path* p = Row(3);
            BaseBall* food = Put(p, 1, style);
            // Emptied after the row is built, so the list holds just what the hit clears.
            clears.clear();
            Hit(food, type);
            if (IsGood(style)) {
                EXPECT_TRUE(InChain(p, food)) << what;
                // Staying in the chain is not enough: the ball must also still be in its normal
                // moving state, not on its way out.
                EXPECT_TRUE(food->StateEquals("going")) << what;
                EXPECT_TRUE(clears.empty()) << what;
            } else {
                EXPECT_FALSE(InChain(p, food)) << what;
                // Comparing the whole list also proves that the ball is reported once and that its
                // neighbours are not cleared with it.
                EXPECT_EQ(clears, std::vector<S>{style}) << what;
            }
        }
    }
}

// Here jelly sides with the good food: a direct hit clears it, but a run beside it does not.
TEST_F(FoodBallTest, OnlyRottenFoodGoesWithARunClearedBesideIt) {
    struct Case {
        S style;
        bool removed;
    } cases[] = {
        {S::DonutBall, false}, {S::JellyBall, false}, {S::BadDonutBall, true}, {S::BadJellyBall, true}};
    for (const Case& c : cases) {
        // The blue run fills places 1 to 3 of five, so food at 0 or at 4 touches it directly and
        // both directions along the chain are covered.
        for (bool after : {false, true}) {
            const std::string what =
                std::to_string(static_cast<int>(c.style)) + (after ? " after" : " before");
            Path* p = Row(5);
            // The food at one end, a blue run of three beside it.
            BaseBall* food = Put(p, after ? 4 : 0, c.style);
            RunAt(p, 1, S::Blue);
            EXPECT_EQ(InChain(p, food), !c.removed) << what;
        }
    }
}

TEST_F(FoodBallTest, AShotTouchingAJellyClearsItButLeavesOtherFoodAlone) {
    Path* p = Row(3);
    BaseBall* jelly = Put(p, 1, S::JellyBall);
    BaseBall* donut = Put(p, 2, S::DonutBall);
    BaseBall* rotten = Put(p, 0, S::BadCakeBall);
    clears.clear();
    // The donut and the rotten cake are touched first. Had either been cleared, it would show up
    // in the list compared after the jelly's turn.
    donut->OnCollision(S::Red);
    rotten->OnCollision(S::Red);
    EXPECT_TRUE(InChain(p, donut));
    EXPECT_TRUE(InChain(p, rotten));
    jelly->OnCollision(S::Red);
    EXPECT_FALSE(InChain(p, jelly));
    EXPECT_EQ(clears, std::vector<S>{S::JellyBall});
    ASSERT_FALSE(clearTypes.empty());
    EXPECT_EQ(clearTypes.back(), ClearType::Normal);
    // A colour ball inserted right beside a jelly clears it too.
    EXPECT_TRUE(Put(p, 1, S::JellyBall)->IsInsertClear(S::Red));
    EXPECT_FALSE(donut->IsInsertClear(S::Red));
}

// Takes one style from each of the three food classes through the whole roll to the end.
TEST_F(FoodBallTest, FoodLeadingItsChainRollsIntoTheHoleAndIsClearedAsAStone) {
    for (S style : {S::CakeBall, S::JellyBall, S::BadBreadBall}) {
        Path* p = Row(2, 4900);
        BaseBall* food = Put(p, 0, style);
        // The ball leaves the chain before it changes state; from then on BallElement holds it in
        // otherBalls and moves it.
        p->GetChain()->DeleteNode(food);
        food->TransitionState("toend");
        ASSERT_TRUE(food->StateEquals("toend")) << static_cast<int>(style);
        // Exactly one also relies on the previous style having left the list empty, as the last
        // check of the loop demands.
        EXPECT_EQ(data->m_BallElement->otherBalls.size(), 1u);
        clears.clear();
        clearTypes.clear();
        const float start = food->progress;
        // Each frame runs the early update and then the main one. A single frame must already move
        // the ball forward.
        data->m_BallElement->EarlyUpdateLogic();
        data->m_BallElement->UpdateLogic();
        EXPECT_GT(food->progress, start) << static_cast<int>(style);
        // The limit of 40 frames ends the loop even if the ball never reaches the hole, and the
        // check after it then fails.
        for (int i = 0; i < 40 && !food->m_IsKilled; ++i) {
            data->m_BallElement->EarlyUpdateLogic();
            data->m_BallElement->UpdateLogic();
        }
        EXPECT_TRUE(food->m_IsKilled) << static_cast<int>(style);
        EXPECT_EQ(clears, std::vector<S>{style});
        // The type is Stone, not Normal or Prop, so listeners can tell food lost in the hole from
        // food cleared by a hit.
        EXPECT_EQ(clearTypes, std::vector<ClearType>{ClearType::Stone});
        EXPECT_TRUE(data->m_BallElement->otherBalls.empty());
    }
}

}  // namespace
