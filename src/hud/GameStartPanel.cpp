/*
 * Shows the dialog before a level and turns its start button into a running level. OnOpen takes
 * the GameStartPanelData, keeps it in m_Data and fills the title, booster slots, targets and badge
 * from it. OnClickStart then splits: challenges spend a free play or coins and call PlayLevel
 * directly, while main and event levels go to EnterGame, possibly after the spin wheel. Each of
 * these routes calls EnterPropState before PlayLevel, so the chosen boosters are handed over
 * first. A tutorial starts through the beginTutorialOnce callback, if one is set.
 */
#include "hud/GameStartPanel.h"

#include <string>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/DifficultyControl.h"
#include "app/GameManager.h"
#include "app/Global.h"
#include "app/LevelDataMgr.h"
#include "app/QVCResUseTo.h"
#include "app/QVCString.h"
#include "app/QuvaneSDK.h"
#include "app/TreasureDataMgr.h"
#include "core/EngineRandom.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "core/UtilsString.h"
#include "core/UtilsTime.h"
#include "events/BalloonDataMgr.h"
#include "events/HundredBattlesDataMgr.h"
#include "events/races/SmallActivityWindow.h"
#include "fx/SoundManager.h"
#include "hud/GameDiffictBackground.h"
#include "hud/PropSelectItem.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/elements/BeforeElement.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/DailyTaskDataMgr.h"
#include "progression/turntable/TurntablePanel.h"
#include "rankings/ChristmasRankingDataMgr.h"
#include "rankings/ClownRankingDataMgr.h"
#include "rankings/MineMissoinDataMgr.h"
#include "rankings/MinerRankingDataMgr.h"
#include "rankings/MoleRankingDataMgr.h"
#include "rankings/RankingDataInfoMgr.h"
#include "rankings/StarRankingDataMgr.h"
#include "shop/HowUsePropsPanel.h"
#include "shop/PushManager.h"
#include "shop/ShopPanel.h"
#include "shop/ShopPanelData.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

void GameStartPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/GameStartPanel.prefab";
    m_IsCache = true;
    m_HasOpenAnim = true;
    m_HasCloseAnim = true;
    m_IsBackGroundClose = false;
}

void GameStartPanel::OnAwake() {
    Log::I("OnAwake");
    auto text = [this](const char* path) { return plat::MakeHandle(GetComponent<plat::Text>(path)); };
    titleText = text("Content/title_text");
    magnificationTMP = text("Content/MagnificationTips/TMP_Count");
    hardTMP = text("Content/TMP_Hard");
    targetTMP = text("Content/TMP_Target");
    targetList.Bind(GetGameObject("Content/TargetItemContainer"));
    magnificationTips = plat::MakeHandle(GetGameObject("Content/MagnificationTips"));
    titleBg = plat::MakeHandle(GetGameObject("Content/TitleBackground/TitleBackbg"));
    trans = plat::MakeHandle(GetComponent<plat::RectTransform>("Content"));
    if (plat::GameObject* slots = GetGameObject("Content/prop_content/prop_trans")) {
        const AssetType kinds[] = {AssetType::AimLine, AssetType::Landmine, AssetType::ThreeBombs};
        // Stops at three because kinds has three entries. The order matters later: EnterPropState
        // turns a slot's position into a flag index and an asset number.
        for (int i = 0; i < slots->transform()->childCount() && i < 3; ++i) {
            plat::GameObject* go = slots->transform()->GetChild(i)->gameObject();
            auto* item = go->GetComponent<PropSelectItem>();
            // An item already on the slot is reused, and one is added where the prefab has none.
            if (!item) item = go->AddComponent<PropSelectItem>();
            item->assetType = kinds[i];
            m_Slots.push_back(plat::MakeHandle(item));
        }
    }
    auto bind = [this](const char* path, std::function<void()> fn) {
        if (auto* b = GetComponent<plat::Button>(path)) b->onClick().AddListener(std::move(fn));
    };
    bind("Content/start_btn", [this] { OnClickStart(); });
    bind("Content/close_btn", [this] { OnClickClose(); });
    bind("Content/prop_content/Btn_Help", [this] { OnClickHelp(); });
    bind("Content/MagnificationTips", [this] {
        // Read at the tap and not when binding, so the tip follows the data of the latest open;
        // without a level it uses difficulty 0.
        const LevelInfo* info = m_Data ? m_Data->levelInfo : nullptr;
        ShowMagnificationTip(magnificationTips.Get(), magnificationTMP.Get(), info ? info->difficulty : 0);
    });
}

