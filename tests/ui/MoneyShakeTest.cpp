// The currency counter's shake as flights land on it: one shake of a sixth of a second, one more
// for landings during it, the animator left off at the end, and nothing once the counter is gone.
#include <gtest/gtest.h>

#include "fx/MoneyShake.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/routines/Routines.h"

namespace {
class MoneyShakeTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Engine::Reset();
        plat::Application::SetTargetFrameRate(60);
        counter = plat::GameObject::Create("counter");
        animator = counter->AddComponent<plat::Animator>();
        animator->AddState("MoneyShake", 1);
        animator->SetEnabled(false);
    }
    void TearDown() override { plat::Engine::Reset(); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) plat::Engine::Tick();
    }
    // The shake run by `host` (the counter itself when none).
    plat::RoutineHandle Shake(plat::GameObject* host = nullptr) {
        return plat::Routines::Start(host ? host : counter,
                                     fx::RepeatMoneyShake(plat::MakeHandle(animator), again));
    }
    plat::GameObject* counter = nullptr;
    plat::Animator* animator = nullptr;
    bool again = false;
};
}  // namespace

TEST_F(MoneyShakeTest, OneLandingShakesOnceAndLeavesTheAnimatorOff) {
    plat::RoutineHandle h = Shake();
    EXPECT_TRUE(animator->enabled());
    EXPECT_EQ(animator->currentStateName(), "MoneyShake");
    Frames(5);
    EXPECT_TRUE(animator->enabled());
    Frames(10);
    EXPECT_FALSE(animator->enabled());
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(MoneyShakeTest, ALandingDuringTheShakeShakesOnceMore) {
    plat::RoutineHandle h = Shake();
    Frames(5);
    again = true;
    Frames(10);
    EXPECT_TRUE(animator->enabled()) << "the second shake plays";
    EXPECT_FALSE(again) << "the landing is taken";
    EXPECT_TRUE(h.IsRunning());
    Frames(10);
    EXPECT_FALSE(animator->enabled());
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(MoneyShakeTest, ACounterGoneDuringTheShakeEndsIt) {
    plat::GameObject* flight = plat::GameObject::Create("flight");
    plat::RoutineHandle h = Shake(flight);
    Frames(5);
    again = true;
    plat::GameObject::DestroyImmediate(counter);
    Frames(10);
    EXPECT_FALSE(h.IsRunning());
}
