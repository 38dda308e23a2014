// The authored levels of the scene blockers and collectors and of the layered balls, played by
// the bot: each ends with a result after its scene objects or balls acted, and a recorded run
// replays identically.
#include <functional>
#include <map>
#include <string>

#include "AuthoredLevelFixture.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "level/elements/AdornmentElement.h"
#include "level/scene/Tentacle.h"
#include "level/scene/Wood.h"

namespace {
// Unlike a hand-fed collector test, these runs play whole levels and look at the scene from
// outside, through events sent during play and one look at the adornments when the game ends.
class SceneObjectLevel : public AuthoredLevelRun {
protected:
    struct Outcome {
        LevelRunResult run;
        std::map<BallStyle, int> counted;  // ClearBall events by style
        int logsIn = 0;                    // logs that had come in when the level ended
        int tentaclesRisen = 0;            // tentacles that had risen at least once
        int birdcageBreaks = 0;
    };
    // The callbacks write into the local outcome by reference, so their handles are locals as well
    // and the subscriptions cover just this one run.
    Outcome PlayCounting(const std::string& path, bool bot) {
        Outcome o;
        auto clears = TypeEventSystem::Register<EventType::ClearBall>(
            this, std::function<void(const EventType::ClearBall&)>(
                      [&o](const EventType::ClearBall& e) { ++o.counted[e.ballStyle]; }));
        auto cages = TypeEventSystem::Register<EventType::BirdcageBreak>(
            this, std::function<void(const EventType::BirdcageBreak&)>(
                      [&o](const EventType::BirdcageBreak&) { ++o.birdcageBreaks; }));
        // Logs and tentacles are read from their own state at the GameOver event, while the
        // adornments are still in the level's list. A run that never sends it leaves both counts
        // at zero.
        auto over = TypeEventSystem::Register<EventType::GameOver>(
            this, std::function<void(const EventType::GameOver&)>([&o, this](const EventType::GameOver&) {
                for (BaseAdornment* a : Data()->m_AdornmentElement->m_Adornments) {
                    // The list mixes all kinds of adornments, so a failed cast simply skips those
                    // of another type.
                    if (auto* w = dynamic_cast<Wood*>(a)) o.logsIn += w->isIn ? 1 : 0;
                    if (auto* t = dynamic_cast<Tentacle*>(a)) o.tentaclesRisen += t->riseCount > 0 ? 1 : 0;
                }
            }));
        o.run = Play(path, bot);
        return o;
    }
};

// The style counts are lower bounds, because a run may clear more than the level is sure to yield.
// The three numbers after them must match exactly, so a zero there means that none may occur.
struct LevelCase {
    const char* name;
    std::map<BallStyle, int> counted;  // styles that must have been counted at least so often
    int logsIn;
    int tentacles;
    int birdcageBreaks;
};

class SceneObjectLevels : public SceneObjectLevel, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(SceneObjectLevels, EndWithAResultAfterTheirObjectsActedAndReplayIdentically) {
    const LevelCase& c = GetParam();
    const std::string path = Level(c.name);
    // Recording starts before the level is played, and its text is taken before the replay is
    // prepared, so it holds the bot's run alone.
    ActionManager::Instance().BeginRecord(1000);
    const Outcome recorded = PlayCounting(path, true);
    const std::string record = ActionManager::Instance().RecordText();
    ASSERT_NE(recorded.run.result, "none");
    EXPECT_GT(recorded.run.shots, 0);
    for (const auto& [style, n] : c.counted) {
        auto it = recorded.counted.find(style);
        // A style that was never cleared has no entry in the map and counts as 0, so it fails the
        // bound instead of being passed over.
        EXPECT_GE(it == recorded.counted.end() ? 0 : it->second, n) << static_cast<int>(style);
    }
    EXPECT_EQ(recorded.logsIn, c.logsIn);
    EXPECT_EQ(recorded.tentaclesRisen, c.tentacles);
    EXPECT_EQ(recorded.birdcageBreaks, c.birdcageBreaks);
    for (const std::string& e : errors) EXPECT_EQ(e.find("has no life state"), std::string::npos) << e;

    ASSERT_TRUE(PrepareReplay(record));
    // The second run plays without the bot, so its shots have to come from the prepared record.
    const Outcome replayed = PlayCounting(path, false);
    ExpectSameRun(replayed.run, recorded.run);
    // Here the whole maps must be equal, including styles the case does not list: one extra ball
    // of any colour in the replay fails the test, though the bounds above would allow it.
    EXPECT_EQ(replayed.counted, recorded.counted);
    EXPECT_EQ(replayed.birdcageBreaks, recorded.birdcageBreaks);
}

// The numbers follow the order of LevelCase: Blockers_1 expects two logs in, two tentacles risen
// and no cage broken, while Birdcage_1 expects exactly one break. An empty map asks for no
// particular style.
INSTANTIATE_TEST_SUITE_P(Authored, SceneObjectLevels,
                         ::testing::Values(LevelCase{"Blockers_1", {}, 2, 2, 0},
                                           LevelCase{"Layered_1",
                                                     {{BallStyle::OnigiriBall, 2},
                                                      {BallStyle::PumpkinBall, 2},
                                                      {BallStyle::DriftBottle, 1},
                                                      {BallStyle::FlyKnife, 1}},
                                                     0,
                                                     0,
                                                     0},
                                           LevelCase{"TrickBox_1", {{BallStyle::Bear, 1}}, 0, 0, 0},
                                           LevelCase{"Birdcage_1", {}, 0, 0, 1},
                                           LevelCase{"PirateBarrel_1", {{BallStyle::Pirate, 2}}, 0, 0, 0},
                                           LevelCase{"DriftShip_1", {{BallStyle::ShipBox, 1}}, 0, 0, 0}),
                         [](const ::testing::TestParamInfo<LevelCase>& i) {
                             // GoogleTest accepts only letters, digits and underscores in this
                             // suffix and needs it to be unique, so a level's name must keep to
                             // that to be listed here.
                             return std::string(i.param.name);
                         });
}  // namespace
