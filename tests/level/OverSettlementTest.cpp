// Settling a level into the player's data: a won main level records its pass, its coins, its
// streak and the analytics once; a lost one breaks the streak; the result-complete event follows.
#include <gtest/gtest.h>

#include "FreshPlayer.h"
#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "app/DifficultyControl.h"
#include "app/LevelData.h"
#include "app/LevelDataMgr.h"
#include "app/PlayerDataMgr.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/elements/ResultElement.h"
#include "level/flow/LevelPass.h"
#include "level/flow/StateOver.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/store/KeyValueStore.h"

namespace {
class OverSettlementTest : public ::testing::Test {
protected:
    void SetUp() override {
        player.Open("OverSettlement");
        data = GameData::MyGameData();
        level.difficulty = 2;
        level.stepCount = 20;
        level.levelTargetInfos = {{0, 0, 0}};
        LevelManager& lm = LevelManager::Instance();
        lm.playingLevelType = LevelType::Theme;
        lm.playingTheme = LevelManager::CurrentTheme();
        lm.playingLevel = LevelManager::CurrentPassLevel();  // the next new level
        lm.playingLevelConfig = &level;
        TypeEventSystem::Send(EventType::LevelLoaded{});
        m_Done = TypeEventSystem::Register<EventType::GameResultComplete>(
            this, std::function<void(const EventType::GameResultComplete&)>(
                      [this](const EventType::GameResultComplete& e) { completes.push_back(e); }));
    }
    void TearDown() override {
        m_Done.Dispose();
        player.Close();
    }
    static int Coins() { return AssetDataMgr::GetAssetData(AssetType::Coin).count(); }
    // The coins of the catalogue's record of the playing level (its difficulty decides them).
    static int LevelCoins() {
        LevelManager& lm = LevelManager::Instance();
        const LevelInfo* info = lm.GetLevelInfo(LevelType::Theme, lm.playingTheme, lm.playingLevel);
        return LevelPass::LevelCoins(info ? info->difficulty : 0);
    }
    static int Tracked(const std::string& name) {
        int n = 0;
        for (const auto& e : plat::PublisherSdk::Events()) n += e.name == name;
        return n;
    }
    FreshPlayer player;
    LevelInfo level;
    GameData* data = nullptr;
    std::vector<EventType::GameResultComplete> completes;
    TypeEventUnregister<EventType::GameResultComplete> m_Done;
};

TEST_F(OverSettlementTest, AWonLevelIsSettledOnceIntoThePlayersData) {
    const int coins = Coins();
    const int pass = LevelManager::CurrentPassLevel();
    const int streak = LevelDataMgr::Instance()->streakCount();
    data->m_ResultElement->RecordStep();
    data->SetResult(true);
    StateOver::Settlement(data);
    StateOver::Settlement(data);  // a second settlement is refused
    EXPECT_EQ(Coins(), coins + LevelCoins());
    EXPECT_EQ(LevelManager::CurrentPassLevel(), pass + 1);
    EXPECT_EQ(LevelDataMgr::Instance()->streakCount(), streak + 1);
    ASSERT_EQ(Tracked("level_completed"), 1);
    for (const auto& e : plat::PublisherSdk::Events()) {
        if (e.name == "level_completed") {
            EXPECT_EQ(e.params.value("lv_step", -1), 20);
        }
    }
    EXPECT_EQ(GameController::g_GameState, GameState::Over);

    // The over state after a win does not settle again and announces the win.
    data->TransitionState("over");
    EXPECT_EQ(Coins(), coins + LevelCoins());
    ASSERT_EQ(completes.size(), 1u);
    EXPECT_TRUE(completes[0].result);
    // The win passed the level for the first time: the result says so, although the level
    // counts as passed by the time the result is announced.
    EXPECT_TRUE(completes[0].isNewLevel);

    // The saved data carries the pass into a fresh load.
    DataMgrBase<LevelDataMgr>::ReloadData();
    DataMgrBase<AssetDataMgr>::ReloadData();
    EXPECT_EQ(LevelManager::CurrentPassLevel(), pass + 1);
    EXPECT_EQ(Coins(), coins + LevelCoins());
}

TEST_F(OverSettlementTest, ALostLevelIsSettledByTheOverStateWithoutPayingOrPassing) {
    const int coins = Coins();
    const int pass = LevelManager::CurrentPassLevel();
    data->SetResult(false);
    data->TransitionState("over");
    EXPECT_TRUE(data->m_ResultElement->isSettled);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(LevelManager::CurrentPassLevel(), pass);
    EXPECT_EQ(Tracked("level_completed"), 0);
    ASSERT_EQ(completes.size(), 1u);
    EXPECT_FALSE(completes[0].result);
    EXPECT_TRUE(completes[0].isNewLevel);
}

TEST_F(OverSettlementTest, ARewardLevelPaysItsRewardsOnTopOfTheLevelCoins) {
    data->m_ResultElement->targetType = TargetType::Reward;
    data->m_ResultElement->rewards = 40;
    int paid = 0;
    auto reg = TypeEventSystem::Register<EventType::RewardLevelCompleted>(
        this, std::function<void(const EventType::RewardLevelCompleted&)>(
                  [&](const EventType::RewardLevelCompleted& e) { paid = e.rewards; }));
    const int coins = Coins();
    data->SetResult(true);
    StateOver::Settlement(data);
    EXPECT_EQ(paid, 40);
    EXPECT_EQ(Coins(), coins + 40 + LevelCoins());
}
}  // namespace
