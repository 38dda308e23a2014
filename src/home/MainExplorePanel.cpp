#include "home/MainExplorePanel.h"

#include <exception>
#include <string>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/Global.h"
#include "app/PlayerDataMgr.h"
#include "app/QuvaneSDK.h"
#include "core/Log.h"
#include "core/VornObject.h"
#include "home/BubbleController.h"
#include "home/ChapterPanel.h"
#include "home/GuideManager.h"
#include "home/MainLevelBtn.h"
#include "home/MainMap.h"
#include "home/MainWindow.h"
#include "level/LevelManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/DailyTaskMain.h"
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

void MainExplorePanel::OnShow() {
    RefreshCounters();
}

void MainExplorePanel::OnOpen() {
    MainWindow* w = MainWindow::Instance();
    if (!w || w->selecId != 1) return;
    UIRoot::SetMask(Canvas_Mask::E_MaskType::MainExplore, false);
    SetLock(false);
    // TODO(EventManager): the events' remote items are re-fetched here (battle pass, races,
    // rankings, balloon) and their icons set up.
    PlayerDataMgr::Instance()->SDK_sub_state = QVDUserData::GetInstance().u_sub_state;
    if (MainLevelBtn* b = m_LevelBtn.Get()) b->InitData();
    if (isFirstOpen) ShowMaxThemeLogo();
    if (MainMap* m = m_MainMap.Get()) m->SetMainMapInfo();
    // TODO(MainLevelKeyBtn): the key and battle-pass progress buttons refresh here.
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
    // TODO(QuvaneSDK): the remote popup detection (main popup list) and the offer column.
    if (w->tabGroup() && w->tabGroup()->IsEnable(2)) DopassLevelActions();
    isFirstOpen = false;
    RefreshCounters();
}
