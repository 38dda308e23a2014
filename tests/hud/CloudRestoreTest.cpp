// The background check of the cloud copy in the booted app: it waits while the interface is
// masked, then restores a copy that is further on and leaves the place the player is in: the
// level (back home), the home screen (reopened on its shop page), or neither (the start panel
// and the app's entry again).
#include <nlohmann/json.hpp>

#include "AppBootFixture.h"
#include "app/GameStart.h"
#include "app/LevelDataMgr.h"
#include "app/QuvaneSDK.h"
#include "hud/GameWindow.h"
#include "platform/sdk/PublisherSdk.h"
#include "ui/CanvasMask.h"
#include "ui/TaskManager.h"
#include "ui/UIRoot.h"

namespace {
class CloudRestore : public AppBoot {
protected:
    void TearDown() override {
        plat::PublisherSdk::SetCloudCountry(false);
        QuvaneSDK::CASetStatus(2);
        AppBoot::TearDown();
    }
    // A cloud copy a chapter further on than the player (chapter 1, 5 levels passed there),
    // waiting for the background check.
    static void CloudFurtherOn() {
        nlohmann::json record = *LevelDataMgr::Instance();
        record["currentTheme"] = 1;
        record["data"]["themeDatas"][1]["passLevel"] = 5;
        plat::PublisherSdk::CloudPut("f7", record.dump());
        plat::PublisherSdk::CloudUpload();
        plat::PublisherSdk::SetCloudCountry(true);
        QuvaneSDK::CASetStatus(1);
        TaskManager::StartTask(GameManager::Instance().IE_CheckCloudStorageStatus());
    }
    static bool Restored() { return QuvaneSDK::CAGetStatus() == 2 && LevelManager::CurrentTheme() == 1; }
};
}  // namespace

TEST_F(CloudRestore, InALevelItWaitsForTheMaskThenRestoresAndLeavesTheLevel) {
    BootIntoFirstLevel();
    UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, true);
    CloudFurtherOn();
    TicksUntil([] { return false; }, 60);
    EXPECT_EQ(QuvaneSDK::CAGetStatus(), 1) << "a masked interface is not idle";
    EXPECT_EQ(LevelManager::CurrentTheme(), 0);
    UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, false);
    ASSERT_GT(TicksUntil(Restored, 120), 0);
    EXPECT_EQ(LevelManager::CurrentPassLevel(), 5);
    ASSERT_GT(TicksUntil([] { return UIManager::Instance().IsOpen<MainWindow>(); }, 1200), 0)
        << "the level is left for the home screen";
    EXPECT_FALSE(UIManager::Instance().IsOpen<GameWindow>());
}

TEST_F(CloudRestore, OnTheHomeScreenItReopensItOnTheShopPage) {
    ASSERT_TRUE(BootReturningPlayerHome(3));
    CloudFurtherOn();
    ASSERT_GT(TicksUntil(Restored, 120), 0);
    ASSERT_GT(TicksUntil([] { return UIManager::Instance().IsOpen<MainWindow>(); }, 120), 0);
    EXPECT_EQ(MainWindow::Instance()->selecId, 2);
    EXPECT_EQ(LevelManager::CurrentPassLevel(), 5);
}

TEST_F(CloudRestore, WithNeitherScreenItShowsTheStartPanelAndEntersTheGameAgain) {
    BootIntoFirstLevel();
    // Between screens: no level window open, and no home window was ever made.
    UIManager::Instance().CloseAllView();
    TicksUntil([] { return false; }, 5);
    ASSERT_FALSE(UIManager::Instance().IsOpen<GameWindow>());
    ASSERT_FALSE(UIManager::Instance().HasView<MainWindow>());
    CloudFurtherOn();
    ASSERT_GT(TicksUntil(Restored, 120), 0);
    GameStart* start = GameStart::gameStart.Get();
    ASSERT_NE(start, nullptr);
    ASSERT_NE(start->startLoginPanel.Get(), nullptr);
    EXPECT_TRUE(start->startLoginPanel.Get()->activeSelf());
    // The entry goes on from the restored data.
    EXPECT_GT(TicksUntil(
                  [] {
                      return UIManager::Instance().IsOpen<GameWindow>() ||
                             UIManager::Instance().IsOpen<MainWindow>();
                  },
                  3000),
              0);
}
