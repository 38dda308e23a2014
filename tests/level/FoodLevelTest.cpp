// The authored levels of rolling food, of the balls that open for a while and of gun and ginger
// balls, played headless: the bot brings each to a result and a recorded run replays identically.
// With an angry creature at the end hole, rotten food rolling in fails the level.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "AuthoredLevelFixture.h"
#include "level/elements/ResultElement.h"

namespace {
class FoodLevel : public AuthoredLevelRun {};

class AuthoredLevel : public FoodLevel, public ::testing::WithParamInterface<const char*> {};

TEST_P(AuthoredLevel, EndsWithAResultAndReplaysIdentically) {
    const std::string path = Level(GetParam());
    ActionManager::Instance().BeginRecord(1000);
    const LevelRunResult recorded = Play(path, true);
    const std::string record = ActionManager::Instance().RecordText();
    ExpectEndedByTheBot(recorded);

    ASSERT_TRUE(PrepareReplay(record));
    const LevelRunResult replayed = Play(path, false);
    ExpectSameRun(replayed, recorded);
}

INSTANTIATE_TEST_SUITE_P(Authored, AuthoredLevel,
                         ::testing::Values("Food_1", "OpenForAWhile_1", "GunGinger_1"));

// On these seeds the bot shoots the jelly away, after which the food target can no longer be
// met: the level still has to end (the supply stops feeding colour balls it cannot use).
TEST_F(FoodLevel, LosingTheJellyStillEndsTheLevel) {
    for (uint32_t seed : {1u, 4u, 5u}) {
        Restart();
        LevelRunner::Seed(seed);
        const LevelRunResult r = Play(Level("Food_1"), true);
        EXPECT_NE(r.result, "none") << "seed " << seed << " ran " << r.frames << " frames";
    }
}

TEST_F(FoodLevel, RottenFoodRollingIntoAnAngryCreatureFailsTheLevel) {
    // The food level with an angry creature and rotten bread leading the chain; nobody shoots.
    std::ifstream in(Level("Food_1"));
    nlohmann::json level = nlohmann::json::parse(in);
    level["levelTargetInfos"] = {{{"type", 3}, {"subType", 10009}, {"value", 1}},
                                 {{"type", 3}, {"subType", 10008}, {"value", 3}}};
    nlohmann::json& balls = level["pathInfos"][0]["fixedBallInfos"];
    // The last fixed ball leads the chain.
    balls.back()["style"] = 144;
    balls.back()["clearStyle"] = 144;
    const std::string path = (std::filesystem::path(TEST_TMP_DIR) / "AngryFood_1.json").string();
    std::ofstream(path) << level.dump();

    int failType = -1;
    const LevelRunResult r = Play(path, false);
    if (GameData* data = Data()) failType = static_cast<int>(data->m_ResultElement->failType);
    EXPECT_EQ(r.result, "lose");
    EXPECT_LT(r.frames, 1000);  // long before the chain itself would reach the end
    EXPECT_EQ(failType, static_cast<int>(FailType::BadFood));
}
}  // namespace
