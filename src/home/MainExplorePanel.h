#pragma once
// The explore page of the main window and its queue of popups shown after a level.
// TODO(MainExplorePanel): the page itself is missing; only the popup queue is kept here, run
// by RunPassLevelActions.
#include <deque>
#include <functional>

class MainExplorePanel {
public:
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
    }

private:
    static inline std::deque<std::function<void()>> s_Actions;
    static inline bool s_Locked = false;
};
