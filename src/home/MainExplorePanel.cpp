/*
 * Runs the home page: it wires the page's widgets in Awake, refreshes them in OnShow and OnOpen,
 * and plays what is due after a level one step at a time. OnOpen fills a static queue of actions
 * with animations, rewards, event popups and guides, then DopassLevelActions arms the runner.
 * Update drives that runner, and RunGate holds it back while a mask, another view or a guide is in
 * front. A click lock shared with Canvas_Mask can be set when an action is queued, and is released
 * once the runner finds the queue empty. Queued actions look up the page when they run instead of
 * keeping a pointer to it.
 */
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
#include "app/QVCString.h"
#include "app/QVOPSItem.h"
#include "app/QVOPSMgr.h"
#include "app/QVOPSNode.h"
#include "app/QVUNetworkTime.h"
#include "app/QuvaneSDK.h"
#include "app/TeamDataMgr.h"
#include "app/TreasureDataMgr.h"
#include "app/TreasureSeason.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TimerManager.h"
#include "core/Tool.h"
#include "core/TypeEventSystem.h"
#include "core/UtilsString.h"
#include "core/VornObject.h"
#include "events/BalloonDataMgr.h"
#include "events/HundredBattlesDataMgr.h"
#include "events/races/MineMissoinIcon.h"
#include "rankings/frog/FrogActivityIcon.h"
#include "events/races/SeaMissionIcon.h"
#include "events/balloon/BalloonIcon.h"
#include "events/hundred/HundredBattlesIcon.h"
#include "events/views/MainEventPanel.h"
#include "home/BubbleController.h"
#include "home/ChangeHeadPanel.h"
#include "home/ChapterPanel.h"
#include "home/EnterNamePanel.h"
#include "home/GuideManager.h"
#include "home/MainLevelBtn.h"
#include "home/MainLevelKeyBtn.h"
#include "home/MainMap.h"
#include "home/MainTreasureBtn.h"
#include "home/MainWindow.h"
#include "home/ProfilePanel.h"
#include "home/RankBtn.h"
#include "home/SettingPanel.h"
#include "home/map/MainSandTablePanel.h"
#include "home/map/MapWindow.h"
#include "hud/BoxRewardsPanel.h"
#include "hud/MilepostPannel.h"
#include "hud/OneRewardPannel.h"
#include "hud/RewardPannel.h"
#include "level/LevelManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/DailyTaskDataMgr.h"
#include "progression/DailyTaskMain.h"
#include "progression/TowerSkinDataMgr.h"
#include "progression/TreasureManager.h"
#include "progression/TreasureStartWindow.h"
#include "progression/pass/Passport.h"
#include "progression/pass/PassportWindow.h"
#include "progression/skins/TrialTowerSkinPanel.h"
#include "rankings/FrogActivityDataMgr.h"
#include "rankings/Leaderboard.h"
#include "rankings/MineMissoinDataMgr.h"
#include "rankings/RankingDataInfoMgr.h"
#include "rankings/RankingPanel.h"
#include "rankings/SeaMissionDataMgr.h"
#include "rankings/StarRankingDataMgr.h"
#include "rankings/WeeklyRankingDataMgr.h"
#include "shop/ActivityManager.h"
#include "shop/LevelKeyPanel.h"
#include "shop/OperateTool.h"
#include "shop/SavingPotManager.h"
#include "shop/ShopPanel.h"
#include "rankings/races/RaceIcons.h"
#include "shop/ads/NoAdsPanel.h"
#include "rankings/star/StarRankingIcon.h"
#include "shop/icons/PigIcon.h"
#include "shop/icons/PromotionIcon.h"
#include "shop/subscription/SubscriptionPanel.h"
#include "teams/HelpLifePanel.h"
#include "ui/CanvasMask.h"
#include "ui/PublicLableTips.h"
#include "ui/ResPanel.h"
#include "ui/TabGroup.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace {
plat::GameObject* ChildOf(plat::GameObject* go, const char* path) {
    plat::Transform* t = go->transform()->Find(path);
    // A missing path gives null instead of a crash, so callers can probe for optional children.
    // The starting object itself must not be null.
    return t ? t->gameObject() : nullptr;
}
// Null means that either the child or the component is absent; callers do not tell the two cases
// apart.
template <typename T>
T* ComponentOf(plat::GameObject* go, const char* path) {
    plat::GameObject* c = ChildOf(go, path);
    return c ? c->GetComponent<T>() : nullptr;
}
// Reuses a component that is already on the object and adds one only when there is none, so a
// prefab that carries the component does not end up with two. A null object passes through as
// null, which lets the result of ChildOf be handed in unchecked.
template <typename T>
T* Attach(plat::GameObject* go) {
    if (!go) return nullptr;
    T* c = go->GetComponent<T>();
    return c ? c : go->AddComponent<T>();
}
}  // namespace

