#include "home/MainExplorePanel.h"

#include <exception>
#include <string>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/DifficultyControl.h"
#include "app/Global.h"
#include "app/LevelDataMgr.h"
#include "app/PlayerDataMgr.h"
#include "app/QVCOPSNode.h"
#include "app/QVCResGetFrom.h"
#include "app/QVOPSItem.h"
#include "app/QuvaneSDK.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/Tool.h"
#include "core/TypeEventSystem.h"
#include "core/VornObject.h"
#include "home/BubbleController.h"
#include "home/ChapterPanel.h"
#include "home/GuideManager.h"
#include "home/MainLevelBtn.h"
#include "home/MainMap.h"
#include "home/MainWindow.h"
#include "hud/RewardPannel.h"
#include "level/LevelManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/DailyTaskDataMgr.h"
#include "progression/DailyTaskMain.h"
#include "progression/TreasureManager.h"
#include "rankings/RankingDataInfoMgr.h"
#include "shop/ActivityManager.h"
#include "shop/OperateTool.h"
#include "ui/CanvasMask.h"
#include "ui/ResPanel.h"
#include "ui/TabGroup.h"
#include "ui/UIRoot.h"

namespace {
plat::GameObject* ChildOf(plat::GameObject* go, const char* path) {
    plat::Transform* t = go->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}
template <typename T>
T* ComponentOf(plat::GameObject* go, const char* path) {
    plat::GameObject* c = ChildOf(go, path);
    return c ? c->GetComponent<T>() : nullptr;
}
template <typename T>
T* Attach(plat::GameObject* go) {
    if (!go) return nullptr;
    T* c = go->GetComponent<T>();
    return c ? c : go->AddComponent<T>();
}
}  // namespace

void MainExplorePanel::Awake() {
    s_Instance = plat::MakeHandle(this);
    plat::GameObject* go = gameObject();
    m_LevelBtn = plat::MakeHandle(Attach<MainLevelBtn>(ChildOf(go, "Conetent/LevelBtn")));
    levelBtn = m_LevelBtn.Get();
    m_MainMap = plat::MakeHandle(Attach<MainMap>(ChildOf(go, "Conetent/MainMap")));
    m_CoinPanel = plat::MakeHandle(ComponentOf<ResPanel>(go, "Conetent/CanvasOrder/Top/CoinPanel"));
    m_LifePanel = plat::MakeHandle(ComponentOf<ResPanel>(go, "Conetent/CanvasOrder/Top/LifePanel"));
    MainCoinResPanel = m_CoinPanel.Get();
    lifePanel = m_LifePanel.Get();
    if (auto* daily = Attach<DailyTaskMain>(ChildOf(go, "Conetent/DailyTaskMain"))) {
        daily->coinPanel = m_CoinPanel;
        if (plat::GameObject* start = ChildOf(daily->gameObject(), "coinStart"))
            daily->coinStartTrans = MakeTransformHandle(start->transform());
        m_DailyTaskMain = plat::MakeHandle(daily);
    }
    m_MaxThemeTips = plat::MakeHandle(ChildOf(go, "Conetent/maxThemeTips"));
    Attach<BubbleController>(ChildOf(go, "Conetent/Bubbles"));
    if (plat::GameObject* c = ChildOf(go, "Conetent/ChapterBtn"))
        if (auto* b = c->GetComponent<plat::Button>())
            b->onClick().AddListener([] { UIManager::Instance().OpenUI<ChapterPanel>(); });
    WantUpdate(true);
}

void MainExplorePanel::OnDestroy() {
    if (s_Instance.Get() == this) {
        MainCoinResPanel = nullptr;
        lifePanel = nullptr;
        levelBtn = nullptr;
    }
}

void MainExplorePanel::Reset() {
    s_Actions.clear();
    SetLock(false);
    MainCoinResPanel = nullptr;
    lifePanel = nullptr;
    levelBtn = nullptr;
    isReturnMain = true;
    isGameExit = false;
    coinLevelAddCoinCount = 0;
}

void MainExplorePanel::SetLock(bool on) {
    IsLockClick = on;
    Canvas_Mask::exploreClickLocked = on;
}

void MainExplorePanel::AddPassLevelAction(std::function<void()> func, bool isLock) {
    s_Actions.push_back(std::move(func));
    if (isLock) SetLock(true);
}

void MainExplorePanel::InsertPassLevelAction(std::function<void()> func, bool isLock) {
    s_Actions.push_front(std::move(func));
    if (isLock) SetLock(true);
}

void MainExplorePanel::DopassLevelActions() {
    MainExplorePanel* page = Instance();
    if (!page) return;
    page->m_Running = true;
    page->m_StartWait = 2;
}

void MainExplorePanel::Invoke(std::function<void()>& action) {
    if (!action) return;
    // One broken popup must not hold up the others (nor the click lock, cleared when the queue
    // runs dry).
    try {
        action();
    } catch (const std::exception& e) {
        plat::Debug::LogError(std::string("a queued home popup failed: ") + e.what());
    } catch (...) {
        plat::Debug::LogError("a queued home popup failed");
    }
}

