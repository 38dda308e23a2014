// The recycled list: a long list keeps a constant set of row objects while it is scrolled, rows
// leaving the window are reused before the pool and new rows, rows in their animation are left
// alone, and removing an index slides the right rows.
#include <gtest/gtest.h>

#include <set>

#include "UIFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "teams/LoopItem.h"
#include "teams/LoopItemScroll.h"

namespace {
class LoopList : public UIFixture {
protected:
    // A scroll view 1000 units tall with rows of 100 and gaps of 10.
    void Build(int itemHeight = 100, int viewHeight = 1000) {
        scrollGo = plat::GameObject::Create("Scroll", root->ViewRoot());
        auto* r = scrollGo->AddComponent<plat::RectTransform>();
        r->SetSizeDelta({800, static_cast<float>(viewHeight)});
        plat::GameObject* viewport = plat::GameObject::Create("Viewport", scrollGo->transform());
        auto* vr = viewport->AddComponent<plat::RectTransform>();
        vr->SetAnchorMin({0, 0});
        vr->SetAnchorMax({1, 1});
        vr->SetSizeDelta({0, 0});
        plat::GameObject* content = plat::GameObject::Create("Content", viewport->transform());
        auto* cr = content->AddComponent<plat::RectTransform>();
        cr->SetAnchorMin({0, 1});
        cr->SetAnchorMax({1, 1});
        cr->SetPivot({0.5f, 1});
        plat::GameObject* row = plat::GameObject::Create("Row", content->transform());
        auto* rr = row->AddComponent<plat::RectTransform>();
        rr->SetAnchorMin({0.5f, 1});
        rr->SetAnchorMax({0.5f, 1});
        rr->SetPivot({0.5f, 1});
        rr->SetSizeDelta({700, static_cast<float>(itemHeight)});
        row->SetActive(false);
        scroll = scrollGo->AddComponent<plat::ScrollRect>();
        scroll->content = plat::MakeHandle(cr);
        scroll->viewport = plat::MakeHandle(vr);
        scroll->horizontal = false;
        list = scrollGo->AddComponent<LoopItemScroll>();
        list->itemHeight = itemHeight;
        list->space = 10;
        list->top = 20;
        list->bottom = 30;
        list->itemTemplate = plat::MakeHandle(row);
        list->Awake();
        contentRect = cr;
    }
    void ScrollTo(float y) {
        contentRect->SetAnchoredPosition({0, y});
        list->OnScrollMove();
    }
    // The indexes the rows in use show.
    std::set<int> Shown() const {
        std::set<int> s;
        for (const auto& h : list->items())
            if (LoopItem* i = h.Get()) s.insert(i->rank);
        return s;
    }

