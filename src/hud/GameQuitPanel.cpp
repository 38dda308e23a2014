/*
 * Confirms leaving a level and then carries the exit out. RefreshUI hides the known pictures and
 * shows the one that fits the level. On a main level each tap on quit first brings up the next
 * ForfeitPages page, and the tap that finds none left books the hundred-player race's loss and
 * goes on to ClosePanel; other levels go there directly. CloseUI leads to OnClose, which continues
 * the game, so ClosePanel must pause again if a race result is to be shown before GameExit.
 */
#include "hud/GameQuitPanel.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/EventDatas.h"
#include "app/Global.h"
#include "app/QuvaneSDK.h"
#include "app/configs/ConfigKeys.h"
#include "core/UtilsString.h"
#include "events/EventManager.h"
#include "events/HundredBattlesDataMgr.h"
#include "events/forfeit/ForfeitPages.h"
#include "events/hundred/HundredBattlesPanel.h"
#include "fx/SoundManager.h"
#include "hud/ViewParts.h"
#include "level/GameController.h"
#include "level/LevelManager.h"
#include "platform/sdk/PublisherSdk.h"
#include "ui/UIManager.h"

namespace {
// Names of children of "Content". RefreshUI hides this whole list before showing one, and
// ShownPicture searches it in order, so a new picture must be added here or it would stay visible
// after a refresh.
const char* kPictures[] = {"unlimitLoveImg", "failHeartSpine", "Event",       "EventDesert",
                           "EventBoss",      "EventLong",      "EventTemple", "EventChristmas"};
bool MainLevel() {
    return LevelManager::Instance().playingLevelType == LevelType::Theme;
}
// The pause panel leaves the music at the low volume when it hands the level over, so both ways
// out of this panel set it back through here.
void SetMusic(float volume) {
    if (SoundManager* sm = SoundManager::Instance()) sm->SetMusicVolume(volume);
}
}  // namespace

GameQuitPanel::GameQuitPanel() : m_Pages(std::make_unique<ForfeitPages>()) {}
// Defined here because the header just forward-declares ForfeitPages, and unique_ptr needs the
// complete type to delete it.
GameQuitPanel::~GameQuitPanel() = default;

void GameQuitPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/GameQuitPanel.prefab";
    m_IsCache = false;
    m_HasOpenAnim = true;
    m_IsBackGroundClose = false;
}

void GameQuitPanel::OnAwake() {
    viewparts::OnClick(*this, "Content/quit_btn", [this] { OnClickExit(); });
    viewparts::OnClick(*this, "Content/continue_btn", [this] { OnClickClose(); });
    m_Pages->Bind(GetTransform()->Find("Content"));
}

void GameQuitPanel::OnOpen() {
    m_Leaving = false;
    // Pauses on its own account, so the panel does not depend on the pause panel having done it.
    GameController::GamePause();
    RefreshUI();
}

std::string GameQuitPanel::ShownPicture() {
    for (const char* p : kPictures)
        if (viewparts::IsActive(*this, std::string("Content/") + p)) return p;
    return "";
}

void GameQuitPanel::RefreshUI() {
    m_Pages->Reset();
    for (const char* p : kPictures) viewparts::SetActive(*this, std::string("Content/") + p, false);
    const int64_t unlimited = AssetDataMgr::GetAssetData(AssetType::Life).GetSurplusUnlimitedTime();
    LevelManager& lm = LevelManager::Instance();
    EventManager* events = EventManager::Instance();
    // Stays null on other level types, without an event manager or when the theme has no event. A
    // non-null event also means that events is non-null, which the EventUpLevel call below relies
    // on.
    EventData* event =
        lm.playingLevelType == LevelType::Event && events ? events->GetEvent(lm.playingTheme) : nullptr;
    if (event) {
        const std::string& g = event->group;
        const char* picture = g == "streakBird" ? "Event"
                              : g == "Boss"     ? "EventBoss"
                              : g == "pyramid"  ? "EventDesert"
                                                : nullptr;
        // A group outside these three goes on to the ladder test, and one that is no ladder either
        // ends at the general life picture below.
        if (picture) {
            viewparts::SetActive(*this, std::string("Content/") + picture, true);
            viewparts::SetText(*this, "Content/tips_text", "");
            return;
        }
        if (g == "temple" || g == "snow") {
            viewparts::SetText(*this, "Content/tips_text", "");
            // The checkpoint the ladder falls back to when this was its last life.
            const int up = events->EventUpLevel(event->id, event->passLevel);
            // Nothing is lost on the ladder if the fallback is not below the level played or value
            // is still 1 or more. Otherwise both numbers are shown one higher than stored: with up
            // 4, playingLevel 7, passLevel 7 and value 0, UpLevel reads "5" and NextLevel "8".
            if (up >= lm.playingLevel || event->value >= 1) {
                viewparts::SetActive(*this, "Content/EventLong", true);
                return;
            }
            const char* root = g == "temple" ? "Content/EventTemple" : "Content/EventChristmas";
            viewparts::SetText(*this, std::string(root) + "/UpLevel", std::to_string(up + 1));
            viewparts::SetText(*this, std::string(root) + "/NextLevel", std::to_string(event->passLevel + 1));
            viewparts::SetActive(*this, root, true);
            return;
        }
    }
    viewparts::SetActive(*this, unlimited > 0 ? "Content/unlimitLoveImg" : "Content/failHeartSpine", true);
    viewparts::SetText(*this, "Content/tips_text",
                       UtilsString::LanguageText(Language_Key::InGame_QuitComfirm));
}

void GameQuitPanel::OnClickExit() {
    if (MainLevel()) {
        if (m_Pages->ShowNext()) {
            // The page takes the question's place.
            viewparts::SetText(*this, "Content/tips_text", "");
            return;
        }
        // Has to come before ClosePanel, which asks the same manager through needShowUI whether a
        // result is waiting.
        if (HundredBattlesDataMgr* h = HundredBattlesDataMgr::Instance()) h->InningOver(false);
    }
    ClosePanel();
}

void GameQuitPanel::ClosePanel() {
    QuvaneSDK::AdNgsShow(MainLevel() ? "n_lvPauseOff" : "n_lvPauseOffCopy");
    plat::PublisherSdk::Track("level_quit", {{"lv", LevelManager::Instance().PlayingPlusLevel()}});
    m_Leaving = true;
    UIManager::Instance().CloseUI<GameQuitPanel>();
    SetMusic(Global::fullVolume);
    // The 100-player race's lost stage is shown first; its close leaves the level.
    if (HundredBattlesDataMgr* race = HundredBattlesDataMgr::Instance(); race && race->needShowUI()) {
        // CloseUI above has run OnClose, which continued the game, so it is paused again under the
        // race panel. GameExit is passed as the callback, and returning here keeps it from being
        // called twice.
        GameController::GamePause();
        HundredBattlesPanel::OpenIfResultPending([] { GameController::GameExit(true); });
        return;
    }
    // The level has no result yet: the loss is booked now (a life on main levels).
    GameController::GameExit(true);
}

void GameQuitPanel::OnClickClose() {
    UIManager::Instance().CloseUI<GameQuitPanel>();
    GameController::GameContinue();
    SetMusic(Global::fullVolume);
}

void GameQuitPanel::OnClose() {
    // Every close continues the game for the moment; leaving then ends it.
    GameController::GameContinue();
}
