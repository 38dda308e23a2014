// Levels with special balls played headless by the bot: they end with a result, and a recorded
// run replays identically.
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "LevelRunFixture.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "devtools/AutoPlayer.h"

namespace {
class SpecialBallLevel : public LevelRun {
protected:
    // Plays a level file to its end; `blasts` counts the balls cleared by special-ball blasts.
    LevelRunResult Play(const std::string& path, bool bot, int& blasts) {
        blasts = 0;
        auto reg = TypeEventSystem::Register<EventType::ClearBall>(
            this, std::function<void(const EventType::ClearBall&)>([&blasts](const EventType::ClearBall& e) {
                if (e.clearType == ClearType::Prop) ++blasts;
            }));
        std::string error;
        EXPECT_TRUE(LevelRunner::LoadFile(path, error)) << error;
        LevelRunResult r = RunLoaded(bot);
        return r;
    }
    static std::string Authored(const char* name) {
        return std::string(GAME_DATA_DIR) + "/levels/Authored/" + name;
    }
};

TEST_F(SpecialBallLevel, TheShotSpecialBallLevelEndsAndReplaysIdentically) {
    const std::string path = Authored("ShotSpecialBalls_1.json");
    ActionManager::Instance().BeginRecord(1000);
    int blastsRecorded = 0;
    const LevelRunResult recorded = Play(path, true, blastsRecorded);
    const std::string record = ActionManager::Instance().RecordText();
    ASSERT_NE(recorded.result, "none");
    EXPECT_GT(blastsRecorded, 0);  // the energy and bomb balls of the shooter's queue went off

    ASSERT_TRUE(PrepareReplay(record));
    int blastsReplayed = 0;
    const LevelRunResult replayed = Play(path, false, blastsReplayed);
    ExpectSameRun(replayed, recorded);
    EXPECT_EQ(blastsReplayed, blastsRecorded);
}

// Stones and food roll on alone once they lead their chain; until those kinds are built they are
// ordinary balls without that state, and the level must still end rather than run on forever.
TEST_F(SpecialBallLevel, ALevelWithStoneAndFoodBallsEndsWithAResult) {
    std::ifstream in(std::string(GAME_DATA_DIR) + "/levels/Theme/1/1.json");
    nlohmann::json level = nlohmann::json::parse(in);
    nlohmann::json fixed = nlohmann::json::array();
    const int colours[] = {3, 2, 4};
    for (int i = 0; i < 30; ++i) {
        int s = colours[(i / 3) % 3];
        if (i == 10) s = 101;  // stone
        if (i == 20) s = 134;  // donut
        fixed.push_back({{"style", s}, {"clearStyle", s}, {"obstacle", -1}, {"guide", 0}});
    }
    level["pathInfos"][0]["fixedBallInfos"] = fixed;
    const std::string path = (std::filesystem::path(TEST_TMP_DIR) / "StoneAndFood.json").string();
    std::ofstream(path) << level.dump();
    int blasts = 0;
    const LevelRunResult r = Play(path, true, blasts);
    EXPECT_NE(r.result, "none");
    EXPECT_LT(r.frames, 30000);
    std::filesystem::remove(path);
}
}  // namespace
