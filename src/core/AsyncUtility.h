#pragma once
// Continuing work on the main thread. AsyncUtilityInitlize records the main thread at start-up;
// work posted from any thread runs on it in posting order, drained once per frame by an engine
// system. A coroutine continues on the main thread with `co_await AsyncUtility::VornSyncContext();`.
#include <coroutine>
#include <functional>
#include <thread>

#include "platform/engine/Component.h"

namespace EngineAsyncUtility {

class AsyncUtility final : public plat::Component {
public:
    // On the main thread, once, before anything awaits the main-thread context.
    static void AsyncUtilityInitlize();
    static std::thread::id VornThreadID() { return s_VornThreadID; }
    static bool InVornThreadContext() { return std::this_thread::get_id() == s_VornThreadID; }
    // Thread-safe: queues fn for the main thread.
    static void Post(std::function<void()> fn);
    // Runs what is queued so far (the engine system does this each frame). Main thread only.
    static size_t Pump();
    static AsyncUtility* Instance() { return s_Instance.Get(); }

    struct SynchronizationContextAwaiter {
        bool await_ready() const noexcept { return InVornThreadContext(); }
        void await_suspend(std::coroutine_handle<> h) const {
            Post([h] { h.resume(); });
        }
        void await_resume() const noexcept {}
    };
    // Awaiting it continues on the main thread (at once when already there).
    static SynchronizationContextAwaiter VornSyncContext() { return {}; }

private:
    static void Install();
    static inline std::thread::id s_VornThreadID = std::this_thread::get_id();
    static inline plat::Handle<AsyncUtility> s_Instance;
};

}  // namespace EngineAsyncUtility
