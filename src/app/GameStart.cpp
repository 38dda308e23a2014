#include "app/GameStart.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "app/AssetDataMgr.h"
#include "app/E_DataMgrType.h"
#include "app/GameManager.h"
#include "app/PlayerDataMgr.h"
#include "app/PlayerDataSaver.h"
#include "app/QVCOPSNode.h"
#include "app/QuvaneSDK.h"
#include "app/ServerManager.h"
#include "app/TreasureDataMgr.h"
#include "core/EventType.h"
#include "core/LanguageText.h"
#include "core/Log.h"
#include "core/TimerManager.h"
#include "core/Tool.h"
#include "core/TypeEventSystem.h"
#include "devtools/FeelPanel.h"
#include "devtools/GM.h"
#include "devtools/gm/GMManager.h"
#include "events/HundredBattlesDataMgr.h"
#include "fx/SoundManager.h"
#include "home/GuideManager.h"
#include "home/MainWindow.h"
#include "hud/DialogueBubbletTips.h"
#include "hud/GameTargetPanel.h"
#include "hud/GameWindow.h"
#include "hud/SettingManager.h"
#include "hud/SkillPanel.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "platform/engine/Engine.h"
#include "platform/font/FontLibrary.h"
#include "platform/routines/Routines.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "rankings/ClownRankingDataMgr.h"
#include "rankings/MineMissoinDataMgr.h"
#include "rankings/MinerRankingDataMgr.h"
#include "rankings/RankingDataInfoMgr.h"
#include "rankings/SeaMissionDataMgr.h"
#include "rankings/StarRankingDataMgr.h"
#include "services/LumatraSdkTool.h"
#include "services/ServiceSettings.h"
#include "services/ranking/QVRURLConfig.h"
#include "services/ranking/VEVozudARU.h"
#include "shop/PurchaseLedger.h"
#include "shop/PushManager.h"
#include "teams/TeamSession.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

std::string GameStart::GetKeys() {
    std::string keys;
    for (const auto& [v, name] : AllDataMgrTypes()) {
        if (!keys.empty()) keys += ",";
        keys += DataMgrKey(static_cast<int>(v));
    }
    return keys;
}

LangUageEnum GameStart::FirstLaunchLanguage(std::string text) {
    if (text == "zh-cn") text = "cn";
    if (text == "zh-tw" || text == "zh-hk") text = "tc";
    if (text == "cn") return LangUageEnum::CN;
    if (text == "tc") return LangUageEnum::TC;
    if (text == "jp") return LangUageEnum::JP;
    if (text == "de" || text == "DE") return LangUageEnum::DE;
    if (text == "pt") return LangUageEnum::PT;
    if (text == "es") return LangUageEnum::ES;
    if (text == "fr") return LangUageEnum::FR;
    if (text == "it") return LangUageEnum::IT;
    return LangUageEnum::EN;
}

std::string GameStart::HelpDeskLanguage(LangUageEnum lang) {
    std::string name(LanguageText::LanguageName(lang));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (name == "cn") return "zh-CN";
    if (name == "tc") return "zh-TW";
    if (name == "jp") return "ja";
    return name;
}

