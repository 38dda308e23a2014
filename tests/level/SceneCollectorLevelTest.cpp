// The authored mole boss, stone tablet and track-side cat and pot levels played by the bot: each ends with a
// result after its adornment acted, and a recorded run replays identically.
#include <functional>

#include "AuthoredLevelFixture.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "level/elements/AdornmentElement.h"
#include "level/scene/CatTapTheBall.h"
#include "level/scene/DiglettAdornment.h"
#include "level/scene/SpotOutBall.h"

namespace {
class SceneCollectorLevel : public AuthoredLevelRun {
protected:
    struct Outcome {
        LevelRunResult run;
        int tabletUnits = 0;  // tablet target units counted
        int moleScope = 0;    // the mole boss's last throw position when the level ended (0: none)
        int catTaps = 0;      // taps of the track-side cat
        int potLeft = 0;      // balls the pot still held (0 also once it broke)
    };
    Outcome PlayCounting(const std::string& path, bool bot) {
        Outcome o;
        auto clears = TypeEventSystem::Register<EventType::ClearBall>(
            this, std::function<void(const EventType::ClearBall&)>([&o](const EventType::ClearBall& e) {
                if (e.ballStyle == BallStyle::Stele) ++o.tabletUnits;
            }));
        auto over = TypeEventSystem::Register<EventType::GameOver>(
            this, std::function<void(const EventType::GameOver&)>([&o, this](const EventType::GameOver&) {
                if (DiglettAdornment* mole = Data()->m_AdornmentElement->m_MoleBossAdornment)
                    o.moleScope = mole->scope;
                for (BaseAdornment* a : Data()->m_AdornmentElement->m_Adornments) {
                    if (a->ClassName() == "CatTapTheBall")
                        o.catTaps = 99999 - static_cast<CatTapTheBall*>(a)->ballCount;
                    if (a->ClassName() == "SpotOutBall") o.potLeft = static_cast<SpotOutBall*>(a)->ballCount;
                }
            }));
        o.run = Play(path, bot);
        return o;
    }
};
}  // namespace

TEST_F(SceneCollectorLevel,
       TheMoleBossTabletAndTrackSideLevelsEndAfterTheirAdornmentsActedAndReplayIdentically) {
    struct Case {
        const char* file;
        int tabletUnits;  // tablet units counted by a won run
        bool moleThrows;
        bool trackSide;  // the cat tapped and the pot threw
    } cases[] = {
        {"Stele_1", 4, false, false}, {"MoleBoss_1", 0, true, false}, {"TrackSide_1", 0, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ActionManager::Instance().BeginRecord(1000);
        const Outcome recorded = PlayCounting(Level(c.file), true);
        const std::string record = ActionManager::Instance().RecordText();
        ASSERT_NE(recorded.run.result, "none");
        if (recorded.run.result == "win") {
            EXPECT_EQ(recorded.tabletUnits, c.tabletUnits);
        }
        if (c.moleThrows) {
            EXPECT_GE(recorded.moleScope, 3) << "the boss threw within its scope [3, 8]";
            EXPECT_LE(recorded.moleScope, 8);
        }
        if (c.trackSide) {
            EXPECT_GE(recorded.catTaps, 1);
            EXPECT_LT(recorded.potLeft, 4) << "the pot threw";
        }
        EXPECT_TRUE(errors.empty()) << errors.front();

        ASSERT_TRUE(PrepareReplay(record));
        const Outcome replayed = PlayCounting(Level(c.file), false);
        ExpectSameRun(replayed.run, recorded.run);
        EXPECT_EQ(replayed.tabletUnits, recorded.tabletUnits);
        EXPECT_EQ(replayed.moleScope, recorded.moleScope);
        EXPECT_EQ(replayed.catTaps, recorded.catTaps);
        EXPECT_EQ(replayed.potLeft, recorded.potLeft);
        Restart();
        GameController::g_GameMode = GameMode::Single;
        errors.clear();
    }
}

// Flights to the collectors and food balls are made for their pools before they have a style:
// they draw nothing then, so no run looks for the picture of a style -1 (or its shadow) and the
// error log names only pictures that are really missing.
TEST_F(SceneCollectorLevel, CollectorAndFoodLevelsLookForNoPictureOfABallWithoutAStyle) {
    for (const char* file : {"Birdcage_1", "TrickBox_1", "Cauldron_1", "Food_1"}) {
        SCOPED_TRACE(file);
        errors.clear();
        const LevelRunResult run = Play(Level(file), true);
        EXPECT_NE(run.result, "none");
        for (const std::string& e : errors) {
            EXPECT_EQ(e.find("Scene/Ball/-"), std::string::npos) << e;
            EXPECT_EQ(e.find("Scene/Ball/shadow_-"), std::string::npos) << e;
        }
        Restart();
    }
}
