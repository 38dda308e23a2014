#pragma once
// The device's clock (the player's wall clock) of the engine stand-in.
#include <cstdint>

namespace plat {

// The device's clock in Unix seconds: the system clock, or, once a run on the virtual frame clock
// asks for it, the moment it asked plus the frame time run since. A headless run plays minutes of
// game in seconds: timed things (lives, boosters, events) must pass as the run's own time does,
// whatever the machine's speed, or two runs of one seed part ways.
class DeviceClock {
public:
    static int64_t Now();
    static void FollowFrames(bool on);
    static bool FollowsFrames() { return s_Follow; }

private:
    friend class Engine;
    static inline bool s_Follow = false;
    static inline int64_t s_Start = 0;
    static inline double s_Elapsed = 0;  // unscaled frame seconds since FollowFrames(true)
};

}  // namespace plat
