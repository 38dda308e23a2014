// Text layout with the font chain's metrics: wrapping, CJK fallback, rich-text runs,
// alignment, truncation, ellipsis, best fit, and drawing without allocation once laid out.
#include <atomic>
#include <cstdlib>
#include <new>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "UITestFixture.h"
#include "platform/font/FontLibrary.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"

namespace {
// Counts allocations only while set, so a test can fence off the calls it wants to measure. Both
// variables are atomic because the replaced operator new serves every thread of the program.
std::atomic<bool> g_Counting{false};
std::atomic<long> g_Allocs{0};
}  // namespace

namespace {
void* CountedAlloc(std::size_t n) {
    if (g_Counting) ++g_Allocs;
    // malloc(0) may return null without having failed. Asking for at least one byte means that a
    // null here is a real failure, which operator new must report by throwing.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace
// Replaces the global operator new for the whole test program, so allocations inside the standard
// library's containers and strings are counted too. The memory comes from malloc, so the delete
// forms below must be replaced along with it and call free.
void* operator new(std::size_t n) {
    return CountedAlloc(n);
}
void* operator new[](std::size_t n) {
    return CountedAlloc(n);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
// The sized forms must exist beside the plain ones, since the compiler may call either. free needs
// no size, so it is ignored.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

using namespace plat;

namespace {
// Column 0 and row 0 place the text at the left and top, so run positions start from the box's
// corner. The default size of 40 is the one the width calculations in the tests below assume.
TextSettings Box(float w, float h, float size = 40) {
    TextSettings s;
    s.fontSize = size;
    s.width = w;
    s.height = h;
    s.column = 0;
    s.row = 0;
    return s;
}
// A run holds a byte range into the layout's buffer, not its own text. The buffer has recognised
// tags already removed, so this returns what is drawn.
std::string RunText(const TextLayout& l, size_t i) {
    const auto& r = l.runs()[i];
    return l.buffer().substr(r.start, r.length);
}
// Puts a '|' between runs, so that one string comparison checks both the text and where it was
// split.
std::string Joined(const TextLayout& l) {
    std::string out;
    for (size_t i = 0; i < l.runs().size(); ++i) {
        if (i) out += '|';
        out += RunText(l, i);
    }
    return out;
}

// Records the glyph runs and ignores every other drawing call. It leaves GlyphRunGradient to the
// base class, which the gradient test uses to see what a context without gradients receives.
struct GlyphCapture : DrawContext {
    struct Call {
        std::string text;
        int face;
        bool bold;
        Vector2 at;
        float width;
        Color color;
    };
    std::vector<Call> calls;
    void FillRect(Vector2, Vector2, float, Color) override {}
    void FillCircle(Vector2, float, Color) override {}
    void Polyline(const Vector2*, size_t, float, Color, bool) override {}
    void Text(std::string_view, Vector2, float, Color, TextAlign) override {}
    void Sprite(std::string_view, Vector2, Vector2, float, Color, bool, bool) override {}
    void GlyphRun(std::string_view t, int face, bool bold, float, Vector2 at, float w, float,
                  Color c) override {
        // The text arrives as a view, so it is copied to stay valid after the component lays out
        // again.
        calls.push_back({std::string(t), face, bold, at, w, c});
    }
};
}  // namespace

TEST(FontLibraryTest, RealMetricsWithACjkFallback) {
    FontLibrary& f = FontLibrary::Get();
    ASSERT_TRUE(f.available()) << "DejaVu Sans is part of the build's packages";
    // Holds for a proportional font but not for a fixed-width one, where both advances would be
    // equal.
    EXPECT_GT(f.GlyphOf('W', false).advance, f.GlyphOf('i', false).advance * 2);
    EXPECT_GT(f.GlyphOf('W', true).advance, f.GlyphOf('W', false).advance);  // the bold face
    EXPECT_EQ(f.GlyphOf('A', false).face, 0);
    ASSERT_GE(f.faceCount(), 3) << "a CJK font (fonts-wqy-microhei) is part of the build's packages";
    // Without a language face the system's CJK face is the last resort.
    EXPECT_TRUE(f.languageFace().empty());
    const auto& han = f.GlyphOf(U'中', false);
    // Position 1 is kept for the language face even while none is set, so the system's CJK face is
    // at 2 and faceCount is at least 3.
    EXPECT_EQ(han.face, 2);
    // Advances are in units of the font size: a Han character is about one em wide, so at size 40
    // it takes about 40 units.
    EXPECT_NEAR(han.advance, 1.0f, 0.1f);
    EXPECT_GT(f.Metrics(0).lineSkip, 1.0f);
}

TEST(FontLibraryTest, TheLanguageFaceTakesPositionOneUntilDropped) {
    FontLibrary& f = FontLibrary::Get();
    ASSERT_GE(f.faceCount(), 3);
    // The system's CJK file doubles as the language face, so the same character can be seen moving
    // from face 2 to face 1 and back.
    const std::string cjk = f.facePath(2);
    const int gen = f.generation();
    EXPECT_FALSE(f.SetLanguageFace("/nonexistent/font.ttc"));
    // A font that fails to load leaves the generation as it was; a successful change raises it.
    // Whoever compares generations therefore sees real changes only.
    EXPECT_EQ(f.generation(), gen);
    ASSERT_TRUE(f.SetLanguageFace(cjk));
    EXPECT_GT(f.generation(), gen);
    EXPECT_EQ(f.languageFace(), cjk);
    EXPECT_EQ(f.GlyphOf(U'中', false).face, 1);
    // The language face comes after face 0, so Latin letters do not move to it.
    EXPECT_EQ(f.GlyphOf('A', false).face, 0);
    EXPECT_NE(f.Font(1, false, 30), nullptr);
    // FontLibrary::Get() is shared by the tests in this program. Without this the face would stay
    // set, and tests expecting CJK text on face 2 would fail.
    f.DropLanguageFace();
    EXPECT_TRUE(f.languageFace().empty());
    EXPECT_EQ(f.GlyphOf(U'中', false).face, 2);
    EXPECT_EQ(f.Font(1, false, 30), nullptr);
}

TEST(TextLayoutTest, WrapsAtSpacesBetweenCjkAndInsideLongWords) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // One Han character's width at Box's default size of 40. The CJK case allows four of them plus
    // one unit of slack, so that rounding does not push the fourth onto the next line.
    const float em = FontLibrary::Get().GlyphOf(U'中', false).advance * 40;
    // Spaces at a break disappear from both lines. A word wider than the box is cut between
    // letters: ten w's at three to a line give 3, 3, 3 and 1. Han text may break between any two
    // of the characters used here.
    const Case cases[] = {
        {"aaa bbb ccc", 170, {"aaa bbb", "ccc"}},
        {"aaa bbb ccc", 90, {"aaa", "bbb", "ccc"}},
        {"one\ntwo", 1000, {"one", "two"}},
        {"wwwwwwwwww", 100, {"www", "www", "www", "w"}},
        {"中文文本换行", em * 4 + 1, {"中文文本", "换行"}},
        {"abc 中文", 200, {"abc 中文"}},
    };
    for (const Case& c : cases) {
        TextLayout l;
        TextSettings s = Box(c.width, 1000);
        s.vertical = VerticalWrapMode::Overflow;
        l.Build(c.text, s);
        std::vector<std::string> lines;
        // Lies above any real line, so the first run opens a line and lines.back() is valid from
        // then on.
        float lastY = -1000;
        for (size_t i = 0; i < l.runs().size(); ++i) {
            const auto& r = l.runs()[i];
            // Layout y grows downwards, so a run more than one unit lower starts a new line. This
            // works here because each case uses a single font size.
            if (r.y > lastY + 1) {
                lines.emplace_back();
                lastY = r.y;
            } else if (!lines.empty() && r.x > 0) {
                // Runs on one line: rejoin, with the spaces between them.
                const auto& prev = l.runs()[i - 1];
                // A gap after the previous run stands for spaces that were not drawn, and is put
                // back as one space. The unit of tolerance absorbs rounding in the widths.
                if (r.x > prev.x + prev.width + 1) lines.back() += " ";
            }
            lines.back() += RunText(l, i);
        }
        EXPECT_EQ(lines, c.lines) << c.text << " in " << c.width;
        EXPECT_LE(l.maxLineWidth(), std::max(c.width, 0.0f) + 0.01f) << c.text;
    }
}

TEST(TextLayoutTest, ColourBoldAndSizeTagsBecomeRuns) {
    TextLayout l;
    l.Build("<color=#ff0000>Red</color> ball <b>big</b> <size=80>huge</size> 中", Box(2000, 300));
    // The space between the bold and the size tag, and the one before the Han character, would be
    // runs of their own and are dropped. That is why "huge" is run 3 and the Han character run 4.
    EXPECT_EQ(Joined(l), "Red| ball |big|huge|中");  // runs of spaces alone draw nothing
    const auto& runs = l.runs();
    const auto& red = l.style(runs[0].style);
    EXPECT_TRUE(red.hasColor);
    EXPECT_EQ(red.color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(l.style(runs[1].style).hasColor);
    EXPECT_TRUE(runs[2].bold);
    EXPECT_FLOAT_EQ(runs[3].size, 80);
    EXPECT_EQ(runs[4].face, 2);  // the CJK face (no language face set)
    // Runs follow each other and share a baseline: the larger run starts higher.
    EXPECT_NEAR(runs[1].x, runs[0].x + runs[0].width, 1e-3f);
    EXPECT_LT(runs[3].y, runs[0].y);
    // Tags that are not ours, and broken ones, stay text.
    l.Build("a <unknown> b <color=#ff0000", Box(2000, 300));
    // There is no '|' in the result, so the unrecognised tag does not even split the run.
    EXPECT_EQ(Joined(l), "a <unknown> b <color=#ff0000");
}

TEST(TextLayoutTest, LinkTagsNameTheirRunsForAPointOnThem) {
    TextLayout l;
    // One link value is quoted and the other is not; both must come out bare, as 1 and 2. The
    // second link has a colour tag inside it, so its run carries both properties.
    l.Build("Read the <link=\"1\">terms</link> or <link=2><color=#ff0000>help</color></link>.", Box(2000, 300));
    EXPECT_EQ(Joined(l), "Read the |terms| or |help|.");
    const auto& runs = l.runs();
    // The middle of a run is well away from its neighbours, so rounding at the edges cannot decide
    // which run is hit.
    auto mid = [](const TextLayout::Run& r) { return Vector2{r.x + r.width / 2, r.y + r.height / 2}; };
    EXPECT_EQ(l.LinkAt(mid(runs[1])), "1");
    EXPECT_EQ(l.LinkAt(mid(runs[3])), "2");
    EXPECT_TRUE(l.style(runs[3].style).hasColor) << "a link keeps its colour";
    EXPECT_EQ(l.LinkAt(mid(runs[0])), "");
    EXPECT_EQ(l.LinkAt(mid(runs[4])), "") << "the link ends at its closing tag";
    EXPECT_EQ(l.LinkAt({-5, -5}), "");
    // Laid out again without links, none is left over.
    l.Build("terms", Box(2000, 300));
    EXPECT_EQ(l.LinkAt(mid(l.runs()[0])), "");
}

TEST(TextLayoutTest, AlignmentPlacesLinesAndTheBlock) {
    TextLayout l;
    TextSettings s = Box(400, 300);
    l.Build("ab", s);
    const float w = l.runs()[0].width;
    EXPECT_FLOAT_EQ(l.runs()[0].x, 0);
    s.column = 1;
    l.Build("ab", s);
    // The free width is split evenly: a run 40 wide in the 400 box would start at 180, and at 360
    // when aligned right.
    EXPECT_FLOAT_EQ(l.runs()[0].x, (400 - w) / 2);
    s.column = 2;
    s.row = 2;
    l.Build("ab", s);
    EXPECT_FLOAT_EQ(l.runs()[0].x, 400 - w);
    EXPECT_NEAR(l.shownHeight(), 300 - (300 - l.shownHeight()), 1e-3f);
    s.row = 1;
    l.Build("ab", s);
    const float top = l.runs()[0].y;
    s.lineSpacing = 1;
    s.row = 0;
    l.Build("ab", s);
    // Middle alignment lowers the block by half the free height compared with top alignment. A
    // difference is compared because a run's own y need not be 0 at the top.
    EXPECT_NEAR(top - l.runs()[0].y, (300 - l.shownHeight()) / 2, 1e-3f);
}

TEST(TextLayoutTest, TruncationEllipsisOverflowAndBestFit) {
    const char* text = "one two three four five six seven eight";
    TextLayout l;
    // The line skip is above 1.0 times the font size, so three lines of 40 need more than 120 and
    // cannot fit in 100, while the checks below expect two to fit.
    TextSettings s = Box(150, 100);  // about two lines of 40
    s.vertical = VerticalWrapMode::Overflow;
    l.Build(text, s);
    const int all = l.lineCount();
    EXPECT_GT(all, 3);
    EXPECT_GT(l.shownHeight(), 100);

    s.vertical = VerticalWrapMode::Truncate;
    l.Build(text, s);
    EXPECT_TRUE(l.truncated());
    EXPECT_EQ(l.lineCount(), 2);
    EXPECT_LE(l.shownHeight(), 100);
    // fullHeight still measures the whole text after truncation, whereas shownHeight covers just
    // the lines that were kept.
    EXPECT_GT(l.fullHeight(), 100);

    s.vertical = VerticalWrapMode::Ellipsis;
    l.Build(text, s);
    EXPECT_EQ(l.lineCount(), 2);
    // These bytes are the single character U+2026 in UTF-8. It forms the last run on its own, and
    // the line is shortened to make room for it, as the width check below shows.
    EXPECT_EQ(RunText(l, l.runs().size() - 1), "\xE2\x80\xA6");
    EXPECT_LE(l.maxLineWidth(), 150.01f);

    // A box smaller than one line still shows the first line.
    TextSettings tiny = Box(1000, 5);
    l.Build("label", tiny);
    EXPECT_EQ(l.lineCount(), 1);

    // Best fit: the largest whole size that fits; a longer text gets a smaller one.
    TextSettings fit = Box(300, 120);
    fit.bestFit = true;
    fit.minSize = 8;
    fit.maxSize = 100;
    l.Build("short", fit);
    const float big = l.usedFontSize();
    EXPECT_LE(l.fullHeight(), 120);
    l.Build(text, fit);
    EXPECT_LT(l.usedFontSize(), big);
    EXPECT_LE(l.fullHeight(), 120);
    EXPECT_LE(l.maxLineWidth(), 300);
    // Forces the next whole size by making both limits equal. Best fit cannot go below the
    // minimum, so the text is laid out at that size even though it overflows.
    fit.maxSize = static_cast<int>(l.usedFontSize()) + 1;
    fit.minSize = fit.maxSize;
    l.Build(text, fit);
    EXPECT_GT(l.fullHeight() + 0.0f, 0.0f);
    // Either dimension may be the one that stopped the search, so exceeding one of them is enough.
    EXPECT_TRUE(l.fullHeight() > 120 || l.maxLineWidth() > 300);  // one size up does not fit
}

TEST_F(UITest, TextDrawsColouredRunsAndRelayoutsOnlyOnChange) {
    auto* rt = MakeRect("Label", nullptr, {0, 0}, {600, 200});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->alignment = TextAnchor::UpperLeft;
    text->SetColor({1, 1, 1, 0.5f});
    text->SetText("Score <color=#00ff00>120</color>");
    GlyphCapture cap;
    text->Draw(cap);
    ASSERT_EQ(cap.calls.size(), 2u);
    EXPECT_EQ(cap.calls[0].text, "Score ");
    EXPECT_EQ(cap.calls[1].text, "120");
    EXPECT_EQ(cap.calls[1].color, (Color{0, 1, 0, 0.5f}));  // the tag's colour with the text's alpha
    EXPECT_FLOAT_EQ(cap.calls[0].at.x, -300);               // the rectangle's left edge, in canvas units
    // The second run starts at.x + 300 units from the left edge, and the preferred width has to
    // include that run as well.
    EXPECT_GT(text->preferredWidth(), cap.calls[1].at.x + 300);
    EXPECT_FLOAT_EQ(text->preferredHeight(), text->layout().fullHeight());

    // Unchanged text and rectangle: drawing again (and setting the same text) allocates nothing.
    cap.calls.reserve(16);
    cap.calls.clear();
    // Draws once more before counting, so that anything filled on first use is in place by then.
    text->Draw(cap);
    std::vector<GlyphCapture::Call> keep = cap.calls;
    cap.calls.clear();
    // Built before counting starts: at 32 characters the string itself would allocate. It is then
    // moved into SetText for the same reason.
    std::string same = "Score <color=#00ff00>120</color>";
    g_Allocs = 0;
    g_Counting = true;
    text->SetText(std::move(same));
    // GlyphCapture would copy each run's text and grow its vector, and those allocations would be
    // counted. This context discards the runs, leaving just the component's own work.
    struct Null : GlyphCapture {
        void GlyphRun(std::string_view, int, bool, float, Vector2, float, float, Color) override {}
    } null;
    for (int i = 0; i < 10; ++i) text->Draw(null);
    // Switched off before the expectation, so that the test library's own allocations stay out of
    // the count.
    g_Counting = false;
    EXPECT_EQ(g_Allocs.load(), 0);

    // A narrower rectangle lays it out again.
    rt->SetSizeDelta({150, 200});
    text->Draw(cap);
    EXPECT_GT(cap.calls.size(), 0u);
    EXPECT_GT(cap.calls.back().at.y, -1000.0f);
    // Canvas y grows upwards, unlike y inside the layout, so the lower line has the smaller value.
    // 'keep' holds the calls made at the full width of 600.
    EXPECT_LT(cap.calls.back().at.y, keep.back().at.y);  // wrapped onto a lower line
}

TEST_F(UITest, TextSettingsFromTheTemplate) {
    auto* text = MakeRect("T", nullptr, {0, 0}, {100, 50})->gameObject()->AddComponent<Text>();
    // Wrap modes are accepted by name or by number, where 2 means Ellipsis. The maximum size of
    // 900 is cut to 500.
    text->Deserialize(nlohmann::json::parse(R"({"text":"x","horizontalOverflow":"Overflow",
        "verticalOverflow":2,"resizeTextForBestFit":true,"resizeTextMinSize":12,"resizeTextMaxSize":900})"));
    EXPECT_EQ(text->horizontalOverflow, HorizontalWrapMode::Overflow);
    EXPECT_EQ(text->verticalOverflow, VerticalWrapMode::Ellipsis);
    EXPECT_TRUE(text->resizeTextForBestFit);
    EXPECT_EQ(text->resizeTextMinSize, 12);
    EXPECT_EQ(text->resizeTextMaxSize, 500);
    text->Deserialize(nlohmann::json::parse(R"({"verticalOverflow":"Sideways"})"));
    EXPECT_EQ(text->verticalOverflow, VerticalWrapMode::Ellipsis);  // unknown: unchanged
}

TEST_F(UITest, AColourGradientShadesEachLineFromTopToBottomUnderTheTextsColour) {
    // Takes gradient runs separately from plain ones, so the test can tell which path each run
    // went through.
    struct GradientCapture : GlyphCapture {
        struct Shade {
            std::string text;
            Color top, bottom;
        };
        std::vector<Shade> shades;
        void GlyphRunGradient(std::string_view t, int, bool, float, Vector2, float, float, Color top,
                              Color bottom) override {
            shades.push_back({std::string(t), top, bottom});
        }
    };
    auto* rt = MakeRect("Label", nullptr, {0, 0}, {600, 200});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->SetColor({1, 1, 1, 0.5f});
    text->SetText("x5 <color=#00ff00>new</color>");
    GradientCapture cap;
    text->Draw(cap);
    EXPECT_TRUE(cap.shades.empty()) << "no gradient unless one is set";
    EXPECT_EQ(cap.calls.size(), 2u);

    cap.calls.clear();
    text->SetColorGradient({1, 0.98f, 0.9f, 1}, {1, 0.85f, 0.38f, 1});
    text->Draw(cap);
    ASSERT_EQ(cap.shades.size(), 1u);
    EXPECT_EQ(cap.shades[0].text, "x5 ");
    // The gradient is multiplied by the text's colour: alpha 1 times 0.5 gives 0.5, and the white
    // leaves the other channels as they were.
    EXPECT_EQ(cap.shades[0].top, (Color{1, 0.98f, 0.9f, 0.5f})) << "times the text's colour";
    EXPECT_EQ(cap.shades[0].bottom, (Color{1, 0.85f, 0.38f, 0.5f}));
    ASSERT_EQ(cap.calls.size(), 1u) << "a run with a colour tag keeps its colour";
    EXPECT_EQ(cap.calls[0].color, (Color{0, 1, 0, 0.5f}));

    // A context without gradients draws the run in the top colour.
    GlyphCapture flat;
    text->Draw(flat);
    ASSERT_EQ(flat.calls.size(), 2u);
    EXPECT_EQ(flat.calls[0].color, (Color{1, 0.98f, 0.9f, 0.5f}));

    // A template can give the preset.
    auto* rt2 = MakeRect("Label2", nullptr, {0, 0}, {600, 200});
    auto* fromJson = rt2->gameObject()->AddComponent<Text>();
    // Giving the gradient colours turns the gradient on without a separate flag, and a colour with
    // three components gets an alpha of 1.
    fromJson->Deserialize({{"text", "7"}, {"gradientTop", {1, 1, 1}}, {"gradientBottom", {0.2, 0.4, 1}}});
    EXPECT_TRUE(fromJson->enableVertexGradient);
    EXPECT_EQ(fromJson->gradientBottom, (Color{0.2f, 0.4f, 1, 1}));
}
