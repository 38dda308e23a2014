/*
 * Checks the layout groups, rich-text stripping, filled images, toggle groups and input fields on
 * a fresh canvas for each test. Widgets are built as children of the canvas through the fixture.
 * Layout changes take effect either with the next Engine::Tick or at once through Rebuild, and the
 * results are compared as distances from the parent's top-left corner. Input is queued first and
 * reaches the widgets during the following Tick, so nothing can be expected before it.
 */
#include "UITestFixture.h"
#include "platform/engine/Drawing.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

using namespace plat;

namespace {
// Works from local positions and rectangles, both measured around pivots with y upwards, and turns
// y over by subtracting the child's top from the parent's. With centred pivots, a child 100 wide
// at -190 in a parent 500 wide gives -190 - 50 + 250 = 10.
void ExpectTopLeft(RectTransform* rt, float x, float y, float w, float h) {
    // Corners relative to the parent's top-left, y downwards.
    Rect pr = rt->parentRect();
    Vector3 lp = rt->transform()->localPosition();
    Rect r = rt->rect();
    EXPECT_FLOAT_EQ(lp.x + r.x - pr.x, x) << rt->name();
    EXPECT_FLOAT_EQ((pr.y + pr.height) - (lp.y + r.y + r.height), y) << rt->name();
    EXPECT_FLOAT_EQ(r.width, w) << rt->name();
    EXPECT_FLOAT_EQ(r.height, h) << rt->name();
}
}  // namespace

TEST_F(UITest, HorizontalAndVerticalGroupsPlaceChildrenInOrder) {
    RectTransform* row = MakeRect("Row", nullptr, {0, 0}, {500, 100});
    auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // The order is left, right, top, bottom. It leaves a band 480 wide and 90 high for the
    // children.
    h->padding = {10, 10, 5, 5};
    h->spacing = 20;
    h->childAlignment = TextAnchor::MiddleLeft;
    RectTransform* a = MakeRect("A", row->transform(), {0, 0}, {100, 40});
    RectTransform* hidden = MakeRect("Hidden", row->transform(), {0, 0}, {100, 40});
    RectTransform* b = MakeRect("B", row->transform(), {0, 0}, {50, 60});
    // An inactive child takes neither a slot nor a spacing: B starts at 10 + 100 + 20 = 130, where
    // counting the hidden one would give 250.
    hidden->gameObject()->SetActive(false);
    Engine::Tick();                         // groups lay out before drawing
    ExpectTopLeft(a, 10, 5 + 25, 100, 40);  // centred in the 90 high band
    ExpectTopLeft(b, 130, 5 + 15, 50, 60);

    // Controlled and expanded: the children share the width.
    h->childControlWidth = h->childForceExpandWidth = true;
    h->Rebuild();
    ExpectTopLeft(a, 10, 30, 230, 40);
    ExpectTopLeft(b, 260, 20, 230, 60);

    RectTransform* col = MakeRect("Col", nullptr, {0, 0}, {200, 300});
    auto* v = col->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->spacing = 10;
    // The children are 50 + 10 + 60 = 120 high together, so the block starts at 180 to end at the
    // bottom. Each child is aligned right by its own width, at 200 - 100 and 200 - 80.
    v->childAlignment = TextAnchor::LowerRight;
    RectTransform* c1 = MakeRect("C1", col->transform(), {0, 0}, {100, 50});
    RectTransform* c2 = MakeRect("C2", col->transform(), {0, 0}, {80, 60});
    v->Rebuild();
    ExpectTopLeft(c1, 100, 300 - 120, 100, 50);
    ExpectTopLeft(c2, 120, 300 - 60, 80, 60);
}

TEST_F(UITest, GridFillsRowsByColumnCount) {
    RectTransform* grid = MakeRect("Grid", nullptr, {0, 0}, {400, 400});
    auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 80};
    g->spacing = {10, 20};
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 3;
    g->padding = {5, 0, 7, 0};
    std::vector<RectTransform*> cells;
    // The cells' own size of 10 by 10 must be replaced by the group's cell size.
    for (int i = 0; i < 5; ++i) cells.push_back(MakeRect("Cell", grid->transform(), {0, 0}, {10, 10}));
    // Columns are 100 + 10 apart and rows 80 + 20. The third cell is at 5 + 2 * 110 = 225, and the
    // fourth wraps to the second row at 7 + 100 = 107.
    g->Rebuild();
    ExpectTopLeft(cells[0], 5, 7, 100, 80);
    ExpectTopLeft(cells[2], 225, 7, 100, 80);
    ExpectTopLeft(cells[3], 5, 107, 100, 80);
    ExpectTopLeft(cells[4], 115, 107, 100, 80);
    // Flexible: as many columns as fit (400 - 5 + 10) / 110 = 3.
    g->constraint = GridLayoutGroup::Constraint::Flexible;
    // Filling from the right puts the first cell where the third was, at 225, while the block of
    // three columns keeps its place.
    g->startCorner = GridLayoutGroup::Corner::UpperRight;
    g->Rebuild();
    ExpectTopLeft(cells[0], 225, 7, 100, 80);
}

