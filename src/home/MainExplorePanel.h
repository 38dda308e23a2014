#pragma once
// The explore page of the main window: its open sequence and the pass-level popup queue, which
// shows one deferred action at a time whenever the main window is in front, no input mask is up
// and no tutorial runs. There is one page (the main window is cached), so the queue and the
// statics other screens reach live on the class.
#include <deque>
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "ui/UIManager.h"

class MainLevelBtn;
class MainMap;
namespace plat {
class GameObject;
class Text;
}  // namespace plat

// The main screen's coin display: while isUpdateUI is cleared it does not follow the coin count,
// so a level's coins can fly into it first.
struct MainCoinResDisplay {
    bool isUpdateUI = true;
};

class MainExplorePanel final : public plat::Component {
public:
    // The coin display of the main screen while it exists, else none.
    static inline MainCoinResDisplay* MainCoinResPanel = nullptr;
    // Leaving a main level returns to the explore page.
    static inline bool isReturnMain = true;
    static inline bool isGameExit = false;
    // Coins the main page's coin animation still has to count in after a level.
    static inline int coinLevelAddCoinCount = 0;
    // The queue's lock: set by every locked add, cleared when the page opens and when the
    // runner finds the queue empty.
    static inline bool IsLockClick = false;
    static inline MainLevelBtn* levelBtn = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void Update(float dt) override;

    // The open sequence; nothing unless the main window shows the explore page.
    void OnOpen();
    void OnShow();
    void ShowMaxThemeLogo();
    // Queues the league round start when the card has no chest and a new round can start.
    void GetRanking();

    MainLevelBtn* mainLevelBtn() const { return m_LevelBtn.Get(); }
    MainMap* mainMap() const { return m_MainMap.Get(); }

    static void AddPassLevelAction(std::function<void()> func, bool isLock);
    // The typed add: a locked add builds view T ahead (T only hints at what the action opens).
    template <typename T>
    static void AddPassLevelAction(std::function<void()> func, bool isLock);
    static void InsertPassLevelAction(std::function<void()> func, bool isLock);
    static void ClearPassLevelAction() { s_Actions.clear(); }
    static bool passLevelActionsNull() { return s_Actions.empty(); }
    static size_t PendingCount() { return s_Actions.size(); }
    static bool IsLocked() { return IsLockClick; }
    // Restarts the runner of the page (a running one is replaced); nothing without a page.
    static void DopassLevelActions();
    bool RunnerRunning() const { return m_Running; }
    // Runs every queued action at once, without the runner's gates (settlement tests).
    static void RunPassLevelActions();
    static MainExplorePanel* Instance() { return s_Instance.Get(); }
    static void Reset();

private:
    static void SetLock(bool on);
    // One check of the runner: false once it has ended.
    bool RunnerCheck();
    static bool RunGate();
    static void Invoke(std::function<void()>& action);
    void RefreshCounters();

    static inline std::deque<std::function<void()>> s_Actions;
    static inline plat::Handle<MainExplorePanel> s_Instance;
    static inline MainCoinResDisplay s_CoinDisplay;
    plat::Handle<MainLevelBtn> m_LevelBtn;
    plat::Handle<MainMap> m_MainMap;
    plat::Handle<plat::Text> m_CoinText;
    plat::Handle<plat::Text> m_LifeText;
    plat::Handle<plat::Text> m_LifeTimeText;
    plat::Handle<plat::GameObject> m_MaxThemeTips;
    bool isFirstOpen = true;
    bool m_Running = false;
    int m_StartWait = 0;
    float m_CounterClock = 0;
};

template <typename T>
void MainExplorePanel::AddPassLevelAction(std::function<void()> func, bool isLock) {
    if (isLock) UIManager::Instance().BeforeLoad<T>();
    AddPassLevelAction(std::move(func), isLock);
}
