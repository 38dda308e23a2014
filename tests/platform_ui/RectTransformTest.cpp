#include <functional>

#include "UITestFixture.h"
#include "platform/engine/Template.h"
#include "platform/ui/Camera.h"

using namespace plat;

namespace {
void ExpectRect(Rect r, Rect want) {
    EXPECT_FLOAT_EQ(r.x, want.x);
    EXPECT_FLOAT_EQ(r.y, want.y);
    EXPECT_FLOAT_EQ(r.width, want.width);
    EXPECT_FLOAT_EQ(r.height, want.height);
}
}  // namespace

TEST_F(UITest, RectFromAnchorsPivotAndSize) {
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPos;
        Rect wantRect;
        Vector2 wantLocalPos;  // pivot position in the parent (400x200 centred)
    };
    const Case cases[] = {
        // Point anchor at the centre: the size is sizeDelta.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20}, {-50, -25, 100, 50}, {10, 20}},
        // Top-left anchor, top-left pivot.
        {{0, 1}, {0, 1}, {0, 1}, {100, 50}, {5, -5}, {0, -50, 100, 50}, {-195, 95}},
        // Stretched horizontally with 20 units of margin on each side.
        {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-40, 30}, {0, 0}, {-180, -15, 360, 30}, {0, 0}},
        // Full stretch, pivot bottom-left.
        {{0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0, 400, 200}, {-200, -100}},
    };
    RectTransform* parent = MakeRect("Parent", nullptr, {0, 0}, {400, 200});
    for (const Case& c : cases) {
        auto* go = GameObject::Create("Child", parent->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetAnchorMin(c.anchorMin);
        rt->SetAnchorMax(c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchoredPos);
        ExpectRect(rt->rect(), c.wantRect);
        EXPECT_FLOAT_EQ(go->transform()->localPosition().x, c.wantLocalPos.x);
        EXPECT_FLOAT_EQ(go->transform()->localPosition().y, c.wantLocalPos.y);
        EXPECT_EQ(rt->anchoredPosition(), c.anchoredPos);
    }
}

TEST_F(UITest, AnchoredPositionFollowsTransformAndAnchorChanges) {
    RectTransform* parent = MakeRect("Parent", nullptr, {0, 0}, {400, 200});
    RectTransform* rt = MakeRect("Child", parent->transform(), {30, 40}, {10, 10});
    // Moving the transform (as a tween does) moves the anchored position with it.
    rt->transform()->SetLocalPosition({50, 60, 0});
    EXPECT_EQ(rt->anchoredPosition(), Vector2(50, 60));
    // Re-anchoring keeps the anchored position, so the object moves to the new anchor.
    rt->SetAnchorMin({1, 1});
    rt->SetAnchorMax({1, 1});
    EXPECT_EQ(rt->anchoredPosition(), Vector2(50, 60));
    EXPECT_FLOAT_EQ(rt->transform()->localPosition().x, 250);
    EXPECT_FLOAT_EQ(rt->transform()->localPosition().y, 160);
    // The root canvas is the design area.
    ExpectRect(RectTransform::RectOf(canvas->transform()), {-540, -960, 1080, 1920});
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 77);
    EXPECT_FLOAT_EQ(rt->rect().width, 77);
}

TEST_F(UITest, WorldCornersAndCanvasPointsRespectScaleAndRotation) {
    RectTransform* rt = MakeRect("Box", nullptr, {100, 0}, {200, 100});
    rt->transform()->SetLocalEulerAngles({0, 0, 90});
    rt->transform()->SetLocalScale({2, 1, 1});
    Vector3 c[4];
    rt->GetWorldCorners(c);
    // Local (-100,-50) scaled to (-200,-50), turned 90 degrees: (50,-200), then +100 on x.
    EXPECT_NEAR(c[0].x, 150, 1e-3);
    EXPECT_NEAR(c[0].y, -200, 1e-3);
    EXPECT_TRUE(rt->ContainsCanvasPoint({100, 190}));
    EXPECT_FALSE(rt->ContainsCanvasPoint({250, 0}));
}

TEST_F(UITest, TemplatePropertiesApplyAfterAttach) {
    RegisterUIComponents();
    nlohmann::json node = {
        {"name", "Panel"},
        {"components",
         {{{"type", "RectTransform"},
           {"anchorMin", {0, 0}},
           {"anchorMax", {0, 0}},
           {"sizeDelta", {300, 80}},
           {"anchoredPosition", {150, 40}}}}},
        {"children",
         {{{"name", "Bad"}, {"components", {{{"type", "RectTransform"}, {"sizeDelta", "oops"}}}}}}}};
    GameObject* go = Template::Instantiate(node, canvas->transform());
    auto* rt = go->GetComponent<RectTransform>();
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->anchoredPosition(), Vector2(150, 40));
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, -540 + 150);
    // A mistyped property keeps its default.
    EXPECT_EQ(go->transform()->Find("Bad")->gameObject()->GetComponent<RectTransform>()->sizeDelta(),
              Vector2(100, 100));
}

