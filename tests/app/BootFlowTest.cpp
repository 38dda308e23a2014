// The app boots as on a phone: boot scene, main scene, first level on a first launch, the main
// window for a returning player, and back to it when a level ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "DataMgrTest.h"
#include "app/AppScenes.h"
#include "app/GameManager.h"
#include "app/GameStart.h"
#include "app/Loading.h"
#include "app/PlayerDataSaver.h"
#include "app/ServerManager.h"
#include "app/StartLogin.h"
#include "home/MainExplorePanel.h"
#include "home/MainLevelBtn.h"
#include "home/MainWindow.h"
#include "hud/GameStartPanel.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "ui/UIManager.h"

namespace {
class BootFlowTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        plat::Application::SetDataPath(GAME_DATA_DIR);
        ConfigRegistry::UnloadAll();
        Fresh();
    }
    void TearDown() override {
        Fresh();
        DataFixture::TearDown();
    }
    void Fresh() {
        plat::Engine::Reset();
        LevelManager::ResetForTests();
        GameData::ResetAll();
        GameController::Reset();
        GameManager::ResetInstance();
        UIManager::ResetInstance();
        MainExplorePanel::Reset();
        ServerManager::ResetInstance();
        Loading::Reset();
    }
    void Boot() {
        plat::Engine::Init({});
        plat::RegisterUIComponents();
        AppScenes::Boot();
    }
    int TicksUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 1; i <= limit; ++i) {
            plat::Engine::Tick();
            if (done()) return i;
        }
        return -1;
    }
    static bool LevelPlaying() {
        return GameData::HasMyGameData() && LevelManager::Instance().isLoading &&
               !LevelManager::Instance().IsLoadingRoutineRunning() && GameController::IsInTheGame();
    }
    static void TapAt(plat::GameObject* go) {
        ASSERT_NE(go, nullptr);
        const plat::Vector3 p = go->transform()->position();
        const plat::Vector2 at = plat::Canvas::CanvasToScreen({p.x, p.y});
        plat::Input::QueuePointer(plat::PointerAction::Down, at);
        plat::Input::QueuePointer(plat::PointerAction::Up, at);
        plat::Engine::Tick();
    }
    // The home screen's play button opens the level start panel; its Start loads the level.
    void TapPlay() {
        MainExplorePanel* page = MainExplorePanel::Instance();
        ASSERT_TRUE(page && page->mainLevelBtn());
        TapAt(page->mainLevelBtn()->gameObject());
        ASSERT_GT(TicksUntil([] {
                      GameStartPanel* p = UIManager::Instance().GetOpenView<GameStartPanel>().Get();
                      return p && !p->IsPlayInAnimation();
                  }),
                  0);
        TapAt(UIManager::Instance().GetOpenView<GameStartPanel>()->GetGameObject("Content/start_btn"));
    }
};
}  // namespace

TEST(StartLoginTest, NarrowerScreensFitTheWidth) {
    const plat::Vector2 ref{1080, 1920};
    EXPECT_EQ(StartLogin::MatchFor(1080, 1920, ref), 1.0f);  // same aspect
    EXPECT_EQ(StartLogin::MatchFor(1080, 2400, ref), 0.0f);  // narrower
    EXPECT_EQ(StartLogin::MatchFor(1536, 2048, ref), 1.0f);  // wider
    EXPECT_EQ(StartLogin::MatchFor(1080, 1920, {0, 1920}), 1.0f);
}

TEST(GameStartTest, KeysAndLanguages) {
    const std::string keys = GameStart::GetKeys();
    EXPECT_EQ(keys.substr(0, 3), "f0,");
    EXPECT_EQ(keys.substr(keys.size() - 2), "h6");
    EXPECT_EQ(std::count(keys.begin(), keys.end(), ',') + 1, 25);
    EXPECT_EQ(keys.find("f5"), std::string::npos);
    EXPECT_EQ(keys.find("g6"), std::string::npos);

    struct Case {
        const char* device;
        LangUageEnum lang;
    };
    for (const Case& c :
         {Case{"zh-hk", LangUageEnum::TC}, Case{"zh-tw", LangUageEnum::TC}, Case{"zh-cn", LangUageEnum::CN},
          Case{"ko", LangUageEnum::EN}, Case{"DE", LangUageEnum::DE}, Case{"Fr", LangUageEnum::EN},
          Case{"ru", LangUageEnum::EN}, Case{"jp", LangUageEnum::JP}})
        EXPECT_EQ(GameStart::FirstLaunchLanguage(c.device), c.lang) << c.device;
    EXPECT_EQ(GameStart::HelpDeskLanguage(LangUageEnum::CN), "zh-CN");
    EXPECT_EQ(GameStart::HelpDeskLanguage(LangUageEnum::TC), "zh-TW");
    EXPECT_EQ(GameStart::HelpDeskLanguage(LangUageEnum::JP), "ja");
    EXPECT_EQ(GameStart::HelpDeskLanguage(LangUageEnum::KR), "kr");
}

