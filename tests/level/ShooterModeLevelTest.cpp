// The authored levels of the shooter's modes, played headless by the bot: the mode takes part
// (darts are fired, the claw catches), the level ends with a result and a recorded run replays
// identically.
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "LevelRunFixture.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "devtools/AutoPlayer.h"
#include "level/LevelManager.h"
#include "level/elements/EnergyElement.h"

namespace {
class ShooterModeLevel : public LevelRun, public ::testing::WithParamInterface<const char*> {
protected:
    struct Shots {
        int darts = 0, told = 0, landed = 0, caught = 0;
        void On(const EventType::ShootBall& e) {
            darts += e.ballStyle == BallStyle::DartsBall ? 1 : 0;
            ++told;
        }
        void OnOver(const EventType::ShootingOver&) { ++landed; }
        void OnGroup(const EventType::ClearGroupBall& e) { caught += e.clearType == ClearType::Gold ? 1 : 0; }
    };
    LevelRunResult Play(const std::string& path, bool bot, Shots& shots) {
        auto reg = TypeEventSystem::Register<EventType::ShootBall>(&shots, &Shots::On);
        auto over = TypeEventSystem::Register<EventType::ShootingOver>(&shots, &Shots::OnOver);
        auto group = TypeEventSystem::Register<EventType::ClearGroupBall>(&shots, &Shots::OnGroup);
        std::string error;
        EXPECT_TRUE(LevelRunner::LoadFile(path, error)) << error;
        LevelRunResult r = RunLoaded(bot);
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
    const std::string mode = GetParam();
    if (mode == "Darts_1") {
        // Darts come in fives.
        EXPECT_GE(recordedShots.darts, 5);
        EXPECT_EQ(recordedShots.darts % 5, 0);
    } else if (mode == "Mirror_1") {
        // The mirror's shots fly too, but only the player's are told as shots.
        EXPECT_GT(recordedShots.landed, recordedShots.told);
    } else if (mode == "Claw_1" || mode == "CatClaw_1") {
        // The gauge fills from the bot's own clears, the claw comes out and the hook pulls gold
        // (the cat: fish) in; the level is won.
        EXPECT_GE(recordedShots.caught, 1);
        EXPECT_EQ(recorded.result, "win");
        EXPECT_EQ(LevelManager::Instance().towerBodyState,
                  mode == "Claw_1" ? TowerBodyState::Miner : TowerBodyState::Cat);
    }

    ASSERT_TRUE(PrepareReplay(record));
    Shots replayedShots;
    const LevelRunResult replayed = Play(path, false, replayedShots);
    ExpectSameRun(replayed, recorded);
    EXPECT_EQ(replayedShots.darts, recordedShots.darts);
    EXPECT_EQ(replayedShots.landed, recordedShots.landed);
    EXPECT_EQ(replayedShots.caught, recordedShots.caught);
}

INSTANTIATE_TEST_SUITE_P(Authored, ShooterModeLevel,
                         ::testing::Values("Darts_1", "Mirror_1", "Claw_1", "CatClaw_1", "Wormhole_1"));

// A level file plays as the main level it names: from the second level on the energy bar and
// the claw gauge gather energy, in the first they stay locked.
TEST_F(LevelRun, ALevelFilePlaysAsTheLevelItNames) {
    struct Case {
        int levelIndex;
        bool unlocked;
    };
    for (const Case c : {Case{0, false}, Case{1, true}, Case{10, true}, Case{-3, false}}) {
        SCOPED_TRACE(c.levelIndex);
        std::ifstream in(std::string(GAME_DATA_DIR) + "/levels/Authored/Claw_1.json");
        nlohmann::json level = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(level.is_discarded());
        level["levelIndex"] = c.levelIndex;
        const std::string path = std::string(::testing::TempDir()) + "/named_level.json";
        std::ofstream(path) << level.dump();
        std::string error;
        ASSERT_TRUE(LevelRunner::LoadFile(path, error)) << error;
        ASSERT_TRUE(TickUntil(
            [] { return GameData::HasMyGameData() && GameData::MyGameData()->m_EnergyElement; }, 200));
        EXPECT_EQ(LevelManager::Instance().playingLevel, c.levelIndex < 0 ? 0 : c.levelIndex);
        EXPECT_EQ(Data()->m_EnergyElement->IsUnlock(), c.unlocked);
        Restart();
    }
}
}  // namespace