// Works out the rewards for a difficulty from the factor 2 * difficulty + 1: 0, 1 and 2 give 1, 3
// and 5, so 10, 30 and 50 coins. The 3 and 5 match the badge texts of MagnificationText. A reward
// whose feature is not running is 0, and stars keep their default.
GameStartPanel::MultiplierRewards GameStartPanel::MagnificationRewards(int difficulty) {
    const int a = 2 * difficulty + 1;
    MultiplierRewards r;
    r.coins = 10 * a;
    const TreasureDataMgr* pass = TreasureDataMgr::Instance();
    // Needs a started pass whose coins are not yet full.
    r.passport = pass && pass->isStart && !pass->IsCollectCoinFull(-1) ? a : 0;
    const RankingDataInfoMgr* league = RankingDataInfoMgr::Instance();
    r.cups = league && league->isExpire == 0 ? a : 0;
    // Keys count from a CurrentPlusPassLevel of 17 on.
    r.keys = LevelManager::CurrentPlusPassLevel() >= 17 ? a : 0;
    return r;
}

void GameStartPanel::ShowMagnificationTip(plat::GameObject* badge, plat::Text* badgeText, int difficulty) {
    UIRoot* root = UIRoot::Ensure();
    // The tip is placed at the badge text's position, so without that text there is nowhere to
    // show it.
    if (!root || !badgeText) return;
    const MultiplierRewards r = MagnificationRewards(difficulty);
    root->ShowTips_1(r.coins, r.passport, r.stars, r.cups, r.keys, badgeText->transform()->position(),
                     {0, -50}, badge);
}

// Bounds-checked access; null for an index out of range or when the handle no longer has its item.
PropSelectItem* GameStartPanel::Slot(int i) const {
    return i >= 0 && i < static_cast<int>(m_Slots.size()) ? m_Slots[static_cast<size_t>(i)].Get() : nullptr;
}

std::string GameStartPanel::MagnificationText(int difficulty) {
    // Difficulty 0 would read "x3" as well, but OnOpen hides the badge for it.
    return difficulty == 2 ? "x5" : "x3";
}

std::string GameStartPanel::TitleText(LevelType type, const LevelInfo* info, int theme) {
    if (!info) return {};
    switch (type) {
        case LevelType::Event:
            return UtilsString::LanguageText(Language_Key::Difficulty_0) + " " +
                   std::to_string(info->levelIndex + 1);
        case LevelType::MinerChallenge:
            return UtilsString::LanguageText("ChallengeGold_Title");
        case LevelType::Clown:
            return UtilsString::LanguageText("ChallengeClown_Title");
        case LevelType::Mole:
            return UtilsString::LanguageText("ChallengeMole_Title");
        case LevelType::Christmas:
            return UtilsString::LanguageText("ChallengeSanta_Title");
        case LevelType::Theme:
            // Theme is the one case that leaves the switch, so the league test below is for main
            // levels.
            break;
    }
    RankingDataInfoMgr* league = RankingDataInfoMgr::Instance();
    if (!league || league->isExpire != 0) {
        // abLevelIndex counts from 1 and takes the place of levelIndex when it is set: 13 gives
        // level 12, while 0 falls back to levelIndex. PlusLevel then turns the result into the
        // number shown.
        const int level = info->abLevelIndex >= 1 ? info->abLevelIndex - 1 : info->levelIndex;
        return UtilsString::LanguageText(Language_Key::Difficulty_0) + " " +
               std::to_string(LevelManager::PlusLevel(type, theme, level));
    }
    return UtilsString::LanguageText(Language_Key::InfinityMode_level) + " " +
           std::to_string(LevelDataMgr::Instance()->RoundLevel);
}

