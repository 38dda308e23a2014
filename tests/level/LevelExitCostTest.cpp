// What leaving a level costs (a life on main levels and ordinary events, an event's own loss
// rule for its special groups, nothing once the level has a result) and the difficulty the SDK
// picks for a main level.
#include <gtest/gtest.h>

#include "FreshPlayer.h"
#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "app/LevelDataMgr.h"
#include "app/QuvaneSDK.h"
#include "events/EventManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "platform/sdk/PublisherSdk.h"

namespace {
class LevelExitCostTest : public ::testing::Test {
protected:
    void SetUp() override { player.Open("LevelExitCost"); }
    void TearDown() override {
        DataMgrBase<EventManager>::ReloadData();
        player.Close();
    }
    static int Lives() { return AssetDataMgr::GetAssetData(AssetType::Life).count(); }
    static void Playing(LevelType type, int theme, int level) {
        LevelManager& lm = LevelManager::Instance();
        lm.playingLevelType = type;
        lm.playingTheme = theme;
        lm.playingLevel = level;
    }
    static std::vector<std::string> Tags() {
        std::vector<std::string> tags;
        for (const auto& e : plat::PublisherSdk::Events())
            if (e.name == "tag") tags.push_back(e.params.value("tag", "?"));
        return tags;
    }
    FreshPlayer player;
};
}  // namespace

TEST_F(LevelExitCostTest, LeavingCostsALifeByLevelType) {
    const int start = Lives();
    Playing(LevelType::Theme, 0, 0);
    GameController::DeductLife();
    EXPECT_EQ(Lives(), start - 1);

    for (LevelType free :
         {LevelType::MinerChallenge, LevelType::Clown, LevelType::Mole, LevelType::Christmas}) {
        Playing(free, 0, 0);
        GameController::DeductLife();
    }
    EXPECT_EQ(Lives(), start - 1);

    // An event of a special group records its own loss; another group, or none, costs a life.
    EventManager* events = EventManager::Instance();
    EventData boss;
    boss.id = 7;
    boss.group = "Boss";
    EventData other;
    other.id = 8;
    other.group = "fish";
    events->data.eventDatas = {boss, other};
    Playing(LevelType::Event, 7, 3);
    GameController::DeductLife();
    EXPECT_EQ(Lives(), start - 1);
    Playing(LevelType::Event, 8, 0);
    GameController::DeductLife();
    EXPECT_EQ(Lives(), start - 2);
    Playing(LevelType::Event, 99, 0);
    GameController::DeductLife();
    EXPECT_EQ(Lives(), start - 3);
}

TEST_F(LevelExitCostTest, AWonLevelCostsNothingAndALossWaitingOnItsBannerCostsItsLife) {
    const int start = Lives();
    Playing(LevelType::Theme, 0, 0);
    GameData::MyGameData()->SetResult(true);
    GameController::DeductLife();
    EXPECT_EQ(Lives(), start);
    // Lost, with the lose banner up (the flow has not reached "result", which pays for a loss):
    // pause and quit leave through here, and the loss still costs its life.
    GameData::MyGameData()->SetResult(false);
    ASSERT_FALSE(GameData::MyGameData()->IsOver());
    GameController::DeductLife();
    EXPECT_EQ(Lives(), start - 1);
}

TEST_F(LevelExitCostTest, TheSdkPicksAMainLevelsDifficultyAndHearsTheLastTryTag) {
    using D = DifficultyControl::Difficulty;
    QuvaneSDK::SetSkillLevel(6);
    EXPECT_EQ(LevelManager::ChooseDifficulty(LevelType::Theme, 0, 4), D::Difficulty);
    QuvaneSDK::SetSkillLevel(-1);
    EXPECT_EQ(LevelManager::ChooseDifficulty(LevelType::Theme, 0, 4), D::Simple);
    LevelDataMgr::Instance()->winningCount = 3;
    EXPECT_EQ(LevelManager::ChooseDifficulty(LevelType::Event, 2, 0), D::Normal);
    LevelManager::ChooseDifficulty(LevelType::Theme, 0, 4);
    EXPECT_EQ(Tags(), (std::vector<std::string>{"", "", "", "isLast"}));
}
