// The routine runner: tasks (a root coroutine frame, its host and its current wait), resumed
// once per frame. Frames are destroyed only when no code of the task is running, so a routine
// may stop itself or its host.
#include "platform/routines/Routines.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace plat {
namespace routine_detail {

// One started routine and the routines nested in it. The task owns only the root frame; a nested
// frame belongs to the Routine object held in its parent's frame, so destroying the root takes the
// nested frames with it.
struct Task {
    uint64_t id = 0;
    Routine::Handle root;
    std::coroutine_handle<> current;  // innermost suspended frame
    const void* hostKey = nullptr;
    Component* hostComponent = nullptr;
    GameObject* hostObject = nullptr;
    // Shared with the host, so HostOk can still read it after the host is gone, before it touches
    // the raw pointers above.
    std::shared_ptr<LifeToken> hostLife;

    WaitKind wait = WaitKind::None;
    double until = 0;     // seconds (scaled or real) or frame number
    int waitFrame = -1;   // frame the wait began on; a wait never ends on that frame
    uint64_t waitId = 0;  // routine waited for
    std::function<bool()> pred;

    // Set while the task's code is on the call stack; a stop then only marks the task and leaves
    // the destruction to Resume.
    bool running = false;
    bool finished = false;
    bool stopped = false;
    bool dead = false;  // frame destroyed; entry removed at the next compaction
};

namespace {
struct Runner {
    // Held by pointer because the promises keep raw Task addresses, which must not change when the
    // vector grows or is compacted.
    std::vector<std::unique_ptr<Task>> tasks;
    std::vector<std::unique_ptr<Task>> spare;  // ended tasks kept for the next starts
    uint64_t nextId = 1;
    int systemId = 0;
    // Depth of calls now working on tasks; while it is above 0, Compact leaves the entries in
    // place, so indices and Task references stay valid.
    int updating = 0;
    bool hooked = false;
};
Runner& R() {
    static Runner r;
    return r;
}

// Ids count up and are not reused, so a handle to an ended routine finds nothing even when its
// Task object already serves another one.
Task* Find(uint64_t id) {
    if (id == 0) return nullptr;
    for (auto& t : R().tasks)
        if (t->id == id && !t->dead) return t.get();
    return nullptr;
}

void DestroyFrame(Task& t) {
    if (t.dead) return;
    // Marked first, so a destructor that stops this task again returns at once instead of
    // destroying the frame twice.
    t.dead = true;
    t.pred = nullptr;
    if (t.root) {
        Routine::Handle h = std::exchange(t.root, nullptr);
        h.destroy();  // locals' destructors run here, nested routines' frames with them
    }
}

// Moves dead tasks to the spare list and closes the gaps in order: with A and C dead in A, B, C,
// D, B goes to slot 0, D to slot 1 and the vector shrinks to 2.
void Compact() {
    auto& r = R();
    if (r.updating > 0) return;
    size_t kept = 0;
    for (size_t i = 0; i < r.tasks.size(); ++i) {
        if (r.tasks[i]->dead) {
            *r.tasks[i] = Task{};
            r.spare.push_back(std::move(r.tasks[i]));
        } else {
            if (kept != i) r.tasks[kept] = std::move(r.tasks[i]);
            ++kept;
        }
    }
    r.tasks.resize(kept);
}

// Coroutine frames by size class of 64 bytes up to 2 KiB; a freed frame heads its class's list.
constexpr std::size_t kFrameStep = 64, kFrameClasses = 32;
struct FreeFrame {
    FreeFrame* next;
};
struct FramePool {
    std::mutex lock;  // frames are made on the main thread, but nothing forbids another
    FreeFrame* heads[kFrameClasses] = {};
};
FramePool& Frames() {
    // Never destroyed: frames released during static destruction still come back.
    static auto* p = new FramePool();
    return *p;
}
// Sizes 1 to 64 give class 0, 65 gives 1 and 2048 gives 31; 2049 gives 32, which is past the last
// list and goes to the plain heap.
std::size_t FrameClass(std::size_t size) {
    return (std::max<std::size_t>(size, 1) + kFrameStep - 1) / kFrameStep - 1;
}

// Stops now, or after the task's own code returns when it is running.
void StopTask(Task& t) {
    t.stopped = true;
    if (!t.running) DestroyFrame(t);
}

void Resume(Task& t) {
    // The old wait is cleared before the code runs, because BeginWait records the next one during
    // resume().
    t.wait = WaitKind::None;
    t.pred = nullptr;
    t.running = true;
    t.current.resume();
    t.running = false;
    // Control has left the frames by now, so a routine that ended or stopped itself can be
    // destroyed.
    if (t.finished || t.stopped) DestroyFrame(t);
}

bool HostOk(const Task& t) {
    // The life token is tested first: the host pointers may be read only while it says alive.
    if (!t.hostLife || !t.hostLife->alive) return false;
    GameObject* go = t.hostComponent ? t.hostComponent->gameObject() : t.hostObject;
    return go && go->activeInHierarchy() && !go->isDestroying();
}

bool WaitOver(Task& t) {
    switch (t.wait) {
        case WaitKind::None:
            return true;
        case WaitKind::Seconds:
            // The 1e-5 slack lets a wait until 2.0 end at 1.999995, where rounding left the clock
            // a hair short.
            return static_cast<double>(Time::time()) + 1e-5 >= t.until;
        case WaitKind::Realtime:
            return Time::unscaledTimeAsDouble() + 1e-5 >= t.until;
        case WaitKind::Frames:
            // WaitFrames(1) begun on frame 10 sets until to 11 and ends there.
            return static_cast<double>(Time::frameCount()) >= t.until;
        case WaitKind::Until:
            return !t.pred || t.pred();
        case WaitKind::While:
            return !t.pred || !t.pred();
        case WaitKind::Routine:
            return Find(t.waitId) == nullptr;
    }
    return true;
}

void ResetAll() {
    auto& r = R();
    r.updating = 1;  // locals' destructors may call back into the runner
    for (size_t i = 0; i < r.tasks.size(); ++i) {
        r.tasks[i]->running = false;
        DestroyFrame(*r.tasks[i]);
    }
    r.updating = 0;
    r.tasks.clear();
    r.systemId = 0;  // the engine drops its systems on reset
}

// The reset hook is registered once, while the system is added again after an engine reset, which
// sets systemId back to 0.
void EnsureSystem() {
    auto& r = R();
    if (!r.hooked) {
        r.hooked = true;
        Engine::OnReset([] { ResetAll(); });
    }
    if (r.systemId == 0) r.systemId = Engine::AddSystem(FramePhase::Routines, [] { Routines::Update(); });
}
}  // namespace

bool BeginWait(Routine::Handle h, WaitKind kind, double amount, std::function<bool()>* pred,
               uint64_t routineId) {
    Task* t = h.promise().task;
    // False tells the awaiting coroutine not to suspend, so a routine outside the runner goes
    // straight on.
    if (!t) return false;
    // Resume enters this frame next, which may be a nested one rather than the root.
    t->current = h;
    t->wait = kind;
    t->waitFrame = Time::frameCount();
    t->waitId = routineId;
    switch (kind) {
        case WaitKind::Seconds:
            t->until = static_cast<double>(Time::time()) + amount;
            break;
        case WaitKind::Realtime:
            t->until = Time::unscaledTimeAsDouble() + amount;
            break;
        case WaitKind::Frames:
            t->until = static_cast<double>(Time::frameCount()) + amount;
            break;
        default:
            t->until = 0;
            break;
    }
    if (pred) t->pred = std::move(*pred);
    return true;
}

}  // namespace routine_detail