void GameStartPanel::RefreshUI() {
    // Without a level, the title and the skin keep what they showed before.
    if (!m_Data || !m_Data->levelInfo) return;
    if (plat::Text* t = titleText.Get())
        t->SetText(TitleText(m_Data->levelType, m_Data->levelInfo, m_Data->theme));
    if (auto* skin = GetComponent<GameDiffictBackground>()) skin->Initialize(m_Data->levelInfo->difficulty);
}

void GameStartPanel::OnOpen() {
    auto data = std::dynamic_pointer_cast<GameStartPanelData>(m_OpenArgs);
    // Arguments of another type end the open here, before m_Data or the view is touched.
    if (!data) return;
    m_Data = data;
    RefreshUI();
    const LevelInfo* info = data->levelInfo;
    const int levelIndex = info ? info->levelIndex : 0;
    for (auto& h : m_Slots)
        if (PropSelectItem* s = h.Get()) s->InitData(data->levelType, data->theme, levelIndex);
    const int difficulty = info ? info->difficulty : 0;
    RankingDataInfoMgr* league = RankingDataInfoMgr::Instance();
    const bool leagueOver = !league || league->isExpire != 0;
    if (plat::GameObject* bg = titleBg.Get()) bg->SetActive(difficulty != 0);
    // The difficulty text gives way to the target text while the league runs; the two are never
    // active together. With difficulty 2 and a running league, the title background still shows
    // but the target text takes the place of the hard text.
    const bool showHard = difficulty != 0 && leagueOver;
    if (plat::Text* h = hardTMP.Get()) {
        h->gameObject()->SetActive(showHard);
        if (difficulty == 1)
            h->SetText(UtilsString::LanguageText(Language_Key::Difficulty_1) + " " +
                       UtilsString::LanguageText(Language_Key::Difficulty_0));
        else if (difficulty == 2)
            h->SetText(UtilsString::LanguageText(Language_Key::Difficulty_2));
    }
    if (plat::Text* t = targetTMP.Get()) t->gameObject()->SetActive(!showHard);
    LevelManager& lm = LevelManager::Instance();
    // Written on opening, before the start is tapped. A replay in EnterGame reads the type and
    // theme back from here, while playingLevel is left as it was.
    lm.playingLevelType = data->levelType;
    lm.playingTheme = data->theme;
    if (DailyTaskDataMgr* daily = DailyTaskDataMgr::Instance()) daily->GetDayDailyTask();
    // The small events' side window, for main levels; shown, it lifts the body under it.
    bool smallShown = false;
    if (SmallActivityWindow* small = SmallActivityWindow::AttachTo(GetGameObject("SmallActivityWindow"))) {
        if (data->levelType == LevelType::Theme && info) {
            small->UpdateUI(*info);
            // Read after UpdateUI, so the body is lifted just when the window is really active.
            smallShown = small->gameObject()->activeSelf();
        } else {
            small->gameObject()->SetActive(false);
        }
    }
    if (plat::RectTransform* r = trans.Get()) r->SetAnchoredPosition({0, smallShown ? -100.0f : -150.0f});
    // The win streak's tutorial points at the small events window, on its first tab.
    bool guided = false;
    // beginTutorialOnce stands last in the test, so it is not called, and its one showing not used
    // up, while the window is hidden or the win streak is closed.
    if (smallShown && DailyTaskDataMgr::WinningIsOpen() && beginTutorialOnce && beginTutorialOnce(10400)) {
        guided = true;
        if (SmallActivityWindow* small = SmallActivityWindow::AttachTo(GetGameObject("SmallActivityWindow")))
            small->OnClick_Tag(0);
    }
    QuvaneSDK::AdNgsShow(data->levelType == LevelType::Theme ? "n_playMain" : "n_playEvent");
    targetList.InitData(data->levelType, data->theme, info);
    const bool badge = data->levelType == LevelType::Theme && difficulty != 0;
    if (plat::GameObject* m = magnificationTips.Get()) m->SetActive(badge);
    if (plat::Text* t = magnificationTMP.Get()) t->SetText(MagnificationText(difficulty));
    // The tenth level of the first chapter shows the boosters' tutorial, once (a retry of the
    // level does not show it again); not over the win streak's, which would swallow it.
    if (!guided && data->levelType == LevelType::Theme && data->theme == 0 && levelIndex == 9 &&
        beginTutorialOnce)
        beginTutorialOnce(10101);
}

