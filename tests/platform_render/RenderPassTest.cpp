// Clipping by masks, effects in interface space sorted with the canvases, and cameras with
// culling masks, as the headless backend records them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/Drawing.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/render/Render.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

using namespace plat;

namespace {
// Records where it was asked to draw.
struct Probe final : Drawable {
    // One entry per Draw call: the size tells how often it was drawn, and the last entry belongs
    // to the latest draw.
    std::vector<Vector2> at;
    void Draw(DrawContext&) override { at.push_back(ToDrawSpace(transform()->position())); }
};

class RenderPassTest : public ::testing::Test {
protected:
    // Reset comes first because it drops any installed backend. Screen and design resolution are
    // equal, so canvas sizes are not rescaled.
    void SetUp() override {
        Engine::Reset();
        Screen::SetSize(1080, 1920);
        Canvas::SetDesignResolution({1080, 1920});
        auto b = std::make_unique<HeadlessBackend>();
        // Not an owner: the pointer is valid until TearDown resets the engine.
        hb = b.get();
        Render::Install(std::move(b));
    }
    void TearDown() override { Engine::Reset(); }

    GameObject* Canvas_(const char* name, int order) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<Canvas>()->SetSortingOrder(order);
        return go;
    }
    // With the default anchors and pivot, pos is the offset of the rectangle's centre from its
    // parent's centre, which is how the ranges in these tests are worked out.
    RectTransform* Rect_(const char* name, Transform* parent, Vector2 pos, Vector2 size) {
        GameObject* go = GameObject::Create(name, parent);
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return rt;
    }
    // Returns the first record of a drawable in the last frame, or null if it was not drawn. The
    // pointer leads into the backend's own list, so look it up again after each tick.
    const HeadlessBackend::DrawRecord* RecordOf(const Drawable* d) const {
        for (const auto& r : hb->draws())
            if (r.drawable == d) return &r;
        return nullptr;
    }
    // Names of the drawables recorded as screen space, in drawing order; world drawables are left
    // out.
    std::vector<std::string> ScreenNames() const {
        std::vector<std::string> n;
        for (const auto& r : hb->draws())
            if (r.screen) n.push_back(r.drawable->name());
        return n;
    }
    HeadlessBackend* hb = nullptr;
};
}  // namespace

TEST_F(RenderPassTest, NestedMasksIntersectAndClipDrawingAndTouches) {
    GameObject* canvas = Canvas_("Canvas", 0);
    RectTransform* outer = Rect_("Outer", canvas->transform(), {0, 0}, {400, 400});  // -200..200
    outer->gameObject()->AddComponent<RectMask2D>();
    RectTransform* inner = Rect_("Inner", outer->transform(), {150, 0}, {200, 100});  // 50..250 x -50..50
    inner->gameObject()->AddComponent<RectMask2D>();
    // Centred on Inner at x = 150, so it covers x 0 to 300 and y -150 to 150 and sticks out of
    // both masks.
    Image* deep = Rect_("Deep", inner->transform(), {0, 0}, {300, 300})->gameObject()->AddComponent<Image>();
    Image* free = Rect_("Free", canvas->transform(), {0, 0}, {50, 50})->gameObject()->AddComponent<Image>();
    Engine::Tick();

    const auto* r = RecordOf(deep);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->clipped);
    // The clip is stored as low corner and size. Inner's 50..250 cut by Outer's -200..200 leaves
    // 50..200, while its height of 100 fits inside Outer untouched.
    EXPECT_FLOAT_EQ(r->clip.x, 50);
    EXPECT_FLOAT_EQ(r->clip.width, 150);  // the outer mask cuts the inner one at 200
    EXPECT_FLOAT_EQ(r->clip.y, -50);
    EXPECT_FLOAT_EQ(r->clip.height, 100);
    // Its parent is the canvas, so neither mask is above it.
    EXPECT_FALSE(RecordOf(free)->clipped);

    // Touches: the deep image spans -150..150 but only its clipped part takes them.
    std::vector<GameObject*> hits;
    EventSystem::RaycastAll(Canvas::CanvasToScreen({100, 0}), hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front(), deep->gameObject());
    // The same list is passed again while it still holds the last result; it must come back empty,
    // so RaycastAll replaces the contents instead of adding to them.
    EventSystem::RaycastAll(Canvas::CanvasToScreen({-100, 0}), hits);
    EXPECT_TRUE(hits.empty());
    EventSystem::RaycastAll(Canvas::CanvasToScreen({220, 0}), hits);  // inside inner, outside outer
    EXPECT_TRUE(hits.empty());

    // A switched-off mask stops clipping; a mask moved fully away draws nothing below it.
    inner->gameObject()->GetComponent<RectMask2D>()->SetEnabled(false);
    Engine::Tick();
    // Only Outer still clips, so the width is its full 400.
    EXPECT_FLOAT_EQ(RecordOf(deep)->clip.width, 400);
    inner->gameObject()->GetComponent<RectMask2D>()->SetEnabled(true);
    inner->SetAnchoredPosition({900, 0});
    Engine::Tick();
    // Inner now covers 800..1000 and Outer ends at 200. With nothing left of the clip, the image
    // gets no record at all, not a record with an empty clip.
    EXPECT_EQ(RecordOf(deep), nullptr);
}

