/*
 * Moves the player between start-up, the main window and a level, mostly as routines that wait
 * frame by frame on the GameStart host. Init hooks the game events, loads the saved data and one
 * frame later calls EnterGame, which branches on whether this is the first launch. During play the
 * result and quit events bring control back here to choose a panel or return to a window. The
 * cloud check runs beside this flow; its status, kept by QuvaneSDK, is read here as 0 for still
 * waiting, 1 for a copy to consider and 2 for settled.
 */
#include "app/GameManager.h"

#include <nlohmann/json.hpp>

#include "app/DataManager.h"
#include "app/DifficultyControl.h"
#include "app/GameStart.h"
#include "app/Global.h"
#include "app/LevelDataMgr.h"
#include "app/Loading.h"
#include "app/PlayerDataMgr.h"
#include "app/QuvaneSDK.h"
#include "core/Log.h"
#include "core/TimerManager.h"
#include "events/EventManager.h"
#include "events/hundred/HundredBattlesPanel.h"
#include "fx/SoundManager.h"
#include "home/GuideManager.h"
#include "home/MainExplorePanel.h"
#include "home/MainWindow.h"
#include "hud/GameLosePanel.h"
#include "hud/GameSuccessPanel.h"
#include "hud/GameWindow.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/elements/ResultElement.h"
#include "platform/engine/Debug.h"
#include "platform/routines/Routines.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/store/KeyValueStore.h"
#include "ui/TaskManager.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace {
void StartOnHost(plat::Routine routine) {
    // Without a host the routine is dropped and only the log tells, so nothing started here may be
    // relied on to run.
    if (GameStart* host = GameStart::gameStart.Get())
        plat::Routines::Start(host, std::move(routine));
    else
        plat::Debug::LogError("GameManager: no GameStart to run the app flow on");
}

// Event groups whose lost levels leave without the lose panel.
bool OwnLossRule(const std::string& group) {
    return group == "streakBird" || group == "Boss" || group == "temple" || group == "snow" ||
           group == "pyramid";
}
// The home screen's music: the festive loop on the Christmas theme.
void PlayMenuMusic() {
    if (SoundManager* sm = SoundManager::Instance())
        sm->PlayBgMusic(LevelManager::CurrentTheme() == 15 ? "BGM_Xmas" : "BGM_Menu");
}
}  // namespace

void GameManager::Init() {
    // The app shows the revive offer and waits for the player.
    ResultElement::autoDeclineContinue = false;
    m_OnStart = TypeEventSystem::Register<EventType::GameStart>(this, [](const EventType::GameStart&) {
        if (SoundManager* sm = SoundManager::Instance()) sm->PlayGameBG();
    });
    m_OnResult =
        TypeEventSystem::Register<EventType::GameResultComplete>(this, &GameManager::OnGameResultComplete);
    m_OnQuit = TypeEventSystem::Register<EventType::GameQuit>(this, &GameManager::OnGameQuit);
    QuvaneSDK::AddCallback(279, [](const std::string& text) {
        // rfind with position 0 tests only the start of the text, so "true" followed by more still
        // counts.
        if (text.rfind("true", 0) == 0)
            if (DifficultyControl* dc = DifficultyControl::Instance()) dc->PaidPlayers();
    });
    // The saved data has to be in place before EnterGame reads and changes the player's record.
    DataManager::Instance().InitAllData();
    if (UIRoot* root = UIRoot::Instance()) root->AdaptUI();
    // self is a parameter, not a capture, because a coroutine copies its parameters into its frame
    // while the lambda object is gone by the end of this statement.
    StartOnHost([](GameManager* self) -> plat::Routine {
        co_await plat::WaitFrames(1);
        self->EnterGame();
    }(this));
}