void MainExplorePanel::Awake() {
    // Set first, because Instance() is how queued actions and timer callbacks find the page again.
    s_Instance = plat::MakeHandle(this);
    plat::GameObject* go = gameObject();
    m_LevelBtn = plat::MakeHandle(Attach<MainLevelBtn>(ChildOf(go, "Conetent/LevelBtn")));
    levelBtn = m_LevelBtn.Get();
    m_MainMap = plat::MakeHandle(Attach<MainMap>(ChildOf(go, "Conetent/MainMap")));
    Attach<MainSandTablePanel>(ChildOf(go, "Conetent/MainSandTablePanel"));
    m_CoinPanel = plat::MakeHandle(ComponentOf<ResPanel>(go, "Conetent/CanvasOrder/Top/CoinPanel"));
    m_LifePanel = plat::MakeHandle(ComponentOf<ResPanel>(go, "Conetent/CanvasOrder/Top/LifePanel"));
    MainCoinResPanel = m_CoinPanel.Get();
    lifePanel = m_LifePanel.Get();
    if (plat::GameObject* top = ChildOf(go, "Conetent/CanvasOrder/Top")) topPanel = top->handle();
    // This has to follow the lookups of the two bars and the level button above, since the daily
    // widget is handed those handles here and would otherwise receive empty ones.
    if (auto* daily = Attach<DailyTaskMain>(ChildOf(go, "Conetent/DailyTaskMain"))) {
        daily->coinPanel = m_CoinPanel;
        daily->lifePanel = m_LifePanel;
        if (plat::GameObject* level = ChildOf(go, "Conetent/LevelBtn"))
            daily->levelBtnRTrans = MakeTransformHandle(level->transform());
        if (plat::GameObject* start = ChildOf(daily->gameObject(), "coinStart"))
            daily->coinStartTrans = MakeTransformHandle(start->transform());
        // The league badge belongs to the level button, so it is reached through that component.
        // Without a badge the widget keeps its defaults for these two fields.
        if (MainLevelBtn* level = m_LevelBtn.Get())
            if (RankBtn* badge = level->rankBtn()) {
                daily->m_RankBtn = plat::MakeHandle(badge);
                daily->rankingRTrans = MakeTransformHandle(badge->transform());
            }
        daily->rankText = plat::MakeHandle(ComponentOf<plat::Text>(go, "Conetent/LevelBtn/rankingBtn/Text"));
        m_DailyTaskMain = plat::MakeHandle(daily);
    }
    m_TreasureBtn = plat::MakeHandle(Attach<MainTreasureBtn>(ChildOf(go, "Conetent/TreasureBtn")));
    m_KeyBtn = plat::MakeHandle(Attach<MainLevelKeyBtn>(ChildOf(go, "Conetent/LevelKeyBtn")));
    m_BalloonIcon = plat::MakeHandle(Attach<BalloonIcon>(ChildOf(go, "Conetent/BalloonIcon")));
    m_HundredIcon = plat::MakeHandle(Attach<HundredBattlesIcon>(ChildOf(go, "Conetent/HundredBattlesIcon")));
    m_MaxThemeTips = plat::MakeHandle(ChildOf(go, "Conetent/maxThemeTips"));
    hasNewVersionGo = plat::MakeHandle(ChildOf(go, "Conetent/CanvasOrder/Top/Head/newVersion"));
    headImg = plat::MakeHandle(ComponentOf<plat::Image>(go, "Conetent/CanvasOrder/Top/Head"));
    helpCountTMP =
        plat::MakeHandle(ComponentOf<plat::Text>(go, "Conetent/CanvasOrder/Top/Head/helpCount/Text"));
    // The badge of lives given by teammates opens the popup that collects them.
    if (auto* b = ComponentOf<plat::Button>(go, "Conetent/CanvasOrder/Top/Head/helpCount"))
        b->onClick().AddListener([] { UIManager::Instance().OpenUI<HelpLifePanel>(); });
    Attach<BubbleController>(ChildOf(go, "Conetent/Bubbles"));
    RaceEventIcons::AttachTo(go);
    if (plat::GameObject* c = ChildOf(go, "Conetent/ChapterBtn"))
        if (auto* b = c->GetComponent<plat::Button>())
            b->onClick().AddListener([] { UIManager::Instance().OpenUI<ChapterPanel>(); });
    if (plat::GameObject* c = ChildOf(go, "Conetent/EventBtn"))
        if (auto* b = c->GetComponent<plat::Button>())
            b->onClick().AddListener([] { UIManager::Instance().OpenUI<MainEventPanel>(); });
    if (plat::GameObject* c = ChildOf(go, "Conetent/MapBtn"))
        if (auto* b = c->GetComponent<plat::Button>())
            b->onClick().AddListener([] { UIManager::Instance().OpenUI<MapWindow>(); });
    if (plat::Image* head = headImg.Get())
        if (auto* b = head->GetComponent<plat::Button>())
            b->onClick().AddListener([this] { OnClick_Head(); });
    if (plat::GameObject* c = ChildOf(go, "Conetent/CanvasOrder/Top/SystemBtn"))
        if (auto* b = c->GetComponent<plat::Button>())
            b->onClick().AddListener([this] { OnClickSystemBtn(); });
    // Each registration is kept in m_Events, which OnDestroy disposes. The handlers are bound to
    // this page, so a new subscription must be added to the same holder or it would outlive the
    // page.
    m_Events.Add(
        TypeEventSystem::Register<EventType::HideExplorePanelEffect>(this, &MainExplorePanel::OnHideEffect));
    m_Events.Add(TypeEventSystem::Register<EventType::RewardLevelCompleted>(
        this, &MainExplorePanel::OnRewardLevelCompleted));
    m_Events.Add(
        TypeEventSystem::Register<EventType::ShowTreasureBtn>(this, &MainExplorePanel::OnShowTreasureBtn));
    m_Events.Add(TypeEventSystem::Register<EventType::PromotionIconRefresh>(
        this, &MainExplorePanel::OnPromotionIconRefresh));
    m_Events.Add(
        TypeEventSystem::Register<EventType::ContactUsCount>(this, &MainExplorePanel::OnContactUsCount));
    m_Events.Add(TypeEventSystem::Register<EventType::ChangeHead>(this, &MainExplorePanel::OnChangeHead));
    m_Events.Add(
        TypeEventSystem::Register<EventType::HelpCountChange>(this, &MainExplorePanel::OnHelpCountChange));
    m_Events.Add(
        TypeEventSystem::Register<EventType::UpdatePremium>(this, &MainExplorePanel::OnUpdatePremium));
    UpdateNewVersion();
    // The queue runner is stepped from Update, so the page has to ask for updates.
    WantUpdate(true);
}

