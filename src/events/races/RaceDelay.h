#pragma once
// Delays and frame waits of the race screens, run as routines on a host component so that a
// destroyed screen is never called back.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/routines/Routine.h"
#include "platform/routines/Routines.h"

namespace racedelay {

inline plat::Routine AfterRealtime(float seconds, std::function<void()> fn) {
    co_await plat::WaitSecondsRealtime(seconds);
    fn();
}
inline plat::Routine AfterFrames(int frames, std::function<void()> fn) {
    co_await plat::WaitFrames(frames);
    fn();
}

// Runs fn after `seconds` of real time while host lives and is active; at once when the host is
// not active (a routine could not run on it).
inline plat::RoutineHandle Delay(plat::Component* host, float seconds, std::function<void()> fn) {
    if (!host || !host->gameObject() || !host->gameObject()->activeInHierarchy()) {
        if (fn) fn();
        return {};
    }
    return plat::Routines::Start(host, AfterRealtime(seconds, std::move(fn)));
}
inline plat::RoutineHandle Frames(plat::Component* host, int frames, std::function<void()> fn) {
    if (!host || !host->gameObject() || !host->gameObject()->activeInHierarchy()) {
        if (fn) fn();
        return {};
    }
    return plat::Routines::Start(host, AfterFrames(frames, std::move(fn)));
}

}  // namespace racedelay
