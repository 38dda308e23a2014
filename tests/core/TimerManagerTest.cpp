#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/TimerManager.h"

namespace {

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override { TimerManager::Instance().Init(); }
    void TearDown() override {
        TimerManager::Instance().Init();
        TimerManager::Instance().SetLogicFrameSource(nullptr);
    }
    TimerManager& tm = TimerManager::Instance();
};

// Which ticks (1-based) a one-shot or repeating real-time timer fires on, for a fixed step.
struct RealCase {
    const char* name;
    enum Kind { Delay, Frame, Repeat } kind;
    int a, b;  // delay (ms or frames), space (ms)
    float step;
    int ticks;
    std::vector<int> fires;
};

class RealTimers : public TimerTest, public ::testing::WithParamInterface<RealCase> {};

TEST_P(RealTimers, FireOnTheExpectedTicks) {
    const auto& c = GetParam();
    std::vector<int> fires;
    int tick = 0;
    TimerHandle h;
    auto action = [&] { fires.push_back(tick); };
    if (c.kind == RealCase::Delay) h = tm.Delay(c.a, action);
    if (c.kind == RealCase::Frame) h = tm.DelayFrame(c.a, action);
    if (c.kind == RealCase::Repeat) h = tm.Repeat(c.a, c.b, action);
    EXPECT_TRUE(fires.empty()) << "never during the call";
    for (tick = 1; tick <= c.ticks; ++tick) tm.Update(c.step);
    EXPECT_EQ(fires, c.fires);
}

