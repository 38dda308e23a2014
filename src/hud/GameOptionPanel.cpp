/*
 * Runs a level's pause panel around two flags that decide who resumes the level. OnOpen pauses the
 * game, lowers the music, sets m_Paused and clears m_Handled. A path that deals with the level
 * itself (the end of the close animation, the guide list, leaving) sets m_Handled before CloseUI,
 * and OnClose resumes just when m_Paused is set and m_Handled is not. A close tap normally starts
 * the close clip; the clip's event travels through TypeEventSystem to OnAnimationMsg, which
 * finishes the close. The switches write to SettingManager or PlayerDataMgr and then redraw from
 * the stored value.
 */
#include "hud/GameOptionPanel.h"

#include "app/Global.h"
#include "app/LevelDataMgr.h"
#include "app/PlayerDataMgr.h"
#include "app/QuvaneSDK.h"
#include "app/configs/ConfigKeys.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "core/UtilsString.h"
#include "fx/SoundManager.h"
#include "hud/GameQuitPanel.h"
#include "hud/GameWindow.h"
#include "hud/LevelBallGuidePanel.h"
#include "hud/SettingManager.h"
#include "hud/ViewParts.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/elements/BallElement.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "rankings/RankingDataInfoMgr.h"
#include "ui/UIManager.h"

namespace {
const char* kLeft = "Content/LeftVerLayout/";
const char* kRight = "Content/RightVerLayout/";
constexpr plat::Color kGrey{0.55f, 0.55f, 0.55f, 1};

// True for the four challenge types. They get an empty caption in CaptionText, and OnClickExit
// ends them at once instead of opening the quit confirmation.
bool EventChallenge() {
    switch (LevelManager::Instance().playingLevelType) {
        case LevelType::MinerChallenge:
        case LevelType::Clown:
        case LevelType::Mole:
        case LevelType::Christmas:
            return true;
        default:
            return false;
    }
}
bool HasGuideBalls() {
    // A running level is checked for first, because MyGameData() is dereferenced right after it.
    return GameData::HasMyGameData() && !GameData::MyGameData()->m_BallElement->GetGuideBallList().empty();
}
}  // namespace

void GameOptionPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/GameOptionPanel.prefab";
    m_IsCache = true;
    m_IsBackGroundHide = true;
    m_HasOpenAnim = false;
    m_HasCloseAnim = false;
}

void GameOptionPanel::OnAwake() {
    using viewparts::OnClick;
    const std::string left = kLeft, right = kRight;
    OnClick(*this, left + "vibrate_btn", [this] { OnClickVibrate(); });
    OnClick(*this, left + "music_btn", [this] { OnClickMusic(); });
    OnClick(*this, left + "sound_btn", [this] { OnClickSound(); });
    OnClick(*this, left + "exit_btn", [this] { OnClickExit(); });
    OnClick(*this, right + "guide_btn", [this] { OnClickGuide(); });
    OnClick(*this, right + "help_btn", [this] { OnClickContactUs(); });
    OnClick(*this, right + "energy_btn", [this] { OnClickEnergyAuto(); });
    OnClick(*this, "Background", [this] { OnClickClose(); });
    OnClick(*this, "Content/continue_btn", [this] { OnClickClose(); });
    OnClick(*this, "Content/close_btn", [this] { OnClickClose(); });
    // The panel drives its own animation controller; the end of its close clip is the message
    // that closes it.
    if (plat::GameObject* go = GetGameObject()) {
        if (auto* a = go->GetComponent<plat::Animator>()) {
            m_PanelAnimator = plat::MakeHandle(a);
            // The clip's event is sent on as a message instead of closing the panel here;
            // OnAnimationMsg receives it through the registration made in AddListener.
            m_EventListener = a->AddEventListener([](const plat::AnimationEvent& ev) {
                TypeEventSystem::Send(EventType::AnimationCallFuncMsg{ev.stringParameter});
            });
        }
    }
}

void GameOptionPanel::AddListener() {
    Register<EventType::AnimationCallFuncMsg>(this, &GameOptionPanel::OnAnimationMsg);
}
void GameOptionPanel::RemoveListener() {
    UnRegisterAll();
}

