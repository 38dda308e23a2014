/*
 * Runs the lost-level panel from opening to one of its exits. OnOpen reloads the level's data and
 * starts a timed chain of strips, which ends in OpenAnimatorIn lifting the input mask and popping
 * the offer. Play again and the video retry both end in Restart, which prepares the new game's
 * boosters before loading, while closing leaves through GameExit. The strip timers, m_Masked and
 * qVOPSItem are shared by the chain, and StopStrips must clear the timers and mask before a new
 * chain or on close.
 */
#include "hud/GameLosePanel.h"

#include <memory>
#include <string>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/Global.h"
#include "app/LevelDataMgr.h"
#include "app/QVCOPSNode.h"
#include "app/QuvaneSDK.h"
#include "app/SDKPort.h"
#include "app/configs/ConfigKeys.h"
#include "app/configs/GlobalConfig.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TimerManager.h"
#include "core/TypeEventSystem.h"
#include "core/UtilsString.h"
#include "events/streak/FiveWins.h"
#include "fx/SoundManager.h"
#include "home/LifePanel.h"
#include "hud/GameDiffictBackground.h"
#include "hud/GameStartPanel.h"
#include "hud/PropRewardsPanel.h"
#include "hud/PropSelectItem.h"
#include "hud/ViewParts.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/elements/BeforeElement.h"
#include "level/elements/ResultElement.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/DailyTaskDataMgr.h"
#include "progression/turntable/TurntablePanel.h"
#include "rankings/RankingDataInfoMgr.h"
#include "rankings/StarRankingDataMgr.h"
#include "shop/ActivityManager.h"
#include "shop/HowUsePropsPanel.h"
#include "shop/LifePanelData.h"
#include "ui/RequestGuard.h"
#include "ui/Tool_Animation.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace {
bool MainLevel() {
    return LevelManager::Instance().playingLevelType == LevelType::Theme;
}
void SetMusic(float volume) {
    if (SoundManager* sm = SoundManager::Instance()) sm->SetMusicVolume(volume);
}
// Does nothing when the object, its animator or the state is missing, so callers can pass an
// unchecked lookup. The animator is enabled first and the state restarts from its beginning.
void PlayState(plat::GameObject* go, const char* state) {
    auto* a = go ? go->GetComponent<plat::Animator>() : nullptr;
    if (!a || !a->HasState(state)) return;
    a->SetEnabled(true);
    a->Play(state, 0, 0);
}
}  // namespace

void GameLosePanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/GameLosePanel.prefab";
    m_HasOpenAnim = true;
    m_IsCache = true;
    m_IsBackGroundClose = false;
}

void GameLosePanel::OnAwake() {
    viewparts::OnClick(*this, "Content/close_btn", [this] { OnClickClose(); });
    targetList.Bind(GetGameObject("Content/TargetItemContainer"));
    viewparts::OnClick(*this, "Content/btn_layout/start_btn", [this] { OnClickStart(); });
    viewparts::OnClick(*this, "Content/btn_layout/retry_btn", [this] { OnClickRetry(); });
    viewparts::OnClick(*this, "Content/Btn_Help", [this] { OnClickHelp(); });
    // levelInfo is read when the tip is tapped, not when it is bound, because OnOpen sets it anew
    // for each opening.
    viewparts::OnClick(*this, "Content/MagnificationTips", [this] {
        GameStartPanel::ShowMagnificationTip(GetGameObject("Content/MagnificationTips"),
                                             GetComponent<plat::Text>("Content/MagnificationTips/TMP_Count"),
                                             levelInfo ? levelInfo->difficulty : 0);
    });
    viewparts::OnClick(*this, "Turntable/turntableButton", [this] { OpenTrantable(); });
    // The position in this list ties a kind to its numbered child: PropSelectItem1 gets Landmine.
    // A missing child adds no slot.
    const AssetType kinds[] = {AssetType::AimLine, AssetType::Landmine, AssetType::ThreeBombs};
    for (int i = 0; i < 3; ++i) {
        plat::GameObject* go = GetGameObject("Content/prop_trans/PropSelectItem" + std::to_string(i));
        if (!go) continue;
        auto* item = go->GetComponent<PropSelectItem>();
        if (!item) item = go->AddComponent<PropSelectItem>();
        item->assetType = kinds[i];
        m_Slots.push_back(plat::MakeHandle(item));
    }
}