void MainExplorePanel::OnEnable() {
    HelpCountChange();
}

void MainExplorePanel::OnDestroy() {
    m_Events.Dispose();
    // The static pointers are cleared only while this page is still the current one. If a newer
    // page has already run Awake, they point to its widgets and must survive the destruction of
    // the old page.
    if (s_Instance.Get() == this) {
        MainCoinResPanel = nullptr;
        lifePanel = nullptr;
        levelBtn = nullptr;
    }
}

// Returns the static state to its starting values. Pending actions are dropped unrun, and the lock
// goes with them because the runner would no longer have a reason to release it.
void MainExplorePanel::Reset() {
    s_Actions.clear();
    SetLock(false);
    MainCoinResPanel = nullptr;
    lifePanel = nullptr;
    topPanel = {};
    levelBtn = nullptr;
    isReturnMain = true;
    isGameExit = false;
    coinLevelAddCoinCount = 0;
}

// The lock is held in two flags, one here and one in Canvas_Mask. Change it through this method so
// that they do not drift apart.
void MainExplorePanel::SetLock(bool on) {
    IsLockClick = on;
    Canvas_Mask::exploreClickLocked = on;
}

// Appends to the end, so actions run in the order they were added. Passing false for isLock leaves
// the lock as it is and does not release one set by an earlier action. Queuing alone starts
// nothing: DopassLevelActions must follow.
void MainExplorePanel::AddPassLevelAction(std::function<void()> func, bool isLock) {
    s_Actions.push_back(std::move(func));
    if (isLock) SetLock(true);
}

// Puts the action ahead of those already waiting. Two inserts in a row therefore run in reverse:
// insert A, then B, and B runs first.
void MainExplorePanel::InsertPassLevelAction(std::function<void()> func, bool isLock) {
    s_Actions.push_front(std::move(func));
    if (isLock) SetLock(true);
}

