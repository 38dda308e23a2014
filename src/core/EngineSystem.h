#pragma once
// A per-frame step that a game facility installs into the engine once and that is installed
// again after Engine::Reset (which drops every system). Keep it in static storage:
//   static EngineSystem s_Step;
//   s_Step.Ensure(plat::FramePhase::Routines, [] { Step(); });
#include <functional>

#include "platform/engine/Engine.h"

class EngineSystem {
public:
    // Adds the step in `phase` (a plat::FramePhase) unless it is installed. `onReset` (optional) also runs
    // when the engine resets.
    void Ensure(int phase, std::function<void()> step, void (*onReset)() = nullptr);
    // Takes the step out of the engine until the next Ensure.
    void Remove();
    bool Installed() const { return m_Id >= 0; }

private:
    int m_Id = -1;
    bool m_Hooked = false;
    // A plain function, so that nothing here needs destroying at exit (the engine may still
    // reset after static teardown).
    void (*m_OnReset)() = nullptr;
};
