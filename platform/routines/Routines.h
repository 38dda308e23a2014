#pragma once
// The task runner of routines (see Routine.h). Each routine belongs to a host component or
// scene object and is stopped (its frame destroyed, locals' destructors run) once the host is
// destroyed or no longer active in the hierarchy. Ticked once per frame in phase Routines.
#include <cstdint>
#include <memory>

#include "platform/engine/Handle.h"
#include "platform/routines/Routine.h"

namespace plat {

class Component;
class GameObject;

// Names a started routine; stays safe to use after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    uint64_t id() const { return m_Id; }
    explicit operator bool() const { return IsRunning(); }
    bool operator==(const RoutineHandle&) const = default;

    // co_await handle: waits until that routine has ended (or been stopped).
    struct Awaiter {
        uint64_t id;
        bool await_ready() const;
        bool await_suspend(Routine::Handle h) const;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const { return Awaiter{m_Id}; }

private:
    friend class Routines;
    explicit RoutineHandle(uint64_t id) : m_Id(id) {}
    uint64_t m_Id = 0;
};

class Routines {
public:
    // Runs the routine up to its first wait, then once per frame. Refused (logged, nothing runs)
    // when the host is missing, destroyed or inactive.
    static RoutineHandle Start(Component* host, Routine routine);
    static RoutineHandle Start(GameObject* host, Routine routine);
    static void Stop(RoutineHandle handle);
    // Stops every routine started on this host.
    static void StopAll(const Component* host);
    static void StopAll(const GameObject* host);
    static int RunningCount();

    // One frame of every routine; the engine system calls this in phase Routines.
    static void Update();

private:
    static RoutineHandle StartOn(Routine routine, const void* key, Component* comp, GameObject* obj,
                                 std::shared_ptr<LifeToken> life);
};

}  // namespace plat
