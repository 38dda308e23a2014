// A recorded run replays to the same end: the result check, the result state's waits and the
// sweep of the remaining balls count logic frames, so where engine frames fall does not matter.
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "AuthoredLevelFixture.h"

namespace {
class ResultCheckReplay : public AuthoredLevelRun {
protected:
    // The authored birdcage level with its cage wanting `balls` red balls.
    static std::string CageLevel(int balls) {
        std::ifstream in(Level("Birdcage_1"));
        nlohmann::json level = nlohmann::json::parse(in, nullptr, false);
        EXPECT_FALSE(level.is_discarded());
        for (auto& a : level["adornmentInfos"])
            if (a.value("style", 0) == 1010) {
                a["param1"] = 3;  // red
                a["param2"] = balls;
            }
        const std::string path =
            std::string(::testing::TempDir()) + "/birdcage_" + std::to_string(balls) + ".json";
        std::ofstream(path) << level.dump();
        return path;
    }
};

TEST_F(ResultCheckReplay, ABirdcageLevelRecordedByTheBotReplaysToTheSameFrameAndShot) {
    for (int balls : {6, 8}) {
        SCOPED_TRACE(balls);
        const std::string path = CageLevel(balls);
        ActionManager::Instance().BeginRecord(1000);
        const LevelRunResult recorded = Play(path, true);
        const std::string record = ActionManager::Instance().RecordText();
        ASSERT_EQ(recorded.result, "win");

        ASSERT_TRUE(PrepareReplay(record));
        const LevelRunResult replayed = Play(path, false);
        ExpectSameRun(replayed, recorded);
        Restart();
    }
}
}  // namespace
