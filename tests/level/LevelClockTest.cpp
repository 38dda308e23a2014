// The level clock: fixed logic frames from variable engine frames, the interpolation fraction,
// pauses without catch-up, and the cap on catching up after a long stall.
#include <gtest/gtest.h>

#include "level/GameController.h"

namespace {
// GameController keeps its clock and state in statics that outlive a test, so both ends reset
// them: a pause, a game over or a frame count left behind would change what the next test
// measures.
struct ClockFixture : ::testing::Test {
    void SetUp() override { GameController::Reset(); }
    void TearDown() override { GameController::Reset(); }
};
}  // namespace

TEST_F(ClockFixture, FramesOfSixtiethsRunOneOrNoLogicFrameAndTheFractionStaysInRange) {
    int total = 0;
    for (int i = 0; i < 600; ++i) {
        // A sixtieth of a second is shorter than the 0.02 s logic frame, so one update completes
        // at most one frame, and about one in six completes none.
        GameController::Update(1.0f / 60.0f);
        total += GameController::LastCatchUp();
        EXPECT_LE(GameController::LastCatchUp(), 1);
        EXPECT_GT(GameController::LastInterpolation(), 0.0f);
        EXPECT_LE(GameController::LastInterpolation(), 1.0f);
    }
    EXPECT_NEAR(total, 500, 1);  // ten seconds of 0.02 s frames
    EXPECT_EQ(GameController::g_CurLogicFrame, total);
}

TEST_F(ClockFixture, ATenthOfASecondRunsFiveFramesAndAPauseRunsNone) {
    GameController::Update(0.1f);
    EXPECT_EQ(GameController::LastCatchUp(), 5);
    GameController::GamePause();
    for (int i = 0; i < 600; ++i) GameController::Update(1.0f / 60.0f);
    EXPECT_EQ(GameController::g_CurLogicFrame, 5);
    GameController::GameContinue();
    // An update of zero length would still run time saved up during the ten paused seconds, so no
    // frames here means none was saved.
    GameController::Update(0.0f);
    EXPECT_EQ(GameController::LastCatchUp(), 0);
    GameController::Update(0.02f);
    EXPECT_EQ(GameController::g_CurLogicFrame, 6);
}

TEST_F(ClockFixture, ALongStallIsCappedAndTheBacklogDropped) {
    GameController::Update(30.0f);  // a debugger pause
    EXPECT_EQ(GameController::LastCatchUp(), GameController::MaxCatchUpFrames);
    // Thirty seconds hold 1500 frames. Were those beyond the cap kept, this update would run more
    // than its own single frame.
    GameController::Update(0.02f);
    EXPECT_EQ(GameController::LastCatchUp(), 1);
}

TEST_F(ClockFixture, PauseAndContinueAreIgnoredOnceOver) {
    GameController::GameOver();
    GameController::GamePause();
    EXPECT_EQ(GameController::g_GameState, GameState::Over);
    GameController::GameContinue();
    EXPECT_EQ(GameController::g_GameState, GameState::Over);
    EXPECT_FALSE(GameController::IsInTheGame());
}
