#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/render/NineSlice.h"
#include "platform/render/SpritePainter.h"
#include "platform/render/TextureCache.h"
#include "platform/store/Sprites.h"

using namespace plat;

namespace {
// Drawing units are pixels, y up, origin in the middle of a 64x64 target.
struct CentreMap final : PixelMap {
    Vector2 ToPixels(Vector2 p) const override { return {p.x + 32, 32 - p.y}; }
};

class SpritePainterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        dir = std::filesystem::path(TEST_TMP_DIR) / "paint";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Application::SetDataPath(dir.string());
        target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(target, nullptr);
        renderer = SDL_CreateSoftwareRenderer(target);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        textures = std::make_unique<TextureCache>(renderer);
        painter = std::make_unique<SpritePainter>(renderer, *textures);
        Debug::SetSink([this](LogLevel l, const std::string& m) {
            if (l == LogLevel::Error) errors.push_back(m);
        });
    }
    void TearDown() override {
        Debug::SetSink(nullptr);
        painter.reset();
        textures.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
        Application::SetDataPath("");
        Engine::Reset();
    }
    // A picture from rows of RGBA colours, each a block of kBlock pixels, saved as PNG under the
    // data folder (blocks keep the software renderer's sampling away from texel edges).
    static constexpr int kBlock = 8;
    void Picture(const std::string& rel, int w, int h, const std::vector<uint32_t>& rgba) {
        SDL_Surface* s =
            SDL_CreateRGBSurfaceWithFormat(0, w * kBlock, h * kBlock, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < h * kBlock; ++y)
            for (int x = 0; x < w * kBlock; ++x) {
                uint32_t c = rgba[static_cast<size_t>((y / kBlock) * w + x / kBlock)];
                static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] =
                    SDL_MapRGBA(s->format, c >> 24, (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
            }
        std::filesystem::create_directories((dir / rel).parent_path());
        ASSERT_EQ(IMG_SavePNG(s, (dir / rel).c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
    }
    void Text(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
    void Clear() {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
    }
    // The target's pixel as 0xRRGGBBAA.
    uint32_t At(int x, int y) const {
        Uint8 r, g, b, a;
        SDL_GetRGBA(static_cast<uint32_t*>(target->pixels)[y * (target->pitch / 4) + x], target->format, &r,
                    &g, &b, &a);
        return (uint32_t(r) << 24) | (uint32_t(g) << 16) | (uint32_t(b) << 8) | a;
    }
    const SpriteInfo& Sprite(const char* address) {
        const SpriteInfo* s = Sprites::Resolve(address);
        EXPECT_NE(s, nullptr) << address;
        static SpriteInfo none;
        return s ? *s : none;
    }

    static constexpr uint32_t R = 0xFF0000FF, G = 0x00FF00FF, B = 0x0000FFFF, W = 0xFFFFFFFF;
    std::filesystem::path dir;
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<TextureCache> textures;
    std::unique_ptr<SpritePainter> painter;
    std::vector<std::string> errors;
    CentreMap map;
};
}  // namespace

TEST_F(SpritePainterTest, APictureIsDrawnTintedAndFlipped) {
    Picture("p.png", 2, 1, {R, B});
    for (bool flip : {false, true}) {
        SCOPED_TRACE(flip);
        Clear();
        ASSERT_TRUE(
            painter->Quad(Sprite("p.png"), map, {0, 0}, {32, 16}, 0, {255, 255, 255, 255}, flip, false));
        EXPECT_EQ(At(24, 32), flip ? B : R);
        EXPECT_EQ(At(40, 32), flip ? R : B);
        EXPECT_EQ(At(32, 20) & 0xFF, 0u);  // outside the quad stays clear
    }
    Picture("w.png", 1, 1, {W});
    Clear();
    painter->Quad(Sprite("w.png"), map, {0, 0}, {16, 16}, 0, {255, 128, 0, 255}, false, false);
    EXPECT_EQ(At(32, 32), 0xFF8000FFu);  // the tint colours a white picture
    // Turned a quarter (counter-clockwise), the picture's left half ends up at the bottom.
    Clear();
    painter->Quad(Sprite("p.png"), map, {0, 0}, {32, 16}, 90, {255, 255, 255, 255}, false, false);
    EXPECT_EQ(At(32, 40), R);
    EXPECT_EQ(At(32, 24), B);
    // Turned a quarter, a wide quad becomes tall.
    Clear();
    painter->Quad(Sprite("w.png"), map, {0, 0}, {40, 8}, 90, {255, 255, 255, 255}, false, false);
    EXPECT_EQ(At(32, 15), W);
    EXPECT_EQ(At(15, 32) & 0xFF, 0u);
}

TEST_F(SpritePainterTest, SheetFramesAreCutFromTheirPicture) {
    Picture("sheet.png", 3, 1, {R, G, B});
    Text(
        "sheet.png.frames.json",
        R"({"frames": ["a", "b", "c"], "rects": {"a": [0, 0, 8, 8], "b": [8, 0, 8, 8], "c": [16, 0, 8, 8]}})");
    const char* frames[] = {"sheet.png#0", "sheet.png#b", "sheet.png#2"};
    const uint32_t expect[] = {R, G, B};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(frames[i]);
        Clear();
        painter->Quad(Sprite(frames[i]), map, {0, 0}, {30, 30}, 0, {255, 255, 255, 255}, false, false);
        for (auto [x, y] : {std::pair{20, 20}, {32, 32}, {44, 44}}) EXPECT_EQ(At(x, y), expect[i]);
    }
}

TEST_F(SpritePainterTest, SlicedPicturesKeepTheirCornersAndStretchTheMiddle) {
    // 3x3 bands of two blocks: red corners, green edges, a blue centre; borders of two blocks.
    std::vector<uint32_t> px(36);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            int edges = (x / 2 != 1) + (y / 2 != 1);
            px[static_cast<size_t>(y * 6 + x)] = edges == 2 ? R : edges == 1 ? G : B;
        }
    Picture("panel.png", 6, 6, px);
    Text("panel.png.meta.json", R"({"border": [16, 16, 16, 16]})");
    Clear();
    ASSERT_TRUE(painter->Sliced(Sprite("panel.png"), map, {0, 0}, {48, 32}, 0, 0.375f, {255, 255, 255, 255}));
    // The rectangle spans x 8..56 and y 16..48; each border is 6 pixels (16 border pixels x 0.375).
    EXPECT_EQ(At(10, 18), R);
    EXPECT_EQ(At(53, 45), R);
    EXPECT_EQ(At(15, 18), G);  // just past the corner: the top edge
    EXPECT_EQ(At(32, 17), G);
    EXPECT_EQ(At(10, 32), G);
    EXPECT_EQ(At(32, 32), B);
    EXPECT_EQ(At(15, 23), B);

    // Too small for its borders: they shrink evenly and the middle disappears.
    Clear();
    painter->Sliced(Sprite("panel.png"), map, {0, 0}, {8, 8}, 0, 0.375f, {255, 255, 255, 255});
    for (auto [x, y] : {std::pair{29, 29}, {34, 29}, {29, 34}, {34, 34}}) EXPECT_EQ(At(x, y), R);
}