INSTANTIATE_TEST_SUITE_P(
    Timers, RealTimers,
    ::testing::Values(RealCase{"Delay0", RealCase::Delay, 0, 0, 0.016f, 5, {1}},
                      // 100 ms at 0.03 s per tick: below 0 after the fourth subtraction, fired on the fifth.
                      RealCase{"Delay100", RealCase::Delay, 100, 0, 0.03f, 8, {5}},
                      RealCase{"Frame0", RealCase::Frame, 0, 0, 0.016f, 4, {1}},
                      RealCase{"Frame1", RealCase::Frame, 1, 0, 0.016f, 4, {2}},
                      RealCase{"Frame3", RealCase::Frame, 3, 0, 0.016f, 6, {4}},
                      RealCase{"RepeatEverySecond", RealCase::Repeat, 0, 1000, 0.25f, 9, {1, 5, 9}},
                      // A long frame still gives one call per tick, no catching up.
                      RealCase{"RepeatLongFrames", RealCase::Repeat, 0, 1000, 2.5f, 3, {1, 2, 3}},
                      // The time beyond the delay is dropped: first call at 0.5 s, then every 0.5 s.
                      RealCase{"RepeatWithDelay", RealCase::Repeat, 500, 500, 0.25f, 6, {3, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimerTest, ValueChangeRunsFromStartToEndThenEnds) {
    std::vector<float> values;
    int ended = 0;
    auto h = tm.ValueChange(
        0.0f, 10.0f, 100, [&] { ++ended; }, [&](float v) { values.push_back(v); });
    for (int i = 0; i < 6; ++i) tm.Update(0.05f);
    ASSERT_EQ(values.size(), 3u);
    EXPECT_FLOAT_EQ(values[0], 0.0f);
    EXPECT_FLOAT_EQ(values[1], 5.0f);
    EXPECT_FLOAT_EQ(values[2], 10.0f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(h.IsAlive());
}

TEST_F(TimerTest, LogicFrameTimersFollowTheLogicClock) {
    int frame = 10;
    tm.SetLogicFrameSource([&] { return frame; });
    std::vector<std::string> calls;
    // 300 ms is 16 logic frames (single precision rounds 15.000001 up).
    auto d = tm.FixDelay(300, [&] { calls.push_back("delay@" + std::to_string(frame)); });
    auto r = tm.FixRepeat(40, 100, [&] { calls.push_back("repeat@" + std::to_string(frame)); });
    int updates = 0;
    auto u = tm.FixUpdate([&] { ++updates; });
    tm.Update(1.0f);  // real time does not move them
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(updates, 0);
    for (int i = 0; i < 20; ++i, ++frame) tm.LogicUpdate();
    // FixRepeat's first call needs delay + space of logic time (0.14 s, with single-precision
    // steps of 0.02 the ninth tick), then one every 0.1 s.
    EXPECT_EQ(calls, (std::vector<std::string>{"repeat@18", "repeat@23", "delay@26", "repeat@28"}));
    EXPECT_EQ(updates, 20);
    u.Release();
    tm.LogicUpdate();
    EXPECT_EQ(updates, 20);
}

TEST_F(TimerTest, WalkOrderAndChangesDuringTheWalk) {
    std::vector<std::string> calls;
    TimerHandle self;
    auto a = tm.Delay(0, [&] { calls.push_back("a"); });
    self = tm.Repeat(0, 0, [&] {
        calls.push_back("r");
        self.Release();  // releasing itself inside its own action
    });
    auto c = tm.Delay(0, [&] {
        calls.push_back("c");
        tm.Delay(0, [&] { calls.push_back("new"); }).Detach();
    });
    tm.Update(0.016f);
    EXPECT_EQ(calls, (std::vector<std::string>{"c", "r", "a"})) << "walked from the last timer";
    calls.clear();
    tm.Update(0.016f);
    EXPECT_EQ(calls, (std::vector<std::string>{"new"}));
    EXPECT_EQ(tm.Count(), 0u);
}

TEST_F(TimerTest, HandlesCancelAndNeverTouchOtherTimers) {
    int fired = 0, other = 0;
    {
        auto h = tm.Delay(0, [&] { ++fired; });
    }  // owner gone: cancelled
    tm.Update(0.016f);
    EXPECT_EQ(fired, 0);

    auto once = tm.Delay(0, [&] { ++fired; });
    tm.Update(0.016f);
    EXPECT_EQ(fired, 1);
    auto keep = tm.Delay(0, [&] { ++other; });
    once.Release();  // already fired: no effect on the new timer
    once.Release();
    tm.Update(0.016f);
    EXPECT_EQ(other, 1);

    DisposableList owned;
    tm.Repeat(0, 0, [&] { ++other; }).AddTo(owned);
    owned.Dispose();
    tm.Update(0.016f);
    EXPECT_EQ(other, 1);
}

TEST_F(TimerTest, IdsStartAtOneAfterInitAndKeepGrowing) {
    auto a = tm.Delay(10, [] {});
    auto b = tm.Delay(10, [] {});
    EXPECT_EQ(a.Id(), 1);
    EXPECT_EQ(b.Id(), 2);
    a.Release();
    auto c = tm.DelayFrame(1, [] {});
    EXPECT_EQ(c.Id(), 3);
    tm.DeleteTimer(3);
    EXPECT_FALSE(c.IsAlive());
    EXPECT_EQ(tm.Count(), 1u);
}

// Ended timers are kept for reuse; what their actions captured must not stay alive with them.
TEST_F(TimerTest, AnEndedOrCancelledTimerLetsGoOfWhatItsActionsCaptured) {
    auto token = std::make_shared<int>(0);
    auto fired = tm.FixDelay(0, [token] { ++*token; });
    auto cancelled = tm.Repeat(10, 10, [token] {});
    auto change = tm.ValueChange(
        0, 1, 0, [token] {}, [token](float) {});
    EXPECT_EQ(token.use_count(), 5);
    tm.LogicUpdate();  // the fixed delay fires and ends
    cancelled.Release();
    tm.Update(0.02f);  // the value change ends
    EXPECT_EQ(*token, 1);
    EXPECT_EQ(token.use_count(), 1);
    EXPECT_EQ(tm.Count(), 0u);
}

}  // namespace
