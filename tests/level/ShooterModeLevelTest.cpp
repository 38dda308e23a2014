// The authored levels of the shooter's modes, played headless by the bot: the mode takes part
// (darts are fired), the level ends with a result and a recorded run replays identically.
#include <string>

#include "LevelRunFixture.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "devtools/AutoPlayer.h"

namespace {
class ShooterModeLevel : public LevelRun, public ::testing::WithParamInterface<const char*> {
protected:
    struct Shots {
        int darts = 0;
        void On(const EventType::ShootBall& e) { darts += e.ballStyle == BallStyle::DartsBall ? 1 : 0; }
    };
    void TearDown() override {
        devtools::AutoPlayer::Uninstall();
        GameController::g_GameMode = GameMode::Single;
        LevelRun::TearDown();
    }
    LevelRunResult Play(const std::string& path, bool bot, Shots& shots) {
        auto reg = TypeEventSystem::Register<EventType::ShootBall>(&shots, &Shots::On);
        std::string error;
        EXPECT_TRUE(LevelRunner::LoadFile(path, error)) << error;
        if (bot) devtools::AutoPlayer::Install();
        LevelRunResult r = LevelRunner::Run(30000);
        devtools::AutoPlayer::Uninstall();
        return r;
    }
};

TEST_P(ShooterModeLevel, TheModePlaysEndsWithAResultAndReplaysIdentically) {
    const std::string path = std::string(GAME_DATA_DIR) + "/levels/Authored/" + GetParam() + ".json";
    ActionManager::Instance().BeginRecord(1000);
    Shots recordedShots;
    const LevelRunResult recorded = Play(path, true, recordedShots);
    const std::string record = ActionManager::Instance().RecordText();
    EXPECT_NE(recorded.result, "none");
    EXPECT_LT(recorded.frames, 20000);
    // Darts come in fives.
    EXPECT_GE(recordedShots.darts, 5);
    EXPECT_EQ(recordedShots.darts % 5, 0);

    Restart();
    ActionManager& am = ActionManager::Instance();
    ASSERT_TRUE(am.ReadRecordText(record));
    ASSERT_TRUE(am.RestoreStart());
    GameController::g_GameMode = GameMode::Replay;
    Shots replayedShots;
    const LevelRunResult replayed = Play(path, false, replayedShots);
    EXPECT_EQ(replayed.result, recorded.result);
    EXPECT_EQ(replayed.frames, recorded.frames);
    EXPECT_EQ(replayed.score, recorded.score);
    EXPECT_EQ(replayed.shots, recorded.shots);
    EXPECT_EQ(replayed.cleared, recorded.cleared);
    EXPECT_EQ(replayedShots.darts, recordedShots.darts);
}

INSTANTIATE_TEST_SUITE_P(Authored, ShooterModeLevel, ::testing::Values("Darts_1"));
}  // namespace