using namespace routine_detail;

// Coroutine plumbing.

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t c = FrameClass(size);
    if (c >= kFrameClasses) return ::operator new(size);
    FramePool& pool = Frames();
    {
        std::lock_guard<std::mutex> hold(pool.lock);
        if (FreeFrame* f = pool.heads[c]) {
            pool.heads[c] = f->next;
            return f;
        }
    }
    // The full class size is reserved, not the asked one: a 100-byte frame gets 128 bytes, so a
    // later frame of 120 bytes can reuse the block.
    return ::operator new((c + 1) * kFrameStep);
}

void Routine::promise_type::operator delete(void* p, std::size_t size) noexcept {
    if (!p) return;
    const std::size_t c = FrameClass(size);
    if (c >= kFrameClasses) {
        ::operator delete(p);
        return;
    }
    FramePool& pool = Frames();
    std::lock_guard<std::mutex> hold(pool.lock);
    auto* f = static_cast<FreeFrame*>(p);
    f->next = pool.heads[c];
    pool.heads[c] = f;
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    // A nested routine that ended hands control straight to its parent. After a stop or an
    // exception it does not: control falls back to Resume, which destroys the whole chain.
    if (p.continuation && !(p.task && p.task->stopped)) {
        if (p.task) p.task->current = p.continuation;
        return p.continuation;
    }
    // Only the root has no continuation, so only its end finishes the task.
    if (p.task && !p.continuation) p.task->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Debug::LogError("Routine stopped by an exception: " + what);
    // Marked stopped rather than finished, so FinalAwaiter does not continue the parent of a
    // nested routine that threw.
    if (task) task->stopped = true;
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
    // The child shares its parent's task, so its waits are recorded there; returning the child's
    // handle starts it within the same resume.
    child.promise().task = parent.promise().task;
    child.promise().continuation = parent;
    if (Task* t = parent.promise().task) t->current = child;
    return child;
}

