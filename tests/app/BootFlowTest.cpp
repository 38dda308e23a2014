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
#include "app/Global.h"
#include "app/Loading.h"
#include "app/PlayerDataSaver.h"
#include "app/ServerManager.h"
#include "app/StartLogin.h"
#include "core/EventType.h"
#include "core/LanguageText.h"
#include "core/TypeEventSystem.h"
#include "devtools/GM.h"
#include "fx/SoundManager.h"
#include "home/MainExplorePanel.h"
#include "home/MainLevelBtn.h"
#include "home/MainWindow.h"
#include "hud/DialogueBubbletTips.h"
#include "hud/GameOptionPanel.h"
#include "hud/GameStartPanel.h"
#include "hud/GameTargetPanel.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "platform/audio/AudioSource.h"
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
#include "ui/UIRoot.h"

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
    // The home screen's assets load first (under the loading cover, which is down again once
    // the main window is there).
    bool covered = UIRoot::Instance()->IsLoadingAssetPanelShown();
    EXPECT_GT(TicksUntil([&] {
                  covered = covered || UIRoot::Instance()->IsLoadingAssetPanelShown();
                  return UIManager::Instance().IsOpen<MainWindow>();
              }),
              0);
    EXPECT_TRUE(covered);
    TicksUntil([] { return false; }, 5);
    EXPECT_FALSE(UIRoot::Instance()->IsLoadingAssetPanelShown());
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

// A profile whose level progress is saved has been played, whatever its profile record says: an
// older profile without the record and one made by level runs alone (the record there, never
// entered) open the main window, and its Play starts the saved next level, not the first one.
TEST_F(BootFlowTest, AProfileWithSavedProgressIsNeverAFirstLaunch) {
    for (const bool withRecord : {false, true}) {
        SCOPED_TRACE(withRecord ? "a profile record never entered" : "no profile record");
        Fresh();
        plat::KeyValueStore::DeleteAll();
        LevelManager::GetLevelThemeData(0).passLevel = 2;
        LevelDataMgr::Instance()->Save();
        DataMgrBase<PlayerDataMgr>::ReloadData();
        plat::KeyValueStore::DeleteKey("f0");
        if (withRecord) plat::KeyValueStore::SetString("f0", R"({"notFirstLogin": false, "login": 0})");
        Restart();

        Boot();
        ASSERT_GT(TicksUntil([] { return UIManager::Instance().IsOpen<MainWindow>() || LevelPlaying(); }), 0);
        ASSERT_TRUE(UIManager::Instance().IsOpen<MainWindow>()) << "the first level was started";
        TicksUntil([] { return false; }, 10);
        EXPECT_FALSE(LevelPlaying());
        GameManager::Instance().PlayCurrentLevel();  // the home screen's Play
        ASSERT_GT(TicksUntil(LevelPlaying), 0);
        EXPECT_EQ(LevelManager::Instance().playingLevel, 2);
        EXPECT_TRUE(PlayerDataMgr::Instance()->notFirstLogin);
    }
}

