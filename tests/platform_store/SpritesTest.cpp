/*
 * Resolves sprite addresses against small files written to a real data folder, and compares the
 * file path, frame rectangle and border that come back. The shared set-up writes the common files,
 * and tests add their own where they need a broken or late one. Logged lines gather in the
 * fixture's errors list, which tests read or clear. Sprites remembers both hits and misses until
 * the engine is reset, so a file must be written before its address is first asked for, or a reset
 * must follow.
 */
#include "StoreFixture.h"
#include "platform/store/Sprites.h"

using plat::SpriteInfo;
using plat::Sprites;

namespace {
class SpritesTest : public StoreFixture {
protected:
    void SetUp() override {
        // Must run first: it empties the folder and sets root, which WriteData needs, and it
        // installs a sink of its own that the next call has to replace.
        StoreFixture::SetUp();
        // Keeps every level other than Info, while the base sink keeps only Error, so the counts
        // of errors below include the levels in between.
        plat::Debug::SetSink([this](plat::LogLevel level, const std::string& line) {
            if (level != plat::LogLevel::Info) errors.push_back(line);
        });
        // The contents are just the words png and jpg, so resolving an address must not depend on
        // decoding the picture.
        WriteData("Pics/ball.png", "png");
        WriteData("Pics/bg.jpg", "jpg");
        WriteData("Pics/both.png", "png");
        WriteData("Pics/both.jpg", "jpg");
        WriteData("Scene/Tower/lock.png", "png");
        WriteData("Pics/panel.png", "png");
        WriteData("Pics/panel.png.meta.json", R"({"border": [10, 12, 14, 16]})");
        WriteData("Pics/sheet.png", "png");
        WriteData("Pics/sheet.png.frames.json", R"({"frames": ["s_0", "s_1", "btn"],
            "rects": {"s_0": [0, 0, 32, 32], "s_1": [32, 0, 32, 32], "btn": [64, 0, 40, 20]},
            "borders": {"btn": [8, 4, 8, 4]}})");
        WriteData("Path/0.mat", R"({"texture": "Pics/track.png"})");
        WriteData("Pics/track.png", "png");
    }
    // Joins the path from the same root that was given to SetDataPath, so the result can be
    // compared with SpriteInfo::file as plain text.
    std::string File(const std::string& rel) const { return (root / "data" / rel).string(); }
};
}  // namespace

TEST_F(SpritesTest, AddressesResolveToPicturesFramesAndMaterials) {
    struct Case {
        const char* address;
        const char* file;  // nullptr: no picture
        // All zeros stands for the whole picture; only the frame addresses expect a real
        // rectangle.
        int rect[4];
    } cases[] = {
        {"Pics/ball.png", "Pics/ball.png", {0, 0, 0, 0}},
        {"Pics/bg.jpg", "Pics/bg.jpg", {0, 0, 0, 0}},
        {"Scene/Tower/lock", "Scene/Tower/lock.png", {0, 0, 0, 0}},  // no extension: .png, then .jpg
        {"Pics/bg", "Pics/bg.jpg", {0, 0, 0, 0}},
        {"Pics/both", "Pics/both.png", {0, 0, 0, 0}},
        {"Pics/sheet.png#1", "Pics/sheet.png", {32, 0, 32, 32}},   // frame by index
        {"Pics/sheet.png#s_0", "Pics/sheet.png", {0, 0, 32, 32}},  // frame by name
        {"Pics/sheet.png#btn", "Pics/sheet.png", {64, 0, 40, 20}},
        {"Path/0.mat", "Pics/track.png", {0, 0, 0, 0}},
        {"Pics/sheet.png#3", nullptr, {}},  // past the last frame
        {"Pics/sheet.png#-1", nullptr, {}},
        {"Pics/sheet.png#nope", nullptr, {}},
        {"Pics/ball.png#0", nullptr, {}},  // a picture without a frame list is no sheet
        {"Pics/ball.jpg", nullptr, {}},    // an extension given is kept
        {"Pics/missing", nullptr, {}},
        {"Pics", nullptr, {}},  // a folder is no picture
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        const SpriteInfo* s = Sprites::Resolve(c.address);
        EXPECT_EQ(Sprites::Exists(c.address), c.file != nullptr);
        if (!c.file) {
            EXPECT_EQ(s, nullptr);
            continue;
        }
        // Stops the test here, since the lines below dereference the pointer.
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->file, File(c.file));
        EXPECT_EQ(s->x, c.rect[0]);
        EXPECT_EQ(s->y, c.rect[1]);
        EXPECT_EQ(s->w, c.rect[2]);
        EXPECT_EQ(s->h, c.rect[3]);
    }
}

