/*
 * Drives animators, particle systems and the sprite and line renderers without a screen. Time
 * moves either by engine ticks through Frames or by calling Evaluate on an animator directly, and
 * the tests then read back state, events and particle counts. Drawing goes to a context that
 * records calls, so positions, sizes and alphas can be compared as numbers. The fixture resets the
 * engine around each test and collects logged errors.
 */
#include <gtest/gtest.h>

#include "platform/ui/CanvasGroup.h"

#include <string>
#include <vector>

#include "platform/anim/AnimComponents.h"
#include "platform/anim/Animator.h"
#include "platform/anim/LineRenderer.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"

using namespace plat;

namespace {
class AnimTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        // Set on both sides of a test, because a test may leave the scale at 0, which would stop
        // scaled time for the next one.
        Time::SetTimeScale(1);
        RegisterAnimComponents();
        // Keeps errors alone; other log levels are dropped. The lambda captures the fixture, so
        // TearDown must replace the sink before the fixture is destroyed.
        Debug::SetSink([this](LogLevel l, const std::string& m) {
            if (l == LogLevel::Error) errors.push_back(m);
        });
    }
    void TearDown() override {
        Debug::SetSink({});
        Time::SetTimeScale(1);
        Engine::Reset();
    }
    // A tick is 1/60 s, so 15 ticks are 0.25 s; the frame counts in the tests rest on this.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Tick();
    }
    std::vector<std::string> errors;
};

// Stores draw calls in the order they arrive, for checks by index. Colours are not kept, and a
// circle stores its radius in both size fields, not its diameter.
struct RecordingContext : DrawContext {
    // Trailing fields left out of a braced list keep their defaults, which lets each override fill
    // in just what it has.
    struct Call {
        std::string kind = {}, path = {};
        Vector2 center = {}, size = {};
        float rotation = 0, width = 0;
        bool flipX = false;
        std::vector<Vector2> points = {};
    };
    std::vector<Call> calls;
    void FillRect(Vector2 c, Vector2 s, float r, Color) override { calls.push_back({"rect", "", c, s, r}); }
    void FillCircle(Vector2 c, float r, Color) override { calls.push_back({"circle", "", c, {r, r}}); }
    void Polyline(const Vector2* p, size_t n, float w, Color, bool) override {
        Call call;
        call.kind = "line";
        call.width = w;
        // The points are copied, since the pointer belongs to the caller and may not outlive the
        // call.
        call.points.assign(p, p + n);
        calls.push_back(call);
    }
    void Text(std::string_view t, Vector2 a, float, Color, TextAlign) override {
        calls.push_back({"text", std::string(t), a, {}});
    }
    void Sprite(std::string_view path, Vector2 c, Vector2 s, float r, Color, bool fx, bool) override {
        Call call{"sprite", std::string(path), c, s, r};
        call.flipX = fx;
        calls.push_back(call);
    }
};
}  // namespace

TEST_F(AnimTest, AnimatorStatesTimeAndFinish) {
    GameObject* go = GameObject::Create("Chest");
    auto* an = go->AddComponent<Animator>();
    an->AddState("Chest_In", 0.5f, false);
    an->AddState("idle", 2.0f, true);
    EXPECT_FLOAT_EQ(an->GetClipLength("Chest_In"), 0.5f);

    an->Play("Chest_In", 0, 0);
    an->Evaluate(0);
    EXPECT_TRUE(an->GetCurrentAnimatorStateInfo(0).IsName("Chest_In"));
    EXPECT_FALSE(an->IsFinished());
    Frames(15);  // 0.25 s
    EXPECT_NEAR(an->normalizedTime(), 0.5f, 1e-3f);
    // Now 30 ticks, or 0.5 s, have passed: the whole length of "Chest_In", which does not loop and
    // so counts as finished.
    Frames(15);
    EXPECT_TRUE(an->IsFinished());
    EXPECT_GE(an->GetCurrentAnimatorStateInfo().normalizedTime, 1.0f);

    // Play with the default time keeps a state that already plays; an explicit time restarts it.
    an->Play("idle");
    // 0.5 s of a 2 s state is 0.25. The repeated Play below must leave that progress alone.
    Frames(30);
    an->Play("idle");
    EXPECT_NEAR(an->normalizedTime(), 0.25f, 1e-3f);
    EXPECT_FALSE(an->IsFinished());
    an->Play("idle", 0, 0.0f);
    EXPECT_FLOAT_EQ(an->normalizedTime(), 0.0f);

    // Speed 0 freezes; a disabled animator does not advance with frames.
    an->speed = 0;
    Frames(10);
    EXPECT_FLOAT_EQ(an->normalizedTime(), 0.0f);
    an->speed = 1;
    an->SetEnabled(false);
    Frames(10);
    EXPECT_FLOAT_EQ(an->normalizedTime(), 0.0f);

    // An unknown name logs one error and leaves the current state in place.
    an->Play("missing");
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(an->currentStateName(), "idle");
    EXPECT_EQ(an->GetCurrentAnimatorStateInfo(3).name, "");  // a layer never used plays nothing
}

