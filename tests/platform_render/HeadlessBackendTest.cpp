/*
 * Checks the order in which the renderer draws, when canvas sorting reaches the graphics, and how
 * a backend is chosen, installed and dropped. Objects are built in code, a HeadlessBackend is
 * installed, and Engine::Tick draws a frame whose order the backend keeps for inspection. Without
 * an installed backend a tick still runs but draws nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Drawing.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/render/Render.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace plat;

namespace {
// Counts its Draw calls, so a test can tell drawn once from drawn twice or skipped.
struct Probe final : Drawable {
    int draws = 0;
    void Draw(DrawContext&) override { ++draws; }
};

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }
    // A null parent makes a root object. The returned probe belongs to its object.
    Probe* Add(const char* name, Transform* parent, int layer, int order) {
        auto* p = GameObject::Create(name, parent)->AddComponent<Probe>();
        p->sortingLayer = layer;
        p->sortingOrder = order;
        return p;
    }
    static std::vector<std::string> Names(const std::vector<Drawable*>& list) {
        std::vector<std::string> n;
        for (Drawable* d : list) n.push_back(d->name());
        return n;
    }
};
}  // namespace

TEST_F(RenderTest, SortsByLayerThenOrderThenHierarchyWithInterfaceOnTop) {
    auto* canvasGo = GameObject::Create("Canvas");
    canvasGo->AddComponent<Canvas>()->SetSortingOrder(-100);  // still after every world drawable
    auto* img = GameObject::Create("Ui", canvasGo->transform());
    img->AddComponent<RectTransform>();
    img->AddComponent<Image>();

    GameObject* root = GameObject::Create("Root");
    // B is created before A, so hierarchy order cannot be mistaken for order by name.
    Add("B", root->transform(), 0, 0);
    Add("Top", nullptr, 1, -5);
    Add("A", root->transform(), 0, 0);
    Probe* inner = Add("Parent", root->transform(), 0, 0);
    Add("Child", inner->transform(), 0, 0);
    Add("Front", nullptr, 0, 3);
    // The layer is compared before the order: -1 with order 50 goes first, and Top on layer 1 with
    // order -5 goes after Front on layer 0 with order 3.
    Add("Back", nullptr, -1, 50);
    Probe* off = Add("Off", nullptr, 0, 0);
    off->gameObject()->SetActive(false);

    auto backend = std::make_unique<HeadlessBackend>();
    // Install takes ownership, so the raw pointer is taken before the move. It stays usable until
    // Engine::Reset drops the backend.
    HeadlessBackend* hb = backend.get();
    Render::Install(std::move(backend));
    Engine::Tick();
    EXPECT_EQ(Names(hb->drawOrder()),
              (std::vector<std::string>{"Back", "B", "A", "Parent", "Child", "Front", "Top", "Ui"}));
    EXPECT_EQ(inner->draws, 1);
    EXPECT_EQ(off->draws, 0);

    // Reordering siblings changes the order on the next frame.
    root->transform()->GetChild(1)->SetAsFirstSibling();
    Engine::Tick();
    // Root's children were B, A, Parent; child 1 is A and now leads them. Index 0 is still Back,
    // from the lower layer.
    EXPECT_EQ(Names(hb->drawOrder())[1], "A");
    EXPECT_EQ(inner->draws, 2);
}

TEST_F(RenderTest, ADrawnFrameSyncsTheGraphicsSortingFromTheirCanvas) {
    auto* canvasGo = GameObject::Create("Canvas");
    auto* canvas = canvasGo->AddComponent<Canvas>();
    canvas->SetSortingOrder(7);
    auto* imgGo = GameObject::Create("Ui", canvasGo->transform());
    imgGo->AddComponent<RectTransform>();
    auto* img = imgGo->AddComponent<Image>();
    // Frames that draw nothing leave the sorting alone; the first drawn frame syncs it.
    Engine::Tick();
    // The canvas already has order 7, but no backend is installed, so the image keeps its default.
    EXPECT_EQ(img->sortingOrder, 0);
    Render::Install(std::make_unique<HeadlessBackend>());
    Engine::Tick();
    EXPECT_EQ(img->sortingOrder, 7);
    canvas->SetSortingOrder(9);
    Engine::Tick();
    EXPECT_EQ(img->sortingOrder, 9);
}

TEST_F(RenderTest, NoWindowWithoutADisplayFallsBackToHeadless) {
    const char* saved = std::getenv("DISPLAY");
    // The value is copied because the pointer from getenv may not survive unsetenv.
    std::string keep = saved ? saved : "";
    unsetenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    std::string keepWl = wl ? wl : "";
    unsetenv("WAYLAND_DISPLAY");
    auto b = Render::CreateBackend(true);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isHeadless());
    if (!keep.empty()) setenv("DISPLAY", keep.c_str(), 1);
    if (!keepWl.empty()) setenv("WAYLAND_DISPLAY", keepWl.c_str(), 1);
    // After a reset the backend is gone and its systems with it.
    Render::Install(std::move(b));
    EXPECT_NE(Render::backend(), nullptr);
    Engine::Reset();
    EXPECT_EQ(Render::backend(), nullptr);
    // Ticking must still work once the backend has been dropped.
    Engine::Tick();
}
