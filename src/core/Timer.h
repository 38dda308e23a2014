#pragma once
// Base of the timer kinds, and the handle callers keep to cancel a timer.
#include <memory>

#include "core/Disposable.h"

class TimerManager;

class Timer {
public:
    virtual ~Timer() = default;

    // Cancels: the kind clears its numbers and the manager drops the timer. Repeated or late
    // calls do nothing.
    virtual void Release();
    virtual void Update(float /*deltaTime*/) {}
    virtual void LogicUpdate() {}
    // Drops the actions (and what they captured) of a timer that has ended.
    virtual void ClearActions() {}

    int id = 0;
};

// Owner's handle of one timer. Destroying the handle cancels the timer, so a timer never fires
// for an owner that is gone: keep it as a member (or in a DisposableList). Detach() lets a
// timer whose action captures nothing that can die run on its own.
class [[nodiscard]] TimerHandle final : public IDisposable {
public:
    TimerHandle() = default;
    explicit TimerHandle(int id) : m_Id(id) {}
    TimerHandle(TimerHandle&& o) noexcept : m_Id(o.m_Id) { o.m_Id = 0; }
    TimerHandle& operator=(TimerHandle&& o) noexcept {
        if (this != &o) {
            Release();
            m_Id = o.m_Id;
            o.m_Id = 0;
        }
        return *this;
    }
    ~TimerHandle() override { Release(); }

    // Stops the timer if it is still live; it no longer fires.
    void Release();
    void Dispose() override { Release(); }
    // Lets go of the timer without cancelling it.
    void Detach() { m_Id = 0; }
    void AddTo(IDisposableList& list) && { list.Add(std::make_unique<TimerHandle>(std::move(*this))); }

    // The live timer, or nullptr once it fired or was released.
    Timer* Get() const;
    bool IsAlive() const { return Get() != nullptr; }
    int Id() const { return m_Id; }

private:
    int m_Id = 0;
};