TEST(LoadingTest, SpriteNamesSortByTheirNumbers) {
    std::vector<std::string> names = {"x_10", "x_9", "x_9_1", "y"};
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return Loading::CompareSpriteNames(a, b) < 0;
    });
    EXPECT_EQ(names, (std::vector<std::string>{"y", "x_9", "x_9_1", "x_10"}));
    EXPECT_EQ(Loading::ParseNumber("ball"), 2147483647);
    EXPECT_EQ(Loading::GamePrefabs().size(), 37u);
}

TEST_F(BootFlowTest, AFirstLaunchGoesThroughLoadingIntoTheFirstLevelAndBackToTheMainWindow) {
    Boot();
    EXPECT_EQ(plat::SceneManager::ActiveScene().name(), "Boot");
    EXPECT_GT(
        TicksUntil([] { return plat::SceneManager::ActiveScene().buildIndex() == AppScenes::MainScene; }), 0);
    ASSERT_GT(TicksUntil(LevelPlaying), 0);
    EXPECT_TRUE(Loading::isLoadGameAsset());
    EXPECT_FLOAT_EQ(Loading::Progress(), 1.0f);
    EXPECT_TRUE(PlayerDataMgr::Instance()->notFirstLogin);
    EXPECT_EQ(LevelManager::Instance().playingLevel, 0);
    EXPECT_FALSE(UIManager::Instance().IsOpen<MainWindow>());

    // The level is left (as the lose panel's close button does): the main window comes back.
    GameController::GameExit(true);
    EXPECT_GT(TicksUntil([] { return UIManager::Instance().IsOpen<MainWindow>(); }), 0);
    EXPECT_EQ(AssetDataMgr::GetAssetData(AssetType::Life).count(), 4);  // leaving cost its life
    EXPECT_EQ(plat::SceneManager::ActiveScene().name(), "Main");        // the window stays
}

TEST_F(BootFlowTest, AReturningPlayerSeesTheMainWindowAndItsPlayButtonStartsTheCurrentLevel) {
    PlayerDataMgr::Instance()->notFirstLogin = true;
    PlayerDataMgr::Instance()->login = 0;
    LevelManager::GetLevelThemeData(0).passLevel = 2;
    PlayerDataMgr::Instance()->Save();
    LevelDataMgr::Instance()->Save();
    Restart();

    Boot();
    ASSERT_GT(TicksUntil([] { return UIManager::Instance().IsOpen<MainWindow>(); }), 0);
    EXPECT_EQ(PlayerDataMgr::Instance()->login, 2);  // a returning player's counter of 0 enters at 2
    EXPECT_TRUE(Loading::isLoadMainAsset());
    plat::GameObject* panel = plat::SceneManager::ActiveScene().Find("UIRoot/StartLoginPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_GT(TicksUntil([panel] { return !panel->activeSelf(); }, 5), 0);

    TapPlay();
    GameManager::Instance().PlayCurrentLevel();  // a second press while it loads does nothing
    ASSERT_GT(TicksUntil(LevelPlaying), 0);
    for (int i = 0; i < 10; ++i) plat::Engine::Tick();
    EXPECT_EQ(LevelManager::Instance().playingLevel, 2);  // the third level: two are passed
    EXPECT_FALSE(UIManager::Instance().IsOpen<MainWindow>());
    EXPECT_GT(TicksUntil([panel] { return !panel->activeSelf(); }, 5), 0);
}

TEST_F(BootFlowTest, FocusLossAndQuitSaveAndQuittingAMainLevelCostsALife) {
    Boot();
    ASSERT_GT(TicksUntil(LevelPlaying), 0);
    const int saves = PlayerDataSaver::SaveCount();
    plat::Application::NotifyFocus(false);
    EXPECT_EQ(PlayerDataSaver::SaveCount(), saves + 1);
    EXPECT_EQ(GameController::g_GameState, GameState::Pausing);
    plat::Application::NotifyFocus(true);
    EXPECT_EQ(GameController::g_GameState, GameState::Playing);

    plat::Application::NotifyQuit();
    Restart();
    EXPECT_EQ(AssetDataMgr::GetAssetData(AssetType::Life).count(), 4);
    EXPECT_TRUE(PlayerDataMgr::Instance()->notFirstLogin);
}
