// The authored cover levels played headless by the bot: each ends with a result, and a recorded
// run replays identically.
#include <functional>

#include "LevelRunFixture.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "devtools/AutoPlayer.h"

namespace {
class CoverLevel : public LevelRun {
protected:
    // Plays a level file to its end; `styles` counts the clears of balls of the watched styles.
    LevelRunResult Play(const std::string& path, bool bot, int& watched) {
        watched = 0;
        auto reg = TypeEventSystem::Register<EventType::ClearBall>(
            this, std::function<void(const EventType::ClearBall&)>([&watched](const EventType::ClearBall& e) {
                if (static_cast<int>(e.ballStyle) >= 100 && static_cast<int>(e.ballStyle) < 200) ++watched;
            }));
        std::string error;
        EXPECT_TRUE(LevelRunner::LoadFile(path, error)) << error;
        LevelRunResult r = RunLoaded(bot);
        return r;
    }
    void EndsAndReplays(const char* name, bool expectKinds) {
        const std::string path = std::string(GAME_DATA_DIR) + "/levels/Authored/" + name;
        ActionManager::Instance().BeginRecord(1000);
        int kindsRecorded = 0;
        const LevelRunResult recorded = Play(path, true, kindsRecorded);
        const std::string record = ActionManager::Instance().RecordText();
        ASSERT_NE(recorded.result, "none") << name;
        EXPECT_LT(recorded.frames, 30000) << name;
        if (expectKinds) {
            EXPECT_GT(kindsRecorded, 0) << name;
        }

        ASSERT_TRUE(PrepareReplay(record));
        int kindsReplayed = 0;
        const LevelRunResult replayed = Play(path, false, kindsReplayed);
        {
            SCOPED_TRACE(name);
            ExpectSameRun(replayed, recorded);
        }
        EXPECT_EQ(kindsReplayed, kindsRecorded) << name;
    }
};

TEST_F(CoverLevel, TheCoveredBallsLevelEndsAndReplaysIdentically) {
    EndsAndReplays("Covers_1.json", false);
}

TEST_F(CoverLevel, TheShotPoppedBallsLevelEndsAndReplaysIdentically) {
    EndsAndReplays("ShotPoppedBalls_1.json", true);
}
}  // namespace
