/*
 * Drives single tweens through the engine's frame loop and checks the values they write, the
 * callbacks they fire and what their handles can still do. A tween is started, set up by chained
 * calls, then stepped with Frames or Seconds. Most checks of a value part-way use a linear ease,
 * so that elapsed time maps straight to distance. Handles stay usable after their tween has ended,
 * but then do nothing, and several tests depend on that.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "platform/engine/Debug.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

using namespace plat;
using tween_test::FakeGraphic;
using tween_test::TweenTest;

TEST_F(TweenTest, MoveReachesItsEndAndEndsWithCallbacksInOrder) {
    Transform* t = NewTransform();
    Tween tw = Tween::Move(t, {10, 20, 0}, 1.0f)
                   .SetEase(Ease::Linear)
                   .OnStart(Note("start"))
                   .OnComplete(Note("complete"))
                   .OnKill(Note("kill"));
    EXPECT_TRUE(tw.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    // Half of the 1 s, so the linear move stands at half of (10, 20).
    Frames(30);
    EXPECT_NEAR(t->position().x, 5, 1e-3);
    EXPECT_NEAR(t->position().y, 10, 1e-3);
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    // The move needs 30 more frames; the spare one keeps rounding in the summed time from leaving
    // it just short of its end.
    Frames(31);
    EXPECT_EQ(t->position(), Vector3(10, 20, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"start", "complete", "kill"}));
    EXPECT_FALSE(tw.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    // The handle of an ended tween is inert.
    tw.SetEase(Ease::OutBack).Kill(true);
    // An ended tween must not come back to life, so the log keeps its three entries.
    tw.Restart();
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(TweenTest, EachKindAnimatesItsProperty) {
    Transform* t = NewTransform();
    Transform* child = GameObject::Create("Child", t)->transform();
    // The parent is offset and also moves during the test, so the child's result shows that
    // LocalMove works in the parent's space.
    t->SetLocalPosition({100, 0, 0});
    auto* g = t->gameObject()->AddComponent<FakeGraphic>();
    Vector2 v2;
    Color vc;
    // Starts away from the expected 0, so the final check fails if the callback never runs.
    float vf = -1;
    Tween::LocalMove(child, {0, 50, 0}, 0.5f);
    Tween::MoveX(t, 200, 0.5f);
    Tween::Scale(t, 2.0f, 0.5f);
    Tween::Rotate(t, 90, 0.5f);
    Tween::Fade(g, 0.25f, 0.5f);
    Tween::Fill(g, 0.8f, 0.5f);
    Tween::Value(Vector2{0, 0}, Vector2{3, 4}, 0.5f, [&](Vector2 v) { v2 = v; });
    Tween::Value(Color::black(), Color::white(), 0.5f, [&](Color c) { vc = c; });
    Tween::Value(1.0f, 0.0f, 0.5f, [&](float f) { vf = f; });
    Seconds(0.6f);
    EXPECT_EQ(child->localPosition(), Vector3(0, 50, 0));
    EXPECT_EQ(t->position().x, 200);
    EXPECT_EQ(t->localScale(), Vector3(2, 2, 2));
    EXPECT_NEAR(t->eulerAngles().z, 90, 1e-4);
    EXPECT_EQ(g->color.a, 0.25f);
    // Fade changes alpha alone; the red of the white start colour must survive.
    EXPECT_EQ(g->color.r, 1.0f);
    EXPECT_EQ(g->fill, 0.8f);
    EXPECT_EQ(v2, Vector2(3, 4));
    EXPECT_EQ(vc, Color::white());
    EXPECT_EQ(vf, 0.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, InterfaceRectanglesAndCanvasGroups) {
    GameObject* panel = GameObject::Create("Panel");
    auto* rect = panel->AddComponent<RectTransform>();
    auto* group = panel->AddComponent<CanvasGroup>();
    rect->SetAnchoredPosition({10, -400});
    Tween::AnchorPosY(rect, 0, 0.3f).SetEase(Ease::OutBack);
    Tween::SizeDelta(rect, {300, 50}, 0.3f);
    Tween::Fade(group, 0, 0.3f);
    // Half of the 18 frames that 0.3 s takes. X must hold its 10, because AnchorPosY drives only
    // the other axis.
    Frames(9);
    EXPECT_GT(rect->anchoredPosition().y, -400);
    EXPECT_EQ(rect->anchoredPosition().x, 10);
    // One frame past the end. OutBack runs beyond its target on the way, yet must settle on
    // exactly 0.
    Frames(10);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(10, 0));
    EXPECT_EQ(rect->sizeDelta(), Vector2(300, 50));
    EXPECT_EQ(group->alpha, 0);
    Tween::AnchorPos(rect, {50, 50}, 1).SetRelative();
    EXPECT_TRUE(Tweens::IsTweening(rect));
    // No frame has run since the tween was made, so a tween can be found and killed before it
    // first updates.
    Tweens::Kill(rect);
    EXPECT_FALSE(Tweens::IsTweening(rect));
}

TEST_F(TweenTest, RotateTakesTheShortWayUnlessAskedNotTo) {
    Transform* a = NewTransform("a");
    Transform* b = NewTransform("b");
    a->SetLocalEulerAngles({0, 0, 350});
    b->SetLocalEulerAngles({0, 0, 0});
    Tween::LocalRotate(a, 10, 1.0f).SetEase(Ease::Linear);
    Tween::LocalRotate(b, 360, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Frames(30);
    // From 350 to 10 the short way is 20 degrees, so half time lies at 360, which may read as 0 or
    // as just under 360. Shifting by 0.5 before wrapping turns both into about 0.5; without it
    // 359.9999 would fail.
    EXPECT_NEAR(Mathf::Repeat360(a->localEulerAngles().z + 0.5f), 0.5f, 1e-3);  // through 360, not 180
    // FastBeyond360 keeps the full turn, so half time is 180. The short way from 0 to 360 would be
    // no movement at all.
    EXPECT_NEAR(b->localEulerAngles().z, 180, 1e-3);
}

TEST_F(TweenTest, DelayLoopsAndLoopTypes) {
    struct Case {
        LoopType type;
        float atHalfOfSecondLoop;  // x at 1.5 s
        float atEnd;
    } cases[] = {{LoopType::Restart, 5, 10}, {LoopType::Yoyo, 5, 0}, {LoopType::Incremental, 15, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Engine::Reset();
        log.clear();
        Transform* t = NewTransform();
        Tween::Move(t, {10, 0, 0}, 1.0f)
            .SetEase(Ease::Linear)
            .SetDelay(0.5f)
            .SetLoops(2, c.type)
            .OnStart(Note("start"))
            .OnStepComplete(Note("step"))
            .OnComplete(Note("complete"));
        // 24 frames, still inside the 0.5 s delay, so neither the value nor OnStart may have been
        // touched.
        Seconds(0.4f);
        EXPECT_EQ(t->position().x, 0);
        EXPECT_TRUE(log.empty());
        Seconds(0.1f);  // the delay is over
        EXPECT_EQ(log, (std::vector<std::string>{"start"}));
        // Brings the total to 2 s, of which the delay took 0.5. One loop has ended, hence the
        // single step.
        Seconds(1.5f);  // 1.5 s into the tween
        EXPECT_NEAR(t->position().x, c.atHalfOfSecondLoop, 1e-3);
        EXPECT_EQ(log, (std::vector<std::string>{"start", "step"}));
        // The last loop reports its step before the tween reports completion.
        Seconds(0.6f);
        EXPECT_NEAR(t->position().x, c.atEnd, 1e-5);
        EXPECT_EQ(log, (std::vector<std::string>{"start", "step", "step", "complete"}));
    }
}

TEST_F(TweenTest, InfiniteLoopsRunUntilKilledAndCompleteStopsAtTheLoopEnd) {
    Transform* t = NewTransform();
    int steps = 0;
    Tween tw = Tween::MoveX(t, 1, 0.5f).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    // 606 frames: twenty loops of 30 frames end at frame 600, and the rest lies inside the 21st.
    Seconds(10.1f);
    EXPECT_EQ(steps, 20);
    EXPECT_TRUE(tw.IsActive());
    // A tween without an end reports -1 as its duration with loops included.
    EXPECT_EQ(tw.Duration(true), -1.0f);
    tw.Complete();  // end of the current loop: the 21st, played forwards
    EXPECT_FALSE(tw.IsActive());
    // Yoyo plays odd loops forwards, so the 21st ends at the target 1 and not back at 0.
    EXPECT_EQ(t->position().x, 1);
}

TEST_F(TweenTest, RelativeAndFrom) {
    Transform* a = NewTransform("a");
    Transform* b = NewTransform("b");
    Transform* c = NewTransform("c");
    a->SetPosition({1, 1, 0});
    b->SetPosition({1, 1, 0});
    c->SetLocalScale({2, 2, 2});
    // Relative adds the given value to the position: (1, 1, 0) plus (5, 0, 0) ends at (6, 1, 0).
    Tween::Move(a, {5, 0, 0}, 0.5f).SetRelative();
    // From swaps the roles: the given point is the start, and the position held until now, (1, 1,
    // 0), becomes the end.
    Tween::Move(b, {-4, 0, 0}, 0.5f).From();
    Tween::Scale(c, 0.0f, 0.5f).From(true).SetDelay(1);  // from 2 + 0, i.e. stays: relative zero
    EXPECT_EQ(b->position(), Vector3(-4, 0, 0));         // From applies its start at once
    Seconds(0.6f);
    EXPECT_EQ(a->position(), Vector3(6, 1, 0));
    EXPECT_EQ(b->position(), Vector3(1, 1, 0));
    EXPECT_EQ(c->localScale(), Vector3(2, 2, 2));
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeIsStopped) {
    Transform* scaled = NewTransform("scaled");
    Transform* unscaled = NewTransform("unscaled");
    Tween::MoveX(scaled, 10, 1.0f);
    // The true argument takes this tween off the time scale, so it still advances when the scale
    // is 0.
    Tween::MoveX(unscaled, 10, 1.0f).SetUpdate(true);
    Time::SetTimeScale(0);
    Seconds(1.1f);
    EXPECT_EQ(scaled->position().x, 0);
    EXPECT_EQ(unscaled->position().x, 10);
    Time::SetTimeScale(2);
    // 33 frames at double speed make 1.1 s of scaled time. The whole second is needed, because the
    // stopped stretch gave this tween no progress.
    Seconds(0.55f);
    EXPECT_EQ(scaled->position().x, 10);
}

TEST_F(TweenTest, PausePlayRestartAndComplete) {
    Transform* t = NewTransform();
    int completes = 0;
    Tween tw = Tween::MoveX(t, 10, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    Frames(30);
    tw.Pause();
    EXPECT_FALSE(tw.IsPlaying());
    // As long as the whole pause lasts, no tween time passes: x stays at 5, and the 15 frames
    // after Play carry on from there to 7.5.
    Frames(30);
    EXPECT_NEAR(t->position().x, 5, 1e-3);
    tw.Play();
    Frames(15);
    EXPECT_NEAR(t->position().x, 7.5f, 1e-3);
    tw.Restart();
    // Restart writes the start value at once, before any further frame.
    EXPECT_EQ(t->position().x, 0);
    Frames(6);
    EXPECT_NEAR(t->position().x, 1, 1e-3);
    // Passing false still jumps to the end and ends the tween, but leaves out OnComplete.
    tw.Complete(false);
    EXPECT_EQ(t->position().x, 10);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(tw.IsActive());

    Tween other = Tween::MoveX(t, 0, 1.0f).OnComplete([&] { ++completes; });
    // Completed before its first frame, the tween must still write its target and run its
    // callback.
    other.Complete();
    EXPECT_EQ(t->position().x, 0);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, KillByTargetAndId) {
    Transform* a = NewTransform("a");
    Transform* b = NewTransform("b");
    auto* g = b->gameObject()->AddComponent<FakeGraphic>();
    Tween::MoveX(a, 10, 1.0f).SetEase(Ease::Linear).OnComplete(Note("a done")).OnKill(Note("a kill"));
    Tween::Scale(a, 3.0f, 1.0f).OnComplete(Note("a scale done"));
    Tween::MoveX(b, 10, 1.0f).SetId(7).OnComplete(Note("b done"));
    // With several bases, the interface pointer may hold a different address from g itself. The
    // lookups below must still treat both as one object.
    Tween::Fade(static_cast<IColorTarget*>(g), 0, 1.0f).SetId("fade").OnComplete(Note("fade done"));
    // A value tween has no object of its own to be found by; SetTarget ties it to the graphic so
    // that Kill(g) can reach it.
    Tween::Value(0.0f, 1.0f, 1.0f, [](float) {}).SetTarget(g).OnKill(Note("value kill"));
    Frames(30);
    EXPECT_TRUE(Tweens::IsTweening(a));
    // The fade was made through the colour interface; the graphic's own pointer finds it too.
    EXPECT_TRUE(Tweens::IsTweening(g));
    EXPECT_TRUE(Tweens::IsTweening(static_cast<IFillTarget*>(g)));

    // The count covers the move and the scale. Only the move has an OnKill, so the log gains one
    // entry.
    EXPECT_EQ(Tweens::Kill(a), 2);  // where they are, no completion
    EXPECT_NEAR(a->position().x, 5, 1e-3);
    EXPECT_EQ(log, (std::vector<std::string>{"a kill"}));
    EXPECT_FALSE(Tweens::IsTweening(a));

    EXPECT_EQ(Tweens::KillById(7, true), 1);  // jumps to the end with OnComplete
    EXPECT_EQ(b->position().x, 10);
    EXPECT_EQ(Tweens::KillById("nothing"), 0);
    EXPECT_EQ(Tweens::KillById("fade", true), 1);
    EXPECT_EQ(g->color.a, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"a kill", "b done", "fade done"}));
    // The fade has already ended, so the value tween is the only one left on this graphic.
    EXPECT_EQ(Tweens::Kill(g), 1);
    EXPECT_EQ(log.back(), "value kill");
    EXPECT_EQ(Tweens::ActiveCount(), 0);

    Tween::MoveY(a, 1, 1);
    Tween::MoveY(b, 1, 1);
    EXPECT_EQ(Tweens::KillAll(), 2);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, DestroyedTargetStopsSilently) {
    GameObject* go = GameObject::Create("Doomed");
    auto* g = go->AddComponent<FakeGraphic>();
    Transform* keep = NewTransform("keep");
    int calls = 0;
    // One counter serves the update, completion and kill callbacks, so a later check on a single
    // number covers them all.
    auto count = [&] { ++calls; };
    Tween::MoveX(go->transform(), 10, 1.0f).OnUpdate(count).OnComplete(count).OnKill(count);
    Tween::Fade(g, 0, 1.0f).OnUpdate(count).OnKill(count);
    Sequence::Create()
        .Append(Tween::MoveX(go->transform(), 5, 0.5f))
        .Join(Tween::MoveX(keep, 5, 0.5f))
        .OnComplete([&] { log.push_back("seq done"); });
    Frames(10);
    int before = calls;
    GameObject::Destroy(go);
    Frames(1);  // destroyed at the end of this frame
    int atDestroy = calls;
    // The object lives until the end of that frame, so its tweens may or may not have updated once
    // more; both are accepted.
    EXPECT_GE(atDestroy, before);
    Frames(60);
    // OnKill counts too, so this also shows that losing the target does not fire it.
    EXPECT_EQ(calls, atDestroy);
    EXPECT_EQ(keep->position().x, 5);  // the sequence went on without its destroyed part
    EXPECT_EQ(log, (std::vector<std::string>{"seq done"}));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweens) {
    Transform* t = NewTransform();
    // Declared before it is assigned, because the callback captures the handle by reference and
    // reads it only when the tween runs.
    Tween self;
    self = Tween::MoveX(t, 10, 1.0f).OnUpdate([&] {
        if (t->position().x > 1) self.Kill();
    });
    Tween::MoveY(t, 10, 0.1f).OnComplete([&] {
        Tween::MoveY(t, 0, 0.1f).OnComplete(Note("second"));
        Tweens::Kill(t, true);  // completes the new one at once
    });
    Frames(30);
    EXPECT_FALSE(self.IsActive());
    // The Kill with true in the other callback would carry any tween still on t to its end. X
    // staying below 10 therefore shows that this one had already stopped itself.
    EXPECT_LT(t->position().x, 10);
    EXPECT_EQ(t->position().y, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"second"}));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, StaleHandlesDoNotReachReusedTweens) {
    Transform* t = NewTransform();
    Tween old = Tween::MoveX(t, 1, 0.1f);
    Frames(10);
    EXPECT_FALSE(old.IsActive());
    Tween fresh = Tween::MoveX(t, 5, 0.5f);  // likely the same pooled object
    // Neither call through the old handle may end or finish the new tween, even if both use the
    // same pooled object.
    old.Kill();
    old.Complete();
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_FALSE(old == fresh);
}

TEST_F(TweenTest, MissingTargetsAreLoggedAndGiveInertHandles) {
    std::vector<std::string> errors;
    Debug::SetSink([&](LogLevel level, const std::string& m) {
        if (level == LogLevel::Error) errors.push_back(m);
    });
    // The chained setters run on a handle without a tween, so they must accept that quietly; the
    // log expects one line for each failed creation and none for the setters.
    Tween a = Tween::Move(nullptr, {1, 1, 0}, 1).SetEase(Ease::InQuad).OnComplete([] {});
    Tween b = Tween::Fade(static_cast<IColorTarget*>(nullptr), 0, 1);
    // The sink refers to the local list above, so it has to be removed before that list goes out
    // of scope.
    Debug::SetSink(nullptr);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, PathsPassThroughTheirPointsAtEvenSpeed) {
    Transform* t = NewTransform();
    // The object's own position, the origin, is the first point of the path, which makes the total
    // length 40.
    std::vector<Vector3> pts = {{10, 0, 0}, {10, 30, 0}};  // lengths 10 and 30
    Tween::Path(t, pts, 1.0f).SetEase(Ease::Linear).SetOrientToPath();
    Frames(15);  // a quarter of the length: the corner
    EXPECT_NEAR(t->position().x, 10, 1e-3);
    EXPECT_NEAR(t->position().y, 0, 1e-3);
    Frames(15);  // half: 10 along the second leg, facing up
    EXPECT_NEAR(t->position().y, 10, 1e-3);
    // The second leg runs along positive Y, which is a turn of 90 degrees about Z.
    EXPECT_NEAR(t->eulerAngles().z, 90, 1e-2);
    Frames(31);
    EXPECT_EQ(t->position(), Vector3(10, 30, 0));

    Transform* c = NewTransform("curve");
    c->SetLocalPosition({0, 0, 0});
    std::vector<Vector3> smooth = {{50, 50, 0}, {100, 0, 0}};
    float maxY = -1;
    Tween::LocalPath(c, smooth, 1.0f, PathType::CatmullRom).SetEase(Ease::Linear).OnUpdate([&] {
        maxY = std::max(maxY, c->localPosition().y);
    });
    Seconds(1.1f);
    EXPECT_EQ(c->localPosition(), Vector3(100, 0, 0));
    // The height is sampled once a frame and may miss the exact peak, so the tolerance is wide.
    EXPECT_NEAR(maxY, 50, 1.5f);  // passes through the middle point

    Transform* bz = NewTransform("bezier");
    // With the start at the origin and both controls at height 100, the height is 300 * s * (1 -
    // s), which peaks at 75.
    std::vector<Vector3> bezier = {{100, 0, 0}, {0, 100, 0}, {100, 100, 0}};  // end, control, control
    float bezierMaxY = -1;
    Tween::Path(bz, bezier, 1.0f, PathType::CubicBezier).OnUpdate([&] {
        bezierMaxY = std::max(bezierMaxY, bz->position().y);
    });
    Seconds(1.1f);
    EXPECT_EQ(bz->position(), Vector3(100, 0, 0));
    EXPECT_NEAR(bezierMaxY, 75, 1.0f);  // the curve's peak at s = 0.5
}

TEST_F(TweenTest, JumpArcsAndLands) {
    Transform* t = NewTransform();
    float peak = 0;
    int lows = 0;
    float lastY = 0;
    bool rising = true;
    // Three hops share 1.5 s and 30 units, so each takes 30 frames and covers 10. Half a hop is
    // then x = 5 at the full height of 8.
    Tween::Jump(t, {30, 0, 0}, 8, 3, 1.5f).SetEase(Ease::Linear).OnUpdate([&] {
        float y = t->position().y;
        peak = std::max(peak, y);
        if (rising && y < lastY) rising = false;
        // Counts a low point only when a fall turns into a rise, so the final landing is not
        // counted.
        if (!rising && y > lastY) {
            rising = true;
            ++lows;
        }
        lastY = y;
    });
    Frames(15);  // half of the first hop
    EXPECT_NEAR(t->position().y, 8, 1e-3);
    EXPECT_NEAR(t->position().x, 5, 1e-3);
    Seconds(1.5f);
    EXPECT_EQ(t->position(), Vector3(30, 0, 0));
    EXPECT_NEAR(peak, 8, 1e-3);
    EXPECT_EQ(lows, 2);  // three hops touch down twice in between
}

TEST_F(TweenTest, EndedTweensDropTheirCallbacksEvenWhenThatStartsNewTweens) {
    Transform* t = NewTransform();
    // Dropping this capture starts another tween, while the runner is releasing the first one.
    struct Starter {
        Transform* t;
        ~Starter() { Tween::MoveX(t, 7, 0.1f); }
    };
    // Built in place: a temporary Starter would start a tween of its own on being destroyed and
    // upset the counts below.
    std::shared_ptr<Starter> starter(new Starter{t});
    std::weak_ptr<Starter> watch = starter;
    // Moving the pointer in leaves the callback as the only owner, so the weak pointer expires
    // exactly when the tween lets its callback go.
    Tween::MoveY(t, 1, 0.1f).OnComplete([s = std::move(starter)] {});
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    Frames(7);
    EXPECT_TRUE(watch.expired());
    // The first tween has ended after its 6 frames, so the one counted here is the move started by
    // the destructor.
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    Frames(7);
    EXPECT_EQ(t->position(), Vector3(7, 1, 0));
}
