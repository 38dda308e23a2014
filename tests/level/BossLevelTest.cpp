// The authored boss levels played through the level manager: each stands its boss of the
// chapter's style, the bot wins some and every one ends with a result; a recorded boss level
// replays identically; a level file naming a boss without a table row is refused.
#include <functional>

#include "LevelRunFixture.h"
#include "actors/BaseBoss.h"
#include "app/configs/BossConfig.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "devtools/AutoPlayer.h"
#include "fx/FlyRocket.h"
#include "level/elements/BossElement.h"
#include "level/elements/ResultElement.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/routines/Routines.h"
#include "platform/store/Resources.h"

namespace {
class BossLevel : public LevelRun {
protected:
    LevelRunResult Play(int n, bool bot, int* hurts = nullptr, int* bossStyle = nullptr) {
        int seen = 0;
        auto reg = TypeEventSystem::Register<EventType::BossHurt>(
            this,
            std::function<void(const EventType::BossHurt&)>([&seen](const EventType::BossHurt&) { ++seen; }));
        // The boss stands once the level has loaded; its entrance is the opening's boss stage.
        int style = -1;
        auto entrance = TypeEventSystem::Register<EventType::OpeningStageChange>(
            this, std::function<void(const EventType::OpeningStageChange&)>([&style](const auto& e) {
                BossElement* b = GameData::MyGameData()->m_BossElement.get();
                if (e.stage == OpeningStage::BossIn && b->Boss()) style = b->Style();
            }));
        std::string error;
        EXPECT_TRUE(LevelRunner::LoadByNumber(n, error)) << error;
        LevelRunResult r = RunLoaded(bot);
        if (hurts) *hurts = seen;
        if (bossStyle) *bossStyle = style;
        return r;
    }
};

TEST_F(BossLevel, EveryMainBossLevelStandsItsBossAndEndsWithAResultUnderTheBot) {
    int wins = 0;
    for (int n = 10, style = 0; n <= 60; n += 10, ++style) {
        SCOPED_TRACE(n);
        int hurts = 0, shown = -1;
        const LevelRunResult r = Play(n, true, &hurts, &shown);
        EXPECT_EQ(shown, style);
        EXPECT_TRUE(Data()->m_ResultElement->targetType == TargetType::Boss);
        EXPECT_NE(r.result, "none");
        if (r.result == "win") {
            ++wins;
            // Won by hurting the boss down to nothing.
            const BossConfigData* row = BossConfig::GetData(style + 1);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(hurts, row->maxHp);
            EXPECT_TRUE(Data()->m_BossElement->IsDied());
        }
        Restart();
    }
    EXPECT_GE(wins, 1);
}

TEST_F(BossLevel, EveryAuthoredBossLevelEndsWithAResultUnderTheBot) {
    const char* files[] = {"ForgetMonster", "SturmvogelMonster", "MechanicalMonster",
                           "CowboyMonster", "ChefMonster",       "JokerMonster"};
    for (int style = 6; style < 12; ++style) {
        SCOPED_TRACE(style);
        std::string error;
        ASSERT_TRUE(LevelRunner::LoadFile(
            std::string(GAME_DATA_DIR) + "/levels/Authored/Boss_" + files[style - 6] + ".json", error))
            << error;
        devtools::AutoPlayer::Install();
        const LevelRunResult r = LevelRunner::Run(30000);
        devtools::AutoPlayer::Uninstall();
        EXPECT_NE(r.result, "none");
        EXPECT_EQ(Data()->m_ResultElement->targetType, TargetType::Boss);
        Restart();
    }
}

TEST_F(BossLevel, ARecordedBossLevelReplaysIdentically) {
    ActionManager::Instance().BeginRecord(1000);
    int hurtsRecorded = 0;
    const LevelRunResult recorded = Play(30, true, &hurtsRecorded);
    const std::string record = ActionManager::Instance().RecordText();
    ASSERT_NE(recorded.result, "none");
    ASSERT_GT(hurtsRecorded, 0);

    ASSERT_TRUE(PrepareReplay(record));
    int hurtsReplayed = 0;
    const LevelRunResult replayed = Play(30, false, &hurtsReplayed);
    ExpectSameRun(replayed, recorded);
    EXPECT_EQ(hurtsReplayed, hurtsRecorded);
}

// What a boss's animations change in the fight (its skills' volleys, its return to idle, the
// strike windows of the storm bird, the ghost fires of the forget boss) follows the level's logic
// frames, so a fight drawn at another rate replays the record to the same end, on the same
// logic frame. (The opening before the fight is drawn at the recording's rate here; the drawn
// rate of the opening itself is varied in DrawnRateReplayTest.)
TEST_F(BossLevel, AFightRecordedAtOneDrawnFrameRateReplaysTheSameAtAnother) {
    const std::string authored = std::string(GAME_DATA_DIR) + "/levels/Authored/Boss_";
    struct Case {
        const char* name;
        std::string file;  // empty: main level `level`
        int level;
    };
    const Case cases[] = {
        {"forest", "", 10},
        {"desert", "", 20},
        {"forget", authored + "ForgetMonster.json", 0},
        {"storm bird", authored + "SturmvogelMonster.json", 0},
        {"mechanical", authored + "MechanicalMonster.json", 0},
        {"chef", authored + "ChefMonster.json", 0},
        {"joker", authored + "JokerMonster.json", 0},
    };
    struct Outcome {
        LevelRunResult run;
        int endFrame = -1;  // the logic frame the level was decided on
    };
    auto play = [this](const Case& c, int fightFps) {
        Outcome o;
        auto end = TypeEventSystem::Register<EventType::GameOver>(
            this, std::function<void(const EventType::GameOver&)>(
                      [&o](const auto&) { o.endFrame = GameController::g_CurLogicFrame; }));
        std::string error;
        const bool ok =
            c.file.empty() ? LevelRunner::LoadByNumber(c.level, error) : LevelRunner::LoadFile(c.file, error);
        EXPECT_TRUE(ok) << error;
        if (GameController::g_GameMode != GameMode::Replay) devtools::AutoPlayer::Install();
        EXPECT_TRUE(TickUntil([&] { return Data()->StateEquals("playing"); }, 60 * 60));
        plat::Application::SetTargetFrameRate(fightFps);
        o.run = LevelRunner::Run(30000);
        plat::Application::SetTargetFrameRate(60);
        devtools::AutoPlayer::Uninstall();
        return o;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ActionManager::Instance().BeginRecord(1000);
        const Outcome recorded = play(c, 60);
        const std::string record = ActionManager::Instance().RecordText();
        ASSERT_NE(recorded.run.result, "none");
        ASSERT_GT(recorded.endFrame, 0);
        for (int fps : {23, 144}) {
            SCOPED_TRACE(fps);
            Restart();
            ActionManager& am = ActionManager::Instance();
            ASSERT_TRUE(am.ReadRecordText(record));
            ASSERT_TRUE(am.RestoreStart());
            GameController::g_GameMode = GameMode::Replay;
            const Outcome replayed = play(c, fps);
            GameController::g_GameMode = GameMode::Single;
            EXPECT_EQ(replayed.run.result, recorded.run.result);
            EXPECT_EQ(replayed.endFrame, recorded.endFrame);
            EXPECT_EQ(replayed.run.score, recorded.run.score);
            EXPECT_EQ(replayed.run.shots, recorded.run.shots);
            EXPECT_EQ(replayed.run.cleared, recorded.run.cleared);
        }
        Restart();
    }
}

TEST_F(BossLevel, TheKneeFlightFollowsItsCurveToTheTargetAndTheStormBirdLandsOnItsPlace) {
    plat::GameObject* bird = plat::GameObject::Create("bird");
    plat::Transform* t = bird->transform();
    t->SetLocalPosition({-400, 600, 5});
    const plat::Vector2 knee{0, 0};
    const plat::Vector3 target{400, 600, 0};
    plat::Routines::Start(bird, FlyRocket::Move(t, knee, target, 0.5f));
    EXPECT_EQ(t->localScale(), (plat::Vector3{0.5f, 0.5f, 1}));
    EXPECT_EQ(t->localPosition(), (plat::Vector3{-400, 600, 5}));  // u = 0 on the first frame
    float elapsed = 0;
    bool sawMiddle = false;
    for (int i = 0; i < 400 && elapsed <= FlyRocket::kKneeFlightTime + 0.1f; ++i) {
        plat::Engine::Tick();
        elapsed += plat::Time::deltaTime();
        const plat::Vector3 p = t->localPosition();
        EXPECT_EQ(p.z, 5);  // the flight keeps its depth
        // On the quadratic arc through the knee: x = 800u - 400, y = 600 (1 - 2u(1 - u)).
        const float u = (p.x + 400) / 800;
        EXPECT_NEAR(p.y, 600 * (1 - 2 * u * (1 - u)), 0.05f);
        sawMiddle = sawMiddle || (u > 0.3f && u < 0.7f);
    }
    EXPECT_TRUE(sawMiddle);
    EXPECT_NEAR(t->localPosition().x, 400, 1e-3f);
    EXPECT_NEAR(t->localPosition().y, 600, 1e-3f);
    plat::GameObject::Destroy(bird);

    // The storm bird flies in at its entrance and stands on its level-file place when play starts.
    std::string error;
    ASSERT_TRUE(LevelRunner::LoadFile(
        std::string(GAME_DATA_DIR) + "/levels/Authored/Boss_SturmvogelMonster.json", error))
        << error;
    ASSERT_TRUE(
        TickUntil([&] { return GameData::HasMyGameData() && Data()->StateEquals("playing"); }, 60 * 30));
    BaseBoss* boss = Data()->m_BossElement->Boss();
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(boss->GetTransform(), nullptr);
    EXPECT_NEAR(boss->GetTransform()->localPosition().x, boss->LogicPosition().x, 1e-2f);
    EXPECT_NEAR(boss->GetTransform()->localPosition().y, boss->LogicPosition().y, 1e-2f);
    EXPECT_EQ(boss->PlayingAnim(), "idle");
}

TEST_F(BossLevel, ALevelNamingABossWithoutATableRowIsRefusedWithItsReason) {
    auto text = plat::Resources::LoadText("levels/Theme/1/10");
    ASSERT_TRUE(text.has_value());
    std::string broken = *text;
    const std::string from = "\"id\":1}]";
    const size_t at = broken.find(from);
    ASSERT_NE(at, std::string::npos);
    broken.replace(at, from.size(), "\"id\":999}]");
    std::string error;
    EXPECT_FALSE(LevelInfoReader::ParseLevel(broken, "boss999", error).has_value());
    EXPECT_NE(error.find("bossInfos[0].id: no BossConfig row 999"), std::string::npos) << error;
    EXPECT_TRUE(LevelInfoReader::ParseLevel(*text, "boss1", error).has_value()) << error;
}
}  // namespace
