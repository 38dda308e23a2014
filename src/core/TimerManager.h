#pragma once
// Owner of every timer. Real-time timers are ticked by Update once per drawn frame (they keep
// running while a level is paused); logic-frame timers by LogicUpdate once per logic frame of
// the level. Every factory returns the owner's handle (see TimerHandle). A finished timer is
// kept idle and reused by the next timer of its kind, so timers made in the level's frames
// allocate nothing once as many have run at once before.
#include <functional>
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "core/timers/TimerKinds.h"

class TimerManager : public Singleton<TimerManager> {
public:
    TimerManager() { s_Live = true; }
    // Handles dropped after the manager (at process exit) must not reach into it: the
    // singleton's pointer is not reliably cleared once its destructor has run.
    ~TimerManager() {
        s_Live = false;
        timers.clear();
    }
    static bool Live() { return s_Live && HasInstance(); }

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
    // Lists an idle or new timer of kind T under the next id.
    template <typename T>
    T* Make();
    template <typename Tick>
    void Walk(Tick tick);
    Timer* List(Timer* timer);
    // Drops the timer's actions and keeps it for reuse.
    void Idle(Timer* timer);

    // Live timers in id order (ids only grow), so a lookup is a binary search.
    std::vector<Timer*> timers;
    // Every timer made, live or idle.
    std::vector<std::unique_ptr<Timer>> m_Owned;
    std::vector<Timer*> m_Idle;
    int idCount = 0;
    // Timers released during a walk become idle after it, so a timer may release itself from
    // its own action.
    std::vector<Timer*> m_Released;
    int m_Walking = 0;
    int m_OwnLogicFrames = 0;
    std::function<int()> m_LogicFrameSource;
    static inline bool s_Live = false;
};
