/*
 * Creates, finds, ticks and recycles timers. A factory takes a timer from Make, which reuses an
 * idle one or allocates, fills it with Add and returns a handle holding its id. Update and
 * LogicUpdate both go through Walk, and while a walk runs, removed timers collect in m_Released
 * instead of becoming idle. The objects stay in m_Owned throughout; the other lists hold plain
 * pointers to them.
 */
#include "core/TimerManager.h"

#include <algorithm>

#include "platform/engine/Engine.h"

void TimerHandle::Release() {
    int id = m_Id;
    // Cleared first, so the handle is already empty if the cancel leads back to it.
    m_Id = 0;
    if (id == 0 || !TimerManager::Live()) return;
    if (Timer* t = TimerManager::Instance().Find(id)) t->Release();
}

Timer* TimerHandle::Get() const {
    if (m_Id == 0 || !TimerManager::Live()) return nullptr;
    return TimerManager::Instance().Find(m_Id);
}

void TimerManager::Init() {
    for (Timer* t : timers) {
        // An action running in a walk may call Init; its timer must keep that action until the
        // walk ends.
        if (m_Walking > 0)
            m_Released.push_back(t);
        else
            Idle(t);
    }
    timers.clear();
    idCount = 0;
}

template <typename T>
T* TimerManager::Make() {
    for (size_t i = m_Idle.size(); i-- > 0;) {
        if (auto* t = dynamic_cast<T*>(m_Idle[i])) {
            // The search runs from the back, so the most recently idled timer of the kind is
            // taken. Assigning a fresh T wipes its old values before List gives it a new id.
            m_Idle.erase(m_Idle.begin() + static_cast<std::ptrdiff_t>(i));
            *t = T();
            return static_cast<T*>(List(t));
        }
    }
    return static_cast<T*>(AddTimer(std::make_unique<T>()));
}

Timer* TimerManager::AddTimer(std::unique_ptr<Timer> timer) {
    Timer* raw = timer.get();
    m_Owned.push_back(std::move(timer));
    return List(raw);
}

Timer* TimerManager::List(Timer* timer) {
    timers.push_back(timer);
    timer->id = ++idCount;
    return timer;
}

void TimerManager::Idle(Timer* timer) {
    // Id 0 marks an idle timer, which DeleteTimer then ignores.
    timer->id = 0;
    timer->ClearActions();
    m_Idle.push_back(timer);
}

TimerHandle TimerManager::Delay(int delay, TimerAction action) {
    auto* t = Make<TimerDelay>();
    t->Add(delay, std::move(action));
    return TimerHandle(t->id);
}

TimerHandle TimerManager::DelayFrame(int delayFrame, TimerAction action) {
    auto* t = Make<TimerFrame>();
    t->Add(delayFrame, std::move(action));
    return TimerHandle(t->id);
}

TimerHandle TimerManager::Repeat(int delay, int space, TimerAction changecall) {
    auto* t = Make<TimerRepeat>();
    t->Add(delay, space, std::move(changecall));
    return TimerHandle(t->id);
}

TimerHandle TimerManager::ValueChange(float from, float to, int duration, TimerAction endcall,
                                      std::function<void(float)> changecall) {
    auto* t = Make<TimerValueChange>();
    t->Add(from, to, duration, std::move(endcall), std::move(changecall));
    return TimerHandle(t->id);
}

TimerHandle TimerManager::FixDelay(int delay, TimerAction action) {
    auto* t = Make<TimerFixDelay>();
    t->Add(delay, std::move(action));
    return TimerHandle(t->id);
}

TimerHandle TimerManager::FixRepeat(int delay, int space, TimerAction changecall) {
    auto* t = Make<TimerFixRepeat>();
    t->Add(delay, space, std::move(changecall));
    return TimerHandle(t->id);
}

TimerHandle TimerManager::FixUpdate(TimerAction changecall) {
    auto* t = Make<TimerFixUpdate>();
    t->Add(std::move(changecall));
    return TimerHandle(t->id);
}

Timer* TimerManager::Find(int id) const {
    if (id <= 0) return nullptr;
    auto it =
        std::lower_bound(timers.begin(), timers.end(), id, [](const Timer* t, int v) { return t->id < v; });
    // lower_bound gives the first id not below the wanted one, so the match must be checked: with
    // ids 3, 5, 9, looking for 6 lands on 9 and returns nullptr.
    return it != timers.end() && (*it)->id == id ? *it : nullptr;
}

void TimerManager::DeleteTimer(Timer* timer) {
    if (!timer || timer->id == 0) return;
    auto pos = std::find(timers.begin(), timers.end(), timer);
    // A timer released earlier in the same walk still has its id but is no longer listed, so a
    // second delete stops here and cannot queue it twice.
    if (pos == timers.end()) return;
    timers.erase(pos);
    if (m_Walking > 0)
        m_Released.push_back(timer);
    else
        Idle(timer);
}

void TimerManager::DeleteTimer(int id) {
    if (Timer* t = Find(id)) DeleteTimer(t);
}

// A timer that releases itself shifts only entries behind it, which have had their tick, so the
// downward index skips none.
template <typename Tick>
void TimerManager::Walk(Tick tick) {
    struct Guard {
        TimerManager& m;
        ~Guard() {
            // Only the outermost walk recycles. The count is already 0 by then, so a timer
            // released because a dropped action held its handle goes straight to Idle and does not
            // grow m_Released during this loop.
            if (--m.m_Walking > 0) return;
            for (Timer* t : m.m_Released) m.Idle(t);
            m.m_Released.clear();
        }
    } guard{*this};
    ++m_Walking;
    // From the last timer down; a timer made during the walk waits for the next one, and an
    // index that fell off the end (timers released meanwhile) is skipped.
    for (int i = static_cast<int>(timers.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(timers.size())) continue;
        tick(timers[static_cast<size_t>(i)]);
    }
}

void TimerManager::Update() {
    Update(plat::Time::deltaTime());
}

void TimerManager::Update(float deltaTime) {
    Walk([deltaTime](Timer* t) { t->Update(deltaTime); });
}

void TimerManager::LogicUpdate() {
    Walk([](Timer* t) { t->LogicUpdate(); });
    // Counted after the walk, so with the manager's own counter the actions of the first tick
    // still see frame 0.
    ++m_OwnLogicFrames;
}