namespace {
// Takes the event's pending free play; false when none is pending.
bool UseChallengeFreePlay(LevelType type) {
    // Testing and spending are one step, so this is called just when the start follows at once.
    // The miner and clown events also set coinCount back to 0, which restarts the count of paid
    // plays.
    switch (type) {
        case LevelType::MinerChallenge: {
            MinerRankingDataMgr* m = MinerRankingDataMgr::Instance();
            if (!m || !m->isFreePlayGame()) return false;
            m->coinCount = 0;
            // Spent until the race is reset: the next local midnight plus 100 days.
            m->freePlayTime = UtilsTime::GetEndTime(QuvaneSDK::UTGetUtcTime()) + 8640000;
            return true;
        }
        case LevelType::Clown: {
            ClownRankingDataMgr* m = ClownRankingDataMgr::Instance();
            if (!m || !m->isFree) return false;
            m->coinCount = 0;
            m->isFree = false;
            return true;
        }
        case LevelType::Mole: {
            MoleRankingDataMgr* m = MoleRankingDataMgr::Instance();
            // In the mole and Christmas managers freePlayTime works as a flag, true while a free
            // play is pending; in the miner manager it holds a time.
            if (!m || !m->freePlayTime) return false;
            m->freePlayTime = false;
            return true;
        }
        case LevelType::Christmas: {
            ChristmasRankingDataMgr* m = ChristmasRankingDataMgr::Instance();
            if (!m || !m->freePlayTime) return false;
            m->freePlayTime = false;
            return true;
        }
        default:
            return false;
    }
}

void CountChallengePaidPlay(LevelType type) {
    if (type == LevelType::MinerChallenge) {
        MinerRankingDataMgr* m = MinerRankingDataMgr::Instance();
        // Compared after counting, so the push is set on the second paid play since the last
        // reset, and a third, making 3, does not set it again.
        if (m && ++m->coinCount == 2) PushManager::SetPush("push_goldRush", 0, 0);
    } else if (type == LevelType::Clown) {
        if (ClownRankingDataMgr* m = ClownRankingDataMgr::Instance()) ++m->coinCount;
    }
}

// The map of a challenge start, counting the entry of the events that count them: the mole
// race's first entry plays its first map.
int ChallengeMapIndex(LevelType type) {
    // Raises enterTimes for the mole and Christmas events as a side effect, so it must be called
    // once per start and not just to look up a map.
    LevelManager& lm = LevelManager::Instance();
    auto draw = [](size_t n, int from) {
        // Falls back to map 0 when the list holds nothing at or after `from`, so Range is not
        // asked for an empty interval.
        return n > static_cast<size_t>(from) ? EngineRandom::Range(from, static_cast<int>(n)) : 0;
    };
    switch (type) {
        case LevelType::MinerChallenge:
            return draw(lm.MinerRankingMapConfigs().size(), 0);
        case LevelType::Clown:
            return draw(lm.ClownRankingMapConfigs().size(), 0);
        case LevelType::Mole: {
            MoleRankingDataMgr* m = MoleRankingDataMgr::Instance();
            const int entry = m ? ++m->enterTimes : 1;
            const size_t n = lm.MoleRankingMapConfigs().size();
            if (entry <= 1) return 0;
            // Later entries leave out map 0, which the first entry played, unless it is the only
            // one. With 5 maps the draw starts at 1; with a single map it starts at 0 and gives 0.
            return draw(n, n > 1 ? 1 : 0);
        }
        case LevelType::Christmas:
            if (ChristmasRankingDataMgr* m = ChristmasRankingDataMgr::Instance()) ++m->enterTimes;
            return draw(lm.ChristmasRankingMapConfigs().size(), 0);
        default:
            return 0;
    }
}
}  // namespace

