#pragma once
// The explore page of the main window and its queue of popups shown after a level.
// TODO(MainExplorePanel): the page itself is missing; only the popup queue, run by
// RunPassLevelActions, and the statics a level's settlement touches are kept here.
#include <deque>
#include <functional>

// The main screen's coin display: while isUpdateUI is cleared it does not follow the coin count,
// so a level's coins can fly into it first.
// TODO(MainExplorePanel): the display itself comes with the page; it registers here when shown.
struct MainCoinResDisplay {
    bool isUpdateUI = true;
};

class MainExplorePanel {
public:
    // The coin display of the main screen while it exists, else none.
    static inline MainCoinResDisplay* MainCoinResPanel = nullptr;
    // Leaving a main level returns to the explore page.
    static inline bool isReturnMain = false;
    static inline bool isGameExit = false;
    // Coins the main page's coin animation still has to count in after a level.
    static inline int coinLevelAddCoinCount = 0;

    // Puts an action at the front of the queue; a locked queue waits until it has been run.
    static void InsertPassLevelAction(std::function<void()> action, bool isLock) {
        s_Actions.push_front(std::move(action));
        s_Locked = s_Locked || isLock;
    }
    static size_t PendingCount() { return s_Actions.size(); }
    static bool IsLocked() { return s_Locked; }
    // Runs the queued actions in order and unlocks the queue.
    static void RunPassLevelActions() {
        while (!s_Actions.empty()) {
            auto a = std::move(s_Actions.front());
            s_Actions.pop_front();
            if (a) a();
        }
        s_Locked = false;
    }
    static void Reset() {
        s_Actions.clear();
        s_Locked = false;
        MainCoinResPanel = nullptr;
        isReturnMain = isGameExit = false;
        coinLevelAddCoinCount = 0;
    }

private:
    static inline std::deque<std::function<void()>> s_Actions;
    static inline bool s_Locked = false;
};
