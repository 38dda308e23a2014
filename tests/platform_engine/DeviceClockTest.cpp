#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/engine/DeviceClock.h"
#include "platform/engine/Engine.h"

namespace {
int64_t SystemSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A headless run's device clock follows its frames: ten minutes of frames are ten minutes on the
// clock, however little wall time they took, and a pause of the wall clock moves nothing.
TEST(DeviceClockTest, FollowingTheFramesItRunsAtTheirPaceNotTheWallClocks) {
    plat::Engine::Init({});
    EXPECT_FALSE(plat::DeviceClock::FollowsFrames());
    EXPECT_LE(std::abs(plat::DeviceClock::Now() - SystemSeconds()), 2);
    plat::DeviceClock::FollowFrames(true);
    const int64_t start = plat::DeviceClock::Now();
    EXPECT_LE(std::abs(start - SystemSeconds()), 2) << "it starts from the system clock";
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_EQ(plat::DeviceClock::Now(), start);
    for (int i = 0; i < 60 * 600; ++i) plat::Engine::Tick();
    EXPECT_NEAR(static_cast<double>(plat::DeviceClock::Now() - start), 600.0, 1.0);
    plat::DeviceClock::FollowFrames(false);
    EXPECT_LE(std::abs(plat::DeviceClock::Now() - SystemSeconds()), 2);
    plat::Engine::Reset();
}
}  // namespace
