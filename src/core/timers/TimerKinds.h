/*
 * Declares the timer kinds as final subclasses of Timer that keep their counters and callbacks in
 * public members. Times are passed to Add as integer milliseconds, except for TimerFrame, which
 * takes a number of frames. ClearActions is kept apart from Release so that a callback can release
 * its own timer without destroying itself while it runs.
 */
#pragma once
// The timer kinds: real-time ones ticked once per drawn frame, logic-frame ones (TimerFix...)
// ticked once per logic frame of the level.
#include <functional>

#include "core/Timer.h"

using TimerAction = std::function<void()>;

class TimerDelay final : public Timer {
public:
    void Add(int delay, TimerAction action);
    void ClearActions() override { endAction = nullptr; }
    void Release() override;
    void Update(float deltaTime) override;

    // In seconds; remainTime falls from durationTime to zero or below.
    float durationTime = 0, remainTime = 0;
    TimerAction endAction;
};

class TimerFrame final : public Timer {
public:
    void Add(int delayFrame, TimerAction action);
    void ClearActions() override { endAction = nullptr; }
    void Release() override;
    void Update(float deltaTime) override;

    // Whole drawn frames, so the real time waited varies with the frame rate.
    int durationTime = 0, remainTime = 0;
    TimerAction endAction;
};

class TimerRepeat final : public Timer {
public:
    void Add(int delay, int space, TimerAction action);
    void ClearActions() override { changeAction = nullptr; }
    void Release() override;
    void Update(float deltaTime) override;

    // Seconds; delay turns to -1 once the initial wait is over, so it can't be read back
    // afterwards.
    float delay = 0, space = 0, timeCount = 0;
    TimerAction changeAction;
};

// Reports a value moving linearly between two ends: 0 to 10 over 100 ms with 0.05 s frames gives
// 0, 5, 10, and the end action follows the last report in the same tick.
class TimerValueChange final : public Timer {
public:
    void Add(float from, float to, int duration, TimerAction endcall, std::function<void(float)> changecall);
    void ClearActions() override {
        endAction = nullptr;
        changeAction = nullptr;
    }
    void Release() override;
    void Update(float deltaTime) override;

    float fromValue = 0, toValue = 0, remainTime = 0, durationTime = 0;
    TimerAction endAction;
    std::function<void(float)> changeAction;
};

class TimerFixDelay final : public Timer {
public:
    void Add(int delay, TimerAction action);
    void ClearActions() override { endAction = nullptr; }
    void Release() override;
    void LogicUpdate() override;

    // The logic frame number at or after which the action runs, not a remaining count.
    int targetFrames = 0;
    TimerAction endAction;
};

class TimerFixRepeat final : public Timer {
public:
    void Add(int delay, int space, TimerAction action);
    void ClearActions() override { changeAction = nullptr; }
    void Release() override;
    void LogicUpdate() override;

    float delay = 0, space = 0, timeCount = 0;
    TimerAction changeAction;
};

// Runs its action on every logic tick until released; it has no end condition of its own.
class TimerFixUpdate final : public Timer {
public:
    void Add(TimerAction action);
    void ClearActions() override { changeAction = nullptr; }
    void Release() override;
    void LogicUpdate() override;

    TimerAction changeAction;
};
