/*
 * Runs the explore page's play button: it picks the face to show, counts a league round down and
 * turns a tap into the start panel, the lives panel or a popup. InitData chooses between a
 * difficulty face and the league face from the league's isExpire and whether a new main level is
 * left. Later calls read the mode back from the league face being switched on, so InitData has to
 * run again after league data changes. The seconds left in m_time are set by InitData, counted
 * down by UpdateTime and checked before a league tap goes through.
 */
#include "home/MainLevelBtn.h"

#include <algorithm>
#include <memory>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/LevelData.h"
#include "app/LevelDataMgr.h"
#include "app/QVCOPSNode.h"
#include "app/QuvaneSDK.h"
#include "core/Log.h"
#include "core/UtilsString.h"
#include "core/UtilsTime.h"
#include "fx/EffectManager.h"
#include "home/LifePanel.h"
#include "home/MainExplorePanel.h"
#include "home/MainMap.h"
#include "home/RankBtn.h"
#include "hud/GameStartPanel.h"
#include "hud/RankingStartPanel.h"
#include "level/LevelInfo.h"
#include "level/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "rankings/RankingDataInfoMgr.h"
#include "rankings/RankingPanel.h"
#include "shop/ActivityManager.h"
#include "shop/LifePanelData.h"
#include "shop/social/FBFollowPanel.h"
#include "ui/CustomButton.h"
#include "ui/UIManager.h"

using plat::GameObject;