void GameManager::EnterGame() {
    ++m_EnterCount;
    PlayerDataMgr* player = PlayerDataMgr::Instance();
    player->login += 1;
    // Keeps a login count of 1 for a first launch: a returning player whose stored count was 0
    // goes to 1 and is lifted to 2.
    if (player->notFirstLogin && player->login <= 1) player->login = 2;
    if (player->notFirstLogin) {
        Loading::LoadMainAsset();
        StartOnHost([](GameManager* self) -> plat::Routine {
            co_await plat::WaitFrames(1);
            StartOnHost(self->IE_EnterMainWindow());
            // Status 2 means the cloud question is already settled.
            if (QuvaneSDK::CAGetStatus() != 2) StartOnHost(self->IE_CheckCloudStorageStatus());
        }(this));
    } else {
        // Set before the level starts, so the next EnterGame takes the returning player's branch.
        player->notFirstLogin = true;
        StartOnHost(IE_FirstEnterGameWindow());
    }
}

void GameManager::RestoreCloudCopy() {
    // The store is filled first, because the refresh makes the managers read from it.
    for (const auto& [key, text] : QuvaneSDK::CAGetStoredData()) plat::KeyValueStore::SetString(key, text);
    QuvaneSDK::UserReload();
    TypeEventSystem::Send(EventType::RefreshDataMgr{});
}

plat::Routine GameManager::IE_FirstEnterGameWindow() {
    co_await Loading::LoadGameAsset();
    co_await plat::WaitUntil([] {
        GameStart* gs = GameStart::gameStart.Get();
        return gs && gs->permissionSuccess;
    });
    m_StartSystemTime = QuvaneSDK::GetNetworkClock().systemTimeMs;
    bool usedCloud = false;
    // Gives the cloud answer about three seconds. If the status is still 0 after that, the first
    // level starts on local data and IE_CheckCloudStorageStatus goes on waiting.
    while (QuvaneSDK::GetNetworkClock().systemTimeMs - m_StartSystemTime < 3001) {
        const int status = QuvaneSDK::CAGetStatus();
        if (status == 0) {
            co_await plat::WaitFrames(1);
            continue;
        }
        // Status 1 outside a cloud country falls through to the settling below with the local data
        // kept.
        if (status == 1 && QuvaneSDK::CAIsCloudCountry()) {
            RestoreCloudCopy();
            usedCloud = true;
        }
        QuvaneSDK::Event("ChooseCloudStorage", "success");
        QuvaneSDK::CASetStatus(2);
        break;
    }
    // Written after a possible restore, which would otherwise replace it with the cloud copy's
    // value.
    PlayerDataMgr::Instance()->SDK_sub_state = QVDUserData::GetInstance().u_sub_state;
    if (usedCloud)
        EnterGame();
    else
        StartOnHost(IE_PlayLevel(LevelType::Theme, 0, 0));
    if (QuvaneSDK::CAGetStatus() != 2) StartOnHost(IE_CheckCloudStorageStatus());
}

plat::Routine GameManager::IE_EnterMainWindow() {
    co_await plat::WaitUntil([] { return QuvaneSDK::GetNetworkClock().ready; });
    co_await plat::WaitUntil([] {
        GameStart* gs = GameStart::gameStart.Get();
        return gs && gs->permissionSuccess;
    });
    OpenMainWindow(1);
    PlayMenuMusic();
    co_await plat::WaitFrames(1);
    if (GameStart* gs = GameStart::gameStart.Get()) gs->ShowStartLoginPanel(false);
}

bool GameManager::IsCloudFurtherOn(const std::string& levelRecordText) {
    // With exceptions off, broken text gives a discarded value, which is not an object.
    nlohmann::json j = nlohmann::json::parse(levelRecordText, nullptr, false);
    if (!j.is_object()) {
        plat::Debug::LogError("the cloud copy's level record is unreadable; the local data stays");
        return false;
    }
    LevelDataMgr cloud;
    // Well-formed JSON can still hold a field of the wrong type, which makes get_to throw.
    try {
        j.get_to(cloud);
    } catch (const std::exception& e) {
        plat::Debug::LogError(std::string("the cloud copy's level record is unreadable: ") + e.what());
        return false;
    }
    // The theme decides first, then the levels passed in it. Local theme 3 against cloud 4 is
    // true; with both on 3, 7 passed against 9 is true and 9 against 9 is false, so a tie keeps
    // the local data.
    const int localTheme = LevelManager::CurrentTheme();
    if (localTheme < cloud.currentTheme) return true;
    if (localTheme > cloud.currentTheme) return false;
    const auto& themes = cloud.data.themeDatas;
    for (const auto& t : themes)
        if (t.theme == localTheme) return LevelManager::CurrentPassLevel() < t.passLevel;
    return false;
}

