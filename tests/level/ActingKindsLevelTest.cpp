// The authored levels of hats and cat boxes, octopuses and ginger men, stockings, potions and egg
// boxes, played headless by the bot: each ends with a result well before the frame limit, balls
// of its kinds go by their own rules, and a recorded run replays identically.
#include <algorithm>
#include <string>
#include <vector>

#include "AuthoredLevelFixture.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"

namespace {
struct LevelCase {
    const char* name;
    std::vector<BallStyle> kinds;  // cleared-ball styles that show the level's kinds at work
};

class ActingKindsLevel : public AuthoredLevelRun, public ::testing::WithParamInterface<LevelCase> {
protected:
    LevelRunResult Play(const std::string& path, bool bot) {
        kindClears = 0;
        auto clears = TypeEventSystem::Register<EventType::ClearBall>(
            this, std::function<void(const EventType::ClearBall&)>([this](const EventType::ClearBall& e) {
                const auto& kinds = GetParam().kinds;
                if (std::find(kinds.begin(), kinds.end(), e.ballStyle) != kinds.end()) ++kindClears;
            }));
        return AuthoredLevelRun::Play(path, bot);
    }
    int kindClears = 0;
};

TEST_P(ActingKindsLevel, EndsWithAResultAndReplaysIdentically) {
    const std::string path = Level(GetParam().name);
    ActionManager::Instance().BeginRecord(1000);
    const LevelRunResult recorded = Play(path, true);
    const std::string record = ActionManager::Instance().RecordText();
    ExpectEndedByTheBot(recorded);
    EXPECT_GT(kindClears, 0) << "no ball of the level's kinds went by its own rule";

    ASSERT_TRUE(PrepareReplay(record));
    const LevelRunResult replayed = Play(path, false);
    ExpectSameRun(replayed, recorded);
}

INSTANTIATE_TEST_SUITE_P(
    Authored, ActingKindsLevel,
    ::testing::Values(LevelCase{"HatsAndBoxes_1",
                                {BallStyle::MagicHatBall, BallStyle::Rabbit, BallStyle::Peekaboo}},
                      LevelCase{"OctopusGingerMen_1", {BallStyle::OctopusBall, BallStyle::GingerManBall}},
                      LevelCase{"Stockings_1", {BallStyle::ChristmasBall}},
                      LevelCase{"PotionsEggs_1", {BallStyle::BottleBall, BallStyle::EggBox}}),
    [](const ::testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.name); });
}  // namespace