// Gives null when the layout has no such path. Awake stores that as an empty handle, and the code
// that uses the handles checks them first, so a missing part is skipped.
plat::GameObject* MainLevelBtn::Child(const char* path) const {
    plat::Transform* t = gameObject()->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void MainLevelBtn::Awake() {
    auto text = [this](const char* path) {
        GameObject* go = Child(path);
        return plat::MakeHandle(go ? go->GetComponent<plat::Text>() : nullptr);
    };
    auto obj = [this](const char* path) { return plat::MakeHandle(Child(path)); };
    normalGo = obj("Content/normal");
    hardGo = obj("Content/hard");
    supperHardGo = obj("Content/supperHard");
    roundGo = obj("Content/round");
    rankingBtn = obj("rankingBtn");
    ShadowBtn = obj("Shadow");
    levelnormaText = text("Content/normal/Text");
    levelhardText = text("Content/hard/Text");
    levelsupperHardText = text("Content/supperHard/Text");
    levelRoundText = text("Content/round/Text");
    time = text("Content/round/time");
    if (GameObject* badge = Child("Content/round/RankBtn")) {
        RankBtn* b = badge->GetComponent<RankBtn>();
        // The badge component is added here when the layout object comes without one.
        ranking2_4 = plat::MakeHandle(b ? b : badge->AddComponent<RankBtn>());
    }
    if (auto* btn = gameObject()->GetComponent<CustomButton>())
        btn->onClick().AddListener([this] { OnClickLevel(); });
}

void MainLevelBtn::OnEnable() {
    m_OnSecond =
        TypeEventSystem::Register<EventType::RefreshPerSecond>(this, &MainLevelBtn::OnRefreshPerSecond);
    m_OnLife = TypeEventSystem::Register<EventType::LifeToStartGame>(this, &MainLevelBtn::LifeToStartGame);
}

// Ends both subscriptions, so a disabled button no longer counts seconds or starts levels from
// events.
void MainLevelBtn::OnDisable() {
    m_OnSecond.Dispose();
    m_OnLife.Dispose();
}

void MainLevelBtn::LifeToStartGame(const EventType::LifeToStartGame& e) {
    if (!gameObject()->activeInHierarchy()) return;
    // Must be set before the tap is run, since OnClickLevel reads the flag when it builds the
    // start panel's data.
    isReplayGame = e.isReplayGame;
    OnClickLevel();
}

// The league face's own active flag is the mode; there is no separate variable. After isExpire
// changes, this still answers for the old mode until InitData has switched the faces.
bool MainLevelBtn::LeagueMode() const {
    GameObject* r = roundGo.Get();
    return r && r->activeSelf();
}

bool MainLevelBtn::RankingBtnShown() const {
    GameObject* r = rankingBtn.Get();
    return r && r->activeSelf();
}

bool MainLevelBtn::RankingEnd() {
    RankingDataInfoMgr* r = RankingDataInfoMgr::Instance();
    if (!r) return false;
    // A round with isExpire 0 is over once its end time lies strictly in the past: with an end of
    // 1000 it still runs at 1000 and is over at 1001. With isExpire 1 it is over whatever the
    // clock says.
    return (r->isExpire == 0 && r->leagueEndTime < QuvaneSDK::UTGetUtcTime()) || r->isExpire == 1;
}

// Offers a new round once the main levels are used up, the previous end time has passed and
// isExpire is 2. A clock value below 1 counts as no usable time and gives nothing.
std::optional<QVOPSItem> MainLevelBtn::GetRankingQVOPSNode() {
    if (LevelManager::HasNewLevel()) return std::nullopt;
    RankingDataInfoMgr* league = RankingDataInfoMgr::Instance();
    const int64_t now = QuvaneSDK::UTGetUtcTime();
    if (!league || now < 1 || league->leagueEndTime >= now || league->isExpire != 2) return std::nullopt;
    std::optional<QVOPSItem> item = QuvaneSDK::GetOPSItem(QVCOPSNode::ps_mainLeaderboard);
    if (!item) return std::nullopt;
    const int64_t left = item->GetEndTime();
    // The event needs at least a full day left: 86399 seconds is refused, 86400 is accepted.
    if (left >= 86400 && now + left > now && now + left > 0) return item;
    return std::nullopt;
}

void MainLevelBtn::RankingStart(QVOPSItem item) {
    item.ActionShow();
    const int64_t now = QuvaneSDK::UTGetUtcTime();
    const std::string value = std::to_string(now) + "+" + item.ID + "+" + item.GROUP + "+" +
                              std::to_string(item.GetEndTime()) + "+" + std::to_string(item.GetStartTime()) +
                              "+" + std::to_string(item.GetOutsideEndTime());
    QuvaneSDK::onEventOn({{"event_node", "League"}, {"event_value", value}});
    RankingDataInfoMgr* league = RankingDataInfoMgr::Instance();
    // The end time and isExpire 0 go in together, so RankingEnd stays false until the new end has
    // passed. Both must be written before InitData below, which picks the league face and the
    // countdown from them.
    league->leagueEndTime = item.GetOutsideEndTime();
    league->isExpire = 0;
    league->leagueRankings.clear();
    LevelDataMgr* levels = LevelDataMgr::Instance();
    levels->winningCount = 0;
    levels->ClearLevel();
    league->ReflushLeagueMicroService(false);
    levels->RoundLevel = 1;
    levels->cupCount = 1;
    // The play button and the home card turn into the league's at once, so Play after the start
    // panel plays the round.
    if (MainExplorePanel* page = MainExplorePanel::Instance()) {
        if (MainLevelBtn* btn = page->mainLevelBtn()) btn->InitData();
        if (MainMap* card = page->mainMap()) card->SetMainMapInfo();
    }
    UIManager::Instance().OpenUI<RankingStartPanel>();
}

void MainLevelBtn::InitData() {
    RankingDataInfoMgr* league = RankingDataInfoMgr::Instance();
    // Without league data the button acts as if no round existed, the same as isExpire 2.
    const int isExpire = league ? league->isExpire : 2;
    auto setActive = [](const plat::Handle<GameObject>& h, bool on) {
        if (GameObject* go = h.Get()) go->SetActive(on);
    };
    auto normalMode = [&] {
        if (LeagueMode()) {
            setActive(roundGo, false);
            setActive(rankingBtn, false);
        }
    };
    if (LevelManager::HasNewLevel() && isExpire == 2) {
        normalMode();
    } else {
        const int64_t now = QuvaneSDK::UTGetUtcTime();
        // Clamped at 0, so a round whose end has passed, or an unusable clock, leaves no time
        // rather than a negative count.
        m_time = now < 1 ? 0 : std::max<int64_t>(0, (league ? league->leagueEndTime : 0) - now);
        if (isExpire == 2) {
            normalMode();
        } else {
            if (plat::Text* t = levelRoundText.Get())
                t->SetText(UtilsString::LanguageText(Language_Key::InfinityMode_level) + " " +
                           std::to_string(LevelDataMgr::Instance()->RoundLevel));
            setActive(normalGo, false);
            setActive(hardGo, false);
            setActive(supperHardGo, false);
            // Has to be on before UpdateTime below, which opens the ranking panel for a finished
            // round only while LeagueMode holds.
            setActive(roundGo, true);
            setActive(rankingBtn, gameObject()->activeInHierarchy());
            // While the feathers of the last win are still to fly, the badge shows the streak
            // before it; their landing plays the change.
            if (RankBtn* badge = ranking2_4.Get()) {
                const int streak = LevelDataMgr::Instance()->winningCount;
                badge->GetWinningSprite(league && league->animationFeather > 0 ? streak - 1 : streak);
            }
        }
        // Also takes the first second off at once: with 60 seconds left the label starts at 59.
        // For a round already over, this call opens the ranking panel straight from InitData.
        UpdateTime();
    }
    const int theme = LevelManager::CurrentTheme();
    if (LevelInfo* info = LevelManager::Instance().GetThemeLevelConfigSafe(
            theme, LevelManager::GetLevelThemeData(theme).passLevel)) {
        // Skipped in a round, because SetDiffcult would switch a difficulty face on beside the
        // league face.
        if (!LeagueMode()) SetDiffcult(info->difficulty);
        SetLevelTx();
    }
    const bool rankingShown = rankingBtn.Get() && rankingBtn->activeSelf();
    if (rankingShown) {
        setActive(normalGo, false);
        setActive(hardGo, false);
        setActive(supperHardGo, false);
    }
    // The shadow is the ranking button's opposite: exactly one of the two is meant to show.
    setActive(ShadowBtn, !rankingShown);
}

// Shows one face and points levelButtonText at its label, so SetLevelTx must come after it.
// Difficulty 1 leaves hardGo on alone and selects levelhardText; a value outside 0 to 2 changes
// nothing.
void MainLevelBtn::SetDiffcult(int difficulty) {
    if (difficulty < 0 || difficulty > 2) return;
    const plat::Handle<GameObject>* faces[] = {&normalGo, &hardGo, &supperHardGo};
    const plat::Handle<plat::Text>* texts[] = {&levelnormaText, &levelhardText, &levelsupperHardText};
    for (int i = 0; i < 3; ++i)
        if (GameObject* go = faces[i]->Get()) go->SetActive(i == difficulty);
    levelButtonText = *texts[difficulty];
}

void MainLevelBtn::SetLevelTx() {
    if (plat::Text* t = levelButtonText.Get())
        t->SetText(UtilsString::LanguageText(Language_Key::GamePre_Start));
}

// Each call takes one second off. From 1 the count drops to 0 and the label still shows that zero;
// the next call hides the label and checks whether the round has ended.
void MainLevelBtn::UpdateTime() {
    plat::Text* t = time.Get();
    if (!t) return;
    if (m_time > 0) {
        --m_time;
        t->SetText(UtilsTime::GetTimeStr(m_time));
        t->gameObject()->SetActive(true);
        return;
    }
    t->gameObject()->SetActive(false);
    if (RankingEnd() && LeagueMode()) {
        // Popups still waiting in the page's queue are dropped, so they don't open around the
        // ranking panel. The panel gets false here for an ended round, while OpenRanking passes
        // true for a running one.
        MainExplorePanel::ClearPassLevelAction();
        UIManager::Instance().OpenUI<RankingPanel>(std::make_shared<RankingPanelData>(false));
    }
}

void MainLevelBtn::OpenLifePanel() {
    // The lives panel starts the level by itself once a refill brings lives back.
    auto data = std::make_shared<LifePanelData>();
    data->autoStartGame = true;
    data->isReplayGame = false;
    UIManager::Instance().OpenUI<LifePanel>(data);
}

void MainLevelBtn::RoundOverEffect() {
    // The round is over: the interface effect under the middle of the screen says so.
    EffectManager::Instance().PlayByWorldPos(10203, {0, 0, 0}, {0, -190});
}

void MainLevelBtn::OpenRanking() {
    if (m_time < 1) {
        RoundOverEffect();
        return;
    }
    UIManager::Instance().OpenUI<RankingPanel>(std::make_shared<RankingPanelData>(true));
}

void MainLevelBtn::OnClickLevel() {
    // Cleared first, so a tap that returns early without a result reads as None rather than as the
    // previous tap's outcome.
    m_LastTap = TapResult::None;
    if (!gameObject()->activeInHierarchy()) return;
    int theme = LevelManager::CurrentTheme();
    const int n = LevelManager::GetLevelThemeData(theme).passLevel;
    LevelInfo* level = nullptr;
    const bool league = LeagueMode();
    if (league) {
        if (m_time < 1) {
            RoundOverEffect();
            m_LastTap = TapResult::RoundOver;
            return;
        }
        LevelDataMgr* data = LevelDataMgr::Instance();
        // A pick may be missing or have no level config. The stored pick is then cleared and drawn
        // once more; after a second failure level stays null and the tap ends below without a
        // panel.
        for (int attempt = 0; attempt < 2 && !level; ++attempt) {
            if (auto pick = data->RandomEndless()) {
                theme = pick->theme;
                level = LevelManager::Instance().GetThemeLevelConfig(theme, pick->LevelIndex);
            }
            if (!level) data->ClearLevel();
        }
        isReplayGame = false;
    } else {
        level = LevelManager::Instance().GetThemeLevelConfigSafe(theme, n);
    }
    const AssetData& lives = AssetDataMgr::GetAssetData(AssetType::Life);
    // Both must be used up: 0 lives with 30 seconds of unlimited time left still plays. This comes
    // before the check for a missing level, so a player without lives gets the lives panel even
    // when every main level is done.
    if (lives.GetSurplusUnlimitedTime() < 1 && lives.count() < 1) {
        TypeEventSystem::Send(EventType::HideExplorePanelEffect{});
        OpenLifePanel();
        m_LastTap = TapResult::NoLives;
        return;
    }
    // Past the last main level there is no level to look up: the player is told so below.
    if (!level && (league || LevelManager::HasNewLevel())) return;
    if (level && (league || LevelManager::HasNewLevel())) {
        UIManager::Instance().OpenUI<GameStartPanel>(
            std::make_shared<GameStartPanelData>(LevelType::Theme, theme, level, isReplayGame, nullptr));
        // The flag serves one start; cleared here, it keeps the next plain tap from counting as a
        // replay.
        isReplayGame = false;
        TypeEventSystem::Send(EventType::HideExplorePanelEffect{});
        m_LastTap = TapResult::StartPanel;
        return;
    }
    // Every level is done and no league round runs: the top-level offer, else the follow-us popup.
    m_LastTap = TapResult::NoLevel;
    if (auto item = QuvaneSDK::GetOPSItem(QVCOPSNode::pop_lvTop)) {
        ActivityManager::Instance().PromotionPop(QVCOPSNode::pop_lvTop, item, {}, false);
        return;
    }
    UIManager::Instance().OpenUI<FBFollowPanel>();
}