// Without level data only the bare word is returned. Event levels are tested first, then a main
// level in a running league shows the league's round, and the rest go through PlusLevel.
std::string GameLosePanel::TitleText(const LevelInfo* info) {
    LevelManager& lm = LevelManager::Instance();
    const std::string word = UtilsString::LanguageText(Language_Key::Difficulty_0);
    if (!info) return word;
    // levelIndex counts from zero, so index 4 is shown as 5.
    if (lm.playingLevelType == LevelType::Event) return word + " " + std::to_string(info->levelIndex + 1);
    RankingDataInfoMgr* league = RankingDataInfoMgr::Instance();
    if (MainLevel() && league && league->isExpire == 0 && LevelDataMgr::Instance())
        return UtilsString::LanguageText(Language_Key::InfinityMode_level) + " " +
               std::to_string(LevelDataMgr::Instance()->RoundLevel);
    // abLevelIndex counts from one and applies only from 1 up: 7 becomes index 6, while 0 falls
    // back to levelIndex.
    const int l = info->abLevelIndex < 1 ? info->levelIndex : info->abLevelIndex - 1;
    return word + " " + std::to_string(LevelManager::PlusLevel(lm.playingLevelType, lm.playingTheme, l));
}

void GameLosePanel::OnOpen() {
    LevelManager& lm = LevelManager::Instance();
    levelInfo = lm.PlayingLevelConfig();
    // Each opening may show the offer of OnClickStart once more.
    isAdsShow = false;
    SoundManager::PlayAudioEffect("Lose");
    SetMusic(Global::lowVolume);
    targetList.InitData(lm.playingLevelType, lm.playingTheme, levelInfo);
    for (auto& h : m_Slots)
        if (PropSelectItem* s = h.Get())
            s->InitData(lm.playingLevelType, lm.playingTheme, levelInfo ? levelInfo->levelIndex : 0);
    viewparts::SetActive(*this, "Content/TMP_Fail/FailHeart/effect_FailHeart_point", true);
    viewparts::SetActive(*this, "Content/TMP_Fail/FailHeart", true);
    const int difficulty = levelInfo ? levelInfo->difficulty : 0;
    if (auto* skin = GetComponent<GameDiffictBackground>()) skin->Initialize(difficulty);
    viewparts::SetText(*this, "Content/title_text", TitleText(levelInfo));
    // With no unlock entry in the configuration the threshold is 0.
    const auto* unlock = GlobalConfig::GetData(Global_Key::GameLosePropUnlockLevel);
    viewparts::SetActive(*this, "Content/btn_layout/retry_btn",
                         lm.PlayingPlusLevel() >= (unlock ? unlock->value_int : 0));
    viewparts::SetActive(*this, "Turntable", false);
    ShowBottomStrips();
    // The multiplier tip belongs to harder main levels only: difficulty 1 shows x3 and difficulty
    // 2 shows x5.
    viewparts::SetActive(*this, "Content/MagnificationTips", MainLevel() && difficulty != 0);
    viewparts::SetText(*this, "Content/MagnificationTips/TMP_Count", difficulty == 2 ? "x5" : "x3");
}

// Returns three flags whatever the slots hold; a slot whose object is gone counts as not selected.
std::vector<bool> GameLosePanel::SelectedBoosters() const {
    std::vector<bool> flags(3, false);
    for (size_t i = 0; i < m_Slots.size() && i < flags.size(); ++i)
        if (PropSelectItem* s = m_Slots[i].Get()) flags[i] = s->IsSelect();
    return flags;
}