TEST_F(RenderPassTest, ScrollViewClipsItsContent) {
    GameObject* canvas = Canvas_("Canvas", 0);
    RectTransform* view = Rect_("Scroll", canvas->transform(), {0, 0}, {300, 200});
    // Content is 1000 tall in a view 200 high, so it reaches from -500 to 500 while the view shows
    // -100 to 100.
    RectTransform* content = Rect_("Content", view->transform(), {0, 0}, {300, 1000});
    Image* row =
        Rect_("Row", content->transform(), {0, 450}, {300, 100})->gameObject()->AddComponent<Image>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = MakeHandle(content);
    // The content was assigned after the component was added; switching it off and on runs its
    // enabling step again with the content in place.
    scroll->SetEnabled(false);
    scroll->SetEnabled(true);
    Engine::Tick();
    // The test adds no mask itself, so this one must come from the ScrollRect.
    EXPECT_NE(view->gameObject()->GetComponent<RectMask2D>(), nullptr);
    // The row covers y 400 to 500, outside the view, yet it is still recorded. Drawing is skipped
    // when masks leave no area, not when a drawable lies outside the area left.
    ASSERT_NE(RecordOf(row), nullptr);
    EXPECT_TRUE(RecordOf(row)->clipped);
    // The clip has the height of the view, not the row's 100 or the content's 1000.
    EXPECT_FLOAT_EQ(RecordOf(row)->clip.height, 200);
    std::vector<GameObject*> hits;
    EventSystem::RaycastAll(Canvas::CanvasToScreen({0, 450}), hits);  // the row, scrolled out of view
    EXPECT_TRUE(hits.empty());
}