TEST_F(SpritesTest, BordersComeFromThePictureOrTheSheet) {
    const SpriteInfo* panel = Sprites::Resolve("Pics/panel.png");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->HasBorder());
    // The border is a bare array, so it is copied into a vector to compare all four values by
    // content.
    EXPECT_EQ(std::vector<float>(panel->border, panel->border + 4), (std::vector<float>{10, 12, 14, 16}));
    const SpriteInfo* btn = Sprites::Resolve("Pics/sheet.png#btn");
    ASSERT_NE(btn, nullptr);
    EXPECT_EQ(std::vector<float>(btn->border, btn->border + 4), (std::vector<float>{8, 4, 8, 4}));
    // The sheet has a borders entry for btn only, so its neighbour s_1 must come back without one.
    EXPECT_FALSE(Sprites::Resolve("Pics/sheet.png#s_1")->HasBorder());
    EXPECT_FALSE(Sprites::Resolve("Pics/ball.png")->HasBorder());
}

TEST_F(SpritesTest, AMissIsLoggedOnceAndAnswersAreCachedUntilReset) {
    EXPECT_EQ(Sprites::Resolve("Pics/none.png"), nullptr);
    // The second miss is answered from the cache and adds no line, which keeps the count at 1.
    EXPECT_EQ(Sprites::Resolve("Pics/none.png"), nullptr);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(ErrorMentions("Pics/none.png"));
    EXPECT_EQ(Sprites::ResolveQuiet("Pics/other.png"), nullptr);
    EXPECT_EQ(errors.size(), 1u);  // the quiet form logs nothing
    // Asking whether a picture without a frame list has a frame is a plain "no", not an error.
    EXPECT_FALSE(Sprites::Exists("Pics/ball.png#0"));
    EXPECT_EQ(errors.size(), 1u);

    const SpriteInfo* first = Sprites::Resolve("Pics/ball.png");
    EXPECT_EQ(Sprites::Resolve("Pics/ball.png"), first);  // the same cached answer
    // Creating the file now must change nothing, because the miss for this address is already
    // stored.
    WriteData("Pics/none.png", "png");
    EXPECT_EQ(Sprites::Resolve("Pics/none.png"), nullptr);  // still the cached miss
    // Drops the cached miss. The data path is not set again, so the lookup below also relies on it
    // surviving the reset.
    plat::Engine::Reset();
    EXPECT_NE(Sprites::Resolve("Pics/none.png"), nullptr);
}

TEST_F(SpritesTest, BrokenMetadataIsReportedAndNeverCrashes) {
    struct Case {
        const char* file;
        const char* text;
        const char* address;
        bool resolves;
        // Null means the row does not look at the log at all; it does not demand an empty one.
        const char* reported;
    } cases[] = {
        {"Bad/a.png.frames.json", "{not json", "Bad/a.png#0", false, "not valid JSON"},
        {"Bad/b.png.frames.json", R"({"frames": "s_0"})", "Bad/b.png#0", false, "needs a \"frames\" list"},
        {"Bad/c.png.frames.json", R"({"frames": ["x"], "rects": {"x": [0, 0, -4, 8]}})", "Bad/c.png#x", false,
         "bad rect"},
        {"Bad/d.png.frames.json", R"({"frames": ["x"], "rects": {"x": [0, 0, 4, "8"]}})", "Bad/d.png#0",
         false, "bad rect"},
        {"Bad/e.png.frames.json", R"({"frames": [7], "rects": {}})", "Bad/e.png#0", false, nullptr},
        {"Bad/f.png.meta.json", R"({"border": [1, 2, 3]})", "Bad/f.png", true, "bad border"},
        {"Bad/g.png.meta.json", "[]", "Bad/g.png", true, nullptr},
        {"Bad/h.mat", R"({"shader": "x"})", "Bad/h.mat", false, "names no texture"},
        {"Bad/i.mat", R"({"texture": "Pics/sheet.png#0"})", "Bad/i.mat", false, "must name a picture"},
        {"Bad/j.mat", R"({"texture": "Path/0.mat"})", "Bad/j.mat", false, "must name a picture"},
        {"Bad/k.mat", R"({"texture": "../../secret.png"})", "Bad/k.mat", false, "outside the data folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        std::string pic = c.address;
        // Cuts off the frame part: Bad/a.png#0 becomes Bad/a.png. Without a # find gives npos, and
        // substr then keeps the whole address.
        pic = pic.substr(0, pic.find('#'));
        // The picture has to exist, or a row would fail for want of the image and not for its
        // metadata. A .mat address is itself the file written next.
        if (!pic.ends_with(".mat")) WriteData(pic, "png");
        WriteData(c.file, c.text);
        // Lines from earlier rows would otherwise satisfy this row's ErrorMentions.
        errors.clear();
        // The quiet form still reports broken metadata, as the check on the log below requires; it
        // is silent only about a plain miss.
        EXPECT_EQ(Sprites::ResolveQuiet(c.address) != nullptr, c.resolves);
        if (c.reported) {
            EXPECT_TRUE(ErrorMentions(c.reported));
        }
    }
    // A bad border leaves the picture whole, without slicing.
    EXPECT_FALSE(Sprites::Resolve("Bad/f.png")->HasBorder());
}
