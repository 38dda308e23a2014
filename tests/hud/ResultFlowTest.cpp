// What the app flow does around a level's end: the win panel gets the result's level and whether
// it was passed for the first time; leaving a level returns home with the loading cover down,
// whatever the level kind; an ended battle-pass season is rolled over by the home screen.
#include <gtest/gtest.h>

#include "AppBootFixture.h"
#include "app/TreasureDataMgr.h"
#include "app/TreasureSeason.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "hud/GameSuccessPanel.h"
#include "hud/GameWindow.h"
#include "progression/TreasureFinishWindow.h"
#include "ui/UIRoot.h"

namespace {

using ResultFlow = AppBoot;

const GameSuccessPanelData* WinArgs() {
    GameSuccessPanel* p = UIManager::Instance().GetOpenView<GameSuccessPanel>().Get();
    return p ? dynamic_cast<const GameSuccessPanelData*>(p->OpenArgs().get()) : nullptr;
}

TEST_F(ResultFlow, AFirstWinOpensTheWinPanelAsANewLevelAndAReplayAsAnOldOne) {
    BootIntoFirstLevel();
    devtools::AutoPlayer::Install();
    ASSERT_GT(TicksUntil([] { return UIManager::Instance().IsOpen<GameSuccessPanel>(); }, 40000), 0);
    devtools::AutoPlayer::Uninstall();
    ASSERT_NE(WinArgs(), nullptr);
    EXPECT_TRUE(WinArgs()->isNewLevel) << "the level was passed by this win";
    EXPECT_EQ(WinArgs()->level, 0);
    EXPECT_EQ(LevelManager::GetLevelThemeData(0).passLevel, 1);
    // The same level won again (the result event of a replay) is not new.
    UIManager::Instance().CloseUI<GameSuccessPanel>(false, false);
    TicksUntil([] { return false; }, 5);
    TypeEventSystem::Send(EventType::GameResultComplete{true, 0, false});
    ASSERT_NE(WinArgs(), nullptr);
    EXPECT_FALSE(WinArgs()->isNewLevel);
}

TEST_F(ResultFlow, ALevelLeftWithoutAWayBackToTheMainPageStillEndsOnTheHomeScreen) {
    BootIntoFirstLevel();
    // A level opened from elsewhere goes back with the game window's own animation; with no
    // window beneath it the home screen opens rather than an empty screen.
    MainExplorePanel::isReturnMain = false;
    GameController::GameExit(true);
    ASSERT_GT(TicksUntil([] { return UIManager::Instance().IsOpen<MainWindow>(); }), 0);
    TicksUntil([] { return false; }, 30);
    EXPECT_FALSE(UIManager::Instance().IsOpen<GameWindow>());
    ASSERT_NE(UIRoot::Instance(), nullptr);
    EXPECT_FALSE(UIRoot::Instance()->IsLoadingAssetPanelShown());
    EXPECT_TRUE(Loading::isLoadMainAsset());
}

TEST_F(ResultFlow, TheHomeScreenRollsAnEndedSeasonOver) {
    auto* pass = DataMgrBase<TreasureDataMgr>::Instance();
    pass->isStart = true;
    pass->curLevel = 3;
    pass->Save();
    PlayerDataMgr::Instance()->notFirstLogin = true;
    LevelManager::GetLevelThemeData(0).passLevel = 3;
    PlayerDataMgr::Instance()->Save();
    LevelDataMgr::Instance()->Save();
    Restart();
    plat::Engine::Init({});
    plat::RegisterUIComponents();
    AppScenes::Boot();
    ASSERT_GT(TicksUntil([] { return UIManager::Instance().IsOpen<MainWindow>(); }, 2000), 0);
    ASSERT_GT(TicksUntil([] { return UIManager::Instance().IsOpen<TreasureFinishWindow>(); }, 600), 0)
        << "the season end tells the player";
    pass = DataMgrBase<TreasureDataMgr>::Instance();
    EXPECT_TRUE(pass->isStart) << "the season ends when the player closes the window";
    UIManager::Instance().GetOpenView<TreasureFinishWindow>()->OnClickClose();
    TicksUntil([] { return !UIManager::Instance().IsOpen<TreasureFinishWindow>(); }, 600);
    EXPECT_FALSE(pass->isStart) << "the finish window's completion ended the season";
    EXPECT_EQ(pass->curLevel, 2) << "the pass starts again";
}

}  // namespace