TEST_F(BootFlowTest, FocusLossAndQuitSaveAndQuittingAMainLevelCostsALife) {
    Boot();
    // A build without tutorials, so that the first level just plays.
    ASSERT_GT(
        TicksUntil([] { return plat::SceneManager::ActiveScene().buildIndex() == AppScenes::MainScene; }), 0);
    plat::Engine::Tick();
    Global::isGuideToggle = false;
    ASSERT_GT(TicksUntil(LevelPlaying), 0);
    ASSERT_GT(TicksUntil([] { return GameData::MyGameData()->StateEquals("playing"); }), 0);
    // The level's start advert has given the screen back: the level plays on, no pause panel.
    for (int i = 0; i < 45; ++i) plat::Engine::Tick();
    EXPECT_FALSE(UIManager::Instance().IsOpen<GameOptionPanel>());
    ASSERT_EQ(GameController::g_GameState, GameState::Playing);
    const int saves = PlayerDataSaver::SaveCount();
    plat::AudioSource* music = SoundManager::Instance() ? SoundManager::Instance()->BgSource() : nullptr;
    plat::Application::NotifyFocus(false);
    EXPECT_EQ(PlayerDataSaver::SaveCount(), saves + 1);
    EXPECT_EQ(GameController::g_GameState, GameState::Pausing);
    if (music) {
        EXPECT_TRUE(music->isPaused()) << "the music is paused while the app is away";
    }
    // Back in a playing level with only the game window open: the pause panel opens and the
    // level stays paused until the player chooses.
    plat::Application::NotifyFocus(true);
    EXPECT_TRUE(UIManager::Instance().IsOpen<GameOptionPanel>());
    EXPECT_EQ(GameController::g_GameState, GameState::Pausing);
    // The pause panel's advert takes the screen for a moment; the music comes back after it.
    for (int i = 0; i < 120; ++i) plat::Engine::Tick();
    if (music) {
        EXPECT_FALSE(music->isPaused());
    }
    EXPECT_EQ(GameController::g_GameState, GameState::Pausing);
    // With the pause panel on top, losing and regaining focus changes nothing more.
    plat::Application::NotifyFocus(false);
    plat::Application::NotifyFocus(true);
    EXPECT_TRUE(UIManager::Instance().IsOpen<GameOptionPanel>());
    EXPECT_EQ(GameController::g_GameState, GameState::Pausing);
    // Closing the pause panel shows an advert; its return does not open the panel again.
    TapAt(UIManager::Instance().GetOpenView<GameOptionPanel>()->GetGameObject("Content/continue_btn"));
    EXPECT_GT(TicksUntil([] { return !UIManager::Instance().IsOpen<GameOptionPanel>(); }, 120), 0);
    for (int i = 0; i < 60; ++i) plat::Engine::Tick();
    EXPECT_FALSE(UIManager::Instance().IsOpen<GameOptionPanel>());
    EXPECT_EQ(GameController::g_GameState, GameState::Playing);
    // The target panel on top continues the level.
    UIManager::Instance().OpenUI<GameTargetPanel>();
    GameController::GamePause();
    plat::Application::NotifyFocus(true);
    EXPECT_EQ(GameController::g_GameState, GameState::Playing);
    UIManager::Instance().CloseUI<GameTargetPanel>(false, false);
    for (int i = 0; i < 5; ++i) plat::Engine::Tick();
    // A boss speaking: its bubble holds the level, and coming back changes nothing.
    UIManager::Instance().OpenUI<DialogueBubbletTips>(
        std::make_shared<DialogueBubbletTipsData>(1, plat::Vector2{0, 0}, nullptr, 0.0f));
    GameController::GamePause();
    plat::Application::NotifyFocus(true);
    EXPECT_EQ(GameController::g_GameState, GameState::Pausing);
    EXPECT_FALSE(UIManager::Instance().IsOpen<GameOptionPanel>());
    UIManager::Instance().CloseUI<DialogueBubbletTips>(false, false);
    GameController::GameContinue();
    for (int i = 0; i < 5; ++i) plat::Engine::Tick();

    plat::Application::NotifyQuit();
    Restart();
    EXPECT_EQ(AssetDataMgr::GetAssetData(AssetType::Life).count(), 4);
    EXPECT_TRUE(PlayerDataMgr::Instance()->notFirstLogin);
}

TEST_F(BootFlowTest, InDebugModeLeftControlWithALetterPicksTheLanguageAndTheViewsRedraw) {
    Boot();
    ASSERT_GT(TicksUntil(LevelPlaying), 0);
    GM::SetDebugActiveOverride(true);
    int redraws = 0;
    auto counted = TypeEventSystem::Register<EventType::UpdateLangUage>(
        &redraws,
        std::function<void(const EventType::UpdateLangUage&)>([&redraws](const auto&) { ++redraws; }));
    struct Case {
        plat::KeyCode letter;  // Count: Left Control alone
        LangUageEnum lang;
        int redraws;
    };
    PlayerDataMgr::Instance()->LangUage = LangUageEnum::EN;
    for (const Case& c :
         {Case{plat::KeyCode::I, LangUageEnum::FR, 1}, Case{plat::KeyCode::I, LangUageEnum::FR, 1},
          Case{plat::KeyCode::Count, LangUageEnum::FR, 1}, Case{plat::KeyCode::W, LangUageEnum::EN, 2}}) {
        plat::Input::SetKeyHeld(plat::KeyCode::LeftControl, true);
        if (c.letter != plat::KeyCode::Count) plat::Input::SetKeyHeld(c.letter, true);
        TicksUntil([] { return false; }, 2);
        plat::Input::SetKeyHeld(plat::KeyCode::LeftControl, false);
        plat::Input::SetKeyHeld(c.letter, false);
        TicksUntil([] { return false; }, 30);
        EXPECT_EQ(PlayerDataMgr::Instance()->LangUage, c.lang);
        EXPECT_EQ(redraws, c.redraws);
    }
    // Without the debug mode the keys do nothing.
    GM::SetDebugActiveOverride(false);
    plat::Input::SetKeyHeld(plat::KeyCode::LeftControl, true);
    plat::Input::SetKeyHeld(plat::KeyCode::Q, true);
    TicksUntil([] { return false; }, 2);
    plat::Input::SetKeyHeld(plat::KeyCode::LeftControl, false);
    plat::Input::SetKeyHeld(plat::KeyCode::Q, false);
    EXPECT_EQ(PlayerDataMgr::Instance()->LangUage, LangUageEnum::EN);
    GM::SetDebugActiveOverride(std::nullopt);
}
