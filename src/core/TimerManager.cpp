#include "core/TimerManager.h"

#include <algorithm>

#include "platform/engine/Engine.h"

void TimerHandle::Release() {
    int id = m_Id;
    m_Id = 0;
    if (id == 0 || !TimerManager::HasInstance()) return;
    if (Timer* t = TimerManager::Instance().Find(id)) t->Release();
}

Timer* TimerHandle::Get() const {
    if (m_Id == 0 || !TimerManager::HasInstance()) return nullptr;
    return TimerManager::Instance().Find(m_Id);
}

void TimerManager::Init() {
    for (auto& [id, t] : timerDict)
        if (m_Walking > 0) m_Released.push_back(std::move(t));
    timers.clear();
    timerDict.clear();
    idCount = 0;
}

template <typename T>
T* TimerManager::Make() {
    return static_cast<T*>(AddTimer(std::make_unique<T>()));
}

Timer* TimerManager::AddTimer(std::unique_ptr<Timer> timer) {
    Timer* raw = timer.get();
    timers.push_back(raw);
    raw->id = ++idCount;
    timerDict[raw->id] = std::move(timer);
    return raw;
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
    auto it = timerDict.find(id);
    return it == timerDict.end() ? nullptr : it->second.get();
}

void TimerManager::DeleteTimer(Timer* timer) {
    if (!timer) return;
    auto pos = std::find(timers.begin(), timers.end(), timer);
    if (pos != timers.end()) timers.erase(pos);
    auto it = timerDict.find(timer->id);
    if (it == timerDict.end() || it->second.get() != timer) return;
    if (m_Walking > 0) m_Released.push_back(std::move(it->second));
    timerDict.erase(it);
}

void TimerManager::DeleteTimer(int id) {
    if (Timer* t = Find(id)) DeleteTimer(t);
}

template <typename Tick>
void TimerManager::Walk(Tick tick) {
    struct Guard {
        TimerManager& m;
        ~Guard() {
            if (--m.m_Walking == 0) m.m_Released.clear();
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
    ++m_OwnLogicFrames;
}