TEST_F(AnimTest, AnimatorEventsAndParameters) {
    GameObject* go = GameObject::Create("Win");
    auto* an = go->AddComponent<Animator>();
    an->AddState("loop", 1.0f, true);
    // The event time is a fraction of the state's length, not seconds; with a length of 1.0 the
    // two happen to agree.
    an->AddEvent("loop", {0.5f, "OnCoin", "", 3, 0});
    an->AddEvent("loop", {0.0f, "OnStart", "", 0, 0});
    std::vector<std::string> got;
    int id = an->AddEventListener([&](const AnimationEvent& e) { got.push_back(e.functionName); });
    // The state's time goes 0, 0.6, 1.2, 1.6. An event at exactly 0 fires on the first Evaluate,
    // even though that adds no time.
    an->Play("loop", 0, 0);
    an->Evaluate(0);
    an->Evaluate(0.6f);
    an->Evaluate(0.6f);  // wraps: OnStart of the second cycle
    an->Evaluate(0.4f);  // reaches 1.6: OnCoin again
    EXPECT_EQ((std::vector<std::string>{"OnStart", "OnCoin", "OnStart", "OnCoin"}), got);
    // Starting past an event skips it for that cycle.
    got.clear();
    // Runs from 0.7 to 0.9, between OnCoin at 0.5 and the next OnStart at 1.0, so nothing is due.
    an->Play("loop", 0, 0.7f);
    an->Evaluate(0.2f);
    EXPECT_TRUE(got.empty());
    an->RemoveEventListener(id);
    // This step goes from 0.9 to 1.9, past both events, so the silence comes from the removed
    // listener.
    an->Evaluate(1.0f);
    EXPECT_TRUE(got.empty());

    an->SetInteger("idle", 3);
    an->SetBool("open", true);
    an->SetFloat("speed", 0.5f);
    an->SetTrigger("go");
    EXPECT_EQ(an->GetInteger("idle"), 3);
    EXPECT_TRUE(an->GetBool("open"));
    EXPECT_FLOAT_EQ(an->GetFloat("speed"), 0.5f);
    EXPECT_TRUE(an->GetTrigger("go"));
    an->ResetTrigger("go");
    EXPECT_FALSE(an->GetTrigger("go"));
    // Reading a parameter that was never set gives 0.
    EXPECT_EQ(an->GetInteger("unknown"), 0);
}

TEST_F(AnimTest, AnimatorFromTemplatePlaysDefaultStateAndUnscaledTime) {
    auto node = nlohmann::json::parse(R"({"name": "Panel", "components": [
        {"type": "Animator", "defaultState": "in", "useUnscaledTime": true,
         "states": [{"name": "in", "length": 1.0}, {"name": "out", "length": 0.5,
                     "events": [{"time": 1.0, "function": "OnOut"}]}]}]})");
    GameObject* go = Template::Instantiate(node);
    auto* an = go->GetComponent<Animator>();
    ASSERT_NE(an, nullptr);
    EXPECT_EQ(an->currentStateName(), "in");
    Time::SetTimeScale(0);  // a paused game still animates unscaled panels
    Frames(30);
    EXPECT_NEAR(an->normalizedTime(), 0.5f, 1e-3f);
    int outs = 0;
    an->AddEventListener([&](const AnimationEvent& e) { outs += e.functionName == "OnOut"; });
    // The time scale is still 0, so this state also runs on unscaled time. 60 ticks are 1 s, twice
    // its 0.5 s length, so a repeated end event would be counted.
    an->Play("out", 0, 0);
    Frames(60);
    EXPECT_EQ(outs, 1);  // the end event of a one-shot fires once
}