void MainExplorePanel::RunPassLevelActions() {
    while (!s_Actions.empty()) {
        auto a = std::move(s_Actions.front());
        s_Actions.pop_front();
        Invoke(a);
    }
    SetLock(false);
}

bool MainExplorePanel::RunGate() {
    UIRoot* root = UIRoot::Instance();
    Canvas_Mask* mask = root ? root->canvas_Mask() : nullptr;
    if (mask && mask->gameObject()->activeSelf()) return false;
    BaseView* top = UIManager::Instance().TopView();
    if (!top || top->ViewName() != "MainWindow") return false;
    MainWindow* w = MainWindow::Instance();
    if (!w || !w->tabGroup() || !w->tabGroup()->IsEnable(2)) return false;
    GuideManager* guide = GuideManager::Instance();
    return !(guide && guide->isGuiding);
}

bool MainExplorePanel::RunnerCheck() {
    if (s_Actions.empty()) {
        SetLock(false);
        return false;
    }
    while (RunGate()) {
        auto action = std::move(s_Actions.front());
        s_Actions.pop_front();
        Invoke(action);
        if (s_Actions.empty()) break;
    }
    return true;
}

void MainExplorePanel::Update(float) {
    if (m_Running) {
        if (m_StartWait > 0) --m_StartWait;
        if (m_StartWait == 0) m_Running = RunnerCheck();
    }
}

// The bars follow the asset changes and (lives) the per-second tick themselves; a refresh here
// catches up after the page was away. A bar whose refresh is held keeps its number.
void MainExplorePanel::RefreshCounters() {
    if (ResPanel* bar = m_CoinPanel.Get()) bar->RefreshUI();
    if (ResPanel* bar = m_LifePanel.Get()) bar->RefreshUI();
}

void MainExplorePanel::ShowMaxThemeLogo() {
    plat::GameObject* tips = m_MaxThemeTips.Get();
    if (!tips) return;
    // TODO(MainLevelBtn): the league button's visibility joins this once the league board exists.
    tips->SetActive(!LevelManager::HasNewLevel());
}

void MainExplorePanel::GetRanking() {
    if (MainMap::IsOpenChest()) return;
    // TODO(RankingStartPanel): a new league round (item of ps_mainLeaderboard) is queued here.
}

void MainExplorePanel::DetectionDailyTask() {
    // A main level left early ends the win streaks.
    DailyTaskDataMgr* daily = DailyTaskDataMgr::Instance();
    if (!daily || !daily->isBreakGame || !DailyTaskDataMgr::WinningIsOpen()) return;
    daily->isBreakGame = false;
    daily->winningCount = 0;
    daily->winningLose = 0;
    if (RankingDataInfoMgr* league = RankingDataInfoMgr::Instance(); league && league->isExpire == 0)
        LevelDataMgr::Instance()->winningCount = 0;
}

void MainExplorePanel::RemoveAdsTimeCheck() {
    UIRoot* root = UIRoot::Instance();
    const int64_t now = QuvaneSDK::GetLocalTime();
    if (now < 1) {
        if (root) root->AdaptUI();
        return;
    }
    PlayerDataMgr* player = PlayerDataMgr::Instance();
    if (player->removeAdsTime > 0) {
        // An end further ahead than the half hour a reward gives is not trusted.
        if (player->removeAdsTime - now > 1801) {
            player->removeAdsTime = 0;
        } else if (now < player->removeAdsTime) {
            QuvaneSDK::UserSetTempRemoveAds(true);
            if (root) root->AdaptUI();
            TypeEventSystem::Send(EventType::AdaptUI{});
            return;
        } else if (TreasureManager::Instance().GlodMapIsOwned()) {
            QuvaneSDK::UserSetTempRemoveAds(true);
        } else {
            QuvaneSDK::UserSetTempRemoveAds(false);
            player->removeAdsTime = 0;
            if (!QuvaneSDK::UserHasRemoveAds()) isEndADS = true;
        }
    }
    if (root) root->AdaptUI();
    TypeEventSystem::Send(EventType::AdaptUI{});
}

std::string MainExplorePanel::PopConditionText() {
    LevelManager& lm = LevelManager::Instance();
    std::string text;
    if (lm.mainFail == MainFailType::Quit)
        text = "B";
    else if (lm.mainFail != MainFailType::None)
        text = "A";
    lm.mainFail = MainFailType::None;
    // TODO(StarRankingDataMgr): "C" is added while the star collection shows a lower multiplier
    // than before its last failure.
    return text;
}