TEST_F(RenderPassTest, EffectsInInterfaceSpaceSortBetweenPanels) {
    GameObject* low = Canvas_("Low", 10);
    GameObject* high = Canvas_("High", 20);
    Rect_("LowPanel", low->transform(), {0, 0}, {500, 500})->gameObject()->AddComponent<Image>();
    Rect_("HighPanel", high->transform(), {0, 0}, {500, 500})->gameObject()->AddComponent<Image>();
    // Under the low panel's canvas, after its panel: above it, under the high canvas.
    GameObject* fx = GameObject::Create("Sparkle", low->transform());
    fx->transform()->SetLocalPosition({30, 40, 0});
    // No RectTransform here: being below a canvas is enough to place a sprite in interface space.
    fx->AddComponent<SpriteRenderer>()->sprite = "fx/sparkle";
    auto* dots = GameObject::Create("Dots", low->transform())->AddComponent<ParticleSystem>();
    // An order offset lifts an effect over a later canvas.
    auto* over = GameObject::Create("Over", low->transform())->AddComponent<Probe>();
    // The offset is added to the canvas's 10, giving 25, above High's 20. Taken alone, 15 would
    // leave it beneath HighPanel.
    over->sortingOrder = 15;
    over->transform()->SetLocalPosition({-5, 7, 0});
    // A world object stays in the world.
    GameObject::Create("World")->AddComponent<SpriteRenderer>()->sprite = "w";
    Engine::Tick();
    EXPECT_EQ(ScreenNames(), (std::vector<std::string>{"LowPanel", "Sparkle", "Dots", "HighPanel", "Over"}));
    // The root is the canvas the sprite hangs under; positions in canvas units are measured
    // against it.
    EXPECT_EQ(fx->GetComponent<SpriteRenderer>()->uiRoot(), low->transform());
    EXPECT_GT(dots->particleCount(), 0);
    ASSERT_FALSE(over->at.empty());
    EXPECT_EQ(over->at.back(), (Vector2{-5, 7}));  // canvas units

    // A picture with a rectangle takes the rectangle's size and centre, in canvas units.
    auto* boxed = Rect_("Boxed", low->transform(), {50, 60}, {200, 100});
    // With the pivot in the low corner, the rectangle runs from (50, 60) to (250, 160), so its
    // centre is (150, 110) and not the anchored position.
    boxed->SetPivot({0, 0});
    auto* pic = boxed->gameObject()->AddComponent<SpriteRenderer>();
    pic->sprite = "fx/glow";
    Engine::Tick();
    // A drawing context that keeps just the centre and size of the last sprite. Calling Draw on it
    // directly shows the numbers the renderer passes on, which the backend's records are not asked
    // for here.
    struct Capture : DrawContext {
        Vector2 center, size;
        void FillRect(Vector2, Vector2, float, Color) override {}
        void FillCircle(Vector2, float, Color) override {}
        void Polyline(const Vector2*, size_t, float, Color, bool) override {}
        void Text(std::string_view, Vector2, float, Color, TextAlign) override {}
        void Sprite(std::string_view, Vector2 c, Vector2 s, float, Color, bool, bool) override {
            center = c, size = s;
        }
    } cap;
    pic->Draw(cap);
    EXPECT_EQ(cap.size, (Vector2{200, 100}));
    EXPECT_EQ(cap.center, (Vector2{150, 110}));

    // Canvas units stay canvas units when the root canvas is scaled and moved.
    low->transform()->SetLocalScale({0.01f, 0.01f, 1});
    low->transform()->SetLocalPosition({3, 3, 0});
    Engine::Tick();
    // Over's world position is now about (2.95, 3.07), yet it must still report (-5, 7).
    // Converting back through the 0.01 scale costs some precision, hence the tolerance.
    EXPECT_NEAR(over->at.back().x, -5, 1e-3f);
    EXPECT_NEAR(over->at.back().y, 7, 1e-3f);
}

TEST_F(RenderPassTest, CamerasDrawTheirLayersInDepthOrder) {
    // The cameras are created in the order 0, 5, -1 by depth, so the expected order cannot come
    // from creation.
    auto* game = GameObject::Create("GameCam")->AddComponent<Camera>();
    game->depth = 0;
    // One bit per layer: this camera sees layers 0 and 8.
    game->cullingMask = (1 << 0) | (1 << 8);
    auto* fx = GameObject::Create("FxCam")->AddComponent<Camera>();
    fx->depth = 5;
    fx->cullingMask = 1 << 9;
    auto* back = GameObject::Create("BackCam")->AddComponent<Camera>();
    back->depth = -1;
    back->cullingMask = 1 << 8;

    auto make = [](const char* name, int layer) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        return go->AddComponent<Probe>();
    };
    Probe* ball = make("Ball", 0);
    Probe* bg = make("Bg", 8);
    Probe* spark = make("Spark", 9);
    // No camera's mask has layer 12, so this probe must not be drawn while the cameras are on.
    Probe* hidden = make("Hidden", 12);
    Engine::Tick();
    std::vector<std::pair<std::string, std::string>> seen;
    // The record's camera is null for something drawn without one, shown here as a dash.
    for (const auto& r : hb->draws())
        seen.emplace_back(r.camera ? r.camera->name() : "-", r.drawable->name());
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, std::string>>{
                        {"BackCam", "Bg"}, {"GameCam", "Ball"}, {"GameCam", "Bg"}, {"FxCam", "Spark"}}));
    // Layer 8 is in the masks of both BackCam and GameCam, so Bg is drawn once for each.
    EXPECT_EQ(bg->at.size(), 2u);
    EXPECT_TRUE(hidden->at.empty());
    (void)ball;
    (void)spark;

    // Without cameras every world drawable is drawn once.
    for (Camera* c : {game, fx, back}) c->SetEnabled(false);
    Engine::Tick();
    EXPECT_EQ(hidden->at.size(), 1u);
    // Four probes, one record each: the list holds the latest frame only, not the five draws of
    // both frames for Bg and the rest.
    EXPECT_EQ(hb->draws().size(), 4u);
}

