// The authored levels of machine parts and festive balls, played headless by the bot: each ends
// with a result well before the frame limit, clears balls of its kinds by their own rules, and a
// recorded run replays identically.
#include <filesystem>
#include <string>
#include <vector>

#include "AuthoredLevelFixture.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"

namespace {
class MachineFestiveLevel : public AuthoredLevelRun, public ::testing::WithParamInterface<const char*> {
protected:
    // The run counts the balls cleared by the machine and bulb rules.
    LevelRunResult Play(const std::string& path, bool bot) {
        kindClears = 0;
        auto clears = TypeEventSystem::Register<EventType::ClearBall>(
            this, std::function<void(const EventType::ClearBall&)>([this](const EventType::ClearBall& e) {
                if (e.clearType == ClearType::Machine || e.clearType == ClearType::BuldBall) ++kindClears;
            }));
        return AuthoredLevelRun::Play(path, bot);
    }
    int kindClears = 0;
};

TEST_P(MachineFestiveLevel, EndsWithAResultAndReplaysIdentically) {
    const std::string path = std::string(GAME_DATA_DIR) + "/levels/Authored/" + GetParam() + ".json";
    ActionManager::Instance().BeginRecord(1000);
    const LevelRunResult recorded = Play(path, true);
    const std::string record = ActionManager::Instance().RecordText();
    ExpectEndedByTheBot(recorded);
    EXPECT_GT(kindClears, 0) << "no ball of the level's kinds cleared by its own rule";

    ASSERT_TRUE(PrepareReplay(record));
    const LevelRunResult replayed = Play(path, false);
    ExpectSameRun(replayed, recorded);
}

INSTANTIATE_TEST_SUITE_P(Authored, MachineFestiveLevel, ::testing::Values("Machines_1", "Bulbs_1"));
}  // namespace
