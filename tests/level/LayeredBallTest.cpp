// The layered balls (rice ball, pumpkin, drift bottle) worn down by runs cleared beside them, and
// the knife ball and dartboard that scene objects and the darts collect.
#include <string>

#include "ObstacleBallFixture.h"
#include "level/balls/BallKindTable.h"
#include "level/balls/kinds/DartboardBall.h"
#include "level/balls/kinds/KnifeBall.h"
#include "level/balls/kinds/OnigiriBall.h"
#include "level/balls/kinds/PumpkinBall.h"

namespace {
using S = BallStyle;

class LayeredBallTest : public ObstacleBallFixture {
protected:
    // A run cleared right beside the ball (it is the run's first ball behind).
    void RunBeside(BaseBall* b, S colour = S::Red) {
        TypeEventSystem::Send(EventType::MatchClear{colour, b, nullptr});
    }
    // Styles counted by ClearBall events, the run's own colour balls left out.
    std::vector<S> Counted(S runColour) const {
        std::vector<S> out;
        for (S s : clears)
            if (s != runColour) out.push_back(s);
        return out;
    }
};
}  // namespace

TEST_F(LayeredBallTest, EachStyleIsPlayedByItsOwnClass) {
    struct Case {
        S style;
        const char* className;
    } cases[] = {{S::OnigiriBall, "OnigiriBall"},
                 {S::PumpkinBall, "PumpkinBall"},
                 {S::DriftBottle, "DriftBottleBall"},
                 {S::FlyKnife, "KnifeBall"},
                 {S::DartboardBall, "DartboardBall"}};
    for (const Case& c : cases) EXPECT_STREQ(BallKindTable::ClassName(c.style), c.className);
}

TEST_F(LayeredBallTest, RunsBesideTakeOneLayerEachUntilTheLastClearsTheBall) {
    struct Case {
        S style;
        std::vector<int> params;
        int runs;  // runs beside it until it leaves its chain
    } cases[] = {{S::OnigiriBall, {}, 3},  {S::OnigiriBall, {1}, 1}, {S::PumpkinBall, {}, 2},
                 {S::PumpkinBall, {1}, 1}, {S::DriftBottle, {}, 2},  {S::DriftBottle, {1}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.style) << " params " << c.params.size());
        Path* p = Row(5);
        BaseBall* kind = Put(p, 0, c.style, c.style, c.params);
        clears.clear();
        // The first run is a real one: three reds cleared right behind it.
        RunAt(p, 1, S::Red);
        for (int run = 1; run < c.runs; ++run) {
            ASSERT_TRUE(InChain(p, kind)) << "run " << run;
            EXPECT_TRUE(kind->StateEquals("going"));
            EXPECT_EQ(kind->SurplusClear(), c.runs - run);
            EXPECT_EQ(kind->isFirstTarget, c.runs - run == 1);
            // Its stage survives a trip through its description.
            kind->RefreshVo();
            ASSERT_TRUE(kind->ExtraParams());
            EXPECT_EQ((*kind->ExtraParams())[0], c.runs - run);
            EXPECT_TRUE(Counted(S::Red).empty()) << "a layer lost counts nothing";
            RunBeside(kind);
        }
        EXPECT_FALSE(InChain(p, kind));
        EXPECT_EQ(Counted(S::Red), std::vector<S>{c.style});
    }
}

TEST_F(LayeredBallTest, APumpkinSlammedByAnotherGrowsItsShellBack) {
    Path* p = Row(5);
    auto* pumpkin = static_cast<PumpkinBall*>(Put(p, 0, S::PumpkinBall));
    RunBeside(pumpkin);
    ASSERT_EQ(pumpkin->layerNum, 1);
    EXPECT_TRUE(pumpkin->isFirstTarget);
    Hit(pumpkin, ClearType::Impact);
    EXPECT_EQ(pumpkin->layerNum, 2);
    EXPECT_FALSE(pumpkin->isFirstTarget);
    EXPECT_TRUE(pumpkin->StateEquals("going"));
    // With its shell it keeps both layers.
    Hit(pumpkin, ClearType::Impact);
    EXPECT_EQ(pumpkin->layerNum, 2);
    // The level-end sweep clears it whatever its layers.
    Hit(pumpkin, ClearType::Result);
    EXPECT_FALSE(InChain(p, pumpkin));
}

TEST_F(LayeredBallTest, AKnifeClearsOnlyBesideARunOfItsColourAndAColourlessOneTakesALevelColour) {
    Path* p = Row(5);
    BaseBall* knife = Put(p, 0, S::FlyKnife, S::Blue);
    RunBeside(knife, S::Red);
    EXPECT_TRUE(InChain(p, knife)) << "a run of another colour leaves it";
    clears.clear();
    RunBeside(knife, S::Blue);
    EXPECT_FALSE(InChain(p, knife));
    EXPECT_EQ(clears, std::vector<S>{S::FlyKnife});

    Path* q = Row(5);
    BaseBall* plain = Put(q, 0, S::FlyKnife, S::FlyKnife);
    const S colour = plain->ClearStyle();
    EXPECT_TRUE(colour == S::Red || colour == S::Blue || colour == S::Green || colour == S::Yellow)
        << static_cast<int>(colour);
    EXPECT_EQ(plain->SurplusClear(), 1);
}

TEST_F(LayeredBallTest, ADartboardGlowsForTwoSecondsFromTheLatestLightAndReportsItsClear) {
    Path* p = Row(5);
    auto* board = static_cast<DartboardBall*>(Put(p, 0, S::DartboardBall));
    EXPECT_EQ(board->CloseFrame, 0);
    TypeEventSystem::Send(EventType::DartboardLight{false});
    EXPECT_EQ(board->CloseFrame, 0);
    TypeEventSystem::Send(EventType::DartboardLight{true});
    const int first = GameController::g_CurLogicFrame;
    EXPECT_EQ(board->CloseFrame, first + DartboardBall::GlowFrames);
    Step(40);
    TypeEventSystem::Send(EventType::DartboardLight{true});
    EXPECT_EQ(board->CloseFrame, first + 40 + DartboardBall::GlowFrames);
    Step(DartboardBall::GlowFrames - 1);
    EXPECT_NE(board->CloseFrame, 0);
    Step(1);
    EXPECT_EQ(board->CloseFrame, 0);

    int changes = 0;
    auto reg = TypeEventSystem::Register<EventType::DartsChange>(
        this, std::function<void(const EventType::DartsChange&)>(
                  [&changes](const EventType::DartsChange&) { ++changes; }));
    Hit(board);
    EXPECT_FALSE(InChain(p, board));
    EXPECT_EQ(changes, 1);
}
