// The authored lava level, played by the bot: the lava boss's spat lava lands on the shooter and
// silences it, lava, double lava, fire ghosts and octopuses on its tracks go, the level ends with
// a result and a recorded run replays identically.
#include <functional>
#include <map>
#include <string>

#include "AuthoredLevelFixture.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"

namespace {
class LavaLevel : public AuthoredLevelRun {
protected:
    struct Outcome {
        LevelRunResult run;
        int silenced = 0;                  // changes of the boss-silence buff
        std::map<BallStyle, int> counted;  // ClearBall events by style
    };
    Outcome PlayCounting(const std::string& path, bool bot) {
        Outcome o;
        auto buffs = TypeEventSystem::Register<EventType::BuffChanged>(
            this, std::function<void(const EventType::BuffChanged&)>([&o](const EventType::BuffChanged& e) {
                if (e.type == BuffType::BossSilent) ++o.silenced;
            }));
        auto clears = TypeEventSystem::Register<EventType::ClearBall>(
            this, std::function<void(const EventType::ClearBall&)>(
                      [&o](const EventType::ClearBall& e) { ++o.counted[e.ballStyle]; }));
        o.run = Play(path, bot);
        return o;
    }
};

TEST_F(LavaLevel, TheLavaBossSilencesTheShooterTheLevelEndsAndReplaysIdentically) {
    const std::string path = Level("Lava_1");
    ActionManager::Instance().BeginRecord(1000);
    const Outcome recorded = PlayCounting(path, true);
    const std::string record = ActionManager::Instance().RecordText();
    ASSERT_NE(recorded.run.result, "none");
    EXPECT_GE(recorded.silenced, 1) << "a spat lava ball landed on the shooter";
    for (BallStyle s : {BallStyle::Lava2, BallStyle::OctopusBall, BallStyle::FireBall})
        EXPECT_GE(recorded.counted.count(s) ? recorded.counted.at(s) : 0, 1) << static_cast<int>(s);
    for (const std::string& e : errors) EXPECT_EQ(e.find("没有这种技能物体"), std::string::npos) << e;

    ASSERT_TRUE(PrepareReplay(record));
    const Outcome replayed = PlayCounting(path, false);
    EXPECT_EQ(replayed.run.result, recorded.run.result);
    EXPECT_EQ(replayed.run.frames, recorded.run.frames);
    EXPECT_EQ(replayed.run.score, recorded.run.score);
    EXPECT_EQ(replayed.run.shots, recorded.run.shots);
    EXPECT_EQ(replayed.silenced, recorded.silenced);
    EXPECT_EQ(replayed.counted, recorded.counted);
}
}  // namespace