// Finds the pause button in the cached GameWindow and gives it a canvas of its own on first use,
// at sorting order 1. OnOpen and OnClose both go through here, so lifting the button and putting
// it back is just a change of that order. Returns null when the window or the button is absent,
// and the callers then skip the sorting.
plat::Canvas* GameOptionPanel::PauseButtonCanvas() const {
    GameWindow* w = UIManager::Instance().GetCacheView<GameWindow>().Get();
    plat::GameObject* button = w ? w->GetGameObject("bottom/option_btn") : nullptr;
    if (!button) return nullptr;
    auto* c = button->GetComponent<plat::Canvas>();
    if (!c) {
        c = button->AddComponent<plat::Canvas>();
        c->SetOverrideSorting(true);
        c->SetSortingOrder(1);
    }
    return c;
}

// Picks one of three captions: the league's round on a main level while the league runs (isExpire
// is 0), nothing for a challenge, otherwise the Difficulty_0 text with PlayingLevelText. With a
// RoundLevel of 12 the first gives the InfinityMode_level text, a space and "12".
std::string GameOptionPanel::CaptionText() {
    LevelManager& lm = LevelManager::Instance();
    RankingDataInfoMgr* league = RankingDataInfoMgr::Instance();
    if (lm.playingLevelType == LevelType::Theme && league && league->isExpire == 0 &&
        LevelDataMgr::Instance())
        return UtilsString::LanguageText(Language_Key::InfinityMode_level) + " " +
               std::to_string(LevelDataMgr::Instance()->RoundLevel);
    if (EventChallenge()) return "";
    return UtilsString::LanguageText(Language_Key::Difficulty_0) + " " + lm.PlayingLevelText();
}

void GameOptionPanel::OnOpen() {
    // The last use may have left this true. A stale true would make OnClose skip Resume when the
    // view manager closes the panel, and the level would stay paused.
    m_Handled = false;
    m_Paused = true;
    GameController::GamePause();
    RefreshUI();
    if (SoundManager* sm = SoundManager::Instance()) {
        sm->SetMusicVolume(Global::lowVolume);
        sm->LoopAudioPause();
    }
    // Asked once and used for both the tint and the button's interactable state, so the two agree.
    const bool guide = HasGuideBalls();
    for (const char* path : {"guide_btn/bg_img", "guide_btn/bg_img/icon_img"})
        if (auto* img = GetComponent<plat::Image>(std::string(kRight) + path))
            img->SetColor(guide ? plat::Color{1, 1, 1, 1} : kGrey);
    // A grey guide button still catches its taps and does nothing with them: a tap that passed
    // through would reach the full-screen close button behind and resume the level.
    if (auto* b = GetComponent<plat::Button>(std::string(kRight) + "guide_btn")) b->SetInteractable(guide);
    QuvaneSDK::AdNgsShow(LevelManager::Instance().playingLevelType == LevelType::Theme ? "n_lvPause"
                                                                                       : "n_lvPauseCopy");
    // The pause button stays above the panel, so a second tap on it closes the panel.
    if (plat::Canvas* c = PauseButtonCanvas()) c->SetSortingOrder(22);
    // Offered from a CurrentPlusPassLevel of 2 on.
    viewparts::SetActive(*this, std::string(kRight) + "energy_btn", LevelManager::CurrentPlusPassLevel() > 1);
    if (plat::Animator* a = m_PanelAnimator.Get()) {
        // The last close left State at 3 and may have left the close clip showing, so the state is
        // set back and the open clip is started from its beginning.
        a->SetInteger("State", 1);
        a->Play("open", 0, 0);
    }
    viewparts::SetText(*this, "Content/num_text", CaptionText());
}

// Both images mark the "off" state, so they are shown while the setting is off, and "on" is shown
// by their absence.
void GameOptionPanel::RefreshSwitch(const char* button, bool on) {
    const std::string b = std::string(kLeft) + button + "/bg_img/";
    viewparts::SetActive(*this, b + "redBg_img", !on);
    viewparts::SetActive(*this, b + "close_img", !on);
}

void GameOptionPanel::RefreshEnergy() {
    PlayerDataMgr* p = PlayerDataMgr::Instance();
    // Exactly 1 counts as on; another value, or no player data, is drawn as off. The knob then
    // sits at x 30 for on or -30 for off.
    const bool on = p && p->EnergyAuto == 1;
    const std::string bg = std::string(kRight) + "energy_btn/bg_img/";
    viewparts::SetActive(*this, bg + "SelectBg", on);
    if (auto* knob = GetComponent<plat::RectTransform>(bg + "Point"))
        knob->SetAnchoredPosition({on ? 30.0f : -30.0f, -22});
}

