// The settings page: opened from the home page's system button, its switches drawn from and
// written to the store, the support-reply badge following its event while the page shows.
#include "HomeFixture.h"
#include "app/Global.h"
#include "app/QuvaneSDK.h"
#include "home/MainSettingPanel.h"
#include "home/SettingPanel.h"
#include "hud/SettingManager.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"

namespace {

class SettingsTest : public HomeFixture {
protected:
    void TearDown() override {
        Global::Reset();
        HomeFixture::TearDown();
    }
    SettingPanel* OpenSettings() {
        MainWindow* home = OpenHome();
        EXPECT_NE(home, nullptr);
        if (!home) return nullptr;
        Tap(home->GetGameObject("center/Content/Page2/MainExplorePanel/Conetent/CanvasOrder/Top/SystemBtn"));
        Frames(30);
        return UIManager::Instance().GetOpenView<SettingPanel>().Get();
    }
    static bool Shows(BaseView* v, const std::string& path) {
        plat::GameObject* go = v->GetGameObject(path);
        return go && go->activeInHierarchy();
    }
};

TEST_F(SettingsTest, SystemButtonOpensThePageAndItsSwitchesFlipTheStoreAndRedrawAfterReopening) {
    SettingManager::Instance().Init();
    SettingPanel* page = OpenSettings();
    ASSERT_NE(page, nullptr);
    const std::string c = "Content/Switches/";
    for (const char* sw : {"music_btn", "sound_btn", "vibrate_btn"}) {
        EXPECT_TRUE(Shows(page, c + sw + "/open")) << sw;
        EXPECT_FALSE(Shows(page, c + sw + "/close")) << sw;
    }
    EXPECT_EQ(page->GetComponent<plat::Text>("Content/version_btn/Text")->text(),
              MainSettingPanel::VersionText());

    Tap(page->GetGameObject(c + "music_btn"));
    Tap(page->GetGameObject(c + "vibrate_btn"));
    EXPECT_FALSE(SettingManager::Instance().IsMusic());
    EXPECT_FALSE(SettingManager::Instance().IsVibrate());
    EXPECT_TRUE(SettingManager::Instance().IsSound());
    EXPECT_EQ(plat::KeyValueStore::GetInt("Setting_IsMusic", -1), 0);
    EXPECT_TRUE(Shows(page, c + "music_btn/close"));
    EXPECT_FALSE(Shows(page, c + "music_btn/open"));

    // Closing goes back to the home window; the page is made anew and drawn from the store.
    Tap(page->GetGameObject("close_btn"));
    Frames(40);
    EXPECT_FALSE(UIManager::Instance().IsOpen<SettingPanel>());
    EXPECT_TRUE(UIManager::Instance().IsTopWindow<MainWindow>());
    SettingManager::ResetInstance();
    page = OpenSettings();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Shows(page, c + "music_btn/close"));
    EXPECT_TRUE(Shows(page, c + "vibrate_btn/close"));
    EXPECT_TRUE(Shows(page, c + "sound_btn/open"));
}

TEST_F(SettingsTest, SupportRepliesArrivingWhileThePageShowsRedrawTheBadge) {
    SettingPanel* page = OpenSettings();
    ASSERT_NE(page, nullptr);
    const std::string dot = "Content/Buttons/contact_btn/redPoint";
    EXPECT_FALSE(Shows(page, dot));
    Global::SetContactUsCount(3);
    EXPECT_TRUE(Shows(page, dot));
    EXPECT_EQ(page->GetComponent<plat::Text>(dot + "/count")->text(), "3");
    Global::SetContactUsCount(0);
    EXPECT_FALSE(Shows(page, dot));
    // The social button's coin badge is hidden whenever the page shows.
    EXPECT_FALSE(Shows(page, "Content/Buttons/follow_btn/coin"));
}

}  // namespace