TEST_F(AnimTest, NonLoopingParticlesStopAfterDurationAndRunStopAction) {
    GameObject* root = GameObject::Create("Effect");
    GameObject* child = GameObject::Create("Sparks", root->transform());
    auto* ps = root->AddComponent<ParticleSystem>();
    auto* sparks = child->AddComponent<ParticleSystem>();
    for (ParticleSystem* p : {ps, sparks}) {
        p->loop = false;
        p->duration = 0.5f;
        p->startLifetime = 0.25f;
    }
    ps->stopAction = ParticleSystemStopAction::Destroy;
    sparks->stopAction = ParticleSystemStopAction::Disable;
    EXPECT_TRUE(ps->isPlaying());  // plays on awake
    // The handle turns false once the object is destroyed, which a raw pointer cannot show. root,
    // ps and sparks are given new objects before they are used again.
    Handle<GameObject> rootHandle = root->handle();
    ps->Stop();
    EXPECT_FALSE(ps->isEmitting());
    ps->Clear();
    EXPECT_TRUE(ps->isStopped());
    EXPECT_TRUE(rootHandle);  // the stop action runs on the next tick
    Frames(1);
    EXPECT_FALSE(rootHandle);

    root = GameObject::Create("Effect2");
    child = GameObject::Create("Sparks", root->transform());
    ps = root->AddComponent<ParticleSystem>();
    sparks = child->AddComponent<ParticleSystem>();
    // Adding the component has already started it, so clearing playOnAwake alone comes too late;
    // the explicit stop with clear brings each system back to rest. The false keeps each Stop to
    // its own system.
    for (ParticleSystem* p : {ps, sparks}) {
        p->playOnAwake = false;
        p->loop = false;
        p->duration = 0.5f;
        p->startLifetime = 0.25f;
        p->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    }
    // The parent keeps its default stop action, so at the end the child is switched off while the
    // root stays active.
    sparks->stopAction = ParticleSystemStopAction::Disable;
    ps->Play();  // with children
    EXPECT_TRUE(sparks->isPlaying());
    // 0.25 s is half of the 0.5 s duration, so dots are still being emitted.
    Frames(15);
    EXPECT_TRUE(ps->isEmitting());
    EXPECT_GT(ps->particleCount(), 0);
    Frames(16);  // past the duration: no more emission, dots fade out
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    // 51 ticks make 0.85 s, more than the duration plus the last dot's lifetime, 0.5 + 0.25 = 0.75
    // s. Not until then does the system count as stopped and run its stop action.
    Frames(20);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_FALSE(child->activeSelf());
    EXPECT_TRUE(root->activeSelf());

    // Pause holds everything; Play resumes.
    ps->Play(false);
    Frames(5);
    // Five running ticks would add about 0.083 s to this time, so an equal value afterwards proves
    // the pause.
    float t = ps->time();
    ps->Pause(false);
    Frames(5);
    EXPECT_FLOAT_EQ(ps->time(), t);
    EXPECT_FALSE(ps->isPlaying());
    ps->Play(false);
    EXPECT_TRUE(ps->isPlaying());
}

