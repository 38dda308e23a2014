// The cauldron and the bread oven: cleared balls of their colour fly in and count as they land,
// the shown count steps up towards the goal, and the output (three diamonds, one food ball)
// goes into the chains; surplus landings carry over.
#include <gtest/gtest.h>

#include <string>

#include "SkillObjectFixture.h"
#include "actors/adornments/Alchemy.h"
#include "actors/adornments/BreadMake.h"
#include "level/LevelManager.h"
#include "level/elements/AdornmentElement.h"

namespace {

class BallCollectorTest : public SkillObjectFixture {
protected:
    // The adornments are released first, while `data` is still in the state the tests used, and
    // only then does the base fixture take down the rest.
    void TearDown() override {
        data->m_AdornmentElement->Release();
        SkillObjectFixture::TearDown();
    }
    // The cast is unchecked, so `T` must be the class that plays `style`: 1021 with Alchemy, 1013
    // with BreadMake. The cauldron takes its colour and goal in `param1` and `param2`; the oven
    // takes the food ball, the collected colour and twice its goal in `param3`.
    template <typename T>
    T* Place(int style, int param1, int param2, float param3, plat::Vector2 at = {500, 900}) {
        return static_cast<T*>(data->m_AdornmentElement->CreateAdornment(
            style, 5, 0, param1, param2, false, nullptr, at.x, at.y, param3, 0, nullptr));
    }
    // Sends only the events and touches no chain ball, so a test's chain keeps its length. The
    // start points lie 20 apart: seven clears begin at x 100 to 220.
    static void Clear(BallStyle style, int n) {
        for (int i = 0; i < n; ++i) {
            EventType::ClearBall e;
            e.ballStyle = e.ballClearStyle = style;
            e.position = {100.0f + 20.0f * static_cast<float>(i), 300};
            TypeEventSystem::Send(e);
        }
    }
    // A logic frame of the skill objects, the balls and the adornments.
    void Step() {
        // The flights move before the adornments think, so a landing in this frame is already
        // there for the adornment's own logic.
        Frame();
        data->m_AdornmentElement->UpdateLogic();
    }
};

TEST_F(BallCollectorTest, TheCauldronCountsLandingsUpToItsGoalThrowsThreeDiamondsAndCarriesTheRestOver) {
    Track(Evenly(2000, 8));
    auto* pot = Place<Alchemy>(1021, static_cast<int>(BallStyle::Red), 5, 0);
    ASSERT_NE(pot, nullptr);
    EXPECT_STREQ(pot->Text(), "0/5");
    EXPECT_STREQ(pot->GetAnimName(), "red");
    Clear(BallStyle::Red, 7);
    Clear(BallStyle::Blue, 2);  // another colour: no flight
    // Counted before any Step: the flights are created while the event is being sent.
    EXPECT_EQ(Live(SkillObjectType::BallFly), 7);
    std::vector<int> steps;  // frames at which the shown count rose
    int fullAt = -1, thrownAt = -1;
    for (int f = 1; f <= 200; ++f) {
        // Taken before the step, so a rise belongs to frame `f`. The fall back at the throw is not
        // recorded.
        const int shown = pot->ShowCount;
        Step();
        if (pot->ShowCount > shown) steps.push_back(f);
        if (pot->ShowCount == 5 && fullAt < 0) fullAt = f;
        if (thrownAt < 0 && Live(SkillObjectType::DiamondsFly) > 0) {
            thrownAt = f;
            EXPECT_EQ(Live(SkillObjectType::DiamondsFly), 3);
            // Seven landings less the goal of five leave two for the next round.
            EXPECT_EQ(pot->RealityCount, 2);
        }
    }
    // The two carried over may add steps of their own after the restart, so more than five is fine
    // and only the first five are compared.
    ASSERT_GE(steps.size(), 5u);
    // The count follows the landings (0.1 s apart), never faster than a step per 3 frames.
    for (size_t i = 1; i < 5; ++i) EXPECT_GE(steps[i] - steps[i - 1], 3);
    EXPECT_EQ(thrownAt - fullAt, 11);
    // The two carried over are shown once the count restarts.
    EXPECT_EQ(pot->ShowCount, 2);
    EXPECT_STREQ(pot->Text(), "2/5");
}

// Each red clear sends one flight to each cauldron, 3 x 2 = 6. If a landing counted for both, each
// would reach 6 instead of 3. The goal of 10 keeps either from filling and subtracting its goal.
TEST_F(BallCollectorTest, TwoCauldronsOfOneColourEachCountOnlyTheirOwnFlights) {
    auto* a = Place<Alchemy>(1021, static_cast<int>(BallStyle::Red), 10, 0, {500, 900});
    auto* b = Place<Alchemy>(1021, static_cast<int>(BallStyle::Red), 10, 0, {-500, 900});
    Clear(BallStyle::Red, 3);
    EXPECT_EQ(Live(SkillObjectType::BallFly), 6);
    for (int f = 0; f < 150; ++f) Step();
    EXPECT_EQ(a->RealityCount, 3);
    EXPECT_EQ(b->RealityCount, 3);
}

TEST_F(BallCollectorTest, TheCauldronWithTwoHittableBallsThrowsAlongTheFirstTrackLeftToRight) {
    // Two balls are fewer than the three diamonds, which is what makes the cauldron choose places
    // on the track itself.
    Path* p = Track({1000, 918});
    auto* pot = Place<Alchemy>(1021, static_cast<int>(BallStyle::Red), 1, 0);
    Clear(BallStyle::Red, 1);
    // Stops as soon as the places are chosen; with a goal of 1 the single clear is enough.
    for (int f = 0; f < 100 && pot->infoList.empty(); ++f) Step();
    ASSERT_EQ(pot->infoList.size(), 3u);
    const float length = p->TotalDistance();
    for (size_t i = 0; i < 3; ++i) {
        // Both bounds are cut to whole numbers and the upper one is excluded: a track 1000 long
        // allows 200 up to, but not including, 600.
        EXPECT_GE(pot->infoList[i].progress, static_cast<float>(static_cast<int>(length * 0.2f)));
        EXPECT_LT(pot->infoList[i].progress, static_cast<float>(static_cast<int>(length * 0.6f)));
        EXPECT_EQ(pot->infoList[i].path, p);
        // The order is by screen x, not by progress; equal x is allowed.
        if (i > 0) {
            EXPECT_LE(pot->infoList[i - 1].position.x, pot->infoList[i].position.x);
        }
    }
}

TEST_F(BallCollectorTest, TheOvenBakesAStagePerThirdOfItsGoalAndThrowsOneFoodBall) {
    struct Case {
        float param3;                  // already divided by 50
        int spacing;                   // logic frames between two clears (0: all at once)
        std::vector<int> stageCounts;  // the shown count at which each stage started
    };
    // Goal 9 fed slowly: a stage per third. Goal 2: no stage until the count is full, then all three.
    const Case cases[] = {{18, 80, {3, 6, 9}}, {4, 0, {2, 2, 2}}};
    // Each case starts from nothing: an oven left from the case before would also collect the blue
    // clears, and an old track could be chosen for the food ball.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.param3);
        data->m_AdornmentElement->Release();
        data->m_SkillObjectElement->Release();
        data->m_PathElement->m_Paths.clear();
        Path* p = Track({1500, 1418, 1336});
        auto* oven = Place<BreadMake>(1013, static_cast<int>(BallStyle::BreadBall),
                                      static_cast<int>(BallStyle::Blue), c.param3);
        ASSERT_NE(oven, nullptr);
        // The goal is half of `param3`: 18 gives 9 and 4 gives 2.
        EXPECT_EQ(oven->BallCount, static_cast<int>(c.param3) / 2);
        EXPECT_STREQ(oven->GetAnimName(), "bread");
        if (c.spacing == 0) Clear(BallStyle::Blue, oven->BallCount);
        std::vector<int> stages;
        int thrown = 0;
        // With goal 9 the clears come at frames 0, 80 and so on up to 640, which leaves over 500
        // frames for the last stage and the throw.
        for (int f = 0; f < 1200; ++f) {
            if (c.spacing > 0 && f % c.spacing == 0 && f / c.spacing < oven->BallCount)
                Clear(BallStyle::Blue, 1);
            const int stage = oven->AnimIndex;
            const int before = Live(SkillObjectType::FoodFly);
            Step();
            // Only a rise of the stage is noted, with the count shown at that moment; the return
            // to the start after baking is ignored.
            if (oven->AnimIndex > stage) stages.push_back(oven->ShowCount);
            if (Live(SkillObjectType::FoodFly) > before) {
                ++thrown;
                EXPECT_EQ(oven->ShowCount, 0);
            }
        }
        EXPECT_EQ(stages, c.stageCounts);
        EXPECT_EQ(thrown, 1);
        (void)p;
    }
}

