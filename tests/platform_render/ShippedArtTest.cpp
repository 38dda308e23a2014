// The generated pictures under data/: each decodes, every sheet frame lies inside its picture,
// the backgrounds keep clear of every ball colour, and headless runs resolve sprite addresses
// the way a window does.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/render/TextureCache.h"
#include "platform/store/Sprites.h"

using namespace plat;
namespace fs = std::filesystem;

namespace {
// The data folder is a macro set by the build, so the tests do not depend on the working
// directory.
const fs::path kData = GAME_DATA_DIR;

// Searches all subfolders for the lower-case extensions .png and .jpg. The order of the result is
// whatever the file system gives.
std::vector<fs::path> Pictures() {
    std::vector<fs::path> out;
    for (const auto& e : fs::recursive_directory_iterator(kData))
        if (e.is_regular_file() && (e.path().extension() == ".png" || e.path().extension() == ".jpg"))
            out.push_back(e.path());
    return out;
}

// Reads one pixel into r, g and b and returns its alpha. The surface must have four bytes per
// pixel, as the pitch is in bytes and is divided by 4 to step through rows of uint32_t. The
// coordinates are not checked, so callers keep them inside the picture.
uint32_t Pixel(SDL_Surface* s, int x, int y, Uint8& r, Uint8& g, Uint8& b) {
    Uint8 a;
    SDL_GetRGBA(static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x], s->format, &r, &g, &b, &a);
    return a;
}
}  // namespace

TEST(ShippedArt, EveryPictureDecodesAndTheWholeSetStaysSmall) {
    std::uintmax_t bytes = 0;
    auto pics = Pictures();
    // Without this count, an empty or wrong folder would let the loop pass without checking
    // anything.
    EXPECT_GT(pics.size(), 100u);
    for (const auto& p : pics) {
        SCOPED_TRACE(p.string());
        bytes += fs::file_size(p);
        SDL_Surface* s = TextureCache::LoadSurface(p.string());
        ASSERT_NE(s, nullptr);
        EXPECT_LE(s->w, 1024);
        EXPECT_LE(s->h, 1024);
        SDL_FreeSurface(s);
    }
    // This sums the encoded file sizes, not the decoded pixels; the limit is 3 MiB.
    EXPECT_LT(bytes, 3u * 1024 * 1024);
}

TEST(ShippedArt, SheetFramesLieInsideTheirPictures) {
    int sheets = 0;
    for (const auto& e : fs::recursive_directory_iterator(kData)) {
        std::string name = e.path().string();
        if (!name.ends_with(".frames.json")) continue;
        SCOPED_TRACE(name);
        ++sheets;
        std::ifstream in(e.path());
        auto j = nlohmann::json::parse(in);
        // A sheet's description is named after its picture plus the suffix, so cutting the suffix
        // off gives the picture's path.
        SDL_Surface* s =
            TextureCache::LoadSurface(name.substr(0, name.size() - std::string(".frames.json").size()));
        ASSERT_NE(s, nullptr);
        // An empty frame list would make the loop below pass without a check.
        ASSERT_FALSE(j["frames"].empty());
        // Frames are names, and rects maps each name to x, y, width and height. A frame may end
        // exactly on the picture's border, hence less or equal.
        for (const auto& f : j["frames"]) {
            const auto& r = j["rects"][f.get<std::string>()];
            EXPECT_LE(r[0].get<int>() + r[2].get<int>(), s->w);
            EXPECT_LE(r[1].get<int>() + r[3].get<int>(), s->h);
        }
        SDL_FreeSurface(s);
    }
    EXPECT_GE(sheets, 7);  // one rolling sheet per ball colour
}

TEST(ShippedArt, BackgroundsKeepClearOfEveryBallColour) {
    // The colours balls are drawn in (orange, yellow, blue, red, green, purple, white).
    const int balls[][3] = {{255, 170, 49}, {255, 241, 15}, {15, 201, 255}, {255, 83, 75},
                            {15, 255, 83},  {170, 49, 255}, {242, 242, 242}};
    int maps = 0;
    for (const auto& e : fs::directory_iterator(kData / "Assets/Arts/Textures/Scene/Map")) {
        SCOPED_TRACE(e.path().string());
        ++maps;
        SDL_Surface* s = TextureCache::LoadSurface(e.path().string());
        ASSERT_NE(s, nullptr);
        // Starts above any possible colour distance, so the first sampled pixel replaces it.
        double nearest = 1e9;
        // Every third pixel in both directions is sampled, about one in nine.
        for (int y = 0; y < s->h; y += 3)
            for (int x = 0; x < s->w; x += 3) {
                Uint8 r, g, b;
                Pixel(s, x, y, r, g, b);
                // Closeness is the straight-line distance in RGB, from 0 to about 441. Black
                // against the purple (170, 49, 255) gives about 310.
                for (const auto& c : balls)
                    nearest = std::min(nearest, std::hypot(r - c[0], g - c[1], b - c[2]));
            }
        // Far enough that no ball, purple included, melts into the field.
        EXPECT_GT(nearest, 120.0);
        SDL_FreeSurface(s);
    }
    EXPECT_GE(maps, 6);
}

TEST(ShippedArt, HeadlessDrawingResolvesAddressesAndReportsAMissOnce) {
    Engine::Reset();
    Application::SetDataPath(kData.string());
    std::vector<std::string> warnings;
    // The sink holds a reference to the local list, so it has to be removed before the test
    // returns.
    Debug::SetSink([&](LogLevel l, const std::string& m) {
        if (l != LogLevel::Info) warnings.push_back(m);
    });
    auto* ball = GameObject::Create("Ball")->AddComponent<SpriteRenderer>();
    ball->sprite = "Assets/Arts/Textures/Scene/Ball/white_ball.png";
    auto* frame = GameObject::Create("Frame")->AddComponent<SpriteRenderer>();
    frame->sprite = "Assets/Arts/Textures/Scene/Ball/3.png";
    frame->frameCount = 4;
    // Indices count from zero, so this is the third of four frames.
    frame->frameIndex = 2;
    auto* lost = GameObject::Create("Lost")->AddComponent<SpriteRenderer>();
    lost->sprite = "Assets/Arts/Textures/Scene/Ball/no_such_ball.png";
    // Used directly through RenderFrame, without installing it or ticking the engine.
    HeadlessBackend backend;
    for (int i = 0; i < 3; ++i) backend.RenderFrame();
    // The missing picture is drawn in three frames but reported once, and the two that exist add
    // no warning.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("no_such_ball.png"), std::string::npos);
    EXPECT_NE(Sprites::ResolveQuiet(frame->drawPath()), nullptr);
    // Frames are 96 wide and side by side, so index 2 starts at x = 192.
    EXPECT_EQ(Sprites::ResolveQuiet(frame->drawPath())->x, 2 * 96);
    // Sink and data path are global settings, put back so that later tests do not inherit them.
    Debug::SetSink(nullptr);
    Application::SetDataPath("");
    Engine::Reset();
}