void MainExplorePanel::Detection() {
    lastPopCondition = PopConditionText();
    const std::vector<QVOPSItem> items = QuvaneSDK::OPSPopMainList(lastPopCondition);
    for (const QVOPSItem& found : items) {
        QVOPSItem item = found;
        const std::string ui = item.GetInfo("UI");
        if (item.ID == "n_main") {
            item.ActionShow();
            item.ActionClick();
        } else if (ui == "returnReward") {
            DifficultyControl::Instance()->ReturningPlayers();
            AddPassLevelAction<RewardPannel>(
                [item]() mutable {
                    std::vector<int> rewards;
                    try {
                        rewards = OperateTool::ConversionRewards(item.GetItems());
                    } catch (const std::exception&) {
                        Log::E("促销数据解析失败 ", item.ID);
                        return;
                    }
                    item.ActionShow();
                    RewardPannel::Open(rewards, RewardPannelData::E_RewardType::ReturnReward,
                                       QVCResGetFrom::returnReward, [item, rewards]() mutable {
                                           item.ActionClick();
                                           Tool::AddRes(rewards, QVCResGetFrom::returnReward);
                                       });
                },
                true);
        } else if (ui == "dailyLogin" || ui == "new_version" || ui == "streakBird" || ui == "temple" ||
                   ui == "snow" || ui == "streakDesert" || ui == "task_collectBallsPurple" ||
                   ui == "turretSkin_trial") {
            // TODO(DailySignInPanel), TODO(NewVersionPanel), TODO(EventPopPanel),
            // TODO(DailyTaskPopPanel), TODO(TrialTowerSkinPanel): these main popups open their
            // views here; until they exist the item is logged and not reported shown.
            Log::I("MainExplorePanel: the main popup ", item.ID, " (", ui, ") has no view yet");
        } else {
            // No "UI" info or another one: offered as a game-start promotion when its turn comes.
            AddPassLevelAction(
                [item] {
                    ActivityManager::Instance().PromotionPop(
                        QVCOPSNode::pop_gameStart, item, [] { ClearPassLevelAction(); }, false);
                },
                true);
        }
    }
}

void MainExplorePanel::OnShow() {
    RefreshCounters();
}

void MainExplorePanel::OnOpen() {
    MainWindow* w = MainWindow::Instance();
    if (!w || w->selecId != 1) return;
    // The advert preload entry is reported seen and clicked on every open.
    if (auto ad = QuvaneSDK::GetOPSItem(QVCOPSNode::ad_load)) {
        ad->ActionShow();
        ad->ActionClick();
    }
    UIRoot::SetMask(Canvas_Mask::E_MaskType::MainExplore, false);
    SetLock(false);
    // TODO(EventManager): the events' remote items are re-fetched here (battle pass, races,
    // rankings, balloon) and their icons set up.
    DetectionDailyTask();
    PlayerDataMgr::Instance()->SDK_sub_state = QVDUserData::GetInstance().u_sub_state;
    if (MainLevelBtn* b = m_LevelBtn.Get()) b->InitData();
    if (isFirstOpen) ShowMaxThemeLogo();
    if (MainMap* m = m_MainMap.Get()) m->SetMainMapInfo();
    // TODO(MainLevelKeyBtn): the key and battle-pass progress buttons refresh here.
    RemoveAdsTimeCheck();
    const bool passedLevel = Global::isRefreshLevelBtn;
    ClearPassLevelAction();
    if (coinLevelAddCoinCount > 0)
        if (ResPanel* bar = m_CoinPanel.Get()) {
            bar->isUpdateUI = false;
            if (plat::Text* t = bar->CountText())
                t->SetText(std::to_string(AssetDataMgr::GetAssetData(AssetType::Coin).count() -
                                          coinLevelAddCoinCount));
        }
    AddPassLevelAction(
        [] {
            MainExplorePanel* page = Instance();
            DailyTaskMain* daily = page ? page->dailyTaskMain() : nullptr;
            if (daily) {
                daily->PassLevelAnimation();
                return;
            }
            // No widget to fly them: the bar shows the level's coins at once.
            coinLevelAddCoinCount = 0;
            if (ResPanel* bar = page ? page->coinPanel() : nullptr) {
                bar->isUpdateUI = true;
                bar->RefreshUI();
            }
        },
        false);
    AddPassLevelAction([this] { ShowMaxThemeLogo(); }, false);
    if (passedLevel)
        AddPassLevelAction(
            [] {
                // The play button's change animation is not built; the flag is consumed here.
                Global::isRefreshLevelBtn = false;
                if (MainExplorePanel* p = Instance())
                    if (p->mainLevelBtn()) p->mainLevelBtn()->InitData();
            },
            false);
    if (MainLevelBtn::RankingEnd())
        // TODO(RankingPanel): the ended round's board is queued here.
        Log::I("MainExplorePanel: the league round has ended; its board is not built yet");
    GetRanking();
    if (isEndADS) {
        isEndADS = false;
        if (auto item = QuvaneSDK::GetOPSItem(QVCOPSNode::pop_removeadsEnd))
            // TODO(NoAdsPanel): queued (locked) with NoAdsPanelData(item, true), the ended form.
            Log::I("MainExplorePanel: the ended remove-ads offer ", item->ID, " is not built yet");
    }
    Detection();
    // TODO(PromotionIcon): the offer column refreshes here.
    if (w->tabGroup() && w->tabGroup()->IsEnable(2)) DopassLevelActions();
    isFirstOpen = false;
    RefreshCounters();
}