    plat::GameObject* scrollGo = nullptr;
    plat::ScrollRect* scroll = nullptr;
    plat::RectTransform* contentRect = nullptr;
    LoopItemScroll* list = nullptr;
    std::vector<int> filled;
};

TEST_F(LoopList, TenThousandRowsScrollWithAConstantSetOfRowObjects) {
    Build();
    list->LoadData(10000, [this](LoopItem*, int i) { filled.push_back(i); });
    EXPECT_FLOAT_EQ(contentRect->sizeDelta().y, 20 + 10000 * 100 + 9999 * 10 + 30);
    // 1000 units of view, half a row (50) above and below: indexes 0..9 at the top.
    EXPECT_EQ(Shown(), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    const int rows = list->RowObjects();
    std::set<const LoopItem*> objects;
    for (const auto& h : list->items()) objects.insert(h.Get());
    // Down the whole list in uneven steps, then back up through the scroll view itself.
    for (float y = 0; y < 10000 * 110; y += 377) {
        ScrollTo(y);
        ASSERT_LE(list->RowObjects(), rows + 1) << y;
    }
    ScrollTo(10000 * 110 + 50 - 1000);
    EXPECT_TRUE(Shown().count(9999));
    for (float v = 0; v <= 1; v += 0.01f) {
        scroll->SetVerticalNormalizedPosition(v);
        ASSERT_LE(list->RowObjects(), rows + 1) << v;
    }
    EXPECT_EQ(static_cast<int>(scrollGo->transform()->Find("Viewport/Content")->childCount()),
              list->RowObjects() + 1);  // the rows and the template
    // Each row stands where its index belongs, and every shown index has its row.
    for (const auto& h : list->items()) {
        LoopItem* item = h.Get();
        EXPECT_FLOAT_EQ(item->rectTransform()->anchoredPosition().y, -(20.0f + item->rank * 110.0f));
    }
    EXPECT_GT(filled.size(), 10000u / 2);
}

TEST_F(LoopList, EmptyListAndHalfRowMargin) {
    Build(101);
    list->LoadData(0, [this](LoopItem*, int i) { filled.push_back(i); });
    EXPECT_FLOAT_EQ(contentRect->sizeDelta().y, 20 + 30 - 10);
    EXPECT_EQ(list->RowObjects(), 0);
    EXPECT_TRUE(filled.empty());
    // 101 tall rows: half a row is 50. The window of offset 0 reaches 1050 -> index floor(1030/111)=9.
    list->LoadData(100, [this](LoopItem*, int i) { filled.push_back(i); });
    EXPECT_EQ(*Shown().rbegin(), 9);
}

TEST_F(LoopList, RowsInTheirAnimationAreNotReused) {
    Build();
    list->LoadData(100, nullptr);
    LoopItem* first = list->GetItem(0);
    ASSERT_NE(first, nullptr);
    first->isAnimation = true;
    ScrollTo(2000);
    EXPECT_EQ(first->rank, 0);  // kept its index and place
    EXPECT_FLOAT_EQ(first->rectTransform()->anchoredPosition().y, -20);
    EXPECT_EQ(Shown().size(), 12u);  // the held row and the 11 rows of the window
    const int rows = list->RowObjects();
    ScrollTo(0);
    ScrollTo(2000);
    EXPECT_EQ(list->RowObjects(), rows);  // back and forth reuses the same rows
    first->isAnimation = false;
    ScrollTo(4000);
    EXPECT_NE(first->rank, 0);  // free again, it is taken like any other row
    EXPECT_EQ(list->RowObjects(), rows);
}

TEST_F(LoopList, RemovingAnIndexSlidesTheRightRows) {
    struct Case {
        const char* name;
        float offset;
        int remove;
    };
    // Not at the end: later rows slide up. At the end: earlier rows slide down, later ones stay.
    // The last index at the end: nothing moves.
    for (const Case c : {Case{"top", 0, 3}, Case{"end", 100 * 110 + 50 - 1000, 95},
                         Case{"last", 100 * 110 + 50 - 1000, 99}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Build();
        list->LoadData(100, nullptr);
        ScrollTo(c.offset);
        std::map<LoopItem*, float> before;
        for (const auto& h : list->items()) before[h.Get()] = h.Get()->rectTransform()->anchoredPosition().y;
        LoopItem* gone = list->GetItem(c.remove);
        ASSERT_NE(gone, nullptr);
        const float offsetBefore = contentRect->anchoredPosition().y;
        list->RemoveItem(c.remove);
        const float shift = contentRect->anchoredPosition().y - offsetBefore;
        if (std::string(c.name) == "last") {
            for (const auto& [item, y] : before) {
                if (item != gone) {
                    EXPECT_FLOAT_EQ(item->rectTransform()->anchoredPosition().y, y);
                }
            }
        }
        EXPECT_EQ(list->count(), 99);
        EXPECT_EQ(gone->rank, -1);
        EXPECT_TRUE(gone->gameObject()->activeSelf());  // the caller hides it
        EXPECT_EQ(list->GetItem(-1), nullptr);
        // The 0.5 s slides (the scroll view also springs the content back inside its bounds).
        for (int i = 0; i < 60; ++i) plat::Engine::Tick();
        for (const auto& h : list->items()) {
            LoopItem* item = h.Get();
            EXPECT_FLOAT_EQ(item->rectTransform()->anchoredPosition().y, -(20.0f + item->rank * 110.0f));
        }
        if (std::string(c.name) == "end") {
            EXPECT_FLOAT_EQ(shift, -110);
        } else {
            EXPECT_FLOAT_EQ(shift, 0);
        }
        // The removed row comes back from the pool for a new index and is filled again.
        int refilled = -1;
        list->LoadData(99, [&](LoopItem* i, int index) {
            if (i == gone) refilled = index;
        });
        EXPECT_GE(refilled, 0);
    }
}
}  // namespace

TEST_F(LoopList, AListFilledBeforeItsScrollViewWasFirstShownFindsItsContent) {
    Build();
    // As a scroll view made from a template keeps it until its first show.
    scroll->content = {};
    list->LoadData(3, [this](LoopItem*, int i) { filled.push_back(i); });
    EXPECT_EQ(filled, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(scroll->content.Get(), contentRect);
    EXPECT_FLOAT_EQ(contentRect->sizeDelta().y, 20 + 3 * 100 + 2 * 10 + 30);
}