plat::Routine GameManager::IE_CheckCloudStorageStatus() {
    while (true) {
        const int status = QuvaneSDK::CAGetStatus();
        // Unlike the first launch, this wait has no time limit; it makes one test per frame.
        if (status == 0) {
            co_await plat::WaitFrames(1);
            continue;
        }
        if (status != 1 || !QuvaneSDK::CAIsCloudCountry()) {
            QuvaneSDK::CASetStatus(2);
            co_return;
        }
        // Only while the player is idle: no tutorial, no SDK screen, no masked transition, and
        // no level over the game window but in its "playing" or "over" step.
        const bool guiding = GuideManager::Instance() && GuideManager::Instance()->isGuiding;
        const bool sdkBusy = QuvaneSDK::IsLoadingScreen() || QuvaneSDK::IsAdLoading();
        const bool masked = UIRoot::Instance() && UIRoot::Instance()->IsMaskShown();
        const bool levelStep =
            UIManager::Instance().IsOpen<GameWindow>() &&
            !(GameData::HasMyGameData() && (GameData::MyGameData()->StateEquals("playing") ||
                                            GameData::MyGameData()->StateEquals("over")));
        if (guiding || sdkBusy || masked || levelStep) {
            co_await plat::WaitFrames(1);
            continue;
        }
        // Settled before the restore, so that the EnterGame below sees 2 and does not start a
        // second check.
        QuvaneSDK::CASetStatus(2);
        const auto& stored = QuvaneSDK::CAGetStoredData();
        // f7 is the store key of LevelDataMgr, value 57.
        auto f7 = stored.find("f7");
        if (f7 != stored.end() && IsCloudFurtherOn(f7->second)) {
            RestoreCloudCopy();
            TypeEventSystem::Send(EventType::NewTreasureSeason{});
            // Routines of the old data must not write it back over the restored copy.
            TaskManager::StopAllTask();
            // An open level is left, a cached main window is reopened over the new data, and with
            // neither the cover goes up and the flow starts again.
            UIManager& ui = UIManager::Instance();
            if (ui.IsOpen<GameWindow>()) {
                ui.CloseAllPanel();
                if (SoundManager* sm = SoundManager::Instance()) sm->SetMusicVolume(Global::fullVolume);
                GameController::GameExit(false);
            } else {
                ui.CloseAllView();
                if (ui.HasView<MainWindow>()) {
                    OpenMainWindow(2);
                    PlayMenuMusic();
                } else {
                    if (GameStart* gs = GameStart::gameStart.Get()) gs->ShowStartLoginPanel(true);
                    EnterGame();
                }
            }
        }
        QuvaneSDK::Event("ChooseCloudStorage", "success");
        co_return;
    }
}

void GameManager::OnGameResultComplete(const EventType::GameResultComplete& e) {
    LevelManager& lm = LevelManager::Instance();
    if (e.result) {
        UIManager::Instance().OpenUI<GameSuccessPanel>(
            std::make_shared<GameSuccessPanelData>(e.level, e.isNewLevel));
        return;
    }
    switch (lm.playingLevelType) {
        case LevelType::Event: {
            EventManager* events = EventManager::Instance();
            EventData* event = events ? events->GetEvent(lm.playingTheme) : nullptr;
            // A missing event counts as one without its own rule and goes on to the usual loss
            // handling.
            if (event && OwnLossRule(event->group)) {
                m_ExitTimer = TimerManager::Instance().Delay(20, [] { GameController::GameExit(true); });
                return;
            }
            break;
        }
        case LevelType::MinerChallenge:
        case LevelType::Clown:
        case LevelType::Mole:
        case LevelType::Christmas:
            m_ExitTimer = TimerManager::Instance().Delay(20, [] { GameController::GameExit(false); });
            return;
        default:
            break;
    }
    // The 100-player race's lost stage is shown first, then the lose panel.
    if (HundredBattlesPanel::OpenIfResultPending([] { UIManager::Instance().OpenUI<GameLosePanel>(); }))
        return;
    UIManager::Instance().OpenUI<GameLosePanel>();
}