TEST_F(UITest, LetterboxedCanvasAndCameraConversions) {
    struct Case {
        int w, h;
        float scale;
        Rect viewport;
    };
    const Case cases[] = {
        {1080, 1920, 1.0f, {0, 0, 1080, 1920}},
        {540, 960, 0.5f, {0, 0, 540, 960}},
        {1920, 1080, 0.5625f, {656.25f, 0, 607.5f, 1080}},  // wide window: bars left and right
        {1080, 2400, 1.0f, {0, 240, 1080, 1920}},           // tall phone: bars top and bottom
    };
    GameObject* camGo = GameObject::Create("Cam");
    camGo->transform()->SetPosition({2, 1, -10});
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographicSize = 9.6f;
    for (const Case& c : cases) {
        Screen::SetSize(c.w, c.h);
        EXPECT_FLOAT_EQ(Canvas::scaleFactor(), c.scale);
        Rect v = Canvas::viewportRect();
        EXPECT_FLOAT_EQ(v.x, c.viewport.x);
        EXPECT_FLOAT_EQ(v.y, c.viewport.y);
        EXPECT_FLOAT_EQ(v.width, c.viewport.width);
        // Canvas origin is the viewport centre; the top-right design corner is the viewport's.
        Vector2 tr = Canvas::CanvasToScreen({540, 960});
        EXPECT_NEAR(tr.x, v.x + v.width, 1e-3);
        EXPECT_NEAR(tr.y, v.y + v.height, 1e-3);
        Vector2 back = Canvas::ScreenToCanvas({123, 456});
        EXPECT_NEAR(Canvas::CanvasToScreen(back).x, 123, 1e-3);
        // The camera shows orthographicSize world units above its centre, whatever the window.
        Vector3 top = cam->ScreenToWorldPoint({v.x + v.width * 0.5f, v.y + v.height, 10});
        EXPECT_NEAR(top.x, 2, 1e-4);
        EXPECT_NEAR(top.y, 1 + 9.6f, 1e-4);
        EXPECT_NEAR(top.z, 0, 1e-4);
        Vector3 s = cam->WorldToScreenPoint({3, 2, 0});
        Vector3 w = cam->ScreenToWorldPoint(s);
        EXPECT_NEAR(w.x, 3, 1e-4);
        EXPECT_NEAR(w.y, 2, 1e-4);
        Vector3 vp = cam->ViewportToScreenPoint({0.5f, 0.5f, 0});
        EXPECT_NEAR(cam->ScreenToWorldPoint(vp).y, 1, 1e-4);
    }
    EXPECT_EQ(Camera::main(), cam);
}

// Whether an object is a root canvas (its rectangle the design area) follows every change that
// decides it: moving it under or out of another canvas, its canvas removed or added, and a copy
// placed elsewhere, each asked again after the change.
TEST_F(UITest, ARootCanvasRectFollowsMovesCanvasChangesAndCopies) {
    RectTransform* panel = MakeRect("Panel", nullptr, {0, 0}, {200, 100});
    auto* own = panel->gameObject()->AddComponent<Canvas>();
    auto width = [](const RectTransform* r) { return r->rect().width; };
    struct Step {
        const char* what;
        std::function<void()> make;
        float want;
    };
    const Step steps[] = {
        {"under the canvas", [] {}, 200},
        {"asked again", [] {}, 200},
        {"moved to the scene root", [&] { panel->transform()->SetParent(nullptr, false); }, 1080},
        {"its canvas removed", [&] { panel->gameObject()->RemoveComponent(own); }, 200},
        {"a canvas added again", [&] { own = panel->gameObject()->AddComponent<Canvas>(); }, 1080},
        {"moved back under the canvas", [&] { panel->transform()->SetParent(canvas->transform(), false); }, 200},
        {"out again", [&] { panel->transform()->SetParent(nullptr, false); }, 1080},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.make();
        EXPECT_FLOAT_EQ(width(panel), s.want);
    }
    // A copy under the canvas is no root canvas, though the original it was made from is one.
    GameObject* copy = GameObject::Instantiate(*panel->gameObject(), canvas->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(width(copy->GetComponent<RectTransform>()), 200);
    EXPECT_FLOAT_EQ(width(panel), 1080);
}
