// A vertical list inside a horizontal pager: each drag goes to the scroll along its direction.
#include "HomeFixture.h"
#include "platform/ui/EventSystem.h"
#include "ui/QV_SuperimpositionParentScroll.h"
#include "ui/QV_SuperimpositionScroll.h"

namespace {
// Builds the nesting the scrolls are made for: a pager that moves only sideways, its strip, and in
// the strip a list that moves only up and down. Both contents are larger than their views (3000
// against 1080 wide, 4000 against 1500 high), so a drag along either direction has room to move
// something.
class ScrollViewTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        plat::Transform* parent = UIRoot::Instance()->ViewRoot();
        plat::GameObject* pagerGo = Rect("Pager", parent, {1080, 1920});
        plat::GameObject* strip = Rect("Strip", pagerGo->transform(), {3000, 1920});
        pager = pagerGo->AddComponent<QV_SuperimpositionParentScroll>();
        pager->content = plat::MakeHandle(strip->GetComponent<plat::RectTransform>());
        pager->vertical = false;
        // Keeps only the second argument, the distance the finger travelled; it is positive for a
        // move to the left.
        pager->moveEndFunc = [this](float, float d) { pagerEnds.push_back(d); };
        plat::GameObject* listGo = Rect("List", strip->transform(), {1080, 1500});
        plat::GameObject* rows = Rect("Rows", listGo->transform(), {1080, 4000});
        // Added under a pager that already has its component. Nothing here sets the list's
        // parentScroll; the first test checks that the list found the pager by itself.
        list = listGo->AddComponent<QV_SuperimpositionScroll>();
        list->content = plat::MakeHandle(rows->GetComponent<plat::RectTransform>());
        list->horizontal = false;
        list->moveEndFunc = [this](float) { ++listEnds; };
    }
    static plat::GameObject* Rect(const char* name, plat::Transform* parent, plat::Vector2 size) {
        plat::GameObject* go = plat::GameObject::Create(name, parent);
        go->AddComponent<plat::RectTransform>()->SetSizeDelta(size);
        return go;
    }
    // A whole drag of the finger from start to end in a few steps, on `target`.
    template <typename S>
    void Drag(S* target, plat::Vector2 from, plat::Vector2 to) {
        // The handlers are called directly in the order of a real gesture, so no event system
        // filters out short drags first and the scrolls must do that themselves. The press
        // position stays at the start for the whole drag.
        plat::PointerEventData e;
        e.position = e.pressPosition = from;
        target->OnInitializePotentialDrag(e);
        target->OnBeginDrag(e);
        for (int i = 1; i <= 4; ++i) {
            const plat::Vector2 p{from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4};
            // The delta has to be taken before the position is overwritten, or it would be 0. From
            // y 800 to 1100 the four steps are 75 each: 875, 950, 1025, 1100.
            e.delta = p - e.position;
            e.position = p;
            target->OnDrag(e);
        }
        target->OnEndDrag(e);
    }
    float StripX() const { return pager->content->anchoredPosition().x; }
    float RowsY() const { return list->content->anchoredPosition().y; }

    QV_SuperimpositionParentScroll* pager = nullptr;
    QV_SuperimpositionScroll* list = nullptr;
    // Distances are kept for the pager but only a count for the list, as the list's callback is
    // checked just for having run.
    std::vector<float> pagerEnds;
    int listEnds = 0;
};
}  // namespace

TEST_F(ScrollViewTest, EachDragGoesToTheScrollAlongItsDirection) {
    ASSERT_EQ(list->parentScroll.Get(), pager);
    Drag(list, {500, 800}, {500, 1100});  // vertical: the list scrolls
    EXPECT_NE(RowsY(), 0);
    EXPECT_EQ(StripX(), 0);
    EXPECT_EQ(listEnds, 1);
    EXPECT_TRUE(pagerEnds.empty());
    EXPECT_FALSE(pager->childIsTouch);

    const float rows = RowsY();
    // The finger goes 300 left and 300 up, an exact tie between the two directions.
    Drag(list, {600, 800}, {300, 1100});  // |dx| = |dy|: counts as horizontal, the pager's
    EXPECT_LT(StripX(), 0);
    EXPECT_FLOAT_EQ(RowsY(), rows);
    ASSERT_EQ(pagerEnds.size(), 1u);
    EXPECT_GT(pagerEnds[0], 0) << "finger moved left";
    // The list reports the end of its gesture even though the pager did the moving.
    EXPECT_EQ(listEnds, 2);
}

TEST_F(ScrollViewTest, ShortDragsTutorialsAndCrossDragsOnThePagerMoveNothing) {
    // Half of the current threshold, so the drag stays too short whatever that value is: with 10
    // the finger moves 5.
    const float t = plat::EventSystem::pixelDragThreshold();
    Drag(list, {500, 800}, {500 + t / 2, 800});
    EXPECT_EQ(StripX(), 0);
    EXPECT_EQ(RowsY(), 0);
    EXPECT_EQ(listEnds, 1) << "the list still reports the end of the gesture";

    // The pager has no parent scroll to pass the drag to, so it drops the gesture whole and does
    // not report an end either.
    Drag(pager, {500, 800}, {500, 1200});  // vertical on a horizontal pager: refused
    EXPECT_EQ(StripX(), 0);
    EXPECT_TRUE(pagerEnds.empty());

    // While a tutorial runs the gesture is ignored from start to end: unlike after the short drag,
    // the list does not report an end and its count stays at 1.
    GuideManager::Instance()->isGuiding = true;
    Drag(pager, {800, 800}, {200, 800});
    Drag(list, {500, 800}, {500, 1200});
    EXPECT_EQ(StripX(), 0);
    EXPECT_EQ(RowsY(), 0);
    EXPECT_TRUE(pagerEnds.empty());
    EXPECT_EQ(listEnds, 1);
    // Cleared for the last drag, and because the flag sits on a shared instance that outlives this
    // test.
    GuideManager::Instance()->isGuiding = false;

    // The same drag that was refused during the tutorial, which shows that the flag alone stopped
    // it.
    Drag(pager, {800, 800}, {200, 800});
    EXPECT_LT(StripX(), 0);
    ASSERT_EQ(pagerEnds.size(), 1u);
    // 800 - 200 = 600, the way from the press to the release and not the last step of 150.
    EXPECT_FLOAT_EQ(pagerEnds[0], 600);
}