TEST_F(BallCollectorTest, TheOvensTargetIsNeverTheFirstBallWhileAnotherIsThere) {
    Path* p = Track({1500, 1418, 1336});
    auto* oven = Place<BreadMake>(1013, static_cast<int>(BallStyle::CakeBall), 2, 6);
    // The pick can differ from call to call, so a single good result would prove little.
    for (int i = 0; i < 20; ++i) {
        BaseBallInfo spot;
        ASSERT_TRUE(oven->SelectTargetBall(spot));
        EXPECT_NE(spot.progress, 1500);
    }
    data->m_PathElement->m_Paths.clear();
    Track({700});
    BaseBallInfo only;
    // With one ball on the track the rule gives way and the first ball is taken.
    ASSERT_TRUE(oven->SelectTargetBall(only));
    EXPECT_FLOAT_EQ(only.progress, 700);
    data->m_PathElement->m_Paths.clear();
    EXPECT_FALSE(oven->SelectTargetBall(only));
    (void)p;
}

TEST_F(BallCollectorTest, OnTheTutorialLevelTheOvenAimsAtTheGuidesBall) {
    Path* p = Track({1500, 1418, 1336, 1254});
    At(p, 3)->vo.name = "GuideBall_10";
    auto* oven = Place<BreadMake>(1013, static_cast<int>(BallStyle::CakeBall), 2, 6);
    LevelManager& lm = LevelManager::Instance();
    // LevelManager is a single shared instance, so its fields are saved here and put back at the
    // end for the tests that follow.
    const LevelType type = lm.playingLevelType;
    const int theme = lm.playingTheme, level = lm.playingLevel;
    lm.playingLevelType = LevelType::Theme;
    lm.playingTheme = 0;
    lm.playingLevel = 1300;  // plus level 1301
    ASSERT_EQ(lm.PlayingPlusLevel(), 1301);
    for (int i = 0; i < 10; ++i) {
        BaseBallInfo spot;
        ASSERT_TRUE(oven->SelectTargetBall(spot));
        // 1254 is the progress of the named ball, the fourth in the chain; each pick must be that
        // one.
        EXPECT_FLOAT_EQ(spot.progress, 1254);
    }
    // Elsewhere the name means nothing.
    lm.playingLevel = 1299;
    bool other = false;
    for (int i = 0; i < 20; ++i) {
        BaseBallInfo spot;
        ASSERT_TRUE(oven->SelectTargetBall(spot));
        // 1254 is still an allowed pick here, so one pick that differs is enough.
        other = other || spot.progress != 1254;
    }
    EXPECT_TRUE(other);
    lm.playingLevelType = type;
    lm.playingTheme = theme;
    lm.playingLevel = level;
}

}  // namespace
