// What the layout pass tells a group before it lays it out: its laid-out children changed
// (added, hidden, reordered), its rectangle was resized, or it was enabled, each marking the
// group dirty once; an unchanged pass tells nothing. Property setters mark dirty only on change.
#include <functional>
#include <vector>

#include "UITestFixture.h"
#include "platform/engine/Transform.h"
#include "platform/ui/LayoutGroup.h"

using namespace plat;

namespace {
class ProbeLayout final : public VerticalLayoutGroup {
public:
    std::vector<const char*> heard;
    std::vector<bool> duringPass;
    void SetDirty() override {
        heard.push_back(m_Why);
        duringPass.push_back(IsRebuildingLayout());
        m_Why = "dirty";
        VerticalLayoutGroup::SetDirty();
    }
    void OnRectTransformDimensionsChange() override {
        m_Why = "resized";
        VerticalLayoutGroup::OnRectTransformDimensionsChange();
    }
    void OnTransformChildrenChanged() override {
        m_Why = "children";
        VerticalLayoutGroup::OnTransformChildrenChanged();
    }

private:
    const char* m_Why = "dirty";
};
}  // namespace

TEST_F(UITest, TheLayoutPassTellsAGroupWhatChangedOnce) {
    RectTransform* col = MakeRect("Col", nullptr, {0, 0}, {200, 300});
    RectTransform* a = MakeRect("A", col->transform(), {0, 0}, {100, 50});
    RectTransform* b = MakeRect("B", col->transform(), {0, 0}, {100, 60});
    auto* probe = col->gameObject()->AddComponent<ProbeLayout>();
    ASSERT_EQ(probe->heard.size(), 1u) << "enabling marks the group dirty";
    EXPECT_FALSE(probe->duringPass[0]);

    struct Case {
        const char* change;
        std::function<void()> make;
        const char* heard;  // nullptr: nothing
    };
    const Case cases[] = {
        {"nothing", [] {}, nullptr},
        {"hide a child", [&] { b->gameObject()->SetActive(false); }, "children"},
        {"show it again", [&] { b->gameObject()->SetActive(true); }, "children"},
        {"reorder", [&] { a->transform()->SetAsLastSibling(); }, "children"},
        {"add one",
         [&] {
             MakeRect("C", col->transform(), {0, 0}, {100, 40});
         },
         "children"},
        {"resize",
         [&] {
             col->SetSizeDelta({200, 500});
         },
         "resized"},
        {"nothing again", [] {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        probe->heard.clear();
        probe->duringPass.clear();
        c.make();
        LayoutGroup::RebuildAll();
        if (!c.heard) {
            EXPECT_TRUE(probe->heard.empty());
            continue;
        }
        ASSERT_EQ(probe->heard.size(), 1u);
        EXPECT_STREQ(probe->heard[0], c.heard);
        EXPECT_TRUE(probe->duringPass[0]) << "told inside the layout pass";
    }
    EXPECT_FALSE(LayoutGroup::IsRebuildingLayout());

    // Setters mark dirty only when the value changes.
    probe->heard.clear();
    probe->SetSpacing(0);
    probe->SetChildAlignment(probe->childAlignment);
    EXPECT_TRUE(probe->heard.empty());
    probe->SetSpacing(12);
    probe->SetChildAlignment(TextAnchor::UpperCenter);
    EXPECT_EQ(probe->heard.size(), 2u);
    EXPECT_EQ(probe->spacing, 12);
    // Marked dirty outside the pass, the group is laid out at once: B, A, C from the top, 12 apart.
    EXPECT_NEAR(a->anchoredPosition().y, -(60 + 12 + 25), 1e-3);
    EXPECT_NEAR(a->anchoredPosition().x, 100, 1e-3);
}

TEST_F(UITest, OnlyAGroupWithoutALayoutAboveItIsARootLayoutAndHearsItsResize) {
    RectTransform* outer = MakeRect("Outer", nullptr, {0, 0}, {400, 400});
    outer->gameObject()->AddComponent<VerticalLayoutGroup>();
    RectTransform* inner = MakeRect("Inner", outer->transform(), {0, 0}, {200, 200});
    auto* nested = inner->gameObject()->AddComponent<ProbeLayout>();
    RectTransform* lone = MakeRect("Lone", nullptr, {0, 0}, {200, 200});
    auto* root = lone->gameObject()->AddComponent<ProbeLayout>();
    EXPECT_FALSE(nested->isRootLayoutGroup());
    EXPECT_TRUE(root->isRootLayoutGroup());
    LayoutGroup::RebuildAll();
    nested->heard.clear();
    root->heard.clear();
    inner->SetSizeDelta({250, 250});
    lone->SetSizeDelta({250, 250});
    LayoutGroup::RebuildAll();
    EXPECT_TRUE(nested->heard.empty()) << "a nested group's size is its parent's business";
    EXPECT_EQ(root->heard.size(), 1u);
}

// A group's children follow its rectangle however the group is laid out: by the pass (a nested
// group sized by its parent in the same pass) or at once when marked dirty after an unchanged
// pass, where no rectangle of an earlier pass may linger.
TEST_F(UITest, AGroupLaysOutAgainstItsCurrentRectangleInAndAfterThePass) {
    RectTransform* outer = MakeRect("Outer", nullptr, {0, 0}, {300, 400});
    auto* column = outer->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->childControlWidth = column->childForceExpandWidth = true;
    RectTransform* inner = MakeRect("Inner", outer->transform(), {0, 0}, {100, 100});
    auto* row = inner->gameObject()->AddComponent<VerticalLayoutGroup>();
    row->childControlWidth = row->childForceExpandWidth = true;
    RectTransform* cell = MakeRect("Cell", inner->transform(), {0, 0}, {10, 20});
    auto width = [](RectTransform* r) { return r->sizeDelta().x; };

    LayoutGroup::RebuildAll();
    EXPECT_FLOAT_EQ(width(inner), 300);
    EXPECT_FLOAT_EQ(width(cell), 300) << "the nested group used the width its parent gave it";
    LayoutGroup::RebuildAll();  // nothing changed
    EXPECT_FLOAT_EQ(width(cell), 300);

    // Outside the pass: the outer group resized and laid out at once, then the inner one.
    outer->SetSizeDelta({500, 400});
    column->SetDirty();
    EXPECT_FLOAT_EQ(width(inner), 500);
    row->SetDirty();
    EXPECT_FLOAT_EQ(width(cell), 500);
    LayoutGroup::RebuildAll();
    EXPECT_FLOAT_EQ(width(cell), 500);

    // Resized between passes: the next pass lays both out against the new width.
    outer->SetSizeDelta({240, 400});
    LayoutGroup::RebuildAll();
    EXPECT_FLOAT_EQ(width(inner), 240);
    EXPECT_FLOAT_EQ(width(cell), 240);
}