TEST_F(UITest, RichTextTagsAreStrippedFromWhatIsDrawn) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Recognised tags go even when they are never closed, a line break tag becomes a newline, and
    // everything else in angle brackets is kept as it stands.
    const Case cases[] = {
        {"<color=#ff0000>Red</color> ball", "Red ball"},
        {"<b>Bold</b><size=40>big</size>", "Boldbig"},
        {"a < b and c > d", "a < b and c > d"},  // not tags
        {"<unknown>kept", "<unknown>kept"},
        {"line<br>two", "line\ntwo"},
        {"<color=#ff0000>open", "open"},
    };
    for (const Case& c : cases) EXPECT_EQ(Text::StripRichText(c.in), c.out) << c.in;
}

TEST_F(UITest, FilledImageDrawsItsFraction) {
    // Both ways of drawing a rectangle store into the same fields, so the test does not depend on
    // which one the image uses.
    struct Capture : DrawContext {
        Vector2 center, size;
        void FillRect(Vector2 c, Vector2 s, float, Color) override { center = c, size = s; }
        void FillCircle(Vector2, float, Color) override {}
        void Polyline(const Vector2*, size_t, float, Color, bool) override {}
        void Text(std::string_view, Vector2, float, Color, TextAlign) override {}
        void Sprite(std::string_view, Vector2 c, Vector2 s, float, Color, bool, bool) override {
            center = c, size = s;
        }
    } ctx;
    RectTransform* rt = MakeRect("Bar", nullptr, {100, 0}, {200, 20});
    auto* img = rt->gameObject()->AddComponent<Image>();
    img->type = Image::Type::Filled;
    img->SetFillAmount(0.25f);
    img->Draw(ctx);
    // A quarter of 200 is 50. The bar spans 0 to 200, so filling from the left puts the centre at
    // 25, and filling from the right puts it at 175.
    EXPECT_FLOAT_EQ(ctx.size.x, 50);
    EXPECT_FLOAT_EQ(ctx.center.x, 100 - 75);  // the left edge stays where it was
    img->fillOrigin = 1;
    img->Draw(ctx);
    EXPECT_FLOAT_EQ(ctx.center.x, 100 + 75);
    img->SetFillAmount(3);
    // Amounts above 1 are cut to 1.
    EXPECT_FLOAT_EQ(img->fillAmount(), 1);
}

TEST_F(UITest, ToggleGroupKeepsOneOn) {
    auto* groupGo = GameObject::Create("Tabs", canvas->transform());
    auto* group = groupGo->AddComponent<ToggleGroup>();
    std::vector<Toggle*> t;
    std::vector<int> changes(3, 0);
    for (int i = 0; i < 3; ++i) {
        t.push_back(GameObject::Create("T", groupGo->transform())->AddComponent<Toggle>());
        t[i]->SetGroup(group);
        // The index is captured by value because the listener runs after the loop variable has
        // moved on.
        t[i]->onValueChanged().AddListener([&, i](bool) { ++changes[i]; });
    }
    t[0]->SetIsOn(true);
    t[1]->SetIsOn(true);
    EXPECT_FALSE(t[0]->isOn());
    EXPECT_TRUE(t[1]->isOn());
    // The first toggle reports twice, once when switched on and once when the group switches it
    // off in favour of the second.
    EXPECT_EQ(changes, (std::vector<int>{2, 1, 0}));
    // The only one on cannot be switched off unless the group allows it.
    t[1]->SetIsOn(false);
    EXPECT_TRUE(t[1]->isOn());
    group->allowSwitchOff = true;
    t[1]->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(UITest, InputFieldLimitsCharactersWithoutSplittingThem) {
    RectTransform* rt = MakeRect("Name", nullptr, {0, 0}, {400, 80});
    rt->gameObject()->AddComponent<Image>();
    auto* field = rt->gameObject()->AddComponent<InputField>();
    auto* label = MakeRect("Text", rt->transform(), {0, 0}, {400, 80})->gameObject()->AddComponent<Text>();
    field->textComponent = MakeHandle(label);
    field->SetCharacterLimit(4);
    std::vector<std::string> changed, ended;
    field->onValueChanged().AddListener([&](const std::string& s) { changed.push_back(s); });
    field->onEndEdit().AddListener([&](const std::string& s) { ended.push_back(s); });
    // The limit counts characters, not bytes: the four that are kept take 3 + 3 + 1 + 1 = 8 bytes.
    field->SetText("球球ab cd");
    EXPECT_EQ(field->text(), "球球ab");
    EXPECT_EQ(label->text(), "球球ab");
    // Typing reaches only the focused field: focus it with a click.
    Input::QueueText("x");
    Engine::Tick();
    EXPECT_EQ(field->text(), "球球ab");
    Input::QueuePointer(PointerAction::Down, Screen({0, 0}));
    Input::QueuePointer(PointerAction::Up, Screen({0, 0}));
    // The events of one Tick are handled in the order they were queued, so the click has focused
    // the field before the keys arrive. Three backspaces remove b, a and one whole three-byte
    // character.
    Input::QueueKey(KeyCode::Backspace);
    Input::QueueKey(KeyCode::Backspace);
    Input::QueueKey(KeyCode::Backspace);
    Input::QueueText("é");
    Engine::Tick();
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(field->text(), "球é");
    // A press elsewhere ends the edit.
    Input::QueuePointer(PointerAction::Down, Screen({0, 500}));
    Input::QueuePointer(PointerAction::Up, Screen({0, 500}));
    Engine::Tick();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"球é"}));
    // The last two bytes begin a three-byte character that never ends. It is left out, although
    // the limit of 3 would have room for it.
    EXPECT_EQ(InputField::LimitCodePoints("ab\xE7\x90", 3), "ab");  // a cut sequence is dropped
}
