#pragma once
// Owner of every timer. Real-time timers are ticked by Update once per drawn frame (they keep
// running while a level is paused); logic-frame timers by LogicUpdate once per logic frame of
// the level. Every factory returns the owner's handle (see TimerHandle).
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/Singleton.h"
#include "core/timers/TimerKinds.h"

class TimerManager : public Singleton<TimerManager> {
public:
    // Drops every timer and restarts the ids at 1.
    void Init();

    TimerHandle Delay(int delay, TimerAction action);
    TimerHandle DelayFrame(int delayFrame, TimerAction action);
    TimerHandle Repeat(int delay, int space, TimerAction changecall);
    TimerHandle ValueChange(float from, float to, int duration, TimerAction endcall,
                            std::function<void(float)> changecall);
    TimerHandle FixDelay(int delay, TimerAction action);
    TimerHandle FixRepeat(int delay, int space, TimerAction changecall);
    TimerHandle FixUpdate(TimerAction changecall);

    // Takes ownership, gives the timer the next id and lists it.
    Timer* AddTimer(std::unique_ptr<Timer> timer);
    void DeleteTimer(Timer* timer);
    void DeleteTimer(int id);
    Timer* Find(int id) const;

    // One real-time tick with the engine's frame time, or with the given step.
    void Update();
    void Update(float deltaTime);
    // One logic-frame tick; the level loop calls it inside each logic frame.
    void LogicUpdate();

    // The level's logic-frame counter (GameController::g_CurLogicFrame) read by FixDelay; until
    // one is installed the manager counts its own LogicUpdate calls.
    void SetLogicFrameSource(std::function<int()> source) { m_LogicFrameSource = std::move(source); }
    int CurrentLogicFrame() const { return m_LogicFrameSource ? m_LogicFrameSource() : m_OwnLogicFrames; }

    size_t Count() const { return timers.size(); }
    int IdCount() const { return idCount; }

private:
    template <typename T>
    T* Make();
    template <typename Tick>
    void Walk(Tick tick);

    std::vector<Timer*> timers;
    std::unordered_map<int, std::unique_ptr<Timer>> timerDict;
    int idCount = 0;
    // Timers released during a walk are freed after it, so a timer may release itself from its
    // own action.
    std::vector<std::unique_ptr<Timer>> m_Released;
    int m_Walking = 0;
    int m_OwnLogicFrames = 0;
    std::function<int()> m_LogicFrameSource;
};
