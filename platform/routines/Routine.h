#pragma once
// Routines: C++20 coroutines that wait across frames, run by the Routines runner.
//
//   Routine Blink(SpriteRenderer* s) {
//       for (int i = 0; i < 3; ++i) {
//           s->SetEnabled(false);
//           co_await WaitSeconds(0.1f);
//           s->SetEnabled(true);
//           co_await WaitFrames(1);
//       }
//   }
//   Routines::Start(host, Blink(sprite));
//
// A routine runs inside Start up to its first wait, then resumes once per frame when its wait
// is over. co_await another Routine runs it nested (until it ends); co_await a RoutineHandle
// waits for a routine started separately. Awaiting is only valid inside a Routine.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace plat {

namespace routine_detail {
struct Task;
}

class Routine {
public:
    struct promise_type {
        routine_detail::Task* task = nullptr;
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if nested

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        // Frames come from the runner's free lists, so routines started during play reuse the
        // memory of routines that ended.
        static void* operator new(std::size_t size);
        static void operator delete(void* p, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : m_Handle(std::exchange(o.m_Handle, nullptr)) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            m_Handle = std::exchange(o.m_Handle, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool valid() const { return static_cast<bool>(m_Handle); }

    // Nested: the awaiting routine continues when this one has ended.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() && noexcept { return Awaiter{m_Handle}; }

private:
    friend class Routines;
    explicit Routine(Handle h) : m_Handle(h) {}
    Handle Release() { return std::exchange(m_Handle, nullptr); }
    void Destroy() {
        if (m_Handle) m_Handle.destroy();
        m_Handle = nullptr;
    }
    Handle m_Handle;
};

// The kinds of wait a routine can be in.
namespace routine_detail {
enum class WaitKind : uint8_t { None, Seconds, Realtime, Frames, Until, While, Routine };
// Records the wait on the running routine's task; returns false when it is not in a runner.
bool BeginWait(Routine::Handle h, WaitKind kind, double amount, std::function<bool()>* pred,
               uint64_t routineId);

struct WaitAwaiter {
    WaitKind kind;
    double amount = 0;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h) { return BeginWait(h, kind, amount, nullptr, 0); }
    void await_resume() const noexcept {}
};

struct PredicateAwaiter {
    WaitKind kind;
    std::function<bool()> pred;
    bool await_ready() {
        bool v = pred ? pred() : true;
        return kind == WaitKind::Until ? v : !v;
    }
    bool await_suspend(Routine::Handle h) { return BeginWait(h, kind, 0, &pred, 0); }
    void await_resume() const noexcept {}
};
}  // namespace routine_detail

// Resumes after this many seconds of scaled game time (from the next frame on).
inline routine_detail::WaitAwaiter WaitSeconds(float seconds) {
    return {routine_detail::WaitKind::Seconds, static_cast<double>(seconds)};
}
// Resumes after this many seconds of unscaled time; runs on while Time::timeScale is 0.
inline routine_detail::WaitAwaiter WaitSecondsRealtime(float seconds) {
    return {routine_detail::WaitKind::Realtime, static_cast<double>(seconds)};
}
// Resumes n frames later (1: the next frame). n below 1 waits one frame.
inline routine_detail::WaitAwaiter WaitFrames(int n) {
    return {routine_detail::WaitKind::Frames, static_cast<double>(n < 1 ? 1 : n)};
}
// Goes on at once when pred already holds, else checks once per frame.
inline routine_detail::PredicateAwaiter WaitUntil(std::function<bool()> pred) {
    return {routine_detail::WaitKind::Until, std::move(pred)};
}
inline routine_detail::PredicateAwaiter WaitWhile(std::function<bool()> pred) {
    return {routine_detail::WaitKind::While, std::move(pred)};
}

}  // namespace plat