bool RoutineHandle::IsRunning() const {
    return Find(m_Id) != nullptr;
}

bool RoutineHandle::Awaiter::await_ready() const {
    return Find(id) == nullptr;
}

bool RoutineHandle::Awaiter::await_suspend(Routine::Handle h) const {
    return BeginWait(h, WaitKind::Routine, 0, nullptr, id);
}

// The runner.

RoutineHandle Routines::StartOn(Routine routine, const void* key, Component* comp, GameObject* obj,
                                std::shared_ptr<LifeToken> life) {
    auto& r = R();
    EnsureSystem();
    Routine::Handle h = routine.Release();
    if (r.spare.empty()) {
        r.tasks.push_back(std::make_unique<Task>());
    } else {
        r.tasks.push_back(std::move(r.spare.back()));
        r.spare.pop_back();
    }
    Task& t = *r.tasks.back();
    t.id = r.nextId++;
    t.root = h;
    t.current = h;
    t.hostKey = key;
    t.hostComponent = comp;
    t.hostObject = obj;
    t.hostLife = std::move(life);
    // Must be set before Resume, since the first BeginWait reads it.
    h.promise().task = &t;
    // Copied now because Compact resets the Task when the routine ended without waiting.
    uint64_t id = t.id;
    r.updating++;
    Resume(t);  // up to the first wait, inside this call
    r.updating--;
    Compact();
    return RoutineHandle(id);
}

namespace {
bool Refuse(const Routine& routine, const char* why) {
    if (!routine.valid()) {
        Debug::LogError("Routine could not start: it is empty");
        return true;
    }
    if (why) {
        Debug::LogError(std::string("Routine could not start: ") + why);
        return true;
    }
    return false;
}
}  // namespace

RoutineHandle Routines::Start(Component* host, Routine routine) {
    const char* why = !host                                      ? "no host"
                      : !host->gameObject()                      ? "the host component is not on an object"
                      : !host->gameObject()->activeInHierarchy() ? "the host object is inactive"
                      : host->gameObject()->isDestroying()       ? "the host object is being destroyed"
                                                                 : nullptr;
    if (Refuse(routine, why)) return {};
    return StartOn(std::move(routine), host, host, nullptr, host->Life());
}

RoutineHandle Routines::Start(GameObject* host, Routine routine) {
    const char* why = !host                        ? "no host"
                      : !host->activeInHierarchy() ? "the host object is inactive"
                      : host->isDestroying()       ? "the host object is being destroyed"
                                                   : nullptr;
    if (Refuse(routine, why)) return {};
    return StartOn(std::move(routine), host, nullptr, host, host->Life());
}

void Routines::Stop(RoutineHandle handle) {
    auto& r = R();
    r.updating++;  // the stopped frame's destructors may stop or start routines
    if (Task* t = Find(handle.id())) StopTask(*t);
    r.updating--;
    Compact();
}

namespace {
void StopAllKey(const void* key) {
    if (!key) return;
    auto& r = R();
    r.updating++;
    // The size is read again on each pass, so routines that destructors start on this host during
    // the sweep are stopped too.
    for (size_t i = 0; i < r.tasks.size(); ++i) {
        Task& t = *r.tasks[i];
        if (!t.dead && t.hostKey == key) StopTask(t);
    }
    r.updating--;
    Compact();
}
}  // namespace

void Routines::StopAll(const Component* host) {
    StopAllKey(host);
}
void Routines::StopAll(const GameObject* host) {
    StopAllKey(host);
}

int Routines::RunningCount() {
    int n = 0;
    for (auto& t : R().tasks)
        if (!t->dead) ++n;
    return n;
}

void Routines::Update() {
    auto& r = R();
    r.updating++;
    int frame = Time::frameCount();
    // The count is fixed up front: a routine started during this pass already ran to its first
    // wait inside Start and is looked at from the next frame on.
    for (size_t i = 0, n = r.tasks.size(); i < n; ++i) {
        Task& t = *r.tasks[i];
        if (t.dead || t.running) continue;
        // Checked before the wait, so a predicate is not called for a host that is gone.
        if (!HostOk(t)) {
            StopTask(t);
            continue;
        }
        if (t.waitFrame == frame || !WaitOver(t)) continue;
        Resume(t);
    }
    r.updating--;
    Compact();
}

}  // namespace plat
