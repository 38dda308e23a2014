#include "home/MainExplorePanel.h"

#include <exception>
#include <string>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/Global.h"
#include "app/PlayerDataMgr.h"
#include "app/QuvaneSDK.h"
#include "core/Log.h"
#include "core/UtilsTime.h"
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
#include "ui/CanvasMask.h"
#include "ui/TabGroup.h"
#include "ui/UIRoot.h"

namespace {
plat::GameObject* ChildOf(plat::GameObject* go, const char* path) {
    plat::Transform* t = go->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}
plat::Text* TextOf(plat::GameObject* go, const char* path) {
    plat::GameObject* c = ChildOf(go, path);
    return c ? c->GetComponent<plat::Text>() : nullptr;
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
    MainCoinResPanel = &s_CoinDisplay;
    plat::GameObject* go = gameObject();
    m_LevelBtn = plat::MakeHandle(Attach<MainLevelBtn>(ChildOf(go, "Conetent/LevelBtn")));
    levelBtn = m_LevelBtn.Get();
    m_MainMap = plat::MakeHandle(Attach<MainMap>(ChildOf(go, "Conetent/MainMap")));
    m_CoinText = plat::MakeHandle(TextOf(go, "Conetent/CanvasOrder/Top/CoinPanel/Text"));
    m_LifeText = plat::MakeHandle(TextOf(go, "Conetent/CanvasOrder/Top/LifePanel/Text"));
    m_LifeTimeText = plat::MakeHandle(TextOf(go, "Conetent/CanvasOrder/Top/LifePanel/time"));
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
        levelBtn = nullptr;
    }
}

void MainExplorePanel::Reset() {
    s_Actions.clear();
    SetLock(false);
    MainCoinResPanel = nullptr;
    levelBtn = nullptr;
    s_CoinDisplay = {};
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

void MainExplorePanel::Update(float dt) {
    if (m_Running) {
        if (m_StartWait > 0) --m_StartWait;
        if (m_StartWait == 0) m_Running = RunnerCheck();
    }
    m_CounterClock += dt;
    if (m_CounterClock >= 0.5f) {
        m_CounterClock = 0;
        RefreshCounters();
    }
}

void MainExplorePanel::RefreshCounters() {
    const AssetData& coins = AssetDataMgr::GetAssetData(AssetType::Coin);
    if (plat::Text* t = m_CoinText.Get())
        if (s_CoinDisplay.isUpdateUI) t->SetText(std::to_string(coins.count()));
    const AssetData& lives = AssetDataMgr::GetAssetData(AssetType::Life);
    if (plat::Text* t = m_LifeText.Get()) t->SetText(std::to_string(lives.count()));
    if (plat::Text* t = m_LifeTimeText.Get()) {
        const int64_t unlimited = lives.GetSurplusUnlimitedTime();
        if (unlimited > 0)
            t->SetText(UtilsTime::GetTimeStr(unlimited));
        else if (lives.IsMax())
            t->SetText("Full");
        else
            t->SetText(UtilsTime::GetTimeStr(std::max(0, lives.GetFreeSurplusTime())));
    }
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
    if (coinLevelAddCoinCount > 0) {
        s_CoinDisplay.isUpdateUI = false;
        if (plat::Text* t = m_CoinText.Get())
            t->SetText(
                std::to_string(AssetDataMgr::GetAssetData(AssetType::Coin).count() - coinLevelAddCoinCount));
    }
    // TODO(DailyTaskMain): the level's coins fly to the counter; until then they count in at once.
    AddPassLevelAction(
        [this] {
            coinLevelAddCoinCount = 0;
            s_CoinDisplay.isUpdateUI = true;
            RefreshCounters();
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
