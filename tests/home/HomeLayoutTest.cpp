// The home screen's buttons as laid out on the explore page: the collection button stands clear
// of every other button a player can tap there.
#include <string>
#include <vector>

#include "HomeFixture.h"
#include "platform/ui/Button.h"

namespace {
struct Box {
    std::string path;
    plat::Transform* t;
    float x0, y0, x1, y1;  // canvas units
};

// Every active button under t, with its rectangle on the canvas.
void Buttons(plat::Transform* t, const std::string& path, std::vector<Box>& out) {
    if (!t->gameObject()->activeInHierarchy()) return;
    if (t->gameObject()->GetComponent<plat::Button>())
        if (auto* r = t->gameObject()->GetComponent<plat::RectTransform>()) {
            const plat::Rect rc = r->rect();
            const plat::Vector2 a = r->LocalToCanvas({rc.x, rc.y});
            const plat::Vector2 b = r->LocalToCanvas({rc.x + rc.width, rc.y + rc.height});
            out.push_back({path, t, std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
        }
    for (int i = 0; i < t->childCount(); ++i) {
        plat::Transform* c = t->GetChild(i);
        Buttons(c, path + "/" + c->gameObject()->name(), out);
    }
}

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
    const Box* collection = nullptr;
    for (const Box& b : boxes)
        if (b.path == "bottom/collection/cubeall") collection = &b;
    ASSERT_NE(collection, nullptr);
    bool chapters = false;
    for (const Box& b : boxes) {
        chapters = chapters || b.path.find("ChapterBtn") != std::string::npos;
        if (&b == collection || Related(b.t, collection->t)) continue;
        const bool apart = b.x1 <= collection->x0 || collection->x1 <= b.x0 || b.y1 <= collection->y0 ||
                           collection->y1 <= b.y0;
        EXPECT_TRUE(apart) << "the collection button covers " << b.path << " (" << b.x0 << "," << b.y0 << " - "
                           << b.x1 << "," << b.y1 << ")";
    }
    EXPECT_TRUE(chapters) << "the chapters button is among those checked";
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
    } cases[] = {{"bottom/team", false}, {"bottom/explore", true}, {"bottom/book", false}, {"bottom/explore", true}};
    for (const auto& c : cases) {
        plat::GameObject* tab = w->GetGameObject(c.tab);
        ASSERT_NE(tab, nullptr) << c.tab;
        Tap(tab);
        Frames(60);
        EXPECT_EQ(button->activeSelf(), c.shown) << c.tab;
    }
}
}  // namespace
