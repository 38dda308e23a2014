// The authored snowman and landmine levels played by the bot: each ends with a result after its
// adornment has acted, and a recorded run replays identically.
#include <functional>

#include "LevelRunFixture.h"
#include "actors/BaseAdornment.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "devtools/AutoPlayer.h"
#include "level/elements/AdornmentElement.h"

namespace {
// A level run that tallies its adornments by listening to game events instead of asking the level
// afterwards. Play wires the listeners, loads the file and runs it, and the tests compare the
// returned Outcome.
class AdornmentLevel : public LevelRun {
protected:
    // The mine counts start at -1 so that an event that never came differs from a count of zero: a
    // run without GameOver leaves minesLeft at -1 and fails the check for 0.
    struct Outcome {
        LevelRunResult run;
        int snowmen = 0;     // completed snowmen
        int minesLaid = -1;  // landmines laid when play started
        int minesLeft = -1;  // landmines still laid when the level ended
    };
    // Counts from the element's current adornment list, so the answer depends on when it is
    // called; the two event listeners in Play pick those moments.
    int Mines() {
        int n = 0;
        for (BaseAdornment* a : Data()->m_AdornmentElement->m_Adornments)
            if (a->style == AdornmentElement::LandmineStyle) ++n;
        return n;
    }
    Outcome Play(const std::string& path, bool bot) {
        Outcome o;
        // All three listeners are registered before the file is loaded, so events raised while
        // loading or running are counted. They write into the local Outcome by reference.
        auto reg = TypeEventSystem::Register<EventType::ClearBall>(
            this, std::function<void(const EventType::ClearBall&)>([&o](const EventType::ClearBall& e) {
                if (e.ballStyle == BallStyle::SceneSnow) ++o.snowmen;
            }));
        auto over = TypeEventSystem::Register<EventType::GameOver>(
            this, std::function<void(const EventType::GameOver&)>(
                      [&o, this](const EventType::GameOver&) { o.minesLeft = Mines(); }));
        auto start = TypeEventSystem::Register<EventType::GameStart>(
            this, std::function<void(const EventType::GameStart&)>(
                      [&o, this](const EventType::GameStart&) { o.minesLaid = Mines(); }));
        std::string error;
        EXPECT_TRUE(LevelRunner::LoadFile(path, error)) << error;
        o.run = RunLoaded(bot);
        return o;
    }
};
}  // namespace

TEST_F(AdornmentLevel, TheSnowmanAndLandmineLevelsEndAfterTheirAdornmentsActedAndReplayIdentically) {
    struct Case {
        const char* file;
        int snowmen;    // completed snowmen expected
        int minesLaid;  // mines laid at the start
    } cases[] = {{"Snowman_1.json", 1, 0},
                 {"Landmine_1.json", 0, 1},
                 // The cauldron and the bread oven.
                 {"Cauldron_1.json", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = std::string(GAME_DATA_DIR) + "/levels/Authored/" + c.file;
        // Recording has to begin before Play, and its text is taken right after, before the replay
        // is prepared.
        ActionManager::Instance().BeginRecord(1000);
        const Outcome recorded = Play(path, true);
        const std::string record = ActionManager::Instance().RecordText();
        ASSERT_NE(recorded.run.result, "none");
        EXPECT_EQ(recorded.snowmen, c.snowmen);
        EXPECT_EQ(recorded.minesLaid, c.minesLaid);
        EXPECT_EQ(recorded.minesLeft, 0) << "every mine blew up";

        // The second Play passes false for the bot, so its shots come from the prepared record.
        ASSERT_TRUE(PrepareReplay(record));
        const Outcome replayed = Play(path, false);
        ExpectSameRun(replayed.run, recorded.run);
        // The run result carries neither snowmen nor mines, so these tallies are compared
        // separately.
        EXPECT_EQ(replayed.snowmen, recorded.snowmen);
        EXPECT_EQ(replayed.minesLeft, recorded.minesLeft);
        // Each case starts recording from a restarted game in Single mode, not from the state the
        // replay left.
        Restart();
        GameController::g_GameMode = GameMode::Single;
    }
}