void GameManager::OnGameQuit(const EventType::GameQuit&) {
    PlayMenuMusic();
    StartOnHost(IE_ReturnMain());
}

plat::Routine GameManager::IE_ReturnMain() {
    if (!Loading::isLoadMainAsset()) {
        // LoadMainAsset is not awaited, so the cover gets a frame to appear before the load holds
        // up the routine.
        UIRoot::ShowLoadingAssetPanel(true);
        co_await plat::WaitFrames(1);
        Loading::LoadMainAsset();
    }
    UIManager& ui = UIManager::Instance();
    const bool themeLevel = LevelManager::Instance().playingLevelType == LevelType::Theme;
    if (!themeLevel || !MainExplorePanel::isReturnMain) {
        // Back to the window the level was opened from, with the game window's own animation.
        UIRoot::ShowLoadingAssetPanel(false);
        if (ui.IsOpen<GameWindow>()) ui.CloseUI<GameWindow>(true, true);
        // A level opened with nothing beneath it still ends on the home screen.
        if (ui.WindowPopList().empty()) OpenMainWindow(1);
        co_return;
    }
    if (ui.IsOpen<GameWindow>()) ui.CloseUI<GameWindow>(true, false, std::make_shared<MainWindowData>(1));
    // A window still on the list is what the player returns to; otherwise a new main window opens,
    // and the cover waits for its callback.
    if (!ui.WindowPopList().empty()) {
        UIRoot::ShowLoadingAssetPanel(false);
        co_return;
    }
    ui.OpenUI<MainWindow>({}, [] { UIRoot::ShowLoadingAssetPanel(false); });
}

void GameManager::OpenMainWindow(int tabIndex) {
    UIManager::Instance().OpenUI<MainWindow>(std::make_shared<MainWindowData>(tabIndex));
}

void GameManager::PlayCurrentLevel() {
    auto [theme, level] = LevelManager::GetThemeAndIndex(LevelManager::CurrentPlusPassLevel());
    PlayLevel(LevelType::Theme, theme, level);
}

void GameManager::PlayLevel(LevelType levelType, int theme, int level) {
    // A second press while the first one's assets load would start the level twice.
    if (m_PlayStarting || LevelManager::Instance().isLoading) return;
    // The flag goes up before the routine starts, because PlayLevel returns while the assets may
    // still be loading.
    m_PlayStarting = true;
    StartOnHost(IE_PlayLevel(levelType, theme, level));
}

plat::Routine GameManager::IE_PlayLevel(LevelType levelType, int theme, int level) {
    m_LevelStartError.clear();
    GameStart* gs = GameStart::gameStart.Get();
    if (gs) gs->ShowStartLoginPanel(true);
    // The level assets load before the first level of a run.
    if (!Loading::isLoadGameAsset()) co_await Loading::LoadGameAsset();
    // The main window stays cached (hidden) while the level plays.
    if (UIManager::Instance().IsOpen<MainWindow>()) UIManager::Instance().CloseUI<MainWindow>(false, false);
    // The start cover stays up while the level loads; level loading takes it down.
    if (!LevelManager::Instance().LoadLevel(levelType, theme, level, true)) {
        m_LevelStartError = LevelManager::Instance().LastError();
        plat::Debug::LogError("the level could not be loaded: " + m_LevelStartError);
        // The host is looked up again, since gs was read before the co_await and may be stale.
        if ((gs = GameStart::gameStart.Get())) gs->ShowStartLoginPanel(false);
        OpenMainWindow(1);
    }
    // Reached after failure as well as success, so a level that did not load does not block the
    // next press.
    m_PlayStarting = false;
}

void GameManager::InitPlayerData() {
    // The returned pointers are dropped; the calls count only for their effect.
    for (int i = 0; i < GameData::PlayerCount; ++i) GameData::PlayerData(i);
}

void GameManager::ReleaseScene() {
    for (int i = 0; i < GameData::SlotCount(); ++i) GameData::PlayerData(i)->ReleaseScene();
}
