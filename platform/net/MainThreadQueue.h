#pragma once
// Work posted from any thread and run later on the main thread, in the order it was posted.
// An engine system drains it each frame (phase Loaders); tools and tests call Pump() themselves.
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace plat {

class MainThreadQueue {
public:
    // Thread-safe: queues fn to run on the main thread.
    static void Post(std::function<void()> fn);
    // Runs everything queued so far, in order; returns how many ran. A callback that throws is
    // logged and the others still run. Main thread only.
    static size_t Pump();
    static size_t PendingCount();
    // Installs the per-frame engine system once (again after Engine::Reset). Main thread only.
    static void Install();

private:
    struct State {
        std::mutex mutex;
        std::deque<std::function<void()>> items;
        bool installed = false;
        bool resetHooked = false;
    };
    static State& S();
};

}  // namespace plat
