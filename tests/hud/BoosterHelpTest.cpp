// The booster help opens from the start panel's "?" and closes by its close button or a tap
// beside the card; the lose panel's help opens it too.
#include <gtest/gtest.h>

#include "AppBootFixture.h"
#include "hud/GameLosePanel.h"
#include "hud/GameStartPanel.h"
#include "level/LevelInfo.h"
#include "shop/HowUsePropsPanel.h"

namespace {

class BoosterHelp : public AppBoot {};

TEST_F(BoosterHelp, TheHelpButtonsOpenTheBoosterHelpWhichItsCloseButtonAndItsBackgroundClose) {
    BootIntoFirstLevel();
    LevelInfo info;
    info.levelTargetInfos = {{0, 0, 0}};
    UIManager::Instance().OpenUI<GameStartPanel>(
        std::make_shared<GameStartPanelData>(LevelType::Theme, 0, &info, false, nullptr));
    GameStartPanel* start = WaitOpen<GameStartPanel>(120);
    ASSERT_NE(start, nullptr);
    // {button that closes the help}
    for (const char* closer : {"Content/close_btn", "Background"}) {
        ASSERT_TRUE(Tap(start->GetGameObject("Content/prop_content/Btn_Help"))) << closer;
        HowUsePropsPanel* help = WaitOpen<HowUsePropsPanel>(120);
        ASSERT_NE(help, nullptr) << closer;
        EXPECT_TRUE(UIManager::Instance().IsOpen<GameStartPanel>()) << "the start panel stays beneath";
        ASSERT_TRUE(Tap(help->GetGameObject(closer))) << closer;
        EXPECT_GT(TicksUntil([] { return !UIManager::Instance().IsOpen<HowUsePropsPanel>(); }, 240), 0)
            << closer;
        TicksUntil([] { return false; }, 5);
    }
    UIManager::Instance().CloseUI<GameStartPanel>(false, false);
    TicksUntil([] { return false; }, 5);

    UIManager::Instance().OpenUI<GameLosePanel>();
    GameLosePanel* lose = WaitOpen<GameLosePanel>(240);
    ASSERT_NE(lose, nullptr);
    ASSERT_TRUE(Tap(lose->GetGameObject("Content/Btn_Help")));
    EXPECT_NE(WaitOpen<HowUsePropsPanel>(120), nullptr);
}
}  // namespace
