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
#include "level/elements/BossElement.h"
#include "level/elements/ResultElement.h"
#include "platform/store/Resources.h"

namespace {
class BossLevel : public LevelRun {
protected:
    void TearDown() override {
        devtools::AutoPlayer::Uninstall();
        GameController::g_GameMode = GameMode::Single;
        LevelRun::TearDown();
    }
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
        if (bot) devtools::AutoPlayer::Install();
        LevelRunResult r = LevelRunner::Run(30000);
        devtools::AutoPlayer::Uninstall();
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

    Restart();
    ActionManager& am = ActionManager::Instance();
    ASSERT_TRUE(am.ReadRecordText(record));
    ASSERT_TRUE(am.RestoreStart());
    GameController::g_GameMode = GameMode::Replay;
    int hurtsReplayed = 0;
    const LevelRunResult replayed = Play(30, false, &hurtsReplayed);
    EXPECT_EQ(replayed.result, recorded.result);
    EXPECT_EQ(replayed.frames, recorded.frames);
    EXPECT_EQ(replayed.score, recorded.score);
    EXPECT_EQ(replayed.shots, recorded.shots);
    EXPECT_EQ(replayed.cleared, recorded.cleared);
    EXPECT_EQ(hurtsReplayed, hurtsRecorded);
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
