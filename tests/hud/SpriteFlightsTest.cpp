// The smaller flights: the homing sprite's path and its arrival on a target that moves, the gain
// ball's landing in its storage icon, and the tuning ball flight's low point and end.
#include <gtest/gtest.h>

#include "FlightFixture.h"
#include "core/VornObject.h"
#include "fx/GameGetBallAnimation.h"
#include "fx/GetGainBallAnimation.h"
#include "fx/NewSpriteFlyAnimation.h"
#include "fx/SpriteFlyAnimation.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/routines/Routines.h"

namespace {
// Runs flights under a fresh root on a clock that moves one Tick at a time, so a test can stop
// mid-flight, look at positions and carry on. The flights run as routines or start from a direct
// call, and Frames then drives them to their end. Frame counts stand for time at 60 ticks a
// second: 30 frames are 0.5 s. The path rules need no engine and are tested without the fixture.
class SpriteFlights : public FlightFixture {
protected:
    void SetUp() override {
        FlightFixture::SetUp();
        root = plat::GameObject::Create("Flights");
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) plat::Engine::Tick();
    }
    plat::GameObject* root = nullptr;
};
}  // namespace

TEST(SpriteFlightPaths, ControlPointsByDirectionAndHeight) {
    using V = plat::Vector2;
    const auto flat = NewSpriteFlyAnimation::GetBesierControlPoints({0, 0}, {400, 100}, 0);
    // The path first backs off 150 away from the target, passes x = 200 halfway, swings 150 beyond
    // the target at half its height (550, 50) and then comes back to it.
    const std::vector<V> want{{0, 0}, {-150, 0}, {200, 0}, {400, 0}, {550, 50}, {400, 100}};
    ASSERT_EQ(flat.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_FLOAT_EQ(flat[i].x, want[i].x) << i;
        EXPECT_FLOAT_EQ(flat[i].y, want[i].y) << i;
    }
    // Flying left mirrors the back-off to +150, and a height argument of 1 instead of 0 lifts the
    // middle point to 400.
    const auto left = NewSpriteFlyAnimation::GetBesierControlPoints({0, 0}, {-400, 0}, 1);
    EXPECT_FLOAT_EQ(left[1].x, 150);
    EXPECT_FLOAT_EQ(left[2].y, 400);
    // Equal values count as 1, so the result is a usable sign even without a difference.
    EXPECT_EQ(NewSpriteFlyAnimation::GetHeightDir(5, 5), 1);
    EXPECT_EQ(NewSpriteFlyAnimation::GetHeightDir(4, 5), -1);
    // 410 is 400 beyond the old path's last x of 10, so the new path carries on rightwards
    // although the target is at 9.
    const auto next = NewSpriteFlyAnimation::GetNextBesierControlPoints({0, 0}, {9, 9}, {{0, 0}, {10, 0}});
    EXPECT_FLOAT_EQ(next[1].x, 410);
    // A step past the path's end hands out the target.
    NewSpriteFlyAnimation s;
    const V p = s.SampleBesierPoint({{0, 0}, {10, 0}}, {10, 0}, 0.02f);
    EXPECT_FLOAT_EQ(p.x, 10);
    s.Reset();
    // Set after Reset, on a path with no progress yet: 100 * 0.05 s = 5 units of a length of 10,
    // hence a progress of 0.5.
    s.curSpeed = 100;
    const V half = s.SampleBesierPoint({{0, 0}, {10, 0}}, {10, 0}, 0.05f);
    EXPECT_NEAR(half.x, 5, 1e-4);
    EXPECT_NEAR(s.moveProgress, 0.5f, 1e-5);
}