// Shared by both ways of playing again. An empty booster list skips the selection, and a retryProp
// of -1 means no wheel prize, so each caller uses one of the two.
void GameLosePanel::Restart(const std::vector<bool>& boosters, int retryProp) {
    UIManager::Instance().CloseUI<GameLosePanel>();
    GameController::GameAfresh();
    if (GameData::HasMyGameData()) {
        // The data is fetched after GameAfresh and filled before LoadAfresh, so the choices are in
        // place when the level loads.
        GameData* data = GameData::MyGameData();
        if (levelInfo && !boosters.empty()) data->m_BeforeElement->SelectOffSite(boosters);
        // Prizes 0 and 1 are selected at once under numbers 1 and 2; prize 2 or above is stored
        // unchanged in retryRandomProp.
        if (retryProp >= 2)
            data->retryRandomProp = retryProp;
        else if (retryProp >= 0)
            data->m_BeforeElement->SelectOffSite(retryProp + 1);
    }
    LevelManager::Instance().LoadAfresh();
}

void GameLosePanel::OnClickStart() {
    // The flag is set before the lookup, so the offer is tried once per opening. If there is one,
    // this press only shows it and the next press goes on to the lives check.
    if (!isAdsShow) {
        isAdsShow = true;
        if (auto item = QuvaneSDK::GetOPSItem(QVCOPSNode::n_lvFailedOff)) {
            item->ActionShow();
            item->ActionClick([](bool) {});
            return;
        }
    }
    SetMusic(Global::fullVolume);
    // With no life left nothing restarts yet: the lives panel opens with the level's data and a
    // callback that runs this method again. By then isAdsShow is set, so the offer is not
    // repeated.
    if (AssetDataMgr::GetAssetData(AssetType::Life).count() < 1) {
        auto data = std::make_shared<LifePanelData>();
        data->autoStartGame = true;
        data->isReplayGame = true;
        data->curTheme = LevelManager::Instance().playingTheme;
        data->levelInfo = levelInfo;
        // The callback may run after this panel is gone, so it tests the handle before using the
        // panel.
        plat::Handle<plat::Object> alive = plat::MakeHandle(static_cast<plat::Object*>(this));
        data->buyCompleteFunc = [this, alive] {
            if (alive) OnClickStart();
        };
        UIManager::Instance().OpenUI<LifePanel>(data);
        return;
    }
    viewparts::SetActive(*this, "Content/TMP_Fail/FailHeart/effect_FailHeart_point", false);
    // The selection is read as an argument, before Restart closes the panel.
    Restart(SelectedBoosters(), -1);
    // The index is reset before the event is sent, so that listeners that read it find 0.
    if (StarRankingDataMgr* s = StarRankingDataMgr::Instance()) s->failBeforMultipleIndex = 0;
    TypeEventSystem::Send(EventType::StarRankingUpdate{});
}

void GameLosePanel::OpenTrantable() {
    QuvaneSDK::onOpsShow("v_turntable");
    plat::Handle<plat::Object> alive = plat::MakeHandle(static_cast<plat::Object*>(this));
    UIManager::Instance().OpenUI<TurntablePanel>(
        std::make_shared<TurntablePanelData>(std::nullopt, [this, alive](const std::vector<int>& won) {
            // What the wheel won was credited by the wheel; it flies to the start button.
            if (!alive || won.empty()) return;
            plat::GameObject* start = GetGameObject("Content/btn_layout/start_btn");
            Tool_Animation::PlayGetPropAnimation(won, start ? start->transform() : nullptr, nullptr);
        }));
}

void GameLosePanel::OnClickHelp() {
    UIManager::Instance().OpenUI<HowUsePropsPanel>();
}

