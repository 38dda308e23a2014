#include "platform/net/MainThreadQueue.h"

#include <exception>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

namespace plat {

MainThreadQueue::State& MainThreadQueue::S() {
    static State s;
    return s;
}

void MainThreadQueue::Post(std::function<void()> fn) {
    if (!fn) return;
    auto& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.items.push_back(std::move(fn));
}

size_t MainThreadQueue::Pump() {
    auto& s = S();
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        batch.swap(s.items);
    }
    size_t ran = 0;
    for (auto& fn : batch) {
        // One failing callback must not cost the others of its batch (nor the frame): it is
        // logged and the rest still run.
        try {
            fn();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("main-thread callback raised: ") + e.what());
        } catch (...) {
            Debug::LogError("main-thread callback raised an unknown error");
        }
        ++ran;
    }
    return ran;
}

size_t MainThreadQueue::PendingCount() {
    auto& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.items.size();
}

void MainThreadQueue::Install() {
    auto& s = S();
    if (!s.resetHooked) {
        s.resetHooked = true;
        // Engine::Reset drops every system; forget ours and what was waiting for it.
        Engine::OnReset([] {
            auto& st = S();
            st.installed = false;
            std::lock_guard<std::mutex> lock(st.mutex);
            st.items.clear();
        });
    }
    if (s.installed) return;
    s.installed = true;
    Engine::AddSystem(FramePhase::Loaders, [] { Pump(); });
}

}  // namespace plat