TEST_F(RenderPassTest, ACameraClearsTheViewBeforeItDrawsUnlessItClearsNothing) {
    auto* game = GameObject::Create("GameCam")->AddComponent<Camera>();
    auto* ui = GameObject::Create("UiCam")->AddComponent<Camera>();
    ui->depth = 2;
    auto* overlay = GameObject::Create("Overlay")->AddComponent<Camera>();
    // A set overScreenOrder is what makes this camera an overlay.
    overlay->overScreenOrder = 5;
    Engine::Tick();
    // Both paint the view in depth order (the interface's would cover the game's picture);
    // an overlay draws among the canvases and never clears.
    EXPECT_EQ(hb->clears(), (std::vector<const Camera*>{game, ui}));

    ui->clearFlags = Camera::ClearFlags::Nothing;
    Engine::Tick();
    // The list covers one frame, so the ui camera's earlier clear is no longer in it.
    EXPECT_EQ(hb->clears(), (std::vector<const Camera*>{game}));

    // Now the other way round: a disabled camera does not clear, and the ui camera clears again
    // once its flag is restored.
    game->SetEnabled(false);
    ui->clearFlags = Camera::ClearFlags::SolidColor;
    Engine::Tick();
    EXPECT_EQ(hb->clears(), (std::vector<const Camera*>{ui}));
}

TEST_F(RenderPassTest, TheInterfacesCameraIsNeverTheMainCamera) {
    GameObject* uiGo = GameObject::Create("UiCam");
    uiGo->SetTag(Camera::kUiCameraTag);
    uiGo->AddComponent<Camera>();
    // The interface's camera is the only one there is, and main still gives null instead of
    // falling back to it.
    EXPECT_EQ(Camera::main(), nullptr);
    auto* other = GameObject::Create("Other")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), other) << "an untagged camera is main when no main camera is on";
    GameObject* mainGo = GameObject::Create("Main");
    mainGo->SetTag("MainCamera");
    auto* tagged = mainGo->AddComponent<Camera>();
    // The tag wins over creation order: the untagged camera is older but gives way.
    EXPECT_EQ(Camera::main(), tagged);
}

namespace {
// Notes the order of world drawing, the camera's own post-process and canvas drawing.
std::vector<std::string> g_Order;
// Appends its name to the list shared with the post-process, so both kinds of drawing land in one
// sequence.
struct OrderProbe final : Drawable {
    void Draw(DrawContext&) override { g_Order.push_back(name()); }
};
// Not a component: the test holds it on its stack and hands the camera a plain pointer.
struct PostProbe final : CameraPostProcess {
    const Camera* seen = nullptr;
    void OnPostRender(DrawContext&, const Camera& camera) override {
        seen = &camera;
        g_Order.push_back("post");
    }
};
}  // namespace

TEST_F(RenderPassTest, ACameraPostProcessDrawsAfterItsWorldPictureAndBeforeTheCanvases) {
    // The list is global and outlives a test run, so it is emptied before use.
    g_Order.clear();
    GameObject* camGo = GameObject::Create("Cam");
    Camera* cam = camGo->AddComponent<Camera>();
    GameObject::Create("World")->AddComponent<OrderProbe>();
    GameObject* canvas = Canvas_("Canvas", 0);
    // Marked as screen space by hand, so it draws with the canvases; the World probe keeps the
    // default.
    Rect_("Ui", canvas->transform(), {0, 0}, {50, 50})
        ->gameObject()
        ->AddComponent<OrderProbe>()
        ->screenSpace = true;
    PostProbe post;
    cam->SetPostProcess(&post);
    Engine::Tick();
    EXPECT_EQ(post.seen, cam);
    EXPECT_EQ(g_Order, (std::vector<std::string>{"World", "post", "Ui"}));
    // A copied camera does not share the original's post-process.
    GameObject* copy = GameObject::Instantiate(*camGo);
    EXPECT_EQ(copy->GetComponent<Camera>()->postProcess(), nullptr);
    // The camera lives on until TearDown, longer than the local post-process, so the pointer is
    // cleared before that goes out of scope.
    cam->SetPostProcess(nullptr);
}