TEST_F(SpriteFlights, TheHomingSpriteReachesATargetThatMoves) {
    plat::GameObject* sprite = plat::GameObject::Create("sprite", root->transform());
    plat::GameObject* target = plat::GameObject::Create("target", root->transform());
    target->transform()->SetPosition({600, -300, 0});
    auto* fly = sprite->AddComponent<SpriteFlyAnimation>();
    plat::RoutineHandle h = plat::Routines::Start(fly, fly->IE_Fly(MakeTransformHandle(target->transform())));
    Frames(5);
    // The target has to move while the sprite is still flying, or the test would say nothing about
    // homing.
    EXPECT_TRUE(h.IsRunning());
    target->transform()->SetPosition({700, -200, 0});
    // The cap of 600 frames, 10 s, turns a flight that does not arrive into a failed check instead
    // of an endless loop.
    int frames = 0;
    while (h.IsRunning() && frames < 600) Frames(1), ++frames;
    EXPECT_FALSE(h.IsRunning());
    const plat::Vector3 p = sprite->transform()->localPosition();
    // Arrival counts within about 10 units per axis, while the target moved by 100 on both, so
    // stopping at its old place would fail.
    EXPECT_NEAR(p.x, 700, 10.01);
    EXPECT_NEAR(p.y, -200, 10.01);
}

TEST_F(SpriteFlights, TheGainBallLandsInItsStorageAndBouncesIt) {
    plat::GameObject* ball = plat::GameObject::Create("ball", root->transform());
    plat::GameObject* icon = plat::GameObject::Create("storage", root->transform());
    icon->transform()->SetPosition({5, 5, 0});
    auto* anim = icon->AddComponent<plat::Animator>();
    anim->AddState("GainBallStorage_Scale", 0.3f);
    int done = 0;
    // The routine runs on root, which stays active when the landing hides the ball.
    plat::Routines::Start(
        root, GetGainBallAnimation::IE_Move(0.5f, MakeTransformHandle(ball->transform()),
                                            MakeTransformHandle(icon->transform()), [&] { ++done; }));
    Frames(10);
    EXPECT_GT(ball->transform()->position().y, 0) << "on the way, above the straight line";
    EXPECT_LT(ball->transform()->localScale().x, 1);
    // 40 frames in all against a flight of 30: the ball has landed, and the icon's 0.3 s bounce,
    // 18 frames, has had about 10 of them.
    Frames(30);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(ball->activeSelf());
    EXPECT_NEAR(ball->transform()->position().x, 5, 1e-4);
    EXPECT_EQ(anim->currentStateName(), "GainBallStorage_Scale");
}

TEST_F(SpriteFlights, TheTuningBallFlightPassesItsLowPointAndEndsOnItsAnchor) {
    const auto path = GameGetBallAnimation::Path({0, 0}, {-400, 0}, 100, 100);
    const int low = GameGetBallAnimation::LowStep(path);
    // 0 is also the answer for a path that does not turn upwards, so a real low point has to be
    // above it.
    EXPECT_GT(low, 0);
    EXPECT_LT(low, 100);
    EXPECT_EQ(GameGetBallAnimation::LowStep({{0, 0}, {0, -1}, {0, -2}}), 0) << "never rises";

    auto* a = root->AddComponent<GameGetBallAnimation>();
    plat::GameObject* s = plat::GameObject::Create("s", root->transform());
    plat::GameObject* e = plat::GameObject::Create("e", root->transform());
    plat::GameObject* b = plat::GameObject::Create("b", root->transform());
    // Start and end differ in depth, 3 against 0, so the last check can tell which one the flight
    // keeps. The ball itself begins away from both, which makes its return to the start visible.
    s->transform()->SetPosition({0, 0, 3});
    e->transform()->SetPosition({-400, 0, 0});
    b->transform()->SetPosition({50, 50, 0});
    a->startBall = MakeTransformHandle(s->transform());
    a->endBall = MakeTransformHandle(e->transform());
    a->ball = MakeTransformHandle(b->transform());
    a->height = a->width = 100;
    a->animationInfos = {{plat::AnimationCurve::Linear(0, 0, 1, 1), 0.3f, 0},
                         {plat::AnimationCurve::Linear(0, 0, 1, 1), 0.3f, 0}};
    a->OnClickMove();
    EXPECT_FLOAT_EQ(b->transform()->position().x, 0) << "put back on its start";
    // 9 frames are 0.15 s, half of the first 0.3 s entry. The next 36 bring the total to 45, past
    // the 36 frames that both entries take together.
    Frames(9);
    EXPECT_LT(b->transform()->position().y, 0) << "first down towards the low point";
    Frames(36);
    EXPECT_NEAR(b->transform()->position().x, -400, 1e-3);
    EXPECT_FLOAT_EQ(b->transform()->position().z, 3) << "the flight keeps the ball's depth";
}
