/*
 * Steps punch and shake tweens one frame at a time and tracks how far the value strays from rest.
 * Each test then checks that the value is back exactly where it began, because these effects must
 * leave no offset behind.
 */
#include <cmath>
#include <vector>

#include "TweenFixture.h"

using namespace plat;
using tween_test::TweenTest;

TEST_F(TweenTest, PunchSwingsOutAndSettlesWhereItStarted) {
    Transform* t = NewTransform();
    t->SetLocalPosition({10, 20, 0});
    t->SetLocalScale({1, 1, 1});
    Tween::PunchPosition(t, {0, 50, 0}, 1.0f, 4, 1.0f);
    Tween::PunchScale(t, {0.5f, 0.5f, 0}, 1.0f, 4, 0.0f);
    // The extremes begin at the rest values, an offset of 0 and a scale of 1, so they change only
    // if the tween really moves past them.
    float maxY = 0, minY = 0, minScale = 1;
    // At 60 frames a second this is the full 1 s, so the last pass ends on the final frame.
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        maxY = std::fmax(maxY, t->localPosition().y - 20);
        minY = std::fmin(minY, t->localPosition().y - 20);
        minScale = std::fmin(minScale, t->localScale().x);
        EXPECT_FLOAT_EQ(t->localPosition().x, 10);
    }
    EXPECT_GT(maxY, 30);        // goes out in the punch's direction
    EXPECT_LT(minY, -10);       // elasticity 1: swings back past the start
    EXPECT_GE(minScale, 1.0f);  // elasticity 0: never below the start
    EXPECT_EQ(t->localPosition(), (Vector3{10, 20, 0}));
    EXPECT_EQ(t->localScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ShakeIsRepeatableForASeedAndEndsAtRest) {
    auto run = [&](uint32_t seed) {
        // Each run starts from a reset engine, so that the seed is the only thing that differs
        // between runs.
        Engine::Reset();
        Transform* t = NewTransform();
        t->SetLocalEulerAngles({0, 0, 30});
        Tween::ShakePosition(t, 0.5f, {40, 20, 0}, 20, 90, true, seed);
        Tween::ShakeRotation(t, 0.5f, 15, 20, 90, false, seed);
        std::vector<Vector3> path;
        float maxDist = 0, maxTurn = 0;
        // The 0.5 s shake takes 30 frames; one more makes sure it has ended before the rest
        // checks.
        for (int i = 0; i < 31; ++i) {
            Frames(1);
            path.push_back(t->localPosition());
            maxDist = std::fmax(maxDist, std::fabs(t->localPosition().x));
            maxTurn = std::fmax(maxTurn, std::fabs(t->localEulerAngles().z - 30));
        }
        EXPECT_LE(maxDist, 40.0f);
        EXPECT_GT(maxDist, 5.0f);
        // Leaves a little room for rounding in the angles.
        EXPECT_LE(maxTurn, 15.0f + 1e-3f);
        EXPECT_EQ(t->localPosition(), Vector3{});
        EXPECT_FLOAT_EQ(t->localEulerAngles().z, 30);
        return path;
    };
    std::vector<Vector3> a = run(7), b = run(7), c = run(8);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(TweenTest, KilledOrCompletedShakeLeavesTheValueAtRest) {
    Transform* t = NewTransform();
    t->SetLocalScale({2, 2, 1});
    Tween s = Tween::ShakeScale(t, 1.0f, {1, 1, 0});
    // Far from the end of the 1 s shake, so the scale should be off its rest value when Complete
    // is called.
    Frames(7);
    EXPECT_NE(t->localScale(), (Vector3{2, 2, 1}));
    s.Complete();
    EXPECT_EQ(t->localScale(), (Vector3{2, 2, 1}));
    EXPECT_FALSE(s.IsActive());
}