void GameLosePanel::OnClickRetry() {
    // The ticket keeps a second press from starting another video. The callback holds a copy, so
    // it lasts until the video reports back.
    RequestGuard::Ticket hold = RequestGuard::Begin(RequestGuard::KeyOf(this, "retry"));
    if (!hold) return;
    plat::Handle<plat::Object> alive = plat::MakeHandle(static_cast<plat::Object*>(this));
    SDKPort::AdVideoShow(QVCOPSNode::v_lvRetry, [this, alive, hold](bool ok) {
        // Released ahead of the checks, so a failed or abandoned video also frees the button.
        hold->Release();
        if (!ok || !alive) return;
        auto data = std::make_shared<PropRewardsPanelData>();
        // The prize panel's start position is taken from the button's prop picture, in canvas
        // coordinates.
        if (auto* prop = GetComponent<plat::RectTransform>("Content/btn_layout/retry_btn/prop"))
            data->startPos = prop->LocalToCanvas({0, 0});
        data->startSize = 0.6f;
        data->beforeElement =
            GameData::HasMyGameData() ? GameData::MyGameData()->m_BeforeElement.get() : nullptr;
        data->callback = [this, alive](int propIndex) {
            if (alive) RetryWithProp(propIndex);
        };
        UIManager::Instance().OpenUI<PropRewardsPanel>(data);
    });
}

void GameLosePanel::RetryWithProp(int propIndex) {
    Restart({}, propIndex);
}

void GameLosePanel::OnClickClose() {
    SetMusic(Global::fullVolume);
    LevelManager& lm = LevelManager::Instance();
    if (MainLevel()) {
        // The failure kind is recorded before GameExit. Without game data, or with any failure
        // other than NoStep, it becomes ToEnd.
        const bool noStep = GameData::HasMyGameData() &&
                            GameData::MyGameData()->m_ResultElement->failType == FailType::NoStep;
        lm.mainFail = noStep ? MainFailType::NoStep : MainFailType::ToEnd;
    }
    QuvaneSDK::AdNgsShow(MainLevel() ? "n_lvFailedOff" : "n_lvFailedOffCopy");
    viewparts::SetActive(*this, "Content/TMP_Fail/FailHeart/effect_FailHeart_point", false);
    // The loss has already cost its life: leaving takes none more.
    GameController::GameExit(true);
    UIManager::Instance().CloseUI<GameLosePanel>();
}

void GameLosePanel::ShowBottomStrips() {
    // Clears what an earlier opening left, since timers and mask from its chain would otherwise
    // mix with the new one.
    StopStrips();
    qVOPSItem.reset();
    viewparts::SetActive(*this, "Winning", false);
    const bool winning = DailyTaskDataMgr::WinningIsOpen();
    const bool turntable = DailyTaskDataMgr::GameTurntableIsOpen();
    auto* content = GetComponent<plat::RectTransform>("Content");
    // Outside main levels, or with both features shut, the content takes its lower place and no
    // timer, mask or offer is set up.
    if (!MainLevel() || !(winning || turntable)) {
        if (content) content->SetAnchoredPosition({0, -100});
        return;
    }
    if (content) content->SetAnchoredPosition({0, 30});
    const DailyTaskDataMgr* daily = DailyTaskDataMgr::Instance();
    // The second argument depends on the recorded losses: two or more pass "A", fewer or no task
    // data pass an empty string.
    if (auto item = QuvaneSDK::GetOPSItem(QVCOPSNode::pop_lvFailed, daily && daily->Lose >= 2 ? "A" : "")) {
        qVOPSItem = item;
        // Nothing is tapped while the strips come in; the offer pops once they are in.
        UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, true);
        // Remembers that this panel set the mask, so that it lifts only its own.
        m_Masked = true;
    }
    const int streak = LevelManager::Instance().winningsCount;
    // Three courses follow. With both features open and a streak, the win strip shows, leaves and
    // gives way to the wheel; with only the win strip open, it stays. Otherwise the wheel comes
    // directly, which includes both open with a streak of 0. The first course reaches
    // OpenAnimatorIn after delays of 200 + 1250 + 500 + 1000 = 2950, the second after 1450 and the
    // third after 1200.
    m_StripStart = TimerManager::Instance().Delay(200, [this, winning, turntable, streak] {
        if (winning && turntable && streak > 0)
            ShowWinningBottom(true, [this] { ShowTurntableBottom(); });
        else if (winning && !turntable)
            ShowWinningBottom(false, [this] { OpenAnimatorIn(); });
        else
            ShowTurntableBottom();
    });
}

