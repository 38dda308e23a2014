// The authored levels of the obstacle kinds, played headless by the bot: each ends with a result
// well before the frame limit, no ball of theirs asks for a state its kind lacks, and a recorded
// run replays identically.
#include <filesystem>
#include <string>
#include <vector>

#include "AuthoredLevelFixture.h"

namespace {
class ObstacleLevel : public AuthoredLevelRun, public ::testing::WithParamInterface<const char*> {};

TEST_P(ObstacleLevel, EndsWithAResultAndReplaysIdentically) {
    const std::string path = std::string(GAME_DATA_DIR) + "/levels/Authored/" + GetParam() + ".json";
    ActionManager::Instance().BeginRecord(1000);
    const LevelRunResult recorded = Play(path, true);
    const std::string record = ActionManager::Instance().RecordText();
    ExpectEndedByTheBot(recorded);

    ASSERT_TRUE(PrepareReplay(record));
    const LevelRunResult replayed = Play(path, false);
    ExpectSameRun(replayed, recorded);
}

INSTANTIATE_TEST_SUITE_P(Authored, ObstacleLevel,
                         ::testing::Values("ColourChange_1", "StagedObstacles_1", "NeighbourRun_1", "Wool_1",
                                           "RollingStones_1", "ColourGated_1", "JoinedPieces_1", "Guards_1"));
}  // namespace