void GameStartPanel::OnClickStart() {
    if (!m_Data) return;
    // A copy, so the values used below do not depend on m_Data while panels are closed and others
    // opened.
    const GameStartPanelData data = *m_Data;
    switch (data.levelType) {
        case LevelType::MinerChallenge:
        case LevelType::Clown:
        case LevelType::Mole:
        case LevelType::Christmas: {
            // A free play of the event is spent first; otherwise the start is paid.
            if (UseChallengeFreePlay(data.levelType)) {
                // Reads the slots before the panels are closed and the level is started. The paid
                // start below keeps the same order.
                EnterPropState();
                UIManager::Instance().CloseAllPanel();
                GameManager::Instance().PlayLevel(data.levelType, 0, ChallengeMapIndex(data.levelType));
                return;
            }
            AssetData& coins = AssetDataMgr::GetAssetData(AssetType::Coin);
            if (!coins.IsCanCost(kChallengeCost)) {
                Log::I("GameStartPanel: short of coins for a challenge start");
                auto shop = std::make_shared<ShopPanelData>();
                shop->assetType = AssetType::Coin;
                const QVCString node =
                    data.levelType == LevelType::MinerChallenge ? QVCString::storeNode_buyMiner
                    : data.levelType == LevelType::Clown        ? QVCString::storeNode_buyClown
                    : data.levelType == LevelType::Mole         ? QVCString::storeNode_buyMole
                                                                : QVCString::storeNode_buyChristmas;
                shop->dotName = std::string(QVCName(node));
                shop->needCoin = kChallengeCost;
                plat::Handle<plat::Object> alive = plat::MakeHandle(static_cast<plat::Object*>(this));
                // A successful purchase runs the whole start again, including the free-play and
                // price tests, so coins are taken by the normal path. The handle stops the
                // callback from using a panel destroyed while the shop was open.
                shop->buySuccessFunc = [this, alive] {
                    if (alive) OnClickStart();
                };
                UIManager::Instance().OpenUI<ShopPanel>(shop);
                // Returns with nothing spent or counted, and this panel stays open under the shop.
                return;
            }
            const QVCResUseTo reason = data.levelType == LevelType::MinerChallenge ? QVCResUseTo::buyMiner
                                       : data.levelType == LevelType::Clown        ? QVCResUseTo::buyClown
                                       : data.levelType == LevelType::Mole         ? QVCResUseTo::buyMole
                                                                           : QVCResUseTo::buyChristmas;
            // Reached just after IsCanCost has passed. The play is counted once it is paid, so an
            // attempt that ends in the shop does not count.
            coins.Cost(kChallengeCost, reason);
            CountChallengePaidPlay(data.levelType);
            EnterPropState();
            UIManager::Instance().CloseAllPanel();
            GameManager::Instance().PlayLevel(data.levelType, 0, ChallengeMapIndex(data.levelType));
            return;
        }
        case LevelType::Theme:
        case LevelType::Event:
            break;
    }
    // Closed before the wheel is looked for, so the callback below may run long after this panel
    // has gone from view.
    UIManager::Instance().CloseUI<GameStartPanel>(false, true);
    // A level-start item with UI "turntable" shows the spin wheel first; closing it enters.
    if (std::optional<QVOPSItem> wheel = QuvaneSDK::GetOPSItem("pop_lvStart");
        wheel && wheel->GetInfo("UI") == "turntable") {
        wheel->ActionShow();
        plat::Handle<plat::Object> alive = plat::MakeHandle(static_cast<plat::Object*>(this));
        UIManager::Instance().OpenUI<TurntablePanel>(std::make_shared<TurntablePanelData>(
            std::nullopt, [this, alive, keep = data](const std::vector<int>&) {
                if (alive) EnterGame(keep);
            }));
        return;
    }
    EnterGame(data);
}

