/*
 * Runs coroutine routines against an engine that is ticked by hand and checks on which frame each
 * one resumes, and when its frame is destroyed. Routines append to a log or bump counters, and the
 * tests compare these after a fixed number of ticks, so the expected values are exact frame
 * numbers. Starting a routine runs it up to its first wait inside the start call; after that only
 * ticks move it on. The coroutines write to locals and fixture members by reference, so each must
 * be finished or destroyed before those go out of scope.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/routines/Routines.h"

using namespace plat;

namespace {
struct Host : Component {};

// Notes its destruction, to check that a stopped routine's locals are destroyed.
struct Guard {
    // Not owned: the counter must outlive the coroutine frame that holds the guard.
    int* destroyed;
    explicit Guard(int* d) : destroyed(d) {}
    ~Guard() { ++*destroyed; }
};

class RoutinesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        // At 60 frames a second a tick is worth 1/60 s, so 0.5 s is 30 ticks; the frame numbers
        // expected below rest on this.
        Application::SetTargetFrameRate(60);
        host = GameObject::Create("Host");
    }
    void TearDown() override { Engine::Reset(); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Tick();
    }

    GameObject* host = nullptr;
    std::vector<std::string> log;
};

// The frame keeps a reference to the log, not a copy, so the caller's vector has to live as long
// as the routine.
Routine Steps(std::vector<std::string>& log, float seconds) {
    log.push_back("begin");
    co_await WaitFrames(1);
    log.push_back("frame " + std::to_string(Time::frameCount()));
    co_await WaitSeconds(seconds);
    log.push_back("seconds " + std::to_string(Time::frameCount()));
}
}  // namespace

TEST_F(RoutinesTest, RunsToItsFirstWaitAtOnceThenWaitsFramesAndSeconds) {
    RoutineHandle h = Routines::Start(host, Steps(log, 0.5f));
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    EXPECT_TRUE(h.IsRunning());
    Frames(1);
    EXPECT_EQ(log.back(), "frame 1");
    // Ends on frame 30, one short of the 30 frames that the wait needs from frame 1.
    Frames(29);
    EXPECT_EQ(log.size(), 2u);
    Frames(1);  // 0.5 s after the wait began on frame 1
    EXPECT_EQ(log.back(), "seconds 31");
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(Routines::RunningCount(), 0);
}

TEST_F(RoutinesTest, ScaledAndRealtimeWaits) {
    int scaled = 0, real = 0;
    auto wait = [](int& flag, bool realtime) -> Routine {
        if (realtime)
            co_await WaitSecondsRealtime(0.25f);
        else
            co_await WaitSeconds(0.25f);
        // Holds the frame of the resume; 0 means the wait has not ended.
        flag = Time::frameCount();
    };
    Time::SetTimeScale(0);
    Routines::Start(host, wait(scaled, false));
    Routines::Start(host, wait(real, true));
    Frames(60);
    EXPECT_EQ(scaled, 0);  // game time is stopped
    EXPECT_EQ(real, 15);
    // At half speed 0.25 s of game time takes 0.5 s, or 30 frames. The 60 frames at scale 0 added
    // nothing, so the wait ends on frame 60 + 30 = 90.
    Time::SetTimeScale(0.5f);
    Frames(29);
    EXPECT_EQ(scaled, 0);
    Frames(1);
    EXPECT_EQ(scaled, 90);
}

TEST_F(RoutinesTest, WaitUntilAndWhileCheckOncePerFrame) {
    bool go = false;
    int checks = 0;
    auto r = [&]() -> Routine {
        co_await WaitUntil([&] { return go; });  // false now: waits
        log.push_back("until");
        co_await WaitUntil([&] { return go; });  // already true: goes on at once
        log.push_back("again");
        co_await WaitWhile([&] {
            ++checks;
            // Calls 1 to 3 return true and hold the routine; the fourth returns false and lets it
            // go on. The first call falls in the frame where the wait begins, so the wait ends
            // three frames later.
            return checks < 4;
        });
        log.push_back("while");
    };
    Routines::Start(host, r());
    Frames(3);
    EXPECT_TRUE(log.empty());
    go = true;
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"until", "again"}));
    EXPECT_EQ(checks, 1);  // asked once as the wait began
    Frames(2);
    EXPECT_EQ(log.size(), 2u);
    Frames(1);
    EXPECT_EQ(log.back(), "while");
}

namespace {
Routine Child(std::vector<std::string>& log, int* destroyed) {
    Guard g(destroyed);
    log.push_back("child begin");
    co_await WaitFrames(2);
    log.push_back("child end");
}
Routine Parent(std::vector<std::string>& log, int* destroyed) {
    Guard g(destroyed);
    log.push_back("parent begin");
    // The awaited child is a temporary, so its frame and guard are gone by the end of this
    // statement, before the parent logs its next line.
    co_await Child(log, destroyed);
    log.push_back("parent after child " + std::to_string(Time::frameCount()));
    co_await Child(log, destroyed);
    log.push_back("parent end");
}
}  // namespace

TEST_F(RoutinesTest, NestedRoutinesRunInsideTheirParent) {
    int destroyed = 0;
    Routines::Start(host, Parent(log, &destroyed));
    EXPECT_EQ(log, (std::vector<std::string>{"parent begin", "child begin"}));
    // The child's end, the parent's resume and the second child's start all fall on frame 2:
    // awaiting a child directly costs no extra frame.
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"parent begin", "child begin", "child end",
                                             "parent after child 2", "child begin"}));
    EXPECT_EQ(destroyed, 1);  // the first child's frame is gone
    Frames(2);
    EXPECT_EQ(log.back(), "parent end");
    // Two children and the parent, each with one guard.
    EXPECT_EQ(destroyed, 3);
    EXPECT_EQ(Routines::RunningCount(), 0);
}

TEST_F(RoutinesTest, AwaitingAStartedRoutineWaitsForItsEnd) {
    auto worker = [&]() -> Routine {
        co_await WaitFrames(3);
        log.push_back("worker done");
    };
    auto boss = [&]() -> Routine {
        // The worker is a routine of its own here, not nested in the boss. It ends on frame 3 and
        // the boss goes on one frame later, on frame 4, unlike a directly awaited child.
        co_await Routines::Start(host, worker());
        log.push_back("boss on " + std::to_string(Time::frameCount()));
    };
    Routines::Start(host, boss());
    Frames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"worker done", "boss on 4"}));
}

TEST_F(RoutinesTest, HostDisabledOrDestroyedStopsItsRoutinesAndDestroysTheirLocals) {
    struct Case {
        const char* name;
        bool destroy;
        bool onComponent;
    } cases[] = {{"disable object", false, false},
                 {"destroy object", true, false},
                 {"disable parent of component host", false, true},
                 {"destroy component host", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        GameObject* root = GameObject::Create("Root");
        GameObject* obj = GameObject::Create("Obj", root->transform());
        Host* comp = obj->AddComponent<Host>();
        // Fresh for each case; the routine refers to both, so it must be gone before the iteration
        // ends.
        int destroyed = 0, resumed = 0;
        auto r = [&]() -> Routine {
            Guard g(&destroyed);
            for (;;) {
                co_await WaitFrames(1);
                ++resumed;
            }
        };
        RoutineHandle h = c.onComponent ? Routines::Start(comp, r()) : Routines::Start(obj, r());
        Frames(2);
        EXPECT_EQ(resumed, 2);
        if (c.destroy)
            GameObject::Destroy(obj);
        else if (c.onComponent)
            root->SetActive(false);
        else
            obj->SetActive(false);
        Frames(3);
        EXPECT_EQ(resumed, 2);
        EXPECT_EQ(destroyed, 1);
        EXPECT_FALSE(h.IsRunning());
        if (!c.destroy) {
            // One case switched off the root and the other the object, so both are switched on to
            // make the host active again in either case.
            root->SetActive(true);
            obj->SetActive(true);
            Frames(2);
            EXPECT_EQ(resumed, 2);  // a stopped routine does not come back
        }
    }
}

TEST_F(RoutinesTest, StopAndStopAllDestroyFramesAtOnceAndRoutinesMayStopThemselves) {
    int destroyed = 0, resumed = 0;
    auto forever = [&]() -> Routine {
        Guard g(&destroyed);
        for (;;) {
            co_await WaitFrames(1);
            ++resumed;
        }
    };
    Host* other = GameObject::Create("Other")->AddComponent<Host>();
    RoutineHandle a = Routines::Start(host, forever());
    Routines::Start(host, forever());
    Routines::Start(other, forever());
    Frames(1);
    Routines::Stop(a);
    EXPECT_EQ(destroyed, 1);
    // Only the second routine is left on this host, as the first was stopped above; the one on the
    // other object's component is untouched.
    Routines::StopAll(host);
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(Routines::RunningCount(), 1);
    Routines::Stop(a);  // already stopped: nothing happens

    // Declared before the lambda, which captures it by reference, and filled in only when the
    // start call returns. The routine may therefore read it only after its first wait.
    RoutineHandle self;
    auto quitter = [&]() -> Routine {
        Guard g(&destroyed);
        co_await WaitFrames(1);
        // A running coroutine cannot have its frame destroyed under it, so the stop takes effect
        // at the next wait, and the guard counts then.
        Routines::Stop(self);
        log.push_back("still runs to its next wait");
        co_await WaitFrames(1);
        log.push_back("never");
    };
    self = Routines::Start(host, quitter());
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"still runs to its next wait"}));
    EXPECT_EQ(destroyed, 3);
    // Done here and not left to the teardown, because the guard writes to a local of this test.
    Engine::Reset();  // drops the last one, destroying its frame
    EXPECT_EQ(destroyed, 4);
    EXPECT_EQ(Routines::RunningCount(), 0);
}

TEST_F(RoutinesTest, RefusedStartsAreLoggedAndRunNothing) {
    std::vector<std::string> errors;
    Debug::SetSink([&](LogLevel level, const std::string& m) {
        if (level == LogLevel::Error) errors.push_back(m);
    });
    int ran = 0;
    auto r = [&]() -> Routine {
        // Stays 0 because calling the lambda only creates the coroutine; its body waits for a
        // start that is accepted.
        ++ran;
        co_return;
    };
    host->SetActive(false);
    RoutineHandle h = Routines::Start(host, r());
    // The cast selects the overload that takes an object, since a component can be a host too.
    RoutineHandle none = Routines::Start(static_cast<GameObject*>(nullptr), r());
    auto thrower = [&]() -> Routine {
        co_await WaitFrames(1);
        // The exception does not leave the tick: it ends the routine and its text is logged as an
        // error.
        throw std::runtime_error("bad data");
    };
    host->SetActive(true);
    RoutineHandle t = Routines::Start(host, thrower());
    Frames(2);
    // The sink refers to the local error list, so it is removed before the list goes away, and
    // ahead of the assertion that can leave the test early.
    Debug::SetSink(nullptr);
    EXPECT_EQ(ran, 0);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_FALSE(none.IsRunning());
    EXPECT_FALSE(t.IsRunning());
    // In order: the inactive host, the null host and the exception. The check also guards the
    // index below.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[2].find("bad data"), std::string::npos);
}
