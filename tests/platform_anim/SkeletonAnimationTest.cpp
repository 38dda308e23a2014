#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/AnimComponents.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/ui/CanvasGroup.h"

using namespace plat;

namespace {
class SkeletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Debug::SetSink([this](LogLevel l, const std::string& m) {
            if (l == LogLevel::Error) errors.push_back(m);
        });
        data.name = "hero";
        data.AddAnimation("in", 1.0f);
        data.AddAnimation("idle", 0.5f);
        data.AddAnimation("out", 0.25f);
        data.AddEvent("in", {"FX", 0.5f, 7, 0, ""});
        data.AddEvent("in", {"Start", 0.0f, 0, 0, ""});
        data.AddEvent("idle", {"Step", 0.25f, 0, 0, ""});
    }
    void TearDown() override {
        Debug::SetSink({});
        Engine::Reset();
    }
    // Runs the state in small steps, as frames would.
    void Run(AnimationState& s, float seconds, float step = 0.05f) {
        for (float t = 0; t < seconds - 1e-6f; t += step) s.Update(step);
    }
    SkeletonData data;
    std::vector<std::string> errors;
};
}  // namespace

TEST_F(SkeletonTest, OneShotCompletesOnceAndHoldsItsEnd) {
    AnimationState s(&data);
    int entryComplete = 0, globalComplete = 0, ends = 0;
    TrackEntryRef e = s.SetAnimation(0, "in", false);
    ASSERT_TRUE(e);
    e->Complete.Add([&](TrackEntry&) { ++entryComplete; });
    s.Complete.Add([&](TrackEntry& te) {
        EXPECT_EQ(te.animationName(), "in");
        ++globalComplete;
    });
    s.End.Add([&](TrackEntry&) { ++ends; });
    Run(s, 3.0f);
    EXPECT_EQ(entryComplete, 1);
    EXPECT_EQ(globalComplete, 1);
    EXPECT_EQ(ends, 0);  // stays current, holding its last pose
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->IsComplete());
    EXPECT_FLOAT_EQ(e->animationTime(), 1.0f);
}

TEST_F(SkeletonTest, LoopCompletesEveryCycle) {
    AnimationState s(&data);
    int completes = 0;
    s.SetAnimation(0, "idle", true)->Complete.Add([&](TrackEntry&) { ++completes; });
    Run(s, 2.01f, 0.01f);
    EXPECT_EQ(completes, 4);
    // One big step crossing several cycles still completes each of them.
    s.Update(1.0f);
    EXPECT_EQ(completes, 6);
}

TEST_F(SkeletonTest, QueuedAnimationsFollowInOrderAndPreviousEnds) {
    AnimationState s(&data);
    std::vector<std::string> log;
    s.Complete.Add([&](TrackEntry& e) { log.push_back("complete " + e.animationName()); });
    s.End.Add([&](TrackEntry& e) { log.push_back("end " + e.animationName()); });
    TrackEntryRef first = s.SetAnimation(0, "in", false);
    TrackEntryRef second = s.AddAnimation(0, "out", false, 0);
    TrackEntryRef third = s.AddAnimation(0, "idle", true, 0);
    EXPECT_EQ(s.GetCurrent(0)->animationName(), "in");
    s.Update(0.9f);
    EXPECT_EQ(s.GetCurrent(0)->animationName(), "in");
    // 0.2 s more: "in" ends at 1.0 and "out" has run 0.1 s of its 0.25 s.
    s.Update(0.2f);
    EXPECT_EQ(s.GetCurrent(0)->animationName(), "out");
    EXPECT_NEAR(s.GetCurrent(0)->trackTime(), 0.1f, 1e-4f);
    EXPECT_FALSE(first);  // ended and disposed: the handle reads as empty
    s.Update(0.2f);
    EXPECT_EQ(s.GetCurrent(0)->animationName(), "idle");
    EXPECT_TRUE(third);
    EXPECT_EQ((std::vector<std::string>{"complete in", "end in", "complete out", "end out"}), log);
}

TEST_F(SkeletonTest, PositiveDelayAndDelayedStartOnEmptyTrack) {
    AnimationState s(&data);
    s.SetAnimation(0, "idle", true);
    s.AddAnimation(0, "out", false, 0.3f);  // 0.3 s after "idle" started, mid-loop
    s.Update(0.25f);
    EXPECT_EQ(s.GetCurrent(0)->animationName(), "idle");
    s.Update(0.1f);
    EXPECT_EQ(s.GetCurrent(0)->animationName(), "out");

    TrackEntryRef late = s.AddAnimation(1, "in", false, 0.5f);
    s.Update(0.4f);
    EXPECT_FLOAT_EQ(late->trackTime(), 0.0f);
    s.Update(0.2f);
    EXPECT_NEAR(late->trackTime(), 0.1f, 1e-5f);
}