void GameStartPanel::EnterGame(const GameStartPanelData& data) {
    // A replay takes type, theme and level from LevelManager and needs no levelInfo. A normal
    // start needs it, and without it PlayLevel is not called.
    if (data.isReplayGame) {
        EnterPropState();
        GameManager::Instance().PlayLevel(LevelManager::Instance().playingLevelType,
                                          LevelManager::Instance().playingTheme,
                                          LevelManager::Instance().playingLevel);
    } else if (data.levelInfo) {
        EnterPropState();
        GameManager::Instance().PlayLevel(data.levelType, data.theme, data.levelInfo->levelIndex);
    }
    if (SoundManager* sm = SoundManager::Instance()) sm->SetMusicVolume(Global::fullVolume);
    // A main level is not settled until its result is: an app end in between counts as a loss
    // for the star and mining races on their next load.
    if (data.levelType == LevelType::Theme) {
        // Called first, because the condition below tests qVOPSItem.
        MineMissoinDataMgr::UpdateQVOPSItem();
        if (MineMissoinDataMgr* m = MineMissoinDataMgr::Instance();
            m && MineMissoinDataMgr::qVOPSItem() && m->isExpire() == 0)
            m->isSettlemented = false;
        if (StarRankingDataMgr* m = StarRankingDataMgr::Instance(); m && StarRankingDataMgr::qVOPSItem())
            m->isSettlemented = false;
        // Each event is marked just when it has its item. The mining race must also not be
        // expired, and this one needs join() to be true; the same holds for the balloon event with
        // its item alone.
        if (HundredBattlesDataMgr* m = HundredBattlesDataMgr::Instance(); m && m->qVOPSItem && m->join())
            m->isSettlemented = false;
        if (BalloonDataMgr* m = BalloonDataMgr::Instance(); m && BalloonDataMgr::qVOPSItem())
            m->isSettlemented = false;
    }
}

// Collects the chosen boosters in slot order and passes them to the level's BeforeElement. The
// list has three flags even if fewer slots were found, and a missing slot counts as not chosen.
void GameStartPanel::EnterPropState() {
    std::vector<bool> flags(3, false);
    for (size_t i = 0; i < m_Slots.size() && i < flags.size(); ++i) {
        PropSelectItem* s = m_Slots[i].Get();
        flags[i] = s && s->IsSelect();
        // On main levels a chosen booster is also passed to DifficultyControl, numbered by
        // position: slots 0 and 2 give flags {true, false, true} and asset numbers 20 and 22.
        // These numbers and the order of kinds in OnAwake have to be kept in step.
        if (flags[i] && m_Data && m_Data->levelType == LevelType::Theme)
            if (DifficultyControl* dc = DifficultyControl::Instance())
                dc->UseAsset(static_cast<AssetType>(20 + static_cast<int>(i)), 1);
    }
    if (GameData::HasMyGameData()) GameData::MyGameData()->m_BeforeElement->SelectOffSite(flags);
}

void GameStartPanel::OnClickClose() {
    TypeEventSystem::Send(EventType::EventEff{});
    Log::I("点击关闭");
    UIManager::Instance().CloseUI<GameStartPanel>(false, true);
    // Runs after the panel is closed, so whatever the opener does next does not happen under this
    // dialog. Starting a level does not call it.
    if (m_Data && m_Data->closeFunc) m_Data->closeFunc();
}

void GameStartPanel::OnClickHelp() {
    UIManager::Instance().OpenUI<HowUsePropsPanel>();
}
