#pragma once
// A chain of steps and waits that runs by itself on the real-time timers: the step-by-step
// animations of the ladder windows. Dropping or restarting it cancels what is still to come.
#include <functional>
#include <vector>

#include "core/Timer.h"

class EventTimeline {
public:
    EventTimeline& Wait(float seconds);
    EventTimeline& Do(std::function<void()> step);
    // Runs the steps up to the first wait at once, the rest as their waits pass.
    void Play();
    void Kill();
    bool Running() const { return m_Next < m_Steps.size(); }

private:
    struct Step {
        int waitMs = 0;
        std::function<void()> fn;
    };
    void RunFrom(size_t i);
    std::vector<Step> m_Steps;
    size_t m_Next = 0;
    int m_Gen = 0;
    TimerHandle m_Timer;
};
