// The home screen's buttons as laid out on the explore page: the collection button stands clear
// of every other button a player can tap there.
#include <algorithm>
#include <string>
#include <vector>

#include "HomeFixture.h"
#include "platform/store/Addressables.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {
// Measures interface objects as upright rectangles in canvas units and checks that none covers
// another. Buttons gathers the tappable objects of a subtree into boxes, and Related drops pairs
// where one lies inside the other's branch, since those overlap by design. The icon and chapter
// row tests measure chosen objects instead, with boxes of their own. Frames run before measuring,
// so the boxes describe the screen as it stands after opening.
struct Box {
    std::string path;
    plat::Transform* t;
    float x0, y0, x1, y1;  // canvas units
};

// Every active button under t, with its rectangle on the canvas.
void Buttons(plat::Transform* t, const std::string& path, std::vector<Box>& out) {
    // A hidden object ends the walk for its whole branch, as nothing below it can be tapped.
    if (!t->gameObject()->activeInHierarchy()) return;
    // A button without a RectTransform adds no box, but its children are still visited.
    if (t->gameObject()->GetComponent<plat::Button>())
        if (auto* r = t->gameObject()->GetComponent<plat::RectTransform>()) {
            const plat::Rect rc = r->rect();
            const plat::Vector2 a = r->LocalToCanvas({rc.x, rc.y});
            const plat::Vector2 b = r->LocalToCanvas({rc.x + rc.width, rc.y + rc.height});
            // The two corners may change places when an object is mirrored: a rect from -50 to 50
            // at scale -1 gives a.x = 50 and b.x = -50. Taking the smaller and larger value keeps
            // x0 <= x1 and y0 <= y1, which the overlap tests rely on.
            out.push_back(
                {path, t, std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
        }
    for (int i = 0; i < t->childCount(); ++i) {
        plat::Transform* c = t->GetChild(i);
        Buttons(c, path + "/" + c->gameObject()->name(), out);
    }
}

// Also true for an object and itself, because each walk starts at the object before climbing to
// its parents.
bool Related(const plat::Transform* a, const plat::Transform* b) {
    for (const plat::Transform* p = a; p; p = p->parent())
        if (p == b) return true;
    for (const plat::Transform* p = b; p; p = p->parent())
        if (p == a) return true;
    return false;
}

class HomeLayoutTest : public HomeFixture {};

TEST_F(HomeLayoutTest, TheCollectionButtonOverlapsNoOtherButtonOfTheExplorePage) {
    MainWindow* w = OpenHome();
    ASSERT_NE(w, nullptr);
    Frames(60);
    std::vector<Box> boxes;
    for (const char* part : {"center/Content/Page2", "bottom"}) {
        plat::GameObject* go = w->GetGameObject(part);
        ASSERT_NE(go, nullptr) << part;
        Buttons(go->transform(), part == std::string("bottom") ? "bottom" : "Page2", boxes);
    }
    // Points into boxes, so nothing may be added to the vector from here on.
    const Box* collection = nullptr;
    for (const Box& b : boxes)
        if (b.path == "bottom/collection/cubeall") collection = &b;
    ASSERT_NE(collection, nullptr);
    // Guards against a test that passes for want of buttons: the chapters button must have been
    // active and gathered.
    bool chapters = false;
    for (const Box& b : boxes) {
        chapters = chapters || b.path.find("ChapterBtn") != std::string::npos;
        if (&b == collection || Related(b.t, collection->t)) continue;
        // Two boxes are apart when one ends before the other begins on either axis. Sharing an
        // edge is allowed: a button ending at x = 200 is clear of a collection button starting at
        // 200.
        const bool apart = b.x1 <= collection->x0 || collection->x1 <= b.x0 || b.y1 <= collection->y0 ||
                           collection->y1 <= b.y0;
        EXPECT_TRUE(apart) << "the collection button covers " << b.path << " (" << b.x0 << "," << b.y0
                           << " - " << b.x1 << "," << b.y1 << ")";
    }
    EXPECT_TRUE(chapters) << "the chapters button is among those checked";
}
// The icons around the next-level card (offer columns, race icons, event icons) stand clear of
// the card and of each other, and the theme selector's viewport draws no box over the card.
TEST_F(HomeLayoutTest, TheIconsAroundTheNextLevelCardCoverNeitherItNorEachOther) {
    MainWindow* w = OpenHome();
    ASSERT_NE(w, nullptr);
    Frames(120);
    plat::GameObject* page = w->GetGameObject("center/Content/Page2/MainExplorePanel");
    ASSERT_NE(page, nullptr);
    // Unlike Buttons, this expects every object given to it to have a RectTransform.
    auto boxOf = [](const std::string& path, plat::Transform* t) {
        auto* r = t->gameObject()->GetComponent<plat::RectTransform>();
        const plat::Rect rc = r->rect();
        const plat::Vector2 a = r->LocalToCanvas({rc.x, rc.y});
        const plat::Vector2 b = r->LocalToCanvas({rc.x + rc.width, rc.y + rc.height});
        return Box{path, t, std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    };
    auto apart = [](const Box& a, const Box& b) {
        const float e = 0.5f;  // neighbours in one column touch
        // Up to half a unit of overlap is forgiven. A box ending at 100.4 is apart from one
        // starting at 100, but one ending at 100.6 is not, unless the other axis separates them.
        return a.x1 <= b.x0 + e || b.x1 <= a.x0 + e || a.y1 <= b.y0 + e || b.y1 <= a.y0 + e;
    };
    plat::Transform* root = page->transform();
    ASSERT_NE(root->Find("Conetent/MainMap"), nullptr);
    const Box card = boxOf("card", root->Find("Conetent/MainMap"));
    std::vector<Box> icons;
    for (const char* column : {"PromotionIcon/right", "PromotionIcon/left", "RaceIcons"}) {
        plat::Transform* c = root->Find(column);
        // The columns themselves must exist, while hidden icons inside them are left out.
        ASSERT_NE(c, nullptr) << column;
        for (int i = 0; i < c->childCount(); ++i)
            if (c->GetChild(i)->gameObject()->activeInHierarchy())
                icons.push_back(
                    boxOf(std::string(column) + "/" + c->GetChild(i)->gameObject()->name(), c->GetChild(i)));
    }
    // The chapter islands' window (the sand table) is an icon of the left column too: it keeps
    // clear of the frog race's button above it and of the card.
    for (const char* path : {"Conetent/TreasureBtn", "Conetent/LevelKeyBtn", "Conetent/BalloonIcon/icon",
                             "Conetent/HundredBattlesIcon/icon", "Conetent/MainSandTablePanel"})
        if (plat::Transform* t = root->Find(path); t && t->gameObject()->activeInHierarchy())
            icons.push_back(boxOf(path, t));
    auto has = [&](const std::string& path) {
        return std::any_of(icons.begin(), icons.end(), [&](const Box& b) { return b.path == path; });
    };
    // Hidden or absent icons are skipped above without a word, so these lines insist that the
    // important ones were really measured.
    ASSERT_TRUE(has("PromotionIcon/left/turntableIcon"));
    ASSERT_TRUE(has("RaceIcons/seaMissionIcon"));
    ASSERT_TRUE(has("PromotionIcon/right/freeCoinsIcon"));
    ASSERT_TRUE(has("Conetent/MainSandTablePanel"));
    ASSERT_TRUE(has("Conetent/HundredBattlesIcon/icon"));
    for (size_t i = 0; i < icons.size(); ++i) {
        const Box& a = icons[i];
        EXPECT_TRUE(apart(a, card)) << a.path << " lies over the card (" << a.x0 << "," << a.y0 << " - "
                                    << a.x1 << "," << a.y1 << ")";
        // Starting at i + 1 compares each pair once and never an icon with itself.
        for (size_t j = i + 1; j < icons.size(); ++j)
            EXPECT_TRUE(apart(a, icons[j])) << a.path << " lies over " << icons[j].path;
    }
    plat::Transform* viewport = root->Find("Conetent/MainSandTablePanel/center");
    ASSERT_NE(viewport, nullptr);
    // The viewport lies over the card's area, so its image may stay only if it is close to fully
    // transparent.
    EXPECT_LE(viewport->gameObject()->GetComponent<plat::Image>()->color().a, 0.05f);
}

TEST_F(HomeLayoutTest, TheCollectionButtonShowsOnTheHomePageOnly) {
    MainWindow* w = OpenHome();
    ASSERT_NE(w, nullptr);
    plat::GameObject* button = w->GetGameObject("bottom/collection");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->activeSelf());
    const struct {
        const char* tab;
        bool shown;
    } cases[] = {
        {"bottom/team", false}, {"bottom/explore", true}, {"bottom/book", false}, {"bottom/explore", true}};
    // The explore tab comes twice, each time after another page, so the button must come back as
    // well as go away.
    for (const auto& c : cases) {
        plat::GameObject* tab = w->GetGameObject(c.tab);
        ASSERT_NE(tab, nullptr) << c.tab;
        Tap(tab);
        Frames(60);
        EXPECT_EQ(button->activeSelf(), c.shown) << c.tab;
    }
}
}  // namespace

// A chapter's row: its count ("4/7") stands clear of its progress bar, full or not.
TEST_F(HomeLayoutTest, TheChapterRowsCountStandsClearOfItsBar) {
    // The prefab is placed straight under the root without opening the panel, so the row measured
    // is the one laid out in the prefab, not one filled with a chapter's data.
    plat::GameObject* panel =
        plat::Addressables::InstantiateSync("Assets/Arts/Prefabs/UI/ChapterPanel.prefab", UIRoot::Ensure()->transform());
    ASSERT_NE(panel, nullptr);
    Frames(1);
    auto boxOf = [](plat::Transform* t) {
        auto* r = t->gameObject()->GetComponent<plat::RectTransform>();
        const plat::Rect rc = r->rect();
        const plat::Vector2 a = r->LocalToCanvas({rc.x, rc.y});
        const plat::Vector2 b = r->LocalToCanvas({rc.x + rc.width, rc.y + rc.height});
        return Box{"", t, std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    };
    // The count is a child of the bar, yet its rectangle may lie outside its parent's. Related
    // would call the two kin, so they are compared directly.
    plat::Transform* count = panel->transform()->Find("Content/Scroll/Content/Item/progress/Text");
    plat::Transform* bar = panel->transform()->Find("Content/Scroll/Content/Item/progress");
    ASSERT_TRUE(count && bar);
    const Box c = boxOf(count), b = boxOf(bar);
    // The bar's whole rectangle is used, not its filled part, so the result holds for any
    // progress. No slack is given here, though a shared edge passes.
    EXPECT_TRUE(c.x1 <= b.x0 || b.x1 <= c.x0 || c.y1 <= b.y0 || b.y1 <= c.y0)
        << "the count (" << c.x0 << "," << c.y0 << " - " << c.x1 << "," << c.y1 << ") lies over the bar (" << b.x0
        << "," << b.y0 << " - " << b.x1 << "," << b.y1 << ")";
    // This panel was not opened through the UI manager, so the test removes it itself and runs a
    // frame afterwards.
    plat::GameObject::Destroy(panel);
    Frames(1);
}