void GameStart::Awake() {
    gameStart = plat::MakeHandle(this);
    Global::gameModel = gameModel;
    // The player's saved language drives every localised text.
    LanguageText::SetLanguageSource([] { return PlayerDataMgr::Instance()->LangUage; });

    // The SDK first: it settles the install's attribution id and country the ranking client uses.
    QuvaneSDK::Init(GetKeys());
    QVRURLConfig::SetBaseUrl(ServiceSettings::Current().ranking.Text());
    const std::string country = QuvaneSDK::GetAttribution("user_country");
    VEVozudARU::Instance().Init(ServiceSettings::kBundleId, QuvaneSDK::GetAttributionId(), country);
    VEVozudARU::Instance().setMonBehaviour(this);
    if (country.empty()) plat::Routines::Start(this, IE_CheckGeo());
    // The guild session (sign-in, and a team member's chat) starts with the app too, so that runs
    // that never build the home window (headless level and team runs) report to the service; the
    // team page's own start is then a no-op.
    TeamSession::Start(TeamSession::ServiceGuildSettings(), TeamSession::SdkSources(), this);
    LumatraSdkTool::InitSdk();
    QuvaneSDK::SetCallback([this](int type, const std::string&) {
        if (type != 1537) return;
        plat::Routines::Start(this, []() -> plat::Routine {
            co_await plat::WaitFrames(1);
            if (UIRoot* root = UIRoot::Instance()) root->AdaptUI();
            GameWindow::ComputeTargetPos();
            TypeEventSystem::Send(EventType::AdaptUI{});
        }());
    });
    // The SDK names the advert node when one of our own adverts takes the screen and gives it back.
    QuvaneSDK::AddCallback(256, [](const std::string& node) {
        if (GameStart* gs = gameStart.Get()) gs->MyOnApplicationFocus(false, !node.empty());
    });
    QuvaneSDK::AddCallback(257, [](const std::string& node) {
        if (GameStart* gs = gameStart.Get()) gs->MyOnApplicationFocus(true, !node.empty());
    });
    QuvaneSDK::AddCallback(9526, [](const std::string&) {
        if (QuvaneSDK::CAGetStatus() != 2) return;
        std::string keys = GetKeys();
        size_t start = 0;
        while (start <= keys.size()) {
            size_t comma = keys.find(',', start);
            std::string key =
                keys.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            QuvaneSDK::CASaveLocal(key, plat::KeyValueStore::GetString(key, ""));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        QuvaneSDK::CASaveLocal("z0", plat::KeyValueStore::GetString("QVCLocalData", ""));
        QuvaneSDK::CAUpload();
    });
    // Fresh remote items while the home screen is up: the battle pass's season item first.
    QuvaneSDK::AddCallback(790, [](const std::string&) {
        if (!MainWindow::Instance()) return;
        DataMgrBase<TreasureDataMgr>::Instance()->UpdateQVOPSItem();
        SeaMissionDataMgr::UpdateQVOPSItem();
        MinerRankingDataMgr::UpdateQVOPSItem();
        StarRankingDataMgr::UpdateQVOPSItem();
        MineMissoinDataMgr::UpdateQVOPSItem();
        ClownRankingDataMgr::UpdateQVOPSItem();
        if (HundredBattlesDataMgr* race = HundredBattlesDataMgr::Instance()) race->UpdateQVOPSItem();
    });
    Global::isChinaVersion = isChinaVersion;
    Global::isGuideToggle = guideToggle;
    Global::isLog = isLog;
    Log::SetEnabled(Global::isLog);
    Global::videoMake = videoMake;
    Global::videoMapName = videoMapName;
    QuvaneSDK::SetContactUsCallback([](int count) { Global::SetContactUsCount(count); });
    if (LevelManager::CurrentPlusPassLevel() >= 21)
        QuvaneSDK::PushPermissionRequest([](const std::string&) {});

    m_FocusListener = plat::Application::AddFocusListener([](bool focus) {
        if (GameStart* gs = gameStart.Get()) gs->MyOnApplicationFocus(focus);
    });
    m_QuitListener = plat::Application::AddQuitListener([] {
        if (GameStart* gs = gameStart.Get()) gs->MyOnApplicationQuit();
    });
    plat::Engine::SetFrameEntry([] {
        if (GameStart* gs = gameStart.Get()) gs->FrameUpdate();
    });
    WantUpdate(true);
}

void GameStart::OnDestroy() {
    // The language's font the loader added behind the default one goes with the app.
    plat::FontLibrary::Get().DropLanguageFace();
    plat::Application::RemoveListener(m_FocusListener);
    plat::Application::RemoveListener(m_QuitListener);
    LanguageText::SetLanguageSource(nullptr);
    plat::Engine::SetFrameEntry(nullptr);
}

// The start step runs on the first frame after creation.
void GameStart::Update(float) {
    if (m_Started) return;
    m_Started = true;
    StartStep();
}

void GameStart::RegisterGlobalCommands() {
    GM::Initialized();
    GM::AddGlobalCommand("SDK GM面板", [] {
        QuvaneSDK::OpenDebugPanel();
        GMManager::HidePanel();
    });
    GM::AddGlobalCommand(
        "关卡", [] { return std::to_string(LevelManager::CurrentPlusPassLevel()); },
        [](int n) { GMManager::JumpToLevelNumber(n); });
    GM::AddGlobalCommand(
        "金币", [] { return std::to_string(AssetDataMgr::GetAssetData(AssetType::Coin).count()); },
        [](int n) { AssetDataMgr::GetAssetData(AssetType::Coin).SetCount(n); });
}

// The developer keys, where the debug object is on (a desktop build with a keyboard stands in
// for the editor): G shows or hides the debug panel, F1 opens the tuning panel, otherwise a
// typed letter runs the button command bound to it while the panel is hidden.
void GameStart::ChooseLanguageByKeys() {
    using plat::KeyCode;
    static const std::pair<KeyCode, LangUageEnum> keys[] = {
        {KeyCode::Q, LangUageEnum::CN}, {KeyCode::W, LangUageEnum::EN}, {KeyCode::E, LangUageEnum::JP},
        {KeyCode::R, LangUageEnum::TC}, {KeyCode::T, LangUageEnum::DE}, {KeyCode::Y, LangUageEnum::PT},
        {KeyCode::U, LangUageEnum::ES}, {KeyCode::I, LangUageEnum::FR}, {KeyCode::O, LangUageEnum::IT},
        {KeyCode::P, LangUageEnum::RU}};
    PlayerDataMgr* player = PlayerDataMgr::Instance();
    if (!player) return;
    LangUageEnum lang = player->LangUage;
    for (const auto& [key, l] : keys)
        if (plat::Input::GetKey(key)) {
            lang = l;
            break;
        }
    if (lang == player->LangUage) return;
    player->LangUage = lang;
    LanguageText::SetCurrentLanguage(lang);
    // The language's font first (behind the loading mask), then every open view redraws.
    Tool::LoadLangUageFontAsset(
        lang, [](bool) { TypeEventSystem::Send(EventType::UpdateLangUage{}); }, true);
}

void GameStart::DeveloperKeys() {
    if (!GM::DebugActive()) return;
    plat::GameObject* panel = GMPanel.Get();
    if (plat::Input::GetKeyDown(plat::KeyCode::G)) {
        if (panel) panel->SetActive(!panel->activeSelf());
        return;
    }
    if (plat::Input::GetKey(plat::KeyCode::LeftControl)) {
        ChooseLanguageByKeys();
        return;
    }
    if (plat::Input::GetKeyDown(plat::KeyCode::F1)) {
        UIManager::Instance().OpenUI<FeelPanel>(nullptr, nullptr, true);
        return;
    }
    if (panel && panel->activeSelf()) return;
    const std::string& typed = plat::Input::inputString();
    if (typed.empty() || plat::InputField::focused()) return;
    GM::InputQuickInstructions([&typed](const std::string& key) {
        if (key.size() != 1) return false;
        const char k = static_cast<char>(std::tolower(static_cast<unsigned char>(key[0])));
        for (char c : typed)
            if (std::tolower(static_cast<unsigned char>(c)) == k) return true;
        return false;
    });
}

void GameStart::StartStep() {
    if (PlayerDataMgr::Instance()->notFirstLogin)
        permissionSuccess = true;
    else
        QuvaneSDK::SetPermissionCallback([] {
            if (GameStart* gs = gameStart.Get()) gs->permissionSuccess = true;
        });
    plat::Application::SetTargetFrameRate(60);
    GameController::Init();
    ShowStartLoginPanel(true);
    InitData();
    // Login, weekly and league refreshes run in the background on the service tick.
    LumatraSdkTool::StartSession();
    QuvaneSDK::SetPlayerId(RankingDataInfoMgr::Instance()->UseName);
    RegisterGlobalCommands();
}

void GameStart::InitData() {
    PlayerDataMgr* player = PlayerDataMgr::Instance();
    if (!player->notFirstLogin) player->LangUage = FirstLaunchLanguage(QuvaneSDK::DeviceLanguage());
    Tool::LoadLangUageFontAsset(player->LangUage, nullptr, false);
    QuvaneSDK::AIHelpLanguage(HelpDeskLanguage(player->LangUage));
    TimerManager::Instance().Init();
    // The sound and vibration switches, and the sound manager that obeys them.
    SettingManager::Instance().Init();
    SoundManager::CreateInstance();
    if (GuideManager* guide = GuideManager::Instance()) guide->GiveBackUsedTriggers();
    // Purchases the store charged while the game was killed before booking them.
    PurchaseLedger::RecoverUnfinished();
    PushManager::CancleOldPush();
    PushManager::SetPush("push_active_week", 0, 0);
    plat::Routines::Start(this, []() -> plat::Routine {
        co_await plat::WaitFrames(1);
        GameManager::Instance().Init();
    }());
}

void GameStart::FrameUpdate() {
    GameController::Update();
    TimerManager::Instance().Update();
    ServerManager::Instance().Update();
    DeveloperKeys();
}

void GameStart::ShowStartLoginPanel(bool show) {
    if (plat::GameObject* panel = startLoginPanel.Get()) panel->SetActive(show);
}

void GameStart::MyOnApplicationFocus(bool focus, bool advert) {
    Log::I("OnApplicationFocus focus = ", focus ? "True" : "False");
    UIManager* ui = UIManager::HasInstance() ? &UIManager::Instance() : nullptr;
    SoundManager* sound = SoundManager::Instance();
    if (!focus) {
        PlayerDataSaver::SaveAll(true);
        if (sound) {
            sound->PauseMusic();
            sound->LoopAudioPause();
        }
        // The skill panel keeps its own pause; the level pauses under every other view.
        const bool skillOpen = ui && (ui->IsOpen<SkillPanel>() || ui->IsOpen<DialogueBubbletTips>());
        if (!skillOpen && GameData::HasMyGameData() && GameController::IsInTheGame())
            GameController::GamePause();
        return;
    }
    if (sound) sound->UnPauseMusic();
    BaseView* top = ui ? ui->TopView() : nullptr;
    if (!top) {
        // Headless runs without views: the level goes on.
        if (GameData::HasMyGameData() && GameController::IsInTheGame()) GameController::GameContinue();
        return;
    }
    auto* window = dynamic_cast<GameWindow*>(top);
    const bool masked = UIRoot::Instance() && UIRoot::Instance()->IsMaskShown();
    // A boss speaking keeps the level as its speech bubble holds it.
    const bool bubble = ui->IsOpen<DialogueBubbletTips>();
    // Back from outside the game with only the game window open: its pause button decides (the
    // options panel while playing). Back from an advert the game showed itself (the pause
    // panel's own closing one among them) the level just goes on, or closing the pause panel
    // would open it again.
    if (window && !masked && !bubble && !advert && ui->OpenedViews().size() <= 1) {
        window->OnClickOption();
        return;
    }
    if (bubble) return;
    if (window || dynamic_cast<GameTargetPanel*>(top)) {
        if (GameData::HasMyGameData() && GameController::IsInTheGame()) GameController::GameContinue();
        if (sound) sound->LoopUnPauseMusic();
    }
}

void GameStart::MyOnApplicationQuit() {
    TeamSession::Stop();
    PlayerDataSaver::SaveAll(true);
    // Quitting in the middle of a main level costs its life.
    LevelManager& lm = LevelManager::Instance();
    if (GameData::HasMyGameData() && lm.isLoading && lm.playingLevelType == LevelType::Theme &&
        GameController::g_GameState != GameState::Over) {
        GameController::DeductLife();
        PlayerDataSaver::SaveAll(false);
    }
}

plat::Routine GameStart::IE_CheckGeo() {
    while (true) {
        std::string country = QuvaneSDK::GetAttribution("user_country");
        if (!country.empty()) {
            VEVozudARU::Instance().setUserGeo(country);
            co_return;
        }
        co_await plat::WaitSecondsRealtime(0.1f);
    }
}
