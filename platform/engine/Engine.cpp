/*
 * Drives the frame loop and holds the process-wide state behind it: systems, component updates,
 * listeners, the destroy queue and the folder paths. Each Tick moves the clocks first, runs
 * systems by phase with component updates slotted in between, and only then applies what was
 * deferred: system changes, destruction and the pending scene load. The inFrame flag decides
 * whether a change to systems or a destroy acts at once or waits for that point. Nothing here
 * takes a lock, so calls belong on one thread.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace plat {
namespace {
struct System {
    int id;
    int phase;
    std::function<void()> fn;
    bool removed = false;
};
struct State {
    Engine::Options options;
    std::vector<System> systems;
    std::vector<System> pending;  // added during a frame; run from the next frame on
    int nextId = 1;
    int entryId = 0;
    std::vector<Handle<GameObject>> destroyQueue;
    // The batch being destroyed; it keeps its capacity, so a destroy in play allocates nothing.
    std::vector<Handle<GameObject>> destroyBatch;
    bool flushingDestroyed = false;
    // A component's m_UpdateSlot is its index here. Unregistering leaves a null, so the other
    // slots stay valid until the next compaction.
    std::vector<Component*> updates;
    bool updatesDirty = false;
    bool inFrame = false;
    std::chrono::steady_clock::time_point lastTick{};
    bool started = false;
    std::vector<std::pair<int, std::function<void(bool)>>> focus;
    std::vector<std::pair<int, std::function<void()>>> quit;
    int nextListener = 1;
    std::string dataPath, userPath;
};
// Never destroyed, like the other engine registries: scene objects may be torn down late.
State& S() {
    static auto* s = new State();
    return *s;
}
}  // namespace

int Application::AddFocusListener(std::function<void(bool)> fn) {
    int id = S().nextListener++;
    S().focus.emplace_back(id, std::move(fn));
    return id;
}
int Application::AddQuitListener(std::function<void()> fn) {
    int id = S().nextListener++;
    S().quit.emplace_back(id, std::move(fn));
    return id;
}
// Both lists draw ids from one counter, so an id matches at most one listener and searching both
// is harmless.
void Application::RemoveListener(int id) {
    std::erase_if(S().focus, [&](auto& p) { return p.first == id; });
    std::erase_if(S().quit, [&](auto& p) { return p.first == id; });
}
void Application::NotifyFocus(bool focused) {
    s_Focused = focused;
    // Iterates a copy so a callback may add or remove listeners. One removed during the pass is
    // still called this time.
    auto copy = S().focus;
    for (auto& [id, fn] : copy) fn(focused);
}
void Application::OpenURL(const std::string& url) {
    s_LastURL = url;
    Debug::Log("open url: " + url);
}

void Application::NotifyQuit() {
    auto copy = S().quit;
    for (auto& [id, fn] : copy) fn();
}

// Resolved on first use and then cached, so a later change of the environment has no effect. An
// environment variable set to an empty string counts as unset.
const std::string& Application::dataPath() {
    auto& p = S().dataPath;
    if (p.empty()) {
        const char* env = std::getenv("GAME_DATA_DIR");
#ifdef GAME_DATA_DIR
        p = env && *env ? env : GAME_DATA_DIR;
#else
        p = env && *env ? env : "data";
#endif
    }
    return p;
}
void Application::SetDataPath(std::string path) {
    S().dataPath = std::move(path);
}

const std::string& Application::persistentDataPath() {
    auto& p = S().userPath;
    if (p.empty()) {
        if (const char* env = std::getenv("GAME_USER_DIR"); env && *env)
            p = env;
        else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
            p = std::string(xdg) + "/ballchain";
        else if (const char* home = std::getenv("HOME"); home && *home)
            p = std::string(home) + "/.local/share/ballchain";
        else
            p = "user-data";
        // With the error code a failed creation does not throw; the path is returned either way.
        std::error_code ec;
        std::filesystem::create_directories(p, ec);
    }
    return p;
}
void Application::SetPersistentDataPath(std::string path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    S().userPath = std::move(path);
}

void Engine::Init(const Options& opt) {
    S().options = opt;
    Application::s_Headless = opt.headless;
}
const Engine::Options& Engine::options() {
    return S().options;
}

namespace {
void InsertSystem(System sys) {
    auto& s = S();
    // upper_bound places a new system after those of equal phase, so ties run in the order added.
    // With phases 0, 200, 300, another 200 lands just before the 300.
    auto it = std::upper_bound(s.systems.begin(), s.systems.end(), sys.phase,
                               [](int p, const System& x) { return p < x.phase; });
    s.systems.insert(it, std::move(sys));
}

void RunComponentUpdates() {
    auto& s = S();
    float dt = Time::deltaTime();
    // The count is fixed up front, so a component registered during this pass first updates next
    // frame. Indexing, unlike iterators, survives the reallocation such a registration can cause.
    size_t n = s.updates.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = s.updates[i]) c->Update(dt);
    if (s.updatesDirty) {
        std::erase(s.updates, nullptr);
        // Erasing the nulls shifts later entries down, so each stored slot must be rewritten or
        // UnregisterUpdate would look in the wrong place.
        for (size_t i = 0; i < s.updates.size(); ++i)
            Engine::SetUpdateSlot(s.updates[i], static_cast<int>(i));
        s.updatesDirty = false;
    }
}
}  // namespace

int Engine::AddSystem(int phase, std::function<void()> fn) {
    auto& s = S();
    int id = s.nextId++;
    System sys{id, phase, std::move(fn)};
    // Inserting now could move the very std::function that Tick is executing, so the addition
    // waits until the frame ends.
    if (s.inFrame)
        s.pending.push_back(std::move(sys));
    else
        InsertSystem(std::move(sys));
    return id;
}

void Engine::RemoveSystem(int id) {
    auto& s = S();
    for (auto& sys : s.systems)
        if (sys.id == id) sys.removed = true;  // compacted after the frame
    std::erase_if(s.pending, [&](const System& x) { return x.id == id; });
    if (!s.inFrame) std::erase_if(s.systems, [](const System& x) { return x.removed; });
}

void Engine::SetUpdateSlot(Component* c, int slot) {
    c->m_UpdateSlot = slot;
}

// Id 0 means no entry, which works because system ids start at 1. Swapped mid-frame, the new entry
// starts next frame; an empty function just removes the old one.
void Engine::SetFrameEntry(std::function<void()> fn) {
    if (S().entryId) RemoveSystem(S().entryId);
    S().entryId = fn ? AddSystem(FramePhase::Entry, std::move(fn)) : 0;
}

void Engine::RegisterUpdate(Component* c) {
    if (c->m_UpdateSlot >= 0) return;
    c->m_UpdateSlot = static_cast<int>(S().updates.size());
    S().updates.push_back(c);
}

// Safe to repeat, and safe from inside an Update: the entry is nulled, not erased, so the running
// loop keeps its place. The slot is checked against the list because Reset empties the list
// without touching components.
void Engine::UnregisterUpdate(Component* c) {
    if (!c || c->m_UpdateSlot < 0) return;
    auto& u = S().updates;
    if (static_cast<size_t>(c->m_UpdateSlot) < u.size() && u[c->m_UpdateSlot] == c)
        u[c->m_UpdateSlot] = nullptr;
    c->m_UpdateSlot = -1;
    S().updatesDirty = true;
}

size_t Engine::updateCount() {
    return static_cast<size_t>(
        std::count_if(S().updates.begin(), S().updates.end(), [](auto* c) { return c; }));
}

// Stores a handle, not the pointer, since the object may be gone by the time the queue is flushed.
// Outside a frame the destruction happens before this returns, so obj must not be used afterwards.
void Engine::QueueDestroy(GameObject* obj) {
    obj->m_Destroying = true;
    S().destroyQueue.push_back(obj->handle());
    if (!S().inFrame) FlushDestroyed();
}

void Engine::FlushDestroyed() {
    auto& s = S();
    auto& q = s.destroyQueue;
    // The outer call is still iterating destroyBatch, so a nested call must leave that vector
    // alone and takes a local one.
    if (s.flushingDestroyed) {  // a destroy that destroys more: works on its own batch
        while (!q.empty()) {
            auto batch = std::move(q);
            q.clear();
            for (auto& h : batch)
                if (GameObject* g = h.Get()) GameObject::DestroyImmediate(g);
        }
        return;
    }
    s.flushingDestroyed = true;
    // Loops because destroying a batch can queue further objects.
    while (!q.empty()) {
        s.destroyBatch.swap(q);
        for (auto& h : s.destroyBatch)
            if (GameObject* g = h.Get()) GameObject::DestroyImmediate(g);
        s.destroyBatch.clear();
    }
    s.flushingDestroyed = false;
}

bool Engine::inFrame() {
    return S().inFrame;
}

int64_t DeviceClock::Now() {
    // Whole seconds only: 2.9 elapsed seconds give s_Start + 2.
    if (s_Follow) return s_Start + static_cast<int64_t>(s_Elapsed);
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void DeviceClock::FollowFrames(bool on) {
    if (on == s_Follow) return;
    if (on) {
        // Must be read before s_Follow is set, while Now() still answers from the system clock.
        s_Start = Now();
        s_Elapsed = 0;
    }
    s_Follow = on;
}

void Engine::Tick() {
    auto& s = S();
    float dt;
    // The step depends only on the target rate: 30 gives 1/30 s, and zero or less falls back to
    // 60.
    if (s.options.virtualClock) {
        int fps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : 60;
        dt = 1.0f / static_cast<float>(fps);
    } else {
        auto now = std::chrono::steady_clock::now();
        // The first tick has no earlier time to measure from, so its step is 0.
        dt = s.started ? std::chrono::duration<float>(now - s.lastTick).count() : 0.0f;
        dt = std::min(dt, 0.25f);  // a stall (debugger, drag) must not become one huge step
        s.lastTick = now;
    }
    s.started = true;
    Time::s_UnscaledDelta = dt;
    Time::s_Delta = dt * Time::s_TimeScale;
    Time::s_UnscaledTime += dt;
    Time::s_Time += Time::s_Delta;
    if (DeviceClock::s_Follow) DeviceClock::s_Elapsed += dt;
    Time::s_FrameCount++;

    s.inFrame = true;
    bool componentsDone = false;
    for (size_t i = 0; i < s.systems.size(); ++i) {
        // Component updates run once, before the first system whose phase is above Components.
        // Systems at 100 or 200 therefore precede them and one at 300 follows; if no later system
        // exists, they run after the loop.
        if (!componentsDone && s.systems[i].phase > FramePhase::Components) {
            RunComponentUpdates();
            componentsDone = true;
        }
        if (!s.systems[i].removed) s.systems[i].fn();
    }
    if (!componentsDone) RunComponentUpdates();
    // Cleared before the deferred work, so systems added while objects are destroyed or a scene
    // loads are inserted directly.
    s.inFrame = false;
    std::erase_if(s.systems, [](const System& x) { return x.removed; });
    for (auto& p : s.pending) InsertSystem(std::move(p));
    s.pending.clear();
    FlushDestroyed();
    SceneManager::ApplyPendingLoad();
}

int Engine::Run(int maxFrames) {
    int frames = 0;
    // Quit is tested between frames, so a request made mid-frame lets that frame finish.
    while (!Application::quitRequested() && (maxFrames <= 0 || frames < maxFrames)) {
        auto start = std::chrono::steady_clock::now();
        Tick();
        ++frames;
        if (S().options.paceFrames && Application::targetFrameRate() > 0) {
            auto budget = std::chrono::duration<double>(1.0 / Application::targetFrameRate());
            // Sleeps only for what is left: at 60 fps the budget is about 16.7 ms, so a 5 ms frame
            // sleeps about 11.7 ms.
            auto spent = std::chrono::steady_clock::now() - start;
            if (spent < budget) std::this_thread::sleep_for(budget - spent);
        }
    }
    return frames;
}

namespace {
std::vector<std::function<void()>>& ResetHooks() {
    static auto* h = new std::vector<std::function<void()>>();
    return *h;
}
}  // namespace

void Engine::OnReset(std::function<void()> hook) {
    ResetHooks().push_back(std::move(hook));
}

// Options, folder paths and the hooks themselves survive. The id counters are not rewound either,
// so an id kept from before the reset cannot remove something added after it.
void Engine::Reset() {
    for (auto& h : ResetHooks()) h();
    SceneManager::Reset();
    auto& s = S();
    s.systems.clear();
    s.pending.clear();
    s.entryId = 0;
    s.destroyQueue.clear();
    s.updates.clear();
    s.inFrame = false;
    s.started = false;
    s.focus.clear();
    s.quit.clear();
    Time::s_Delta = Time::s_UnscaledDelta = 0;
    Time::s_Time = Time::s_UnscaledTime = 0;
    Time::s_FrameCount = 0;
    Time::s_TimeScale = 1;
    Application::s_QuitRequested = false;
    Application::s_Focused = true;
    Application::s_TargetFrameRate = 60;
}

}  // namespace plat
