// A level recorded at one drawing rate replays to the same end at any other, from its loading on:
// the loading frames, the opening's stages, the booster balls' flights before play and the speech
// of a boss (timed alike in every language) count logic frames, so play starts on the same logic
// frame and every recorded shot meets the same game state. The drawn frames here are as uneven as
// a window's can be (steady low and high rates, and a cycle of short, long and stalled frames).
#include <functional>
#include <vector>

#include "LevelRunFixture.h"
#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "app/configs/BossConfig.h"
#include "core/LanguageText.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "devtools/AutoPlayer.h"
#include "hud/DialogueBubbletTips.h"
#include "level/LevelInfo.h"
#include "level/LevelManager.h"
#include "progression/DailyTaskDataMgr.h"

namespace {
class DrawnRateReplay : public LevelRun {
protected:
    void TearDown() override {
        Boosters(0);
        LanguageText::SetCurrentLanguage(LangUageEnum::EN);
        LevelRun::TearDown();
    }

    struct Outcome {
        LevelRunResult run;
        int readyFrame = -1;  // the logic frame the opening handed over to "ready" on
        int endFrame = -1;    // the logic frame the level was decided on
    };

    // Plays main level `n` with each drawn frame's rate taken in turn from `rates` (from the
    // first loading frame on), the bot shooting when `bot`.
    Outcome Play(int n, const std::vector<int>& rates, bool bot) {
        Outcome o;
        auto ready = TypeEventSystem::Register<EventType::OpeningStageChange>(
            this, std::function<void(const EventType::OpeningStageChange&)>([&o](const auto& e) {
                if (e.stage == OpeningStage::TowerAnim) o.readyFrame = GameController::g_CurLogicFrame;
            }));
        auto end = TypeEventSystem::Register<EventType::GameOver>(
            this, std::function<void(const EventType::GameOver&)>(
                      [&o](const auto&) { o.endFrame = GameController::g_CurLogicFrame; }));
        size_t next = 0;
        auto pick = [&rates, &next] { plat::Application::SetTargetFrameRate(rates[next++ % rates.size()]); };
        pick();
        const int rateSystem = plat::Engine::AddSystem(plat::FramePhase::Late, pick);
        std::string error;
        EXPECT_TRUE(LevelRunner::LoadByNumber(n, error)) << error;
        o.run = RunLoaded(bot);
        plat::Engine::RemoveSystem(rateSystem);
        plat::Application::SetTargetFrameRate(60);
        return o;
    }

    static void ExpectSameOutcome(const Outcome& replayed, const Outcome& recorded) {
        EXPECT_EQ(replayed.readyFrame, recorded.readyFrame);
        EXPECT_EQ(replayed.endFrame, recorded.endFrame);
        ExpectSameRun(replayed.run, recorded.run);
    }
};

// A window's drawn frames: 23 and 144 per second, and a cycle of short, long and stalled
// frames (a quarter of a second, as when pictures load).
const std::vector<std::vector<int>> kWindowRates = {{23}, {144}, {144, 30, 4, 60, 240, 12, 90}};

TEST_F(DrawnRateReplay, ARunRecordedAtSixtyFramesReplaysTheSameAtAnyDrawingRate) {
    struct Case {
        const char* name;
        int level;
        int boosters;  // booster balls of each kind the recording player owns
    };
    const Case cases[] = {
        {"first level", 1, 0},
        {"level 9", 9, 0},
        {"level 13 with booster balls handed out before play", 13, 1},
        {"boss level with its entrance and speech", 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boosters(c.boosters);
        ActionManager::Instance().BeginRecord(1000);
        const Outcome recorded = Play(c.level, {60}, true);
        const std::string record = ActionManager::Instance().RecordText();
        ASSERT_NE(recorded.run.result, "none");
        ASSERT_GT(recorded.readyFrame, 0);
        for (const std::vector<int>& rates : kWindowRates) {
            SCOPED_TRACE(::testing::PrintToString(rates));
            ASSERT_TRUE(PrepareReplay(record));
            Boosters(0);  // the replay hands out the record's stock
            ExpectSameOutcome(Play(c.level, rates, false), recorded);
        }
        GameController::g_GameMode = GameMode::Single;
        Restart();
    }
}

// The boss's opening speech is typed in the player's language, whose lines are longer or shorter
// than another's; the level waits the same number of logic frames in every language, so a boss
// level recorded in one language replays the same in another.
TEST_F(DrawnRateReplay, ABossLevelRecordedInOneLanguageReplaysTheSameInAnother) {
    constexpr int kBossLevel = 10;
    const LangUageEnum recordedIn = LanguageText::CurrentLanguage();
    ASSERT_EQ(recordedIn, LangUageEnum::EN);
    ActionManager::Instance().BeginRecord(1000);
    const Outcome recorded = Play(kBossLevel, {60}, true);
    const std::string record = ActionManager::Instance().RecordText();
    ASSERT_NE(recorded.run.result, "none");
    ASSERT_GT(recorded.readyFrame, 0);
    const LevelInfo* level = LevelManager::Instance().PlayingLevelConfig();
    ASSERT_TRUE(level && !level->bossInfos.empty());
    const BossConfigData* boss = BossConfig::GetData(level->bossInfos[0].id);
    ASSERT_TRUE(boss && boss->enterDialogue != 0);
    // The bubble types the player's language: the Chinese lines are shorter to type.
    ASSERT_LT(DialogueBubbletTips::UntouchedSeconds(boss->enterDialogue, 2.0f, LangUageEnum::CN),
              DialogueBubbletTips::UntouchedSeconds(boss->enterDialogue, 2.0f, LangUageEnum::EN));
    for (LangUageEnum lang : {LangUageEnum::CN, LangUageEnum::TC}) {
        SCOPED_TRACE(static_cast<int>(lang));
        ASSERT_TRUE(PrepareReplay(record));
        LanguageText::SetCurrentLanguage(lang);
        ASSERT_EQ(LanguageText::CurrentLanguage(), lang);
        ExpectSameOutcome(Play(kBossLevel, {60}, false), recorded);
        LanguageText::SetCurrentLanguage(recordedIn);
    }
    GameController::g_GameMode = GameMode::Single;
}

// The other way round: a run the bot played at uneven drawn frames (a window) replays the same
// at a steady sixty (a headless run).
TEST_F(DrawnRateReplay, ARunRecordedAtUnevenFramesReplaysTheSameAtSixty) {
    for (int level : {9, 13}) {
        SCOPED_TRACE(level);
        Boosters(level == 13 ? 1 : 0);
        ActionManager::Instance().BeginRecord(1000);
        const Outcome recorded = Play(level, kWindowRates.back(), true);
        const std::string record = ActionManager::Instance().RecordText();
        ASSERT_NE(recorded.run.result, "none");
        ASSERT_TRUE(PrepareReplay(record));
        Boosters(0);
        ExpectSameOutcome(Play(level, {60}, false), recorded);
        GameController::g_GameMode = GameMode::Single;
        Restart();
    }
}
}  // namespace
