#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Log.h"
#include "core/StateMachine.h"
#include "platform/engine/Debug.h"

namespace {

struct Owner {
    std::vector<std::string> calls;
    StateMachine machine;
};

class RecordingState : public StateOwner<Owner> {
public:
    using StateOwner::StateOwner;
    void OnEnter(const StateArgs& args) override {
        std::string s = "enter " + type;
        for (const auto& a : args) s.append(" ").append(std::to_string(std::any_cast<int>(a)));
        owner->calls.push_back(s);
        if (const char* to = enterTo) {
            enterTo = nullptr;
            owner->machine.TransitionState(to);
        }
    }
    void OnExit(const StateArgs& args) override {
        owner->calls.push_back("exit " + type + (args.empty() ? "" : " with args"));
        if (const char* to = exitTo) {
            exitTo = nullptr;
            owner->machine.TransitionState(to);
        }
    }
    void OnEarlyStay(const StateArgs&) override { owner->calls.push_back("early " + type); }
    void OnStay(const StateArgs&) override { owner->calls.push_back("stay " + type); }
    void OnLateStay(const StateArgs&) override { owner->calls.push_back("late " + type); }
    void OnRenderStay(float f) override {
        owner->calls.push_back("render " + type + " " + std::to_string(f));
    }
    const char* enterTo = nullptr;
    const char* exitTo = nullptr;
};

class StateMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEnabled(true);
        plat::Debug::SetSink([this](plat::LogLevel l, const std::string& m) {
            if (l == plat::LogLevel::Error) errors.push_back(m);
        });
        a = o.machine.AddState<RecordingState>("A", &o);
        b = o.machine.AddState<RecordingState>("B", &o);
        c = o.machine.AddState<RecordingState>("C", &o);
    }
    void TearDown() override {
        plat::Debug::SetSink(nullptr);
        Log::SetEnabled(false);
    }
    Owner o;
    RecordingState *a, *b, *c;
    std::vector<std::string> errors;
};

TEST_F(StateMachineTest, NoStateYetDoesNothing) {
    EXPECT_FALSE(o.machine.StateEquals("A"));
    o.machine.EarlyUpdate();
    o.machine.Update();
    o.machine.LateUpdate();
    o.machine.UpdateRenderPosition(0.5f);
    EXPECT_TRUE(o.calls.empty());
    // A second state under a taken name is dropped; the first stays.
    EXPECT_EQ(o.machine.AddState<RecordingState>("A", &o), nullptr);
    EXPECT_EQ(o.machine.GetState("A"), a);
}

TEST_F(StateMachineTest, Transitions) {
    struct Step {
        const char* to;
        std::vector<std::string> calls;
        const char* current;
        const char* last;
    };
    const std::vector<Step> steps = {
        {"A", {"enter A 1 2"}, "A", nullptr},  // first: no exit
        {"B", {"exit A", "enter B 1 2"}, "B", "A"},
        {"B", {}, "B", "A"},  // same state: nothing, last unchanged
        {"A", {"exit B", "enter A 1 2"}, "A", "B"},
        {"Missing", {}, "A", "B"},  // unknown: logged, stays
    };
    for (const auto& s : steps) {
        o.calls.clear();
        o.machine.TransitionState(s.to, StateArgs{1, 2});
        EXPECT_EQ(o.calls, s.calls) << "to " << s.to;
        EXPECT_TRUE(o.machine.StateEquals(s.current)) << "to " << s.to;
        EXPECT_EQ(o.machine.LastState(), s.last ? o.machine.GetState(s.last) : nullptr) << "to " << s.to;
    }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "状态机中不存在 Missing 状态");

    o.calls.clear();
    o.machine.EarlyUpdate();
    o.machine.Update();
    o.machine.LateUpdate();
    o.machine.UpdateRenderPosition(0.25f);
    EXPECT_EQ(o.calls, (std::vector<std::string>{"early A", "stay A", "late A", "render A 0.250000"}));
}