// Arms the runner without running anything itself. With no page the queue is left untouched for a
// later call. Calling it while the runner is active merely restarts the short wait.
void MainExplorePanel::DopassLevelActions() {
    MainExplorePanel* page = Instance();
    if (!page) return;
    page->m_Running = true;
    // Counted down in Update: the first update takes it to 1, the second to 0, and that second
    // update makes the first RunnerCheck.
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

// Drains the queue in one go, without RunGate, so popups opened by the actions are not spaced out
// as they are by RunnerCheck. Actions added while it runs are drained too.
void MainExplorePanel::RunPassLevelActions() {
    while (!s_Actions.empty()) {
        // The action is moved out and popped before it runs, so it may add to or clear the queue
        // without destroying itself in the middle of its call.
        auto a = std::move(s_Actions.front());
        s_Actions.pop_front();
        Invoke(a);
    }
    SetLock(false);
}

// Tells whether the next action may run now. It is asked again before each action, which is what
// makes popups appear one after another: once an action opens a view, that view is on top and the
// gate stays shut until it closes.
bool MainExplorePanel::RunGate() {
    UIRoot* root = UIRoot::Instance();
    // A missing root or mask does not block the queue; only a mask object that is switched on
    // does.
    Canvas_Mask* mask = root ? root->canvas_Mask() : nullptr;
    if (mask && mask->gameObject()->activeSelf()) return false;
    BaseView* top = UIManager::Instance().TopView();
    if (!top || top->ViewName() != "MainWindow") return false;
    MainWindow* w = MainWindow::Instance();
    // The same tab condition decides in OnOpen whether the runner is started at all. Here it
    // pauses a runner that is already going when the tab is no longer enabled.
    if (!w || !w->tabGroup() || !w->tabGroup()->IsEnable(2)) return false;
    GuideManager* guide = GuideManager::Instance();
    // Without a guide manager the gate counts as open.
    return !(guide && guide->isGuiding);
}

// One pass of the runner. The return value becomes m_Running, so true means that it is to be
// called again on the next update and false means that it has finished.
bool MainExplorePanel::RunnerCheck() {
    // The lock is released here, on the update after the last action ran, and not in the loop
    // below. RunGate is not asked, so the release does not wait for the last popup to close.
    if (s_Actions.empty()) {
        SetLock(false);
        return false;
    }
    // Several actions can run in one update as long as the gate stays open, for example animations
    // that open no view. The queue is known to hold an entry on entering the loop, and the check
    // at its end keeps front() from being called on an empty queue.
    while (RunGate()) {
        auto action = std::move(s_Actions.front());
        s_Actions.pop_front();
        Invoke(action);
        if (s_Actions.empty()) break;
    }
    // Stays true even when the queue has just run dry, so that the next update reaches the branch
    // that releases the lock.
    return true;
}

void MainExplorePanel::Update(float) {
    if (m_Running) {
        // The counter stops at 0, so after the initial wait RunnerCheck is called on each update
        // until it returns false.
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
    // The tip that every level is done shows while the league button does not stand in for it.
    const MainLevelBtn* btn = m_LevelBtn.Get();
    // The tip ends up visible in one case: there is no new level and the league button is hidden.
    // A visible league button hides it in both branches, and a missing level button counts as a
    // hidden league button.
    const bool leagueShown = btn && btn->RankingBtnShown();
    if (LevelManager::HasNewLevel() && !leagueShown)
        tips->SetActive(false);
    else
        tips->SetActive(!leagueShown);
}

// Queues the start of the league from outside OnOpen and arms the runner itself. OnOpen queues the
// same action under the same conditions but starts the runner once, after its whole list is built.
void MainExplorePanel::GetRanking() {
    if (MainMap::IsOpenChest()) return;
    std::optional<QVOPSItem> item = MainLevelBtn::GetRankingQVOPSNode();
    if (!item) return;
    // The item is copied into the action because the local optional is gone by the time the queue
    // reaches it.
    AddPassLevelAction([item = *item] { MainLevelBtn::RankingStart(item); }, true);
    DopassLevelActions();
}

// One badge serves two purposes: a newer version, or a contact count above zero. If the query
// throws, the badge is hidden, so a failure does not leave it in its previous state.
void MainExplorePanel::UpdateNewVersion() {
    plat::GameObject* badge = hasNewVersionGo.Get();
    if (!badge) return;
    try {
        badge->SetActive(QuvaneSDK::UTIsNewVersion() || Global::contactUsCount() > 0);
    } catch (const std::exception& e) {
        Log::E("MainExplorePanel: the version query failed: ", e.what());
        badge->SetActive(false);
    } catch (...) {
        Log::E("MainExplorePanel: the version query failed");
        badge->SetActive(false);
    }
}

void MainExplorePanel::ChangeHead() {
    if (plat::Image* img = headImg.Get())
        img->SetSprite(Tool::GetHeadIconPath(std::to_string(RankingDataInfoMgr::Instance()->headIconId)));
}

// The badge object is the parent of the text, so hiding it at zero hides the number as well. A
// missing team manager counts as zero. OnEnable calls this too, so the number is brought up to
// date when the page is switched on.
void MainExplorePanel::HelpCountChange() {
    plat::Text* text = helpCountTMP.Get();
    if (!text) return;
    const TeamDataMgr* team = TeamDataMgr::Instance();
    const size_t n = team ? team->helpInfos.size() : 0;
    if (plat::Transform* badge = text->transform()->parent()) badge->gameObject()->SetActive(n > 0);
    text->SetText(std::to_string(n));
}

void MainExplorePanel::CloseEffect() {
    Global::CloseIsland(false);
    for (const plat::Handle<plat::GameObject>& fx : hideEffectsArr)
        if (plat::GameObject* go = fx.Get()) go->SetActive(false);
}

void MainExplorePanel::OnShowTreasureBtn(const EventType::ShowTreasureBtn&) {
    if (MainTreasureBtn* b = m_TreasureBtn.Get()) b->ShowTreasureBtn();
    // This page listens to the same event, so the send also refreshes the offer column through
    // OnPromotionIconRefresh.
    TypeEventSystem::Send(EventType::PromotionIconRefresh{});
}

namespace {
// The offer column on the right of this page (made by the home window).
PromotionIcon* OfferColumn() {
    MainWindow* w = MainWindow::Instance();
    return w ? w->promotionIcon() : nullptr;
}
}  // namespace

void MainExplorePanel::OnPromotionIconRefresh(const EventType::PromotionIconRefresh&) {
    if (PromotionIcon* column = OfferColumn()) column->UpdateUI();
}

void MainExplorePanel::OnUpdatePremium(const EventType::UpdatePremium&) {
    if (MainMap* m = m_MainMap.Get()) m->SetMainMapInfo();
}

void MainExplorePanel::OnClick_Head() {
    UIManager::Instance().OpenUI<ChangeHeadPanel>();
}

void MainExplorePanel::OnClickShopBtn() {
    UIManager::Instance().OpenUI<ShopPanel>();
}

void MainExplorePanel::OnClickSystemBtn() {
    UIManager::Instance().OpenUI<SettingPanel>();
}

// Plays the progress animations of the home icons as a staggered sequence under the MainExplore
// mask. The variable a counts the slots used so far: a step starts at a * 150 and then takes the
// next slot, so the icons move one after another. It finally decides when the mask is lifted.
void MainExplorePanel::PassLevelAnimation() {
    MainTreasureBtn* pass = m_TreasureBtn.Get();
    int a = pass && pass->RefreshTreasure() ? 1 : 0;
    MainLevelKeyBtn* keys = m_KeyBtn.Get();
    const bool keysShown = keys && keys->gameObject()->activeInHierarchy();
    // The key button takes one more slot: a becomes 2 if the treasure button already used one,
    // otherwise 1. A hidden button is skipped and adds no progress here.
    if (keysShown && keys->GetAniBool()) {
        keys->AddProgress();
        a = a == 1 ? 2 : 1;
    }
    // Raised before the timers are set, so the page is covered while they run. RunGate also
    // refuses to continue while the mask object is active, which holds the next queued action
    // until the animations are over.
    UIRoot::SetMask(Canvas_Mask::E_MaskType::MainExplore, true);
    TimerManager& timers = TimerManager::Instance();
    // The delay is worked out at the moment of the call, so capturing a by reference does no harm
    // to steps already scheduled. The timers are detached and may fire after the page has gone,
    // which is why the callbacks look up their icon again and check that it is visible.
    auto after = [&](std::function<void()> play) {
        timers.Delay(a * 150, std::move(play)).Detach();
        ++a;
    };
    if (SeaMissionDataMgr* sea = SeaMissionDataMgr::Instance();
        sea && (sea->isExpire() == 0 || sea->isExpire() == 1) && sea->isAddCount) {
        // The flag is consumed when the step is scheduled, not when it plays. If the icon turns
        // out to be hidden by then, the animation is not repeated on a later call.
        sea->isAddCount = false;
        after([] {
            MainExplorePanel* page = Instance();
            if (SeaMissionIcon* icon = page ? page->seaMissionIcon() : nullptr;
                icon && icon->gameObject()->activeInHierarchy())
                icon->PlayAnimationAdd();
        });
    }
    if (StarRankingDataMgr* star = StarRankingDataMgr::Instance();
        star && (star->isExpire() == 0 || star->isExpire() == 1) && star->addCount > 0) {
        // The count is captured by value because the field is set to zero straight after, long
        // before the timer fires. The frog step below does the same.
        after([n = star->addCount] {
            if (RaceEventIcons* races = RaceEventIcons::Find())
                if (StarRankingIcon* icon = races->starIcon(); icon && icon->gameObject()->activeInHierarchy())
                    icon->PlayAnimationAdd(n);
        });
        star->addCount = 0;
    }
    if (FrogActivityDataMgr* frog = FrogActivityDataMgr::Instance();
        frog && (frog->PlayerStatus() == FrogPlayerStatus::In || frog->IsGameOver()) && frog->addCount > 0) {
        after([n = frog->addCount] {
            MainExplorePanel* page = Instance();
            if (FrogActivityIcon* icon = page ? page->frogIcon() : nullptr;
                icon && icon->gameObject()->activeInHierarchy())
                icon->PlayAnimationAdd(n);
        });
        frog->addCount = 0;
    }
    MineMissoinDataMgr* mine = MineMissoinDataMgr::Instance();
    if (mine && mine->isExpire() == 0 && mine->isWinLevel)
        after([] {
            MainExplorePanel* page = Instance();
            if (MineMissoinIcon* icon = page ? page->mineMissoinIcon() : nullptr;
                icon && icon->gameObject()->activeInHierarchy())
                icon->PlayAnimationAdd();
        });
    if (BalloonDataMgr* balloon = BalloonDataMgr::Instance(); balloon && balloon->levelWin != 0)
        after([] {
            MainExplorePanel* page = Instance();
            if (BalloonIcon* icon = page ? page->balloonIcon() : nullptr) icon->PlayAnimationAdd();
        });
    SavingPotManager& pot = SavingPotManager::Instance();
    if (pot.isOpenSavingPot && pot.SacingPotAddCoin > 0) {
        // The pig's fill animation; a full pig lifts the mask itself when it opens its panel,
        // and the last step lifts it in any case, so the home screen never stays locked.
        plat::Handle<PigIcon> pig;
        if (PromotionIcon* column = OfferColumn())
            if (plat::Transform* t = column->transform()->Find("right/pigIcon"))
                if (auto* c = t->gameObject()->GetComponent<PigIcon>()) pig = plat::MakeHandle(c);
        // The handle is resolved only when the timer fires, so a pig icon that was not found or
        // has been destroyed simply plays nothing.
        timers
            .Delay(a * 150,
                   [pig] {
                       if (PigIcon* icon = pig.Get(); icon && icon->gameObject()->activeInHierarchy())
                           icon->PlayAnimationAdd();
                   })
            .Detach();
        // The pig's step reserves three slots instead of one, which keeps the mask up 450 longer.
        // The slots are counted even when no pig icon was found.
        a += 3;
    }
    // Cleared after the mine step has read it, and also when that step was not scheduled, so a win
    // does not carry over to the next call.
    if (mine) mine->isWinLevel = false;
    // No slot was used, so there is nothing to wait for and the mask comes off at once instead of
    // after the base delay.
    if (a == 0) {
        UIRoot::SetMask(Canvas_Mask::E_MaskType::MainExplore, false);
        return;
    }
    // The base wait is 1000, or 1300 when the visible key button has a reward, plus 150 for each
    // slot. With the treasure, sea and star steps a is 3, the star step starts at 300, and the
    // mask is lifted at 1000 + 450 = 1450.
    timers
        .Delay((keysShown && keys->IsReward() ? 1300 : 1000) + a * 150,
               [] { UIRoot::SetMask(Canvas_Mask::E_MaskType::MainExplore, false); })
        .Detach();
}

void MainExplorePanel::WeeklyRankTip() {
    WeeklyRankingDataMgr* weekly = WeeklyRankingDataMgr::Instance();
    if (!weekly || weekly->isExpire() == 2) return;
    const int rank = weekly->curRank();
    // Ranks count from 0, so 0 to 2 are the first three places. A maxRank of -1 means that no
    // place is recorded yet. With maxRank 2, rank 1 passes and is announced, while rank 2 again or
    // a fall from 1 to 2 is not.
    if (rank < 0 || rank > 2 || (weekly->maxRank != -1 && rank >= weekly->maxRank)) return;
    // The place is recorded when the tip is queued, so it is not announced a second time even if
    // the action later finds the window gone or tab 0 selected.
    weekly->maxRank = rank;
    AddPassLevelAction(
        [rank] {
            MainWindow* w = MainWindow::Instance();
            UIRoot* root = UIRoot::Instance();
            if (!w || !root || w->selecId == 0) return;
            // Indexed by rank, which the range check above has limited to 0 to 2. The order of the
            // entries must follow the places.
            static const Language_Key kTexts[] = {Language_Key::LeaderBoard_Weekly_1stText,
                                                  Language_Key::LeaderBoard_Weekly_2ndText,
                                                  Language_Key::LeaderBoard_Weekly_3rdText};
            plat::Button* tab = w->tabGroup() ? w->tabGroup()->ButtonAt(0) : nullptr;
            const plat::Vector3 at = tab ? tab->transform()->position() : plat::Vector3{0, 0, 0};
            if (PublicLableTips* tip =
                    root->ShowTips(UtilsString::LanguageText(kTexts[rank]), at, {0, 135}, 0,
                                   static_cast<int>(PublicLableTips::E_Color::Blur), nullptr))
                tip->autoHideTime = 3;
        },
        false);
}

// True at 101 and at one past each full thousand, if that milestone is not yet covered by the
// stored count. For p = 1001, 1000 % 1000 is 0, and a count below 1000 is required. p = 1 also
// passes the modulo test, but then the count would have to be below 0.
bool MainExplorePanel::IsMilepostLevel(int p, int milepostLevelCount) {
    return (p == 101 || (p - 1) % 1000 == 0) && milepostLevelCount < p - 1;
}

// Runs the guide that leads to the name entry. While it is active the head button loses its
// listeners, so a tap does not also open ChangeHeadPanel; the finish callback puts OnClick_Head
// back before opening the two panels. If Begin returns false, the listeners are left alone.
void MainExplorePanel::NameGuide() {
    plat::Handle<MainExplorePanel> self = plat::MakeHandle(this);
    auto finish = [self] {
        MainExplorePanel* page = self.Get();
        if (plat::Image* head = page ? page->headImg.Get() : nullptr)
            if (auto* b = head->GetComponent<plat::Button>())
                b->onClick().AddListener([page] { page->OnClick_Head(); });
        UIManager::Instance().OpenUI<ProfilePanel>();
        UIManager::Instance().OpenUI<EnterNamePanel>(std::make_shared<EnterNamePanelData>(true));
    };
    if (GuideManager::Begin(10811, false, finish))
        if (plat::Image* head = headImg.Get())
            if (auto* b = head->GetComponent<plat::Button>()) b->onClick().RemoveAllListeners();
}

// Queues the guides that are due. OnOpen calls it after queuing the rewards and the event popups,
// so the guides come behind those. The conditions are read now, but the guides begin only when the
// queue reaches them.
void MainExplorePanel::GuideChecks(bool passedLevel) {
    GuideManager* guide = GuideManager::Instance();
    if (!guide) return;
    const int p = LevelManager::CurrentPlusPassLevel();
    if (passedLevel && p == 9 && !guide->IsFinished(10001))
        AddPassLevelAction([] { GuideManager::Begin(10001); }, true);
    RankingDataInfoMgr* league = RankingDataInfoMgr::Instance();
    if (p == 9999 && league && league->UseName.find("Player") != std::string::npos &&
        !guide->IsFinished(10811))
        AddPassLevelAction(
            [] {
                if (MainExplorePanel* page = Instance()) page->NameGuide();
            },
            true);
    WeeklyRankingDataMgr* weekly = WeeklyRankingDataMgr::Instance();
    if (p > 9999 && weekly && !weekly->isOpen) {
        // A time of zero or less is not used, and neither is one past the computed point of the
        // week. In both cases isOpen stays false, so the next open tries again.
        const int64_t now = QuvaneSDK::UTGetUtcTime();
        if (now > 0 && now < QVUNetworkTime::Instance().GetTimeStampByWeekAndHour(false, 3, 24)) {
            // Set before the guide is queued, so a later open does not queue it a second time.
            weekly->isOpen = true;
            if (MainWindow* home = MainWindow::Instance())
                if (Leaderboard* board = home->leaderboard()) board->OpenWeeklyPanle();
            AddPassLevelAction([] { GuideManager::Begin(10810, false, [] { ClearPassLevelAction(); }); },
                               true);
        }
    }
    // Queued behind the treasure start window, which OnOpen adds under the same ShowTreasureStart
    // condition. Visibility and waiting rewards are checked when the action runs, because the
    // popups in between can change both.
    if (TreasureSeason::ShowTreasureStart() && !guide->IsFinished(10103))
        AddPassLevelAction(
            [] {
                MainExplorePanel* page = Instance();
                MainTreasureBtn* b = page ? page->treasureBtn() : nullptr;
                if (b && b->gameObject()->activeInHierarchy() &&
                    MainTreasureBtn::WaitingRewards(b->ShownLevel()) > 0)
                    GuideManager::Begin(10103);
            },
            true);
    if (IsMilepostLevel(p, PlayerDataMgr::Instance()->milepostLevelCount))
        AddPassLevelAction<MilepostPannel>([] { UIManager::Instance().OpenUI<MilepostPannel>(); }, true);
}

void MainExplorePanel::DetectionDailyTask() {
    // A main level left early ends the win streaks.
    DailyTaskDataMgr* daily = DailyTaskDataMgr::Instance();
    // While the win streak feature is closed, isBreakGame is not consumed, so the streak is still
    // ended on the first check after it opens.
    if (!daily || !daily->isBreakGame || !DailyTaskDataMgr::WinningIsOpen()) return;
    daily->isBreakGame = false;
    daily->winningCount = 0;
    daily->winningLose = 0;
    if (RankingDataInfoMgr* league = RankingDataInfoMgr::Instance(); league && league->isExpire == 0)
        LevelDataMgr::Instance()->winningCount = 0;
}

// Brings the temporary removal of adverts in line with its stored end time, then lets the layout
// adapt. OnOpen calls it before it reads isEndADS, which is set here when the time has run out.
void MainExplorePanel::RemoveAdsTimeCheck() {
    UIRoot* root = UIRoot::Instance();
    const int64_t now = QuvaneSDK::GetLocalTime();
    // Without a usable clock nothing is decided: the stored end time stays as it is, and only the
    // layout is adapted.
    if (now < 1) {
        if (root) root->AdaptUI();
        return;
    }
    PlayerDataMgr* player = PlayerDataMgr::Instance();
    // With now at 10000, an end of 11800 is 1800 ahead and keeps adverts off, while 11802 is 1802
    // ahead and is dropped. The limit leaves one second beyond the half hour.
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
            // Owning the gold map keeps adverts off after the time has run out. The stored end
            // time is kept, so this branch is taken again on the next check.
            QuvaneSDK::UserSetTempRemoveAds(true);
        } else {
            QuvaneSDK::UserSetTempRemoveAds(false);
            player->removeAdsTime = 0;
            // The notice that the time is over is raised only for players who have no other
            // removal of adverts. Since removeAdsTime is zero from here on, it is raised once per
            // reward.
            if (!QuvaneSDK::UserHasRemoveAds()) isEndADS = true;
        }
    }
    if (root) root->AdaptUI();
    TypeEventSystem::Send(EventType::AdaptUI{});
}

