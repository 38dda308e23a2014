/*
 * Plays waits and callbacks in order: RunFrom runs callbacks back to back, stops at a wait and
 * lets the timer re-enter at the next index.
 */
#include "events/views/EventTimeline.h"

#include "core/TimerManager.h"

EventTimeline& EventTimeline::Wait(float seconds) {
    m_Steps.push_back({static_cast<int>(seconds * 1000.0f + 0.5f), {}});
    return *this;
}

EventTimeline& EventTimeline::Do(std::function<void()> step) {
    m_Steps.push_back({0, std::move(step)});
    return *this;
}

void EventTimeline::Play() {
    ++m_Gen;
    m_Timer.Release();
    RunFrom(0);
}

void EventTimeline::Kill() {
    ++m_Gen;
    m_Timer.Release();
    m_Steps.clear();
    m_Next = 0;
}

void EventTimeline::RunFrom(size_t i) {
    for (; i < m_Steps.size(); ++i) {
        if (m_Steps[i].waitMs > 0) {
            m_Next = i;
            const size_t after = i + 1;
            m_Timer = TimerManager::Instance().Delay(m_Steps[i].waitMs, [this, after] { RunFrom(after); });
            return;
        }
        m_Next = i + 1;
        // A step may start a new timeline on this very object (a chained flow): stop here then.
        const int gen = m_Gen;
        // Copied out first, because the callback may call Kill or append steps, which would
        // destroy or move the stored function while it is still running.
        auto fn = m_Steps[i].fn;
        if (fn) fn();
        if (gen != m_Gen) return;
    }
    m_Next = m_Steps.size();
}
