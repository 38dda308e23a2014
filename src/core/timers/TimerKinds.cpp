/*
 * Counts down or accumulates time for each timer kind and runs the stored callbacks when due. Add
 * sets the counters and callbacks, after which Update or LogicUpdate advances them tick by tick.
 * One-shot kinds release themselves once due, while repeating ones go on until something calls
 * Release. Each Release override resets its kind's own numbers, if it has any, then calls
 * Timer::Release, which hands the object to TimerManager.
 */
#include "core/timers/TimerKinds.h"

#include <algorithm>

#include "core/TimerManager.h"
#include "core/UtilsTime.h"

void Timer::Release() {
    TimerManager::Instance().DeleteTimer(this);
}

// Actions are not cleared on release: one may be running (a timer releasing itself from its own
// action); the manager frees the timer, and its actions, after the tick.

void TimerDelay::Add(int delay, TimerAction action) {
    durationTime = remainTime = static_cast<float>(delay) / 1000.0f;
    endAction = std::move(action);
}
void TimerDelay::Release() {
    durationTime = remainTime = 0;
    Timer::Release();
}
void TimerDelay::Update(float deltaTime) {
    // Tested before the subtraction, so the action comes one tick after the time reaches zero: a
    // delay of 100 with 0.05 s frames runs it on the third tick.
    if (remainTime <= 0) {
        // Moved to a local so the callable outlives the release, and no member is touched once it
        // has run.
        TimerAction action = std::move(endAction);
        endAction = nullptr;
        Release();
        if (action) action();
        return;
    }
    remainTime -= deltaTime;
}

void TimerFrame::Add(int delayFrame, TimerAction action) {
    durationTime = remainTime = delayFrame;
    endAction = std::move(action);
}
void TimerFrame::Release() {
    durationTime = remainTime = 0;
    Timer::Release();
}
void TimerFrame::Update(float) {
    // Add(2) counts 2, 1, 0 and acts on the third tick; Add(0) acts on the first.
    if (remainTime < 1) {
        TimerAction action = std::move(endAction);
        endAction = nullptr;
        Release();
        if (action) action();
        return;
    }
    remainTime -= 1;
}

void TimerRepeat::Add(int delay_, int space_, TimerAction action) {
    delay = static_cast<float>(delay_) / 1000.0f;
    space = static_cast<float>(space_) / 1000.0f;
    timeCount = 0;
    changeAction = std::move(action);
}
void TimerRepeat::Release() {
    delay = space = timeCount = 0;
    Timer::Release();
}
void TimerRepeat::Update(float deltaTime) {
    if (timeCount >= delay) {
        if (delay >= 0) {
            // -1 marks the initial delay as over, and loading a full space makes the first call
            // happen in this same tick.
            delay = -1;
            timeCount = space;
        }
        if (timeCount >= space) {
            if (changeAction) changeAction();
            // Subtracting rather than zeroing keeps the surplus. At most one call is made per
            // tick, so a long frame is caught up over the following ones.
            timeCount -= space;
        }
    }
    timeCount += deltaTime;
}

void TimerValueChange::Add(float from, float to, int duration, TimerAction endcall,
                           std::function<void(float)> changecall) {
    fromValue = from;
    toValue = to;
    remainTime = durationTime = static_cast<float>(duration) / 1000.0f;
    endAction = std::move(endcall);
    changeAction = std::move(changecall);
}
void TimerValueChange::Release() {
    fromValue = toValue = remainTime = durationTime = 0;
    Timer::Release();
}
void TimerValueChange::Update(float deltaTime) {
    if (changeAction) {
        // A zero duration is complete at once rather than a division by zero.
        float p = durationTime > 0 ? 1.0f - remainTime / durationTime : 1.0f;
        // The last tick usually overshoots, leaving remainTime negative and p above 1; the clamp
        // makes it end on toValue.
        p = std::clamp(p, 0.0f, 1.0f);
        changeAction(fromValue + p * (toValue - fromValue));
    }
    if (remainTime <= 0) {
        if (endAction) endAction();
        Release();
        return;
    }
    remainTime -= deltaTime;
}

void TimerFixDelay::Add(int delay, TimerAction action) {
    // An absolute logic frame, so nothing is counted down per tick.
    targetFrames = TimerManager::Instance().CurrentLogicFrame() + UtilsTime::MilliSecond2Frame(delay);
    endAction = std::move(action);
}
void TimerFixDelay::Release() {
    targetFrames = 0;
    Timer::Release();
}
void TimerFixDelay::LogicUpdate() {
    if (TimerManager::Instance().CurrentLogicFrame() >= targetFrames) {
        if (endAction) endAction();
        Release();
    }
}

void TimerFixRepeat::Add(int delay_, int space_, TimerAction action) {
    delay = static_cast<float>(delay_) / 1000.0f;
    space = static_cast<float>(space_) / 1000.0f;
    timeCount = 0;
    changeAction = std::move(action);
}
void TimerFixRepeat::Release() {
    delay = space = timeCount = 0;
    Timer::Release();
}
void TimerFixRepeat::LogicUpdate() {
    if (timeCount >= delay) {
        if (delay >= 0) {
            // Only the delay is taken off, so unlike TimerRepeat the first call waits for delay
            // plus space.
            timeCount -= delay;
            delay = -1;
        }
        if (timeCount >= space) {
            if (changeAction) changeAction();
            timeCount -= space;
        }
    }
    // Fixed step of one logic frame, 50 to the second, whatever the drawn frame rate.
    timeCount += 0.02f;
}

void TimerFixUpdate::Add(TimerAction action) {
    changeAction = std::move(action);
}
void TimerFixUpdate::Release() {
    Timer::Release();
}
void TimerFixUpdate::LogicUpdate() {
    if (changeAction) changeAction();
}