TEST_F(SkeletonTest, ClearTrackEndsCurrentAndDropsQueue) {
    AnimationState s(&data);
    int ends = 0, completes = 0;
    TrackEntryRef cur = s.SetAnimation(2, "in", false);
    cur->End.Add([&](TrackEntry&) { ++ends; });
    TrackEntryRef queued = s.AddAnimation(2, "out", false, 0);
    queued->End.Add([&](TrackEntry&) { ++ends; });  // never started: no end
    s.Complete.Add([&](TrackEntry&) { ++completes; });
    s.ClearTrack(2);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(cur);
    EXPECT_FALSE(queued);
    EXPECT_FALSE(s.GetCurrent(2));
    Run(s, 2.0f);
    EXPECT_EQ(completes, 0);
    s.ClearTrack(7);  // a track never used is fine
    s.ClearTracks();
}

TEST_F(SkeletonTest, EventsFireAtTheirTimesEveryLoop) {
    AnimationState s(&data);
    std::vector<std::pair<std::string, int>> got;
    TrackEntryRef e = s.SetAnimation(0, "in", true);
    e->Event.Add([&](TrackEntry&, const SpineEvent& ev) { got.emplace_back(ev.name, ev.intValue); });
    s.Update(0);  // the event at time 0 fires on the first update
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].first, "Start");
    Run(s, 0.6f);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1], (std::pair<std::string, int>{"FX", 7}));
    Run(s, 1.0f);  // next loop: Start again, then FX
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[2].first, "Start");
    EXPECT_EQ(got[3].first, "FX");
}

TEST_F(SkeletonTest, CallbacksMayReplaceTheTrackSafely) {
    AnimationState s(&data);
    // A completion handler that switches to another animation, as panels do.
    s.Complete.Add([&](TrackEntry& e) {
        if (e.animationName() == "out") s.SetAnimation(0, "idle", true);
    });
    TrackEntryRef out = s.SetAnimation(0, "out", false);
    int endsSeen = 0;
    out->End.Add([&](TrackEntry& e) {
        ++endsSeen;
        EXPECT_EQ(e.animationName(), "out");  // still readable inside its own end callback
    });
    Run(s, 0.5f);
    EXPECT_EQ(endsSeen, 1);
    EXPECT_FALSE(out);
    EXPECT_EQ(s.GetCurrent(0)->animationName(), "idle");
}

TEST_F(SkeletonTest, MissingAnimationLogsAndLeavesTrack) {
    AnimationState s(&data);
    s.SetAnimation(0, "idle", true);
    EXPECT_FALSE(s.SetAnimation(0, "nope", false));
    EXPECT_FALSE(s.AddAnimation(0, "nope", false, 0));
    EXPECT_FALSE(s.SetAnimation(-1, "idle", false));
    EXPECT_EQ(errors.size(), 3u);
    EXPECT_EQ(s.GetCurrent(0)->animationName(), "idle");
    EXPECT_FALSE(s.HasAnimation("nope"));
}

TEST_F(SkeletonTest, TimeScalesMultiply) {
    AnimationState s(&data);
    s.timeScale = 2;
    TrackEntryRef e = s.SetAnimation(0, "in", false);
    e->timeScale = 0.5f;
    s.Update(0.3f);
    EXPECT_NEAR(e->trackTime(), 0.3f, 1e-6f);
    s.timeScale = 0;
    s.Update(1.0f);
    EXPECT_NEAR(e->trackTime(), 0.3f, 1e-6f);
}

TEST_F(SkeletonTest, ComponentFromTemplateWithSkinsAndStartingAnimation) {
    RegisterAnimComponents();
    auto node = nlohmann::json::parse(R"({"name": "Boss", "components": [
        {"type": "SkeletonAnimation", "skeleton": "boss", "animation": "idle", "loop": true, "skin": "golden",
         "skins": ["golden", "purple"], "timeScale": 2,
         "animations": [{"name": "idle", "duration": 1.0, "events": [{"name": "FX", "time": 0.5}]},
                        {"name": "die", "duration": 2.0}]}]})");
    GameObject* go = Template::Instantiate(node);
    auto* sk = go->GetComponent<SkeletonAnimation>();
    ASSERT_NE(sk, nullptr);
    EXPECT_EQ(sk->skeletonName(), "boss");
    EXPECT_EQ(sk->skeleton().skinName(), "golden");
    EXPECT_TRUE(sk->HasAnimation("die"));
    ASSERT_TRUE(sk->state().GetCurrent(0));
    EXPECT_EQ(sk->state().GetCurrent(0)->animationName(), "idle");
    int fx = 0;
    sk->state().Event.Add([&](TrackEntry&, const SpineEvent& e) { fx += e.name == "FX"; });
    for (int i = 0; i < 30; ++i) Engine::Tick();  // 0.5 s at 60 fps, time scale 2: one full loop
    EXPECT_EQ(fx, 1);

    EXPECT_FALSE(sk->skeleton().SetSkin("silver"));
    EXPECT_EQ(sk->skeleton().skinName(), "golden");
    EXPECT_TRUE(sk->skeleton().SetSkin("default"));

    // A re-initialised state forgets its tracks and callbacks, then starts over.
    sk->Initialize(true);
    EXPECT_NEAR(sk->state().GetCurrent(0)->trackTime(), 0.0f, 1e-6f);
    sk->Evaluate(0.5f);
    EXPECT_EQ(fx, 1);

    // A clone has its own state.
    GameObject* copy = GameObject::Instantiate(*go);
    auto* sk2 = copy->GetComponent<SkeletonAnimation>();
    ASSERT_NE(sk2, nullptr);
    sk2->state().SetAnimation(0, "die", false);
    EXPECT_EQ(sk->state().GetCurrent(0)->animationName(), "idle");
    EXPECT_EQ(sk2->skeleton().skinName(), "golden");  // the initial skin applies on wake
}

