/*
 * Keeps a mutex-guarded queue of functions and runs it on the main thread through an engine
 * system. AsyncUtilityInitlize records the calling thread, makes the one persistent component and
 * installs Pump; calling it again after an engine reset restores both.
 */
#include "core/AsyncUtility.h"

#include <deque>
#include <mutex>

#include "core/EngineSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace EngineAsyncUtility {

namespace {

struct Queue {
    std::mutex mutex;
    std::deque<std::function<void()>> items;
    EngineSystem pump;
};

Queue& Q() {
    static Queue q;
    return q;
}

}  // namespace

void AsyncUtility::AsyncUtilityInitlize() {
    s_VornThreadID = std::this_thread::get_id();
    if (!s_Instance) {
        plat::GameObject* go = plat::GameObject::Create("AsyncUtility");
        go->DontDestroyOnLoad();
        s_Instance = plat::MakeHandle(go->AddComponent<AsyncUtility>());
    }
    Install();
}

void AsyncUtility::Install() {
    Q().pump.Ensure(
        plat::FramePhase::Loaders, [] { Pump(); }, [] { s_Instance.Reset(); });
}

void AsyncUtility::Post(std::function<void()> fn) {
    if (!fn) return;
    Queue& q = Q();
    std::lock_guard lock(q.mutex);
    q.items.push_back(std::move(fn));
}

size_t AsyncUtility::Pump() {
    Queue& q = Q();
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(q.mutex);
        // Swapping the queue out frees the lock before the functions run, so they may call Post;
        // what they add waits for the next Pump.
        batch.swap(q.items);
    }
    for (auto& fn : batch) fn();
    return batch.size();
}

}  // namespace EngineAsyncUtility
