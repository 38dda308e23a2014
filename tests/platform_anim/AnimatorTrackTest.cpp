/*
 * Plays Animator tracks on a small object tree built from JSON and checks the values that arrive
 * on transforms, canvas groups and graphics. The fixture fixes the headless frame at 0.01 s, so a
 * frame count converts directly into animation time, and a debug sink gathers error messages for
 * the tests to inspect. Evaluate samples at once or by a given step, while Frames lets the engine
 * advance the animators. The tests cover playback and holding, clones driving their own children,
 * and bad or vanished track targets.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/anim/AnimComponents.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

using namespace plat;

namespace {
// A view with in/out states, as the view templates carry them.
const char* kView = R"({
  "name": "Panel",
  "components": [
    {"type": "RectTransform", "sizeDelta": [400, 300]},
    {"type": "Animator", "defaultState": "in", "states": [
      {"name": "in", "length": 0.3, "loop": false, "tracks": [
        {"path": "", "property": "scale", "keys": [{"time": 0, "value": [0.8, 0.8]}, {"time": 0.3, "value": [1, 1]}]},
        {"path": "Bg", "property": "alpha", "keys": [{"time": 0, "value": [0]}, {"time": 0.3, "value": [1]}]},
        {"path": "Bg/Icon", "property": "alpha", "keys": [{"time": 0, "value": [0.5]}, {"time": 0.3, "value": [0.25]}]},
        {"path": "Bg", "property": "position", "keys": [{"time": 0, "value": [0, -100]}, {"time": 0.3, "value": [0, 0]}]},
        {"path": "Spin", "property": "rotation", "keys": [{"time": 0, "value": [0], "outTangent": [0]},
                                                          {"time": 0.3, "value": [90], "inTangent": [0]}]}
      ]},
      {"name": "spin", "length": 1, "loop": true, "tracks": [
        {"path": "Spin", "property": "rotation", "keys": [{"time": 0, "value": [0]}, {"time": 1, "value": [360]}]}
      ]}
    ]}
  ],
  "children": [
    {"name": "Bg", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}],
     "children": [{"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
    {"name": "Spin", "position": [5, 6, 0], "components": [{"type": "SpriteRenderer", "sprite": "x"}]}
  ]
})";

class AnimatorTrackTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Application::SetTargetFrameRate(100);  // 0.01 s per headless frame
        // The templates name their components by string, so both sets of types have to be
        // registered before a test instantiates one.
        RegisterAnimComponents();
        RegisterUIComponents();
        Debug::SetSink([this](LogLevel l, const std::string& m) {
            if (l == LogLevel::Error) errors.push_back(m);
        });
    }
    void TearDown() override {
        // The sink captures this fixture, so it has to go before the fixture does.
        Debug::SetSink({});
        Application::SetTargetFrameRate(60);
        Engine::Reset();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Tick();
    }
    // Error-level messages in order of arrival; the bad-track test relies on that order when it
    // indexes them.
    std::vector<std::string> errors;
};
}  // namespace

TEST_F(AnimatorTrackTest, InStateMovesScalesAndFadesItsObjectsThenHolds) {
    GameObject* view = Template::Instantiate(nlohmann::json::parse(kView));
    ASSERT_NE(view, nullptr);
    auto* anim = view->GetComponent<Animator>();
    Transform* bg = view->transform()->Find("Bg");
    auto* group = bg->gameObject()->GetComponent<CanvasGroup>();
    auto* icon = view->transform()->Find("Bg/Icon")->gameObject()->GetComponent<Image>();
    Transform* spin = view->transform()->Find("Spin");

    anim->Evaluate(0);  // the default state applies its first values at once
    EXPECT_FLOAT_EQ(view->transform()->localScale().x, 0.8f);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FLOAT_EQ(icon->color().a, 0.5f);  // no canvas group there: the graphic's colour
    EXPECT_FLOAT_EQ(bg->gameObject()->GetComponent<RectTransform>()->anchoredPosition().y, -100);

    Frames(15);  // 0.15 s: half way
    // Half of each 0.3 s track: scale 0.8 + 0.5 * 0.2 = 0.9, alpha 0.5, and y halfway from -100 to
    // 0.
    EXPECT_NEAR(view->transform()->localScale().y, 0.9f, 1e-3f);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-3f);
    EXPECT_NEAR(bg->gameObject()->GetComponent<RectTransform>()->anchoredPosition().y, -50, 0.1f);
    EXPECT_NEAR(spin->localEulerAngles().z, 45, 0.1f);  // flat tangents: a smooth step, symmetric
    EXPECT_FLOAT_EQ(spin->localPosition().x, 5);        // untouched properties stay

    // 45 frames in all make 0.45 s, past the 0.3 s length, so the state that does not loop rests
    // on its last keys.
    Frames(30);
    EXPECT_FLOAT_EQ(view->transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_FLOAT_EQ(icon->color().a, 0.25f);
    EXPECT_TRUE(anim->IsFinished());
    // After the end the values are the code's again.
    group->alpha = 0.4f;
    // If the finished state still wrote its tracks, these frames would put alpha back to 1.
    Frames(3);
    EXPECT_FLOAT_EQ(group->alpha, 0.4f);

    // A looping state keeps driving its track; rotation on a non-interface object.
    anim->Play("spin");
    // 1.25 s in a 1 s loop wraps to 0.25 s, a quarter of 360 degrees. One frame turns 3.6 degrees,
    // so the tolerance of 1 also catches a loop that is a frame off.
    Frames(125);
    EXPECT_NEAR(spin->localEulerAngles().z, 90, 1.0f);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(AnimatorTrackTest, CopiesDriveTheirOwnObjects) {
    GameObject* view = Template::Instantiate(nlohmann::json::parse(kView));
    // The original has already driven its objects when it is copied, so the clone has to find its
    // targets below its own root and not keep the original's.
    view->GetComponent<Animator>()->Evaluate(0);
    GameObject* copy = GameObject::Instantiate(*view);
    auto* copyGroup = copy->transform()->Find("Bg")->gameObject()->GetComponent<CanvasGroup>();
    auto* origGroup = view->transform()->Find("Bg")->gameObject()->GetComponent<CanvasGroup>();
    Frames(40);
    EXPECT_FLOAT_EQ(copyGroup->alpha, 1);
    // Both animators have finished after 0.4 s, so this value stays unless the copy's restart
    // reaches the wrong group.
    origGroup->alpha = 0.3f;
    copy->GetComponent<Animator>()->Play("in", 0, 0);
    copy->GetComponent<Animator>()->Evaluate(0);
    EXPECT_FLOAT_EQ(copyGroup->alpha, 0);
    EXPECT_FLOAT_EQ(origGroup->alpha, 0.3f);
}

// The first three tracks fail while loading: an unknown property, one number where scale needs
// two, and an empty key list. The fourth is well formed, and its path can only fail once the
// object is looked up. The fifth is valid and must survive its neighbours.
TEST_F(AnimatorTrackTest, BadTracksAreReportedAndSkipped) {
    const char* kBad = R"({"name": "A", "components": [{"type": "Animator", "states": [
      {"name": "s", "length": 1, "tracks": [
        {"path": "", "property": "colour", "keys": [{"time": 0, "value": [1]}]},
        {"path": "", "property": "scale", "keys": [{"time": 0, "value": [1]}]},
        {"path": "", "property": "alpha", "keys": []},
        {"path": "Missing", "property": "alpha", "keys": [{"time": 0, "value": [1]}]},
        {"path": "", "property": "position", "keys": [{"time": 0, "value": [3, 4]}]}
      ]}]}]})";
    GameObject* go = Template::Instantiate(nlohmann::json::parse(kBad));
    auto* anim = go->GetComponent<Animator>();
    // An ASSERT, because the lines below index the list.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("colour"), std::string::npos);
    EXPECT_NE(errors[1].find("2 number"), std::string::npos);
    EXPECT_NE(errors[2].find("keys"), std::string::npos);
    anim->Play("s", 0, 0);
    anim->Evaluate(0);
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_NE(errors[3].find("Missing"), std::string::npos);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 3);  // the good track still plays
    anim->Evaluate(0.1f);
    EXPECT_EQ(errors.size(), 4u);  // a missing object is reported once

    // An object made later under the animated path is found once the old one is gone.
    GameObject* first = GameObject::Create("Target", go->transform());
    auto* a2 = go->AddComponent<Animator>();
    nlohmann::json st = nlohmann::json::parse(R"({"states":[{"name":"m","length":1,"loop":true,"tracks":[
        {"path":"Target","property":"position","keys":[{"time":0,"value":[7,8]}]}]}]})");
    // Deserialize takes the same JSON a template would hold, here on a second animator added to an
    // existing object.
    a2->Deserialize(st);
    // With a single key the value is the same at every time, so [7, 8] is expected after any step.
    a2->Play("m", 0, 0);
    a2->Evaluate(0);
    EXPECT_FLOAT_EQ(first->transform()->localPosition().x, 7);
    // Immediate destruction frees the name before the second object takes it. The animator must
    // drop its old target and look the path up again, without reporting an error.
    GameObject::DestroyImmediate(first);
    GameObject* second = GameObject::Create("Target", go->transform());
    a2->Evaluate(0.1f);
    EXPECT_FLOAT_EQ(second->transform()->localPosition().y, 8);
    EXPECT_EQ(errors.size(), 4u);
}