TEST_F(StateMachineTest, NestedTransitions) {
    // From OnEnter: the nested transition runs at once and wins.
    a->enterTo = "B";
    o.machine.TransitionState("A");
    EXPECT_EQ(o.calls, (std::vector<std::string>{"enter A", "exit A", "enter B"}));
    EXPECT_TRUE(o.machine.StateEquals("B"));
    EXPECT_EQ(o.machine.LastState(), a);

    // From OnExit: the nested one runs completely (it still sees B as current, so B exits
    // twice), then the outer call overwrites it: C is entered and never exited.
    o.calls.clear();
    b->exitTo = "C";
    o.machine.TransitionState("A");
    EXPECT_EQ(o.calls, (std::vector<std::string>{"exit B", "exit B", "enter C", "enter A"}));
    EXPECT_TRUE(o.machine.StateEquals("A"));
    EXPECT_EQ(o.machine.LastState(), b);
}

}  // namespace

namespace {
// Overrides only the normal step; the class below it adds the late one.
class StayOnly : public StateOwner<Owner> {
public:
    using StateOwner::StateOwner;
    void OnStay(const StateArgs&) override { owner->calls.push_back("stay " + type); }
};
class StayAndLate : public StayOnly {
public:
    using StayOnly::StayOnly;
    void OnLateStay(const StateArgs&) override { owner->calls.push_back("late " + type); }
};
class Idle : public StateOwner<Owner> {
public:
    using StateOwner::StateOwner;
};
}  // namespace

// The machine skips the handlers a state lacks; an override anywhere between the state's class
// and the base still counts, and a state added without its type keeps every phase.
TEST(StateMachinePhasesTest, HandlersAStateOverridesAreTheOnesCalled) {
    static_assert(StatePhasesOf<Idle>() == 0);
    static_assert(StatePhasesOf<StayOnly>() == StateBase::kStay);
    static_assert(StatePhasesOf<StayAndLate>() == (StateBase::kStay | StateBase::kLate));
    static_assert(StatePhasesOf<RecordingState>() == StateBase::kAllPhases);
    Owner o;
    StateBase* late = o.machine.AddState<StayAndLate>("L", &o);
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->Phases(), StateBase::kStay | StateBase::kLate);
    o.machine.AddState(std::make_unique<StayOnly>("S", &o));
    EXPECT_EQ(o.machine.GetState("S")->Phases(), StateBase::kAllPhases);
    for (const char* name : {"L", "S"}) {
        o.machine.TransitionState(name);
        o.machine.EarlyUpdate();
        o.machine.Update();
        o.machine.LateUpdate();
        o.machine.UpdateRenderPosition(0.5f);
    }
    EXPECT_EQ(o.calls, (std::vector<std::string>{"stay L", "late L", "stay S"}));
}

// The machine answers name checks from its own copy of the current name; names around the copy's
// size, the empty name and names that only share a start must still compare exactly.
TEST(StateMachineNameTest, StateEqualsMatchesOnlyTheCurrentName) {
    Owner o;
    const std::vector<std::string> names = {"", "a", "going", "clearing", "clearin", "clearing2",
                                            "a_state_with_a_rather_long_name", "a_state_with_a_rather_long_nam"};
    EXPECT_FALSE(o.machine.StateEquals(""));  // no state yet
    for (const auto& n : names) o.machine.AddState<Idle>(n, &o);
    for (const auto& cur : names) {
        o.machine.TransitionState(cur);
        ASSERT_EQ(o.machine.CurState()->type, cur);
        for (const auto& other : names) EXPECT_EQ(o.machine.StateEquals(other), other == cur) << cur << " / " << other;
        EXPECT_FALSE(o.machine.StateEquals(cur + "x"));
    }
    o.machine.TransitionState("going");
    o.machine.TransitionState("clearing2");
    EXPECT_EQ(o.machine.LastState(), o.machine.GetState("going"));
    EXPECT_EQ(o.machine.GetState("missing"), nullptr);
}