// Dots inside a view fade with the view's group: a view hidden at alpha 0 draws none of them.
TEST_F(AnimTest, ParticlesFadeWithTheCanvasGroupAboveThem) {
    // Keeps the alpha of each dot, which the base recorder throws away.
    struct Alphas : RecordingContext {
        std::vector<float> alphas;
        void FillCircle(Vector2, float, Color c) override { alphas.push_back(c.a); }
    };
    GameObject* view = GameObject::Create("View");
    auto* group = view->AddComponent<CanvasGroup>();
    GameObject* fx = GameObject::Create("Sparkle", view->transform());
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->loop = true;
    ps->startLifetime = 1;
    ps->emissionRate = 30;
    // Ten ticks at 30 dots a second give about five, and with a lifetime of 1 s none has died yet.
    Frames(10);
    ASSERT_GT(ps->particleCount(), 0);
    Alphas shown;
    ps->Draw(shown);
    ASSERT_FALSE(shown.alphas.empty());
    // No tick runs between the three draws, so the dots and their own fade stay the same and the
    // group's alpha alone changes the result.
    group->alpha = 0.5f;
    Alphas half;
    ps->Draw(half);
    ASSERT_EQ(half.alphas.size(), shown.alphas.size());
    EXPECT_FLOAT_EQ(half.alphas.front(), shown.alphas.front() * 0.5f);
    group->alpha = 0;
    Alphas hidden;
    ps->Draw(hidden);
    EXPECT_TRUE(hidden.alphas.empty()) << "a hidden view still draws its particles";
}

TEST_F(AnimTest, RenderersDrawInWorldSpaceFromTemplates) {
    auto node = nlohmann::json::parse(R"({"name": "Ball", "position": [10, 0, 0], "rotation": [0, 0, 90],
        "scale": [2, 2, 1], "components": [
        {"type": "SpriteRenderer", "sprite": "Ball/0.png", "size": [1, 0.5], "flipX": true, "sortingOrder": 5,
         "frameCount": 8, "frameIndex": 3, "color": [1, 0, 0, 1]},
        {"type": "LineRenderer", "useWorldSpace": false, "width": 0.2, "positions": [[0, 0], [1, 0]]}]})");
    GameObject* go = Template::Instantiate(node);
    auto* sr = go->GetComponent<SpriteRenderer>();
    ASSERT_NE(sr, nullptr);
    EXPECT_EQ(sr->sortingOrder, 5);
    EXPECT_EQ(sr->GetColor(), Color(1, 0, 0, 1));
    RecordingContext ctx;
    sr->Draw(ctx);
    // Drawn after the sprite, so the sprite is calls[0] and the line calls[1].
    go->GetComponent<LineRenderer>()->Draw(ctx);
    ASSERT_EQ(ctx.calls.size(), 2u);
    // The frame index is added to the path after a '#', which tells the frames of one sheet apart.
    EXPECT_EQ(ctx.calls[0].path, "Ball/0.png#3");
    EXPECT_NEAR(ctx.calls[0].center.x, 10, 1e-4f);
    // The object's scale of 2 doubles the sprite's own size of 1 by 0.5.
    EXPECT_NEAR(ctx.calls[0].size.x, 2, 1e-4f);
    EXPECT_NEAR(ctx.calls[0].size.y, 1, 1e-4f);
    EXPECT_NEAR(ctx.calls[0].rotation, 90, 1e-4f);
    EXPECT_TRUE(ctx.calls[0].flipX);
    ASSERT_EQ(ctx.calls[1].points.size(), 2u);
    EXPECT_NEAR(ctx.calls[1].points[1].x, 10, 1e-4f);  // local (1, 0) turned 90 degrees and doubled
    EXPECT_NEAR(ctx.calls[1].points[1].y, 2, 1e-4f);
    // The width follows the scale as well: 0.2 * 2 = 0.4.
    EXPECT_NEAR(ctx.calls[1].width, 0.4f, 1e-5f);

    auto* line = go->GetComponent<LineRenderer>();
    line->SetPositionCount(3);
    line->SetPosition(2, {5, 5, 0});
    line->SetPosition(9, {1, 1, 0});  // out of range: ignored
    EXPECT_EQ(line->positionCount(), 3);
    EXPECT_EQ(line->GetPosition(2), Vector3(5, 5, 0));
    EXPECT_EQ(line->GetPosition(-1), Vector3());
    // Colour targets fade the line as a whole.
    line->SetColor({0, 0, 0, 0});
    // Forgets the earlier draws, so an empty list means that a fully transparent line makes no
    // draw call.
    ctx.calls.clear();
    line->Draw(ctx);
    EXPECT_TRUE(ctx.calls.empty());
}