void GameOptionPanel::RefreshUI() {
    SettingManager& s = SettingManager::Instance();
    RefreshSwitch("vibrate_btn", s.IsVibrate());
    RefreshSwitch("music_btn", s.IsMusic());
    RefreshSwitch("sound_btn", s.IsSound());
    RefreshEnergy();
}

void GameOptionPanel::OnClickVibrate() {
    SettingManager::Instance().SetVibrate();
    // SetVibrate takes no value, so the new state is read back from the manager. Music and sound
    // work the same way.
    RefreshSwitch("vibrate_btn", SettingManager::Instance().IsVibrate());
}
void GameOptionPanel::OnClickMusic() {
    SettingManager::Instance().SetMusic();
    RefreshSwitch("music_btn", SettingManager::Instance().IsMusic());
}
void GameOptionPanel::OnClickSound() {
    SettingManager::Instance().SetSound();
    RefreshSwitch("sound_btn", SettingManager::Instance().IsSound());
}

void GameOptionPanel::OnClickEnergyAuto() {
    // Swaps 1 and 2, and a value that is neither becomes 1: from 1 it goes to 2 (off), from 2 or 0
    // it goes to 1 (on).
    if (PlayerDataMgr* p = PlayerDataMgr::Instance()) p->EnergyAuto = p->EnergyAuto == 1 ? 2 : 1;
    RefreshEnergy();
}

void GameOptionPanel::OnClickGuide() {
    if (!HasGuideBalls()) return;
    // The level stays paused under the list, which resumes it when it closes.
    m_Handled = true;
    UIManager::Instance().CloseUI<GameOptionPanel>();
    UIManager::Instance().OpenUI<LevelBallGuidePanel>();
}

void GameOptionPanel::OnClickContactUs() {
    Log::I(" click ");
    QuvaneSDK::AIHelpOpenRPA("E002");
}

void GameOptionPanel::OnClickExit() {
    // The level is handed on (left at once, or to the quit confirmation, which keeps it paused).
    m_Handled = true;
    UIManager::Instance().CloseUI<GameOptionPanel>();
    // Recorded before either way out, so the reason is already set when GameExit is called.
    LevelManager::Instance().mainFail = MainFailType::Quit;
    if (EventChallenge()) {
        GameController::GameExit(true);
        return;
    }
    UIManager::Instance().OpenUI<GameQuitPanel>();
}

// Starts the close and leaves the rest to the animation: the level stays paused until the close
// clip's event arrives. Without an animator or a "close" state that event would not come, so the
// panel then closes at once.
void GameOptionPanel::OnClickClose() {
    if (plat::Animator* a = m_PanelAnimator.Get()) {
        a->SetInteger("State", 3);
        if (a->HasState("close")) {
            a->Play("close", 0, 0);
            return;
        }
    }
    CloseGameOptionPanel();
}

// The message's string is not looked at, so an event added to another clip of this animator, such
// as the open clip, would close the panel too.
void GameOptionPanel::OnAnimationMsg(const EventType::AnimationCallFuncMsg&) {
    CloseGameOptionPanel();
}

void GameOptionPanel::Resume() {
    GameController::GameContinue();
    if (SoundManager* sm = SoundManager::Instance()) {
        sm->SetMusicVolume(Global::fullVolume);
        sm->LoopUnPauseMusic();
    }
}

void GameOptionPanel::CloseGameOptionPanel() {
    // Drops a message that arrives after the panel was closed another way; it would otherwise
    // resume a level already handed on to the guide list or the quit confirmation.
    if (!IsOpen()) return;
    // Set before CloseUI so that OnClose leaves the resuming to the call below.
    m_Handled = true;
    UIManager::Instance().CloseUI<GameOptionPanel>();
    Resume();
    TypeEventSystem::Send(EventType::EnergyFull{});
    QuvaneSDK::AdNgsShow(LevelManager::Instance().playingLevelType == LevelType::Theme ? "n_lvPauseOff"
                                                                                       : "n_lvPauseOffCopy");
}

void GameOptionPanel::OnClose() {
    // Undoes the 22 from OnOpen, whichever way the panel was closed.
    if (plat::Canvas* c = PauseButtonCanvas()) c->SetSortingOrder(1);
    // Closed by the view manager (another view opened over the level): the pause would
    // otherwise outlive the panel that made it.
    if (m_Paused && !m_Handled) Resume();
    m_Paused = false;
}

// Just announces the panel; pausing and refreshing belong to OnOpen.
void GameOptionPanel::Reopen() {
    TypeEventSystem::Send(EventType::PanelBackActive{0, this});
}