// The action runs once the strip has had time to come in. With isClose it waits further, until the
// strip has played its exit and been hidden; with no action the strip just stays.
void GameLosePanel::ShowWinningBottom(bool isClose, std::function<void()> action) {
    viewparts::SetActive(*this, "Winning", true);
    // The strip's chests close from the streak the level started with (its in-animation with them).
    if (plat::GameObject* strip = GetGameObject("Winning")) {
        auto* five = strip->GetComponent<FiveWins>();
        if (!five) five = strip->AddComponent<FiveWins>();
        five->Initialized(levelInfo ? levelInfo->difficulty : 0, FiveWins::E_WinningPanelState::GameLose,
                          LevelManager::Instance().winningsCount);
    }
    if (!action) return;
    m_StripShown = TimerManager::Instance().Delay(1250, [this, isClose, action] {
        if (!isClose) {
            action();
            return;
        }
        PlayState(GetGameObject("Winning"), "Winning_Out");
        m_StripHide = TimerManager::Instance().Delay(500, [this, action] {
            viewparts::SetActive(*this, "Winning", false);
            action();
        });
    });
}

void GameLosePanel::ShowTurntableBottom() {
    viewparts::SetActive(*this, "Turntable", true);
    PlayState(GetGameObject("Turntable"), "Winning_In");
    // The chain goes on only while the panel is open, so a closed one starts no new timer here.
    if (IsOpen()) m_StripOpen = TimerManager::Instance().Delay(1000, [this] { OpenAnimatorIn(); });
}

// End of every course. The mask is lifted before the offer pops, so the offer can take input.
void GameLosePanel::OpenAnimatorIn() {
    if (m_Masked) UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, false);
    m_Masked = false;
    PromotionPop();
}

void GameLosePanel::PromotionPop() {
    // qVOPSItem is empty when ShowBottomStrips found no offer, and then nothing pops.
    if (qVOPSItem)
        ActivityManager::Instance().PromotionPop(QVCOPSNode::pop_lvFailed, *qVOPSItem, nullptr, false);
}

// Replays the entry of whichever strip is on screen, the wheel first. The timed chain is not
// started again.
void GameLosePanel::ReopenPlayInAnimation() {
    BasePanel::ReopenPlayInAnimation();
    plat::GameObject* turntable = GetGameObject("Turntable");
    plat::GameObject* winning = GetGameObject("Winning");
    if (turntable && turntable->activeSelf())
        PlayState(turntable, "Winning_In");
    else if (auto* five = winning && winning->activeSelf() ? winning->GetComponent<FiveWins>() : nullptr)
        five->PlayInAnimation();
}

// Safe to call repeatedly: empty handles replace the four timers, and a mask is lifted only if
// this panel still holds one. The timer callbacks use the panel without a liveness check, so they
// rely on being dropped here.
void GameLosePanel::StopStrips() {
    m_StripStart = TimerHandle();
    m_StripShown = TimerHandle();
    m_StripHide = TimerHandle();
    m_StripOpen = TimerHandle();
    // A panel closed while its strips came in leaves no mask behind.
    if (m_Masked) UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, false);
    m_Masked = false;
}

void GameLosePanel::OnClose() {
    StopStrips();
}
