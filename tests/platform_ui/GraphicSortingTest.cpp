// A graphic's sorting follows the canvas it sits under from one frame to the next, although
// the canvas is looked up again only when something it depends on changed: moved between
// canvases (itself or an ancestor), a canvas added, removed or disabled, override switched.
#include "UITestFixture.h"
#include "platform/ui/Image.h"

using namespace plat;

namespace {
class GraphicSorting : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas->GetComponent<Canvas>()->SetSortingOrder(1);
        panelA = MakePanel("A", 10);
        panelB = MakePanel("B", 20);
        group = MakeRect("group", panelA->transform(), {0, 0}, {100, 100})->gameObject();
        image = MakeRect("img", group->transform(), {0, 0}, {10, 10})->gameObject()->AddComponent<Image>();
    }
    GameObject* MakePanel(const char* name, int order) {
        GameObject* p = MakeRect(name, nullptr, {0, 0}, {500, 500})->gameObject();
        auto* c = p->AddComponent<Canvas>();
        c->SetOverrideSorting(true);
        c->SetSortingOrder(order);
        return p;
    }
    // A frame, then the sync that a drawn frame (or a raycast) runs before it reads the sorting.
    int Order() {
        Engine::Tick();
        Graphic::SyncSorting();
        return image->sortingOrder;
    }
    GameObject *panelA = nullptr, *panelB = nullptr, *group = nullptr;
    Image* image = nullptr;
};

TEST_F(GraphicSorting, FollowsItsCanvasThroughEveryChange) {
    EXPECT_EQ(Order(), 10);
    // The sorting value itself is read every frame.
    panelA->GetComponent<Canvas>()->SetSortingOrder(11);
    EXPECT_EQ(Order(), 11);
    // An ancestor moves to the other panel: the graphic's own parent is unchanged.
    group->transform()->SetParent(panelB->transform());
    EXPECT_EQ(Order(), 20);
    // The graphic moves straight under the root canvas.
    image->transform()->SetParent(canvas->transform());
    EXPECT_EQ(Order(), 1);
    image->transform()->SetParent(group->transform());
    EXPECT_EQ(Order(), 20);
    // B stops overriding: its graphics take the root's sorting; then back.
    panelB->GetComponent<Canvas>()->SetOverrideSorting(false);
    EXPECT_EQ(Order(), 1);
    panelB->GetComponent<Canvas>()->SetOverrideSorting(true);
    EXPECT_EQ(Order(), 20);
    // A canvas added between the graphic and B takes over; removed, B applies again.
    auto* inner = group->AddComponent<Canvas>();
    inner->SetOverrideSorting(true);
    inner->SetSortingOrder(30);
    EXPECT_EQ(Order(), 30);
    group->RemoveComponent(inner);
    EXPECT_EQ(Order(), 20);
    // A graphic that was inactive while it moved is synced on the frame it shows again.
    image->gameObject()->SetActive(false);
    Order();
    image->transform()->SetParent(panelA->transform());
    image->gameObject()->SetActive(true);
    EXPECT_EQ(Order(), 11);
}

TEST_F(GraphicSorting, ACopyUnderAnotherCanvasTakesThatCanvas) {
    EXPECT_EQ(Order(), 10);
    // Made in the frame after its original was synced, with nothing else moving since.
    auto* copy = GameObject::Instantiate(*image->gameObject(), panelB->transform())->GetComponent<Image>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Order(), 10);
    EXPECT_EQ(copy->sortingOrder, 20);
}

TEST_F(GraphicSorting, DeepHierarchiesStillSyncEveryFrame) {
    // Deeper than the cache holds: looked up each frame, still right after a move.
    Transform* t = group->transform();
    for (int i = 0; i < 40; ++i) t = MakeRect("deep", t, {0, 0}, {10, 10})->transform();
    image->transform()->SetParent(t);
    EXPECT_EQ(Order(), 10);
    group->transform()->SetParent(panelB->transform());
    EXPECT_EQ(Order(), 20);
}
}  // namespace