TEST_F(SpritePainterTest, NineSliceCutsNinePatchesAndDropsEmptyOnes) {
    const int rect[4] = {10, 0, 30, 30};
    const float border[4] = {10, 5, 10, 5};
    SlicePatch p[9];
    ASSERT_EQ(NineSlice::Build({100, 50}, rect, {40, 30}, border, 1, p), 9);
    // Bottom-left corner first, rows bottom to top.
    EXPECT_EQ(p[0].min, Vector2(-50, -25));
    EXPECT_EQ(p[0].max, Vector2(-40, -20));
    EXPECT_FLOAT_EQ(p[0].uvMin.x, 10 / 40.0f);
    EXPECT_FLOAT_EQ(p[0].uvMax.x, 20 / 40.0f);
    EXPECT_FLOAT_EQ(p[0].uvMin.y, 25 / 30.0f);
    EXPECT_FLOAT_EQ(p[0].uvMax.y, 1.0f);
    EXPECT_EQ(p[4].min, Vector2(-40, -20));  // the centre
    EXPECT_EQ(p[4].max, Vector2(40, 20));
    EXPECT_EQ(p[8].max, Vector2(50, 25));
    // Narrower than both side borders: they halve and the middle column goes.
    EXPECT_EQ(NineSlice::Build({10, 50}, rect, {40, 30}, border, 1, p), 6);
    EXPECT_EQ(p[0].max.x, 0.0f);
    EXPECT_EQ(NineSlice::Build({0, 50}, rect, {40, 30}, border, 1, p), 0);
}

TEST_F(SpritePainterTest, ALineCarriesThePictureAcrossIt) {
    Picture("track.png", 3, 1, {R, G, B});
    Text("track.mat", R"({"texture": "track.png"})");
    // Along x, then turning up along y: the left of the line's direction is red all the way.
    const Vector2 pts[] = {{-24, -10}, {-12, -10}, {0, -10}, {0, 2}, {0, 14}};
    Clear();
    ASSERT_TRUE(painter->Strip(Sprite("track.mat"), map, pts, 5, 12, {255, 255, 255, 255}, false));
    for (int x : {12, 20}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(At(x, 38), R);
        EXPECT_EQ(At(x, 42), G);
        EXPECT_EQ(At(x, 46), B);
        EXPECT_EQ(At(x, 54) & 0xFF, 0u);
    }
    for (int y : {26, 20}) {
        SCOPED_TRACE(y);
        EXPECT_EQ(At(28, y), R);
        EXPECT_EQ(At(32, y), G);
        EXPECT_EQ(At(36, y), B);
    }
}

TEST_F(SpritePainterTest, AFileThatIsNoPictureIsReportedOnceAndLeftToThePlaceholder) {
    Text("broken.png", "not a png");
    const SpriteInfo& s = Sprite("broken.png");
    EXPECT_FALSE(painter->Quad(s, map, {0, 0}, {8, 8}, 0, {255, 255, 255, 255}, false, false));
    EXPECT_FALSE(painter->Sliced(s, map, {0, 0}, {8, 8}, 0, 1, {255, 255, 255, 255}));
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken.png"), std::string::npos);
}