// The lighter refresh: it brings widgets and icons up to date but leaves the action queue, the
// lock and the mask alone. OnOpen is the one that rebuilds the queue.
void MainExplorePanel::OnShow() {
    if (MainLevelKeyBtn* k = m_KeyBtn.Get()) k->InitData();
    if (MainTreasureBtn* b = m_TreasureBtn.Get()) b->InitData();
    if (RaceEventIcons* races = RaceEventIcons::Find()) races->InitializeAll();
    UpdateHundreIcon();
    UpdateBalloonIcon();
    // The event icons re-initialise with the offer column once they exist.
    if (PromotionIcon* column = OfferColumn()) column->UpdateUI();
    UpdateRaceIcons();
    RefreshCounters();
}

// The full refresh when the page opens. The first half updates data and widgets, the second queues
// what is to be played, and the order of the Add calls is the order the player sees. New steps
// that depend on fresh event data belong below the UpdateQVOPSItem calls.
void MainExplorePanel::OnOpen() {
    MainWindow* w = MainWindow::Instance();
    // With another tab selected nothing happens, and isFirstOpen keeps its value for a later open.
    if (!w || w->selecId != 1) return;
    UpdateNewVersion();
    QuvaneSDK::PGSOmissionAchievement();
    // The advert preload entry is reported seen and clicked on every open.
    if (auto ad = QVOPSMgr::Instance().GetOPSItem(QVCOPSNode::ad_load)) {
        ad->ActionShow();
        ad->ActionClick();
    }
    // Starts from an uncovered, unlocked page, whatever an earlier visit left behind. Actions
    // queued further down with isLock set to true lock it again.
    UIRoot::SetMask(Canvas_Mask::E_MaskType::MainExplore, false);
    SetLock(false);
    ChangeHead();
    // The events' remote items, in the order the events are shown; the other events' records
    // do not hold their items yet.
    if (TreasureDataMgr* pass = TreasureDataMgr::Instance()) pass->UpdateQVOPSItem();
    if (HundredBattlesDataMgr* race = HundredBattlesDataMgr::Instance()) race->UpdateQVOPSItem();
    BalloonDataMgr::UpdateQVOPSItem();
    if (RaceEventIcons* races = RaceEventIcons::Find()) races->InitializeAll();
    if (TowerSkinDataMgr* skins = TowerSkinDataMgr::Instance()) skins->DetectionUnLock();
    MineMissoinDataMgr::UpdateQVOPSItem();
    SeaMissionDataMgr::UpdateQVOPSItem();
    UpdateRaceIcons();
    DetectionDailyTask();
    PlayerDataMgr::Instance()->SDK_sub_state = QVDUserData::GetInstance().u_sub_state;
    if (RankingDataInfoMgr* league = RankingDataInfoMgr::Instance()) league->ReflushLeagueMicroService(false);
    if (MainLevelBtn* b = m_LevelBtn.Get()) b->InitData();
    // On the first open the tip is set at once. Later opens leave it to the queued step below,
    // which runs after the progress animations.
    if (isFirstOpen) ShowMaxThemeLogo();
    QuvaneSDK::SetSceneTag(LevelManager::HasNewLevel() ? std::string("main")
                                                       : std::string(QVCName(QVCString::lvTopic_endless)));
    if (MainLevelKeyBtn* k = m_KeyBtn.Get()) k->InitData();
    if (MainTreasureBtn* b = m_TreasureBtn.Get()) b->InitData();
    if (MainMap* m = m_MainMap.Get()) m->SetMainMapInfo();
    RemoveAdsTimeCheck();
    TypeEventSystem::Send(EventType::AssetChange{AssetType::Star});
    // Read once here, since the flag itself is cleared by a queued action. Both the refresh of the
    // level button and the guide checks use this copy.
    const bool passedLevel = Global::isRefreshLevelBtn;
    ClearPassLevelAction();
    DailyTaskMain* daily = m_DailyTaskMain.Get();
    if (daily && isFirstOpen) daily->LeagueRankingDataChange();
    SubscriptionPanel::GetSubscriptionDailyReward();
    PlayerDataMgr* player = PlayerDataMgr::Instance();
    MainLevelKeyBtn* keyBtn = m_KeyBtn.Get();
    // Above level 15 the key button stays hidden while LevelKeyOneOpen is set. The queued
    // LevelKeyPanel step further down reveals it, and until then PassLevelAnimation and the box
    // reward step skip it because it is not active.
    if (keyBtn)
        keyBtn->gameObject()->SetActive(LevelManager::CurrentPlusPassLevel() > 15 &&
                                        !player->LevelKeyOneOpen);
    AddPassLevelAction(
        [] {
            MainExplorePanel* page = Instance();
            if (DailyTaskMain* d = page ? page->dailyTaskMain() : nullptr) d->StarCurrency();
        },
        false);
    if (daily) {
        // The widget shows from pass level 10 while the main chain's remote item exists, unless
        // the introduction popup of a new cycle is still due.
        const bool item = LevelManager::CurrentPlusPassLevel() >= 10 &&
                          QVOPSNode().GetOPSItem(QVCOPSNode::ps_mainTop).has_value();
        if (item) DailyTaskDataMgr::Instance()->GetDayDailyTask();
        if (!item || daily->IsOpenDailyTaskPopPanel()) {
            daily->gameObject()->SetActive(false);
        } else {
            daily->gameObject()->SetActive(true);
            daily->SetDailyTask(false);
        }
    }
    // The coins of the level are already in the balance, so the bar is held at the amount before
    // them until they fly in. With a balance of 500 and 40 from the level it shows 460. Clearing
    // isUpdateUI keeps the refreshes in between from giving the total away.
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
    if (daily && isFirstOpen && !daily->IsHaveReceiverewards()) DailyTaskDataMgr::Instance()->tempCount = 0;
    AddPassLevelAction<OneRewardPannel>(
        [] {
            MainExplorePanel* page = Instance();
            if (DailyTaskMain* d = page ? page->dailyTaskMain() : nullptr) d->FlyDailyIconNum();
        },
        daily && daily->IsHaveReceiverewards());
    WeeklyRankTip();
    // Queued behind the coin and daily steps, so the icon animations and their mask start when
    // those have had their turn.
    AddPassLevelAction(
        [] {
            if (MainExplorePanel* page = Instance()) page->PassLevelAnimation();
        },
        false);
    AddPassLevelAction<BoxRewardsPanel>(
        [] {
            MainExplorePanel* page = Instance();
            MainLevelKeyBtn* k = page ? page->m_KeyBtn.Get() : nullptr;
            if (k && k->gameObject()->activeInHierarchy()) k->GetReward();
        },
        keyBtn && keyBtn->IsReward());
    AddPassLevelAction(
        [] {
            if (MainExplorePanel* page = Instance()) page->ShowMaxThemeLogo();
        },
        false);
    if (passedLevel)
        AddPassLevelAction(
            [] {
                // The play button's change animation is not built; the flag is consumed here.
                Global::isRefreshLevelBtn = false;
                if (MainExplorePanel* p = Instance())
                    if (p->mainLevelBtn()) p->mainLevelBtn()->InitData();
            },
            false);
    if (Passport::playGoldMapUnlock)
        AddPassLevelAction<PassportWindow>([] { UIManager::Instance().OpenUI<PassportWindow>(); }, true);
    // The map a level was started from comes back first, while the level's unlock is still due.
    if (MapWindow::s_ReopenAfterLevel)
        InsertPassLevelAction(
            [] {
                MapWindow::s_ReopenAfterLevel = false;
                UIManager::Instance().OpenUI<MapWindow>();
            },
            true);
    // The other half of the hidden key button: showing it, clearing the flag and opening its panel
    // happen in one step, so the button appears together with its introduction.
    if (player->LevelKeyOneOpen && LevelManager::CurrentPlusPassLevel() > 15)
        AddPassLevelAction<LevelKeyPanel>(
            [] {
                MainExplorePanel* page = Instance();
                if (MainLevelKeyBtn* k = page ? page->m_KeyBtn.Get() : nullptr)
                    k->gameObject()->SetActive(true);
                PlayerDataMgr::Instance()->LevelKeyOneOpen = false;
                UIManager::Instance().OpenUI<LevelKeyPanel>();
            },
            true);
    if (TreasureSeason::ShowTreasureStart())
        AddPassLevelAction<TreasureStartWindow>([] { UIManager::Instance().OpenUI<TreasureStartWindow>(); },
                                                true);
    if (TreasureSeason::ShowTreasureEnd())
        AddPassLevelAction([] { TreasureSeason::DetectLastSeasonRemainAndOpenNextSeason(); }, true);
    if (MainLevelBtn::RankingEnd())
        AddPassLevelAction(
            [] { UIManager::Instance().OpenUI<RankingPanel>(std::make_shared<RankingPanelData>(false)); },
            true);
    if (!MainMap::IsOpenChest())
        if (std::optional<QVOPSItem> item = MainLevelBtn::GetRankingQVOPSNode())
            AddPassLevelAction([item = *item] { MainLevelBtn::RankingStart(item); }, true);
    UpdateHundreIcon();
    UpdateBalloonIcon();
    EventResultChecks();
    EventStartChecks();
    GuideChecks(passedLevel);
    // The flag is consumed before the remote item is looked up. Without an item the offer is
    // skipped and does not come back on the next open.
    if (isEndADS) {
        isEndADS = false;
        if (auto item = QVOPSNode().GetOPSItem(QVCOPSNode::pop_removeadsEnd))
            AddPassLevelAction<NoAdsPanel>(
                [item = *item] {
                    UIManager::Instance().OpenUI<NoAdsPanel>(std::make_shared<NoAdsPanelData>(item, true));
                },
                true);
    }
    // A trial that has just ended offers its skin at a reduced price.
    if (TowerSkinDataMgr* skins = TowerSkinDataMgr::Instance())
        if (const int ended = skins->DetectionTrialEnd(); ended > 0)
            AddPassLevelAction<TrialTowerSkinPanel>(
                [ended] {
                    UIManager::Instance().OpenUI<TrialTowerSkinPanel>(
                        std::make_shared<TrialTowerSkinPanelData>(ended, true, std::nullopt));
                },
                true);
    Detection();
    if (PromotionIcon* column = OfferColumn()) column->UpdateUI();
    // If the tab is not enabled yet, the queue stays filled and waits for another call to
    // DopassLevelActions.
    if (w->tabGroup() && w->tabGroup()->IsEnable(2)) DopassLevelActions();
    // Cleared last, because the tip, the league data and tempCount above still depend on it.
    isFirstOpen = false;
    RefreshCounters();
}