// Entries are reused once no state holds them: a handle to an ended entry stays empty, and the
// reused entry starts without the callbacks or times of its former life.
TEST_F(SkeletonTest, AReusedEntryIsNewAndOldHandlesStayEmpty) {
    AnimationState s(&data);
    int oldCompletes = 0;
    TrackEntryRef first = s.SetAnimation(0, "out", false);
    first->Complete.Add([&](TrackEntry&) { ++oldCompletes; });
    first->timeScale = 3;
    Run(s, 0.05f);
    TrackEntryRef second = s.SetAnimation(0, "idle", true);  // "out" ends
    EXPECT_FALSE(first);
    TrackEntryRef third = s.SetAnimation(0, "out", false);  // may take the old entry again
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    ASSERT_TRUE(third);
    EXPECT_FLOAT_EQ(third->timeScale, 1);
    EXPECT_FLOAT_EQ(third->trackTime(), 0);
    EXPECT_FALSE(third->loop);
    Run(s, 0.5f);
    EXPECT_EQ(oldCompletes, 0);  // the old completion handler went with its entry
    EXPECT_TRUE(third->IsComplete());
}

// A handler that adds or removes handlers changes only the next call; one that plays again
// inside its own call sees a consistent list.
TEST_F(SkeletonTest, HandlersAddedOrRemovedWhileCallingTakeEffectOnTheNextCall) {
    AnimationState s(&data);
    std::vector<int> calls;
    int second = 0;
    s.Complete.Add([&](TrackEntry&) {
        calls.push_back(1);
        if (second == 0) second = s.Complete.Add([&](TrackEntry&) { calls.push_back(2); });
    });
    int removable = s.Complete.Add([&](TrackEntry&) {
        calls.push_back(3);
        s.Complete.Remove(second);
    });
    s.SetAnimation(0, "idle", true);
    s.Update(0.5f);  // first cycle: 1 adds 2, 3 removes it again, 2 is not called yet
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
    s.Complete.Remove(removable);
    calls.clear();
    second = 0;
    s.Update(0.5f);  // 1 adds 2 again; 2 runs from the call after
    s.Update(0.5f);
    EXPECT_EQ(calls, (std::vector<int>{1, 1, 2}));
}

// The picture standing in for the skeleton follows the pose first, then the skin: a picture for
// "skin/animation" beats one for the animation alone, which beats the skin's own.
TEST_F(SkeletonTest, ThePictureDrawnFollowsThePoseThenTheSkin) {
    RegisterAnimComponents();
    auto node = nlohmann::json::parse(R"({"name": "Hat", "components": [
        {"type": "SkeletonAnimation", "skeleton": "hat",
         "animations": [{"name": "idle", "duration": 1.0}, {"name": "open", "duration": 0.5},
                        {"name": "closed", "duration": 0.5}],
         "skinSprites": {"red": "red.png", "blue": "blue.png"},
         "animationSprites": {"open": "open.png", "blue/open": "blue_open.png"}}]})");
    GameObject* go = Template::Instantiate(node);
    auto* sk = go->GetComponent<SkeletonAnimation>();
    ASSERT_NE(sk, nullptr);
    auto drawn = [&]() -> std::string {
        const std::string* s = sk->SkinSprite();
        return s ? *s : "(box)";
    };
    EXPECT_EQ(drawn(), "(box)");  // the default skin has no picture
    struct Case {
        const char* skin;
        const char* anim;  // nullptr: the track is empty
        const char* picture;
    };
    const Case cases[] = {
        {"red", nullptr, "red.png"},        {"red", "idle", "red.png"},   {"red", "open", "open.png"},
        {"blue", "open", "blue_open.png"}, {"blue", "closed", "blue.png"}, {"default", "open", "open.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.skin) + " " + (c.anim ? c.anim : "-"));
        ASSERT_TRUE(sk->skeleton().SetSkin(c.skin));
        if (c.anim)
            sk->state().SetAnimation(0, c.anim, true);
        else
            sk->state().ClearTracks();
        EXPECT_EQ(drawn(), c.picture);
    }
    // A copy keeps the pose pictures.
    GameObject* copy = GameObject::Instantiate(*go);
    auto* sk2 = copy->GetComponent<SkeletonAnimation>();
    sk2->skeleton().SetSkin("blue");
    sk2->state().SetAnimation(0, "open", false);
    ASSERT_NE(sk2->SkinSprite(), nullptr);
    EXPECT_EQ(*sk2->SkinSprite(), "blue_open.png");
}

