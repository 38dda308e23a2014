/*
 * Checks that awaiting the main-thread context goes straight on when already there, and from a
 * worker thread waits for the next engine tick.
 */
#include <gtest/gtest.h>

#include <coroutine>
#include <thread>

#include "core/AsyncUtility.h"
#include "platform/engine/Engine.h"

namespace {

using EngineAsyncUtility::AsyncUtility;

// A fire-and-forget coroutine for the test.
struct Task {
    // Neither end suspends, so the body starts inside the call and the frame frees itself when it
    // finishes; no handle is needed.
    struct promise_type {
        Task get_return_object() { return {}; }
        std::suspend_never initial_suspend() { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
};

// The flags are references and must outlive the coroutine, which may finish after the call
// returns.
Task ContinueOnMain(bool& resumedOnMain, bool& done) {
    co_await AsyncUtility::VornSyncContext();
    resumedOnMain = AsyncUtility::InVornThreadContext();
    done = true;
}

class AsyncUtilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Engine::Reset();
        plat::Engine::Init({});
        AsyncUtility::AsyncUtilityInitlize();
    }
    void TearDown() override { plat::Engine::Reset(); }
};

TEST_F(AsyncUtilityTest, AwaitOnTheMainThreadContinuesAtOnce) {
    ASSERT_NE(AsyncUtility::Instance(), nullptr);
    bool onMain = false, done = false;
    ContinueOnMain(onMain, done);
    EXPECT_TRUE(done);
    EXPECT_TRUE(onMain);
}

TEST_F(AsyncUtilityTest, AwaitFromAWorkerResumesOnTheMainThread) {
    bool onMain = false, done = false;
    std::thread worker([&] { ContinueOnMain(onMain, done); });
    // Joining first makes reading done free of a race and proves that the worker did not run the
    // continuation itself.
    worker.join();
    EXPECT_FALSE(done);
    plat::Engine::Tick();  // the engine system drains the queue
    EXPECT_TRUE(done);
    EXPECT_TRUE(onMain);
}

}  // namespace
