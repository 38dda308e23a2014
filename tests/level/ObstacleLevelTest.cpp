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
    EXPECT_NE(recorded.result, "none");
    EXPECT_LT(recorded.frames, 20000);
    EXPECT_GT(recorded.shots, 0);
    for (const std::string& e : errors) EXPECT_EQ(e.find("has no life state"), std::string::npos) << e;

    ASSERT_TRUE(PrepareReplay(record));
    const LevelRunResult replayed = Play(path, false);
    EXPECT_EQ(replayed.result, recorded.result);
    EXPECT_EQ(replayed.frames, recorded.frames);
    EXPECT_EQ(replayed.score, recorded.score);
    EXPECT_EQ(replayed.shots, recorded.shots);
    EXPECT_EQ(replayed.cleared, recorded.cleared);
}

INSTANTIATE_TEST_SUITE_P(Authored, ObstacleLevel,
                         ::testing::Values("ColourChange_1", "StagedObstacles_1", "NeighbourRun_1", "Wool_1",
                                           "RollingStones_1", "ColourGated_1", "JoinedPieces_1", "Guards_1"));
}  // namespace