// The placeholder box writes "skeleton: animation" on itself unless its template turns that off
// (a boss whose own picture covers the box: a long name would show around the picture).
TEST_F(SkeletonTest, ThePlaceholderLabelCanBeTurnedOffAndStaysOffInCopies) {
    struct Texts : DrawContext {
        std::vector<std::string> texts;
        int boxes = 0;
        void FillRect(Vector2, Vector2, float, Color) override { ++boxes; }
        void FillCircle(Vector2, float, Color) override {}
        void Polyline(const Vector2*, size_t, float, Color, bool) override {}
        void Text(std::string_view t, Vector2, float, Color, TextAlign) override { texts.emplace_back(t); }
        void Sprite(std::string_view, Vector2, Vector2, float, Color, bool, bool) override {}
    };
    RegisterAnimComponents();
    for (bool label : {true, false}) {
        SCOPED_TRACE(label ? "label" : "no label");
        auto node = nlohmann::json::parse(R"({"name": "Boss", "components": [
            {"type": "SkeletonAnimation", "skeleton": "MechanicalMonster", "size": [110, 110],
             "animations": [{"name": "idle_green", "duration": 1.0}], "animation": "idle_green"}]})");
        node["components"][0]["label"] = label;
        GameObject* go = Template::Instantiate(node);
        GameObject* copy = GameObject::Instantiate(*go);
        for (GameObject* g : {go, copy}) {
            auto* sk = g->GetComponent<SkeletonAnimation>();
            ASSERT_NE(sk, nullptr);
            sk->state().SetAnimation(0, "idle_green", true);
            Texts ctx;
            sk->Draw(ctx);
            EXPECT_EQ(ctx.boxes, 1);
            if (label) {
                ASSERT_EQ(ctx.texts.size(), 1u);
                EXPECT_EQ(ctx.texts[0], "MechanicalMonster: idle_green");
            } else {
                EXPECT_TRUE(ctx.texts.empty());
            }
        }
    }
}

// A skeleton inside a view fades with the view's group: at alpha 0 (a view hidden under another
// panel) it draws nothing, at half it draws at half its own alpha, its picture or its box alike.
TEST_F(SkeletonTest, ASkeletonFadesWithTheCanvasGroupsAboveIt) {
    struct Alphas : DrawContext {
        std::vector<float> alphas;
        void FillRect(Vector2, Vector2, float, Color c) override { alphas.push_back(c.a); }
        void FillCircle(Vector2, float, Color) override {}
        void Polyline(const Vector2*, size_t, float, Color, bool) override {}
        void Text(std::string_view, Vector2, float, Color, TextAlign) override {}
        void Sprite(std::string_view, Vector2, Vector2, float, Color c, bool, bool) override { alphas.push_back(c.a); }
    };
    GameObject* view = GameObject::Create("View");
    auto* group = view->AddComponent<CanvasGroup>();
    GameObject* model = GameObject::Create("Model", view->transform());
    auto* sk = model->AddComponent<SkeletonAnimation>();
    sk->SetSkeletonName("hero");
    for (bool picture : {true, false}) {
        SCOPED_TRACE(picture ? "picture" : "box");
        if (picture) {
            sk->AddSkin("boss");
            sk->skinSprites.assign(1, {"boss", "boss.png"});
            ASSERT_TRUE(sk->skeleton().SetSkin("boss"));
        } else {
            sk->skinSprites.clear();
        }
        const float own = picture ? 1.0f : 0.5f;  // the box is drawn at half the colour's alpha
        for (float a : {1.0f, 0.5f, 0.0f}) {
            group->alpha = a;
            Alphas ctx;
            sk->Draw(ctx);
            if (a == 0) {
                EXPECT_TRUE(ctx.alphas.empty()) << "a hidden view still draws its skeleton";
            } else {
                ASSERT_FALSE(ctx.alphas.empty());
                EXPECT_FLOAT_EQ(ctx.alphas.front(), own * a);
            }
        }
    }
}
