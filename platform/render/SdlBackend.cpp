/*
 * Runs an SDL2 window that shows the game and feeds its input back to the engine. Create opens the
 * window and renderer, PollEvents turns queued SDL events into Input and Application calls, and
 * RenderFrame collects the draw list and has the render pass play it through a SdlDrawContext made
 * for that frame. The context maps canvas or world points to window pixels and sends geometry,
 * text and pictures to the renderer, with placeholder shapes where a picture cannot be drawn. Both
 * sides share Impl, which holds the SDL handles, the text cache, the scratch buffers and the sizes
 * that RefreshScreenSize keeps current. RenderFrame has to set the view clip before the pass runs,
 * because clearing and clipping work from it.
 */
#include "platform/render/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Drawing.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/font/FontLibrary.h"
#include "platform/render/SpritePainter.h"
#include "platform/render/TextureCache.h"
#include "platform/store/Sprites.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"

namespace plat {
namespace {
// Half the visible height in world units when there is no camera, so 19.2 units fit from bottom to
// top.
constexpr float kDefaultOrthoSize = 9.6f;

// Clamps before scaling because a Uint8 cast would wrap: 1.2 would become 306 and then 50 instead
// of 255. Rounding sends 0.5 to 128.
SDL_Color ToSdl(Color c) {
    auto ch = [](float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

// Ball pictures are drawn in their ball colour, found by name in the path.
bool BallColor(std::string_view path, Color& out) {
    // Matching is done on a lower-case copy, so "Balls/Blue.png" and "balls/blue.png" both give
    // blue. The word "ball" may stand anywhere in the path, folders included.
    std::string lower(path);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (lower.find("ball") == std::string::npos) return false;
    static const std::pair<const char*, Color> kColors[] = {
        {"orange", {1.0f, 0.55f, 0.1f}}, {"yellow", {1.0f, 0.9f, 0.15f}}, {"purple", {0.65f, 0.3f, 0.9f}},
        {"green", {0.2f, 0.8f, 0.3f}},   {"blue", {0.2f, 0.45f, 1.0f}},   {"red", {0.95f, 0.2f, 0.2f}},
        {"pink", {1.0f, 0.5f, 0.75f}},   {"cyan", {0.2f, 0.9f, 0.9f}},    {"white", {0.95f, 0.95f, 0.95f}},
        {"black", {0.15f, 0.15f, 0.15f}}};
    // The first name in table order wins, not the first in the path: "white_red_ball" gives red
    // because red is listed before white.
    for (auto& [name, c] : kColors)
        if (lower.find(name) != std::string::npos) {
            out = c;
            return true;
        }
    // A ball without a listed colour still counts as a ball and gets a colour derived from its
    // lower-cased path. Only a path without "ball" returns false, and then out is left untouched.
    out = Color::FromName(lower.c_str());
    return true;
}
// The keys whose held state the game reads: Left Control and the language letters.
bool HeldKeyOf(SDL_Keycode sym, KeyCode& out) {
    static const std::pair<SDL_Keycode, KeyCode> keys[] = {{SDLK_LCTRL, KeyCode::LeftControl},
                                                           {SDLK_q, KeyCode::Q},
                                                           {SDLK_w, KeyCode::W},
                                                           {SDLK_e, KeyCode::E},
                                                           {SDLK_r, KeyCode::R},
                                                           {SDLK_t, KeyCode::T},
                                                           {SDLK_y, KeyCode::Y},
                                                           {SDLK_u, KeyCode::U},
                                                           {SDLK_i, KeyCode::I},
                                                           {SDLK_o, KeyCode::O},
                                                           {SDLK_p, KeyCode::P}};
    for (const auto& [s, k] : keys)
        if (s == sym) {
            out = k;
            return true;
        }
    return false;
}
}  // namespace

// One cached line of text. A null tex records a line that could not be rendered. The struct has no
// destructor, so whoever drops an entry from the map must destroy its texture first, as EvictTexts
// and ~SdlBackend do.
struct TextEntry {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    int lastFrame = 0;
};

// State shared by the backend and the per-frame draw context. The SDL handles are raw pointers
// released by ~SdlBackend, since their order of release matters.
struct SdlBackend::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool ttfReady = false;
    bool imgReady = false;
    std::unique_ptr<TextureCache> textures;  // pictures by file, for this renderer
    std::unordered_map<std::string, TextEntry> texts;
    // Reused for building cache keys, so a lookup that hits needs no new string once the buffer
    // has grown.
    std::string keyScratch;
    // Scratch geometry for untextured shapes. Each shape clears both lists, fills them and flushes
    // at once, so nothing carries over between shapes.
    std::vector<SDL_Vertex> verts;
    std::vector<int> indices;
    // The letterboxed view in window pixels with y down, set by RenderFrame before anything is
    // drawn.
    SDL_Rect viewClip{0, 0, 1, 1};
    SDL_Rect emptyClip{-2, -2, 1, 1};  // off the window: clips everything away
    int frame = 0;
    // Window size in the units of mouse events, then the renderer's output size in pixels. The two
    // differ on high-density displays, and PollEvents scales by their ratio.
    int winW = 1, winH = 1, outW = 1, outH = 1;

    // Rendered line textures, white, tinted when drawn; unused ones are dropped after a while.
    TextEntry* TextTexture(std::string_view line, int px, int face = 0, bool bold = false) {
        // The key is the text, a separator and the numbers that affect the look, for example
        // "Play", the separator, then "24/0/1/3". The font library's generation is part of it, so
        // a change there makes new entries while the old ones age out unused.
        keyScratch.assign(line);
        keyScratch.push_back('\x1f');
        char tail[32];
        std::snprintf(tail, sizeof tail, "%d/%d/%d/%d", px, face, bold ? 1 : 0,
                      FontLibrary::Get().generation());
        keyScratch.append(tail);
        auto it = texts.find(keyScratch);
        if (it != texts.end()) {
            it->second.lastFrame = frame;
            return it->second.tex ? &it->second : nullptr;
        }
        // Without a font nothing is cached, so the next call tries again. A line that fails to
        // render further down is cached with a null texture instead, so it is not rendered again
        // on each draw.
        TTF_Font* f = FontLibrary::Get().Font(face, bold, px);
        if (!f) return nullptr;
        TextEntry e;
        std::string s(line);
        if (SDL_Surface* surf = TTF_RenderUTF8_Blended(f, s.c_str(), SDL_Color{255, 255, 255, 255})) {
            e.tex = SDL_CreateTextureFromSurface(renderer, surf);
            e.w = surf->w;
            e.h = surf->h;
            SDL_FreeSurface(surf);
        }
        e.lastFrame = frame;
        // The map copies the key, leaving keyScratch free for the next lookup. Pointers to
        // unordered_map elements survive rehashing, so the returned entry stays valid until
        // EvictTexts erases it.
        auto [pos, _] = texts.emplace(keyScratch, e);
        return pos->second.tex ? &pos->second : nullptr;
    }

    // Drops lines not drawn for more than 120 frames. RenderFrame calls this on every 60th frame,
    // so an entry goes between 121 and 180 frames after its last use: one last drawn in frame 60
    // stays at 180 and goes at 240.
    void EvictTexts() {
        for (auto it = texts.begin(); it != texts.end();) {
            if (frame - it->second.lastFrame > 120) {
                if (it->second.tex) SDL_DestroyTexture(it->second.tex);
                // erase returns the next entry, so the loop advances only in the other branch.
                it = texts.erase(it);
            } else {
                ++it;
            }
        }
    }
};

// Turns world or canvas coordinates into window pixels and the primitives into SDL geometry.
class SdlDrawContext final : public RenderContext, public PixelMap {
public:
    // Dereferences the texture cache, so Create must have set it before a context is built. The
    // context keeps references into Impl and must not outlive it.
    SdlDrawContext(SdlBackend::Impl& impl) : m(impl), m_Painter(impl.renderer, *impl.textures) {}

    // Fixes the world mapping for the drawing that follows. A null camera means a view centred on
    // the origin at the default size.
    void BeginCamera(const Camera* cam) override {
        if (cam) {
            Vector3 p = cam->transform()->position();
            m_CamCenter = {p.x, p.y};
            m_Ortho = cam->orthographicSize;
        } else {
            m_CamCenter = {};
            m_Ortho = kDefaultOrthoSize;
        }
        // The orthographic size is half the view height, so a 960 pixel view with size 9.6 gives
        // 50 pixels per unit. The lower bound avoids division by zero.
        m_PixelsPerUnit = Canvas::viewportRect().height * 0.5f / std::max(1e-6f, m_Ortho);
    }
    // Switches Px and Scale together between canvas and world units, so positions and sizes stay
    // in the same space.
    void SetScreenSpace(bool on) override { m_Screen = on; }
    void ClearView(Color color) override {
        SDL_Color c = ToSdl(color);
        // The clip is widened to the whole view first, or a clip left by an earlier drawable would
        // limit the fill. It stays that way afterwards. The fill is opaque whatever the colour's
        // alpha.
        SDL_RenderSetClipRect(m.renderer, &m.viewClip);
        SDL_SetRenderDrawColor(m.renderer, c.r, c.g, c.b, 255);
        SDL_RenderFillRect(m.renderer, &m.viewClip);
    }

    // Canvas rectangle to window pixels, inside the letterboxed view.
    void SetClip(const Rect* r) override {
        SDL_Rect view = m.viewClip;
        if (!r) {
            SDL_RenderSetClipRect(m.renderer, &view);
            return;
        }
        // Px turns y over, so the lower canvas edge becomes the larger pixel y. The min and max
        // below sort the corners, and rounding outward keeps partly covered pixels: 10.3 to 20.2
        // becomes 10 to 21.
        Vector2 a = Px(Vector2{r->x, r->y}), b = Px(Vector2{r->x + r->width, r->y + r->height});
        int x0 = static_cast<int>(std::floor(std::fmin(a.x, b.x))),
            x1 = static_cast<int>(std::ceil(std::fmax(a.x, b.x)));
        int y0 = static_cast<int>(std::floor(std::fmin(a.y, b.y))),
            y1 = static_cast<int>(std::ceil(std::fmax(a.y, b.y)));
        // Limits the clip to the view, so clipped content cannot spill into the letterbox bars.
        x0 = std::max(x0, view.x);
        y0 = std::max(y0, view.y);
        x1 = std::min(x1, view.x + view.w);
        y1 = std::min(y1, view.y + view.h);
        SDL_Rect clip{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
        // An empty overlap must hide everything, so it uses the rectangle off the window. Passing
        // null here would turn clipping off instead.
        SDL_RenderSetClipRect(m.renderer, clip.w > 0 && clip.h > 0 ? &clip : &m.emptyClip);
    }

    // Turns the two half-extents and adds them to the centre, so the rectangle rotates about its
    // middle.
    void FillRect(Vector2 center, Vector2 size, float rot, Color color) override {
        Vector2 hx = Rotate({size.x * 0.5f, 0}, rot), hy = Rotate({0, size.y * 0.5f}, rot);
        Quad(center - hx - hy, center + hx - hy, center + hx + hy, center - hx + hy, color);
    }

    // Builds a fan of triangles around a centre vertex. The rim is computed in pixels after
    // mapping the centre, so only the radius needs scaling.
    void FillCircle(Vector2 center, float radius, Color color) override {
        SDL_Color c = ToSdl(color);
        if (c.a == 0) return;
        Vector2 pc = Px(center);
        float r = radius * Scale();
        // Larger circles get more segments: a 100 pixel radius gives 50, a 10 pixel one is raised
        // to 12, and 64 is the limit.
        int segs = std::clamp(static_cast<int>(r * 0.5f), 12, 64);
        m.verts.clear();
        m.indices.clear();
        m.verts.push_back({{pc.x, pc.y}, c, {0, 0}});
        // Runs to segs inclusive, so the last rim point repeats the first and closes the circle.
        for (int i = 0; i <= segs; ++i) {
            float a = static_cast<float>(i) / static_cast<float>(segs) * 2 * Mathf::PI;
            m.verts.push_back({{pc.x + std::cos(a) * r, pc.y + std::sin(a) * r}, c, {0, 0}});
            // The centre is vertex 0 and rim point i is vertex i + 1, so indices i and i + 1 join
            // the previous rim point to this one.
            if (i > 0) {
                m.indices.push_back(0);
                m.indices.push_back(i);
                m.indices.push_back(i + 1);
            }
        }
        Flush();
    }

    void Polyline(const Vector2* pts, size_t count, float width, Color color, bool loop) override {
        if (count < 2) return;
        float hw = width * 0.5f;
        // A loop has one more segment than an open line, from the last point back to the first.
        // The modulo below picks that end point: with 4 points, segment 3 runs from point 3 to
        // point 0.
        size_t segs = loop ? count : count - 1;
        for (size_t i = 0; i < segs; ++i) {
            Vector2 a = pts[i], b = pts[(i + 1) % count];
            Vector2 d = (b - a).Normalized();
            // The segment direction turned a quarter turn and scaled to half the width, giving the
            // offset to either side of the line.
            Vector2 n{-d.y * hw, d.x * hw};
            Quad(a - n, b - n, b + n, a + n, color);
        }
        // Round the joints so thick lines do not show gaps at corners.
        if (width * Scale() > 3)
            for (size_t i = loop ? 0 : 1; i < (loop ? count : count - 1); ++i) FillCircle(pts[i], hw, color);
    }

    // Draws lines separated by newlines as a block centred vertically on the anchor. Alignment
    // applies to each line by its own width, with the anchor as left edge, middle or right edge.
    void Text(std::string_view text, Vector2 anchor, float size, Color color, TextAlign align) override {
        int px = std::clamp(static_cast<int>(std::lround(size * Scale())), 6, 256);
        SDL_Color c = ToSdl(color);
        if (c.a == 0 || !m.ttfReady) return;
        int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
        float lineH = static_cast<float>(px) * 1.2f;
        Vector2 p = Px(anchor);
        // At 20 pixels a line is 24 high, so three lines start 36 pixels above the anchor.
        float y = p.y - lineH * static_cast<float>(lines) * 0.5f;
        size_t start = 0;
        while (start <= text.size()) {
            size_t nl = text.find('\n', start);
            std::string_view line =
                text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
            // Empty lines draw nothing but still take up their height, as y advances below either
            // way.
            if (!line.empty()) {
                if (TextEntry* e = m.TextTexture(line, px)) {
                    float x = align == TextAlign::Left     ? p.x
                              : align == TextAlign::Center ? p.x - static_cast<float>(e->w) * 0.5f
                                                           : p.x - static_cast<float>(e->w);
                    SDL_FRect dst{x, y + (lineH - static_cast<float>(e->h)) * 0.5f, static_cast<float>(e->w),
                                  static_cast<float>(e->h)};
                    // The cached texture is white and shared by every colour of the same text, so
                    // both tint and alpha must be set before each copy or the last user's values
                    // would remain.
                    SDL_SetTextureColorMod(e->tex, c.r, c.g, c.b);
                    SDL_SetTextureAlphaMod(e->tex, c.a);
                    SDL_RenderCopyF(m.renderer, e->tex, nullptr, &dst);
                }
            }
            if (nl == std::string_view::npos) break;
            start = nl + 1;
            y += lineH;
        }
    }

    // A laid-out run: rendered at the window's pixel size, fitted to the run's measured box so
    // the layout (measured the same headless) holds exactly.
    void GlyphRun(std::string_view utf8, int face, bool bold, float size, Vector2 topLeft, float width,
                  float height, Color color) override {
        SDL_Color c = ToSdl(color);
        if (c.a == 0 || !m.ttfReady || utf8.empty()) return;
        // Only the rendered texture is limited to 4 to 256 pixels. The target box is not, so
        // larger text is stretched from a 256 pixel rendering.
        int px = std::clamp(static_cast<int>(std::lround(size * Scale())), 4, 256);
        TextEntry* e = m.TextTexture(utf8, px, face, bold);
        if (!e) return;
        Vector2 p = Px(topLeft);
        float w = width * Scale(), h = height * Scale();
        // A width or height of zero or less falls back to the texture's own size on that axis.
        SDL_FRect dst{p.x, p.y, w > 0 ? w : static_cast<float>(e->w), h > 0 ? h : static_cast<float>(e->h)};
        SDL_SetTextureColorMod(e->tex, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(e->tex, c.a);
        SDL_RenderCopyF(m.renderer, e->tex, nullptr, &dst);
    }

    void GlyphRunGradient(std::string_view utf8, int face, bool bold, float size, Vector2 topLeft,
                          float width, float height, Color top, Color bottom) override {
        SDL_Color a = ToSdl(top), b = ToSdl(bottom);
        // Skipped only when both ends are transparent, since a fade from or to nothing still
        // shows.
        if ((a.a == 0 && b.a == 0) || !m.ttfReady || utf8.empty()) return;
        int px = std::clamp(static_cast<int>(std::lround(size * Scale())), 4, 256);
        TextEntry* e = m.TextTexture(utf8, px, face, bold);
        if (!e) return;
        Vector2 p = Px(topLeft);
        const float w = width > 0 ? width * Scale() : static_cast<float>(e->w);
        const float h = height > 0 ? height * Scale() : static_cast<float>(e->h);
        // The texture's own tint stays white: the corners carry the colours.
        SDL_SetTextureColorMod(e->tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(e->tex, 255);
        // The corners run top left, top right, bottom left, bottom right, with texture coordinates
        // from 0 to 1. The renderer blends the two colours down the quad.
        const SDL_Vertex v[4] = {{{p.x, p.y}, a, {0, 0}},
                                 {{p.x + w, p.y}, a, {1, 0}},
                                 {{p.x, p.y + h}, b, {0, 1}},
                                 {{p.x + w, p.y + h}, b, {1, 1}}};
        // Two triangles that share the edge from the top right to the bottom left corner.
        static const int idx[6] = {0, 1, 2, 2, 1, 3};
        SDL_RenderGeometry(m.renderer, e->tex, v, 4, idx, 6);
    }

    void Sprite(std::string_view path, Vector2 center, Vector2 size, float rot, Color tint, bool flipX,
                bool flipY) override {
        // Both an unresolved path and a picture the painter cannot get end at the placeholder, so
        // a sprite call still leaves something to see.
        if (const SpriteInfo* s = Sprites::Resolve(path))
            if (m_Painter.Quad(*s, *this, center, size, rot, ToSdl(tint), flipX, flipY)) return;
        Placeholder(path, center, size, rot, tint);
    }

    void SlicedSprite(std::string_view path, Vector2 center, Vector2 size, float rot, Color tint) override {
        // Sprites without a border take the plain quad path and simply stretch to the size.
        if (const SpriteInfo* s = Sprites::Resolve(path)) {
            // Border pixels are drawn one unit each, in canvas and world units alike.
            bool drawn = s->HasBorder()
                             ? m_Painter.Sliced(*s, *this, center, size, rot, 1.0f, ToSdl(tint))
                             : m_Painter.Quad(*s, *this, center, size, rot, ToSdl(tint), false, false);
            if (drawn) return;
        }
        Placeholder(path, center, size, rot, tint);
    }

    void TexturedLine(std::string_view material, const Vector2* pts, size_t count, float width, Color tint,
                      bool loop) override {
        // Without a picture the line is drawn as a plain one in the tint colour.
        if (const SpriteInfo* s = Sprites::Resolve(material))
            if (m_Painter.Strip(*s, *this, pts, count, width, ToSdl(tint), loop)) return;
        Polyline(pts, count, width, tint, loop);
    }

    // Lets the painter use this context's mapping, so pictures follow the current camera or canvas
    // mode like the other primitives.
    Vector2 ToPixels(Vector2 p) const override { return Px(p); }

private:
    // What a sprite without a picture looks like: a shaded disc in the ball colour for balls,
    // an outlined box in a colour derived from the name, labelled with the name, otherwise.
    void Placeholder(std::string_view path, Vector2 center, Vector2 size, float rot, Color tint) {
        Color base;
        // Drops anything from '#' on, so all addresses within one picture share a placeholder
        // colour and label. Without a '#' the whole path is kept.
        std::string_view name = path.substr(0, path.find('#'));
        if (BallColor(name, base)) {
            Color c{base.r * tint.r, base.g * tint.g, base.b * tint.b, tint.a};
            // Uses the smaller side so the disc fits inside the sprite's box: 80 by 60 gives a
            // radius of 30. The absolute values allow for negative sizes.
            float r = std::fmin(std::fabs(size.x), std::fabs(size.y)) * 0.5f;
            FillCircle(center, r, c);
            // A small highlight so balls read as balls.
            FillCircle(center + Vector2{-r * 0.3f, r * 0.3f}, r * 0.25f, {1, 1, 1, 0.35f * tint.a});
            return;
        }
        std::string key(name);
        base = Color::FromName(key.c_str());
        Color c{base.r * tint.r, base.g * tint.g, base.b * tint.b, tint.a};
        FillRect(center, size, rot, c);
        Vector2 hx = Rotate({size.x * 0.5f, 0}, rot), hy = Rotate({0, size.y * 0.5f}, rot);
        Vector2 outline[4] = {center - hx - hy, center + hx - hy, center + hx + hy, center - hx + hy};
        // Two window pixels expressed in drawing units, so the outline looks the same at any zoom.
        // That is below the width at which Polyline adds round joints.
        float w = 2.0f / Scale();
        Polyline(outline, 4, w, {c.r * 0.55f, c.g * 0.55f, c.b * 0.55f, c.a}, true);
        // Labelled with the picture's name when there is room, so a missing picture is easy to find.
        std::string_view stem = name.substr(name.find_last_of('/') + 1);
        stem = stem.substr(0, stem.find_last_of('.'));
        float ax = std::fabs(size.x), ay = std::fabs(size.y);
        if (!stem.empty() && ax * Scale() >= 40 && ay * Scale() >= 16) {
            // The label fits both height and width: a 100 by 50 box with 4 letters gets min(15,
            // 40) = 15, and with 16 letters min(15, 10) = 10.
            float textSize = std::fmin(ay * 0.3f, ax * 1.6f / static_cast<float>(stem.size()));
            // Weighted brightness decides between dark ink on light boxes and white ink on dark
            // ones.
            bool light = c.r * 0.3f + c.g * 0.59f + c.b * 0.11f > 0.5f;
            Color ink = light ? Color{0.1f, 0.1f, 0.1f, c.a} : Color{1, 1, 1, c.a};
            Text(stem, center, textSize, ink, TextAlign::Center);
        }
    }

    // Window pixels per drawing unit in the current mode, used for lengths, while Px is for
    // points.
    float Scale() const { return m_Screen ? Canvas::scaleFactor() : m_PixelsPerUnit; }

    // Source point to window pixels (y down).
    Vector2 Px(Vector2 p) const {
        Vector2 s =
            m_Screen ? Canvas::CanvasToScreen(p) : Vector2(Camera::WorldToScreen(p, m_CamCenter, m_Ortho));
        // Both mappings give y up from the bottom, while SDL counts down from the top: with an
        // output 960 high, y 100 becomes 860.
        return {s.x, static_cast<float>(m.outH) - s.y};
    }

    // Takes corners in order around the shape and cuts it along the diagonal from a to c. Fully
    // transparent colours are skipped before any work.
    void Quad(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Color color) {
        SDL_Color col = ToSdl(color);
        if (col.a == 0) return;
        m.verts.clear();
        m.indices.clear();
        for (Vector2 p : {a, b, c, d}) {
            Vector2 q = Px(p);
            m.verts.push_back({{q.x, q.y}, col, {0, 0}});
        }
        for (int i : {0, 1, 2, 0, 2, 3}) m.indices.push_back(i);
        Flush();
    }

    // Draws with no texture, so the vertex colours alone fill the shape. It does not empty the
    // buffers, which is why callers clear them first.
    void Flush() {
        SDL_RenderGeometry(m.renderer, nullptr, m.verts.data(), static_cast<int>(m.verts.size()),
                           m.indices.data(), static_cast<int>(m.indices.size()));
    }

    SdlBackend::Impl& m;
    SpritePainter m_Painter;
    bool m_Screen = false;
    Vector2 m_CamCenter;
    // The camera values count only while m_Screen is false, and they hold these defaults until
    // BeginCamera is called.
    float m_Ortho = kDefaultOrthoSize;
    float m_PixelsPerUnit = 100;
};

// Each failure fills why and undoes the steps already taken, in reverse order, before returning
// nullptr.
std::unique_ptr<SdlBackend> SdlBackend::Create(std::string& why) {
    const char* x11 = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as missing. The check comes before SDL is touched,
    // so this exit has nothing to undo.
    if (!(x11 && *x11) && !(wl && *wl)) {
        why = "no DISPLAY or WAYLAND_DISPLAY";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = std::string("SDL video: ") + SDL_GetError();
        return nullptr;
    }
    // A 9:16 window that fits the desktop.
    int h = 960;
    // The height is at most 85% of the desktop's: 918 on a 1080 high screen, while a 1440 high one
    // keeps 960. If the mode cannot be read, 960 stands.
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.h > 0)
        h = std::min(h, static_cast<int>(mode.h * 0.85));
    Vector2 design = Canvas::designResolution();
    // The width follows the design's proportions: 918 high at 9:16 is 516.375, rounded to 516.
    int w = static_cast<int>(std::lround(static_cast<float>(h) * design.x / design.y));
    SDL_Window* win = SDL_CreateWindow("BallChain", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!win) {
        why = std::string("SDL window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Tries a hardware renderer synchronised to the display first, then falls back to the software
    // one.
    SDL_Renderer* ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!ren) ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
    if (!ren) {
        why = std::string("SDL renderer: ") + SDL_GetError();
        SDL_DestroyWindow(win);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Untextured fills and geometry use the renderer's blend mode, and SDL starts with blending
    // off. Without this, translucent colours would overwrite what lies below.
    SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_BLEND);
    // The constructor is private, so make_unique cannot be used here. Once the handles are stored
    // in Impl, the destructor releases them.
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    b->m = std::make_unique<Impl>();
    b->m->window = win;
    b->m->renderer = ren;
    // The font chain is shared with layout, so the window draws what was measured.
    b->m->ttfReady = FontLibrary::Get().available();
    // IMG_Init returns the formats that are loaded, so support for either PNG or JPG is enough to
    // count as ready.
    b->m->imgReady = (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & (IMG_INIT_PNG | IMG_INIT_JPG)) != 0;
    if (!b->m->imgReady)
        Debug::LogWarning(std::string("Render: SDL_image unavailable (") + IMG_GetError() +
                          "); pictures are drawn as placeholders");
    b->m->textures = std::make_unique<TextureCache>(ren);
    // Publishes the size now, so Screen is right before the first event or frame.
    b->RefreshScreenSize();
    return b;
}

// Textures go before the renderer that made them, and the renderer before its window. Destroying
// the renderer frees its textures, so releasing one later would touch freed memory.
SdlBackend::~SdlBackend() {
    if (!m) return;
    for (auto& [k, e] : m->texts)
        if (e.tex) SDL_DestroyTexture(e.tex);
    m->textures.reset();
    if (m->imgReady) IMG_Quit();
    if (m->renderer) SDL_DestroyRenderer(m->renderer);
    if (m->window) SDL_DestroyWindow(m->window);
    // Balances the SDL_InitSubSystem in Create, which SDL counts per subsystem.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Last SDL user gone: release SDL's own global state too.
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

void SdlBackend::RefreshScreenSize() {
    SDL_GetWindowSize(m->window, &m->winW, &m->winH);
    // If the output size cannot be read, one window unit is taken as one pixel.
    if (SDL_GetRendererOutputSize(m->renderer, &m->outW, &m->outH) != 0) {
        m->outW = m->winW;
        m->outH = m->winH;
    }
    // A size of zero would make the scale in PollEvents divide by zero, so the window size is kept
    // at 1 or more.
    m->winW = std::max(1, m->winW);
    m->winH = std::max(1, m->winH);
    Screen::SetSize(std::max(1, m->outW), std::max(1, m->outH));
}

void SdlBackend::PollEvents() {
    // Window coordinates (y down) to screen pixels (origin bottom-left).
    auto toScreen = [&](int x, int y) {
        // Scales to output pixels, then turns y over. With a 540 by 960 window and a 1080 by 1920
        // output, a click at (270, 240) becomes (540, 1440).
        float sx = static_cast<float>(m->outW) / static_cast<float>(m->winW);
        float sy = static_cast<float>(m->outH) / static_cast<float>(m->winH);
        return Vector2{static_cast<float>(x) * sx, static_cast<float>(m->outH) - static_cast<float>(y) * sy};
    };
    // Numbers the right button 1, the middle one 2 and the rest 0.
    auto button = [](Uint8 b) { return b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : 0; };
    SDL_Event e;
    // Empties the whole queue on each call, even after a quit event.
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                Application::Quit();
                Application::NotifyQuit();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::NotifyFocus(true);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Application::NotifyFocus(false);
                // Handled in queue order, so mouse events that follow a resize are already
                // converted with the new size.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) RefreshScreenSize();
                break;
            case SDL_MOUSEBUTTONDOWN:
                Input::QueuePointer(PointerAction::Down, toScreen(e.button.x, e.button.y),
                                    button(e.button.button));
                break;
            case SDL_MOUSEBUTTONUP:
                Input::QueuePointer(PointerAction::Up, toScreen(e.button.x, e.button.y),
                                    button(e.button.button));
                break;
            case SDL_MOUSEMOTION:
                Input::QueuePointer(PointerAction::Move, toScreen(e.motion.x, e.motion.y), 0);
                break;
            case SDL_TEXTINPUT:
                // The text lies inside e, which the next poll overwrites.
                Input::QueueText(e.text.text);
                break;
            case SDL_KEYDOWN:
                // There is no check for key repeat, so a key held down queues again at each repeat
                // SDL reports, which lets a held Backspace go on deleting.
                if (e.key.keysym.sym == SDLK_BACKSPACE) Input::QueueKey(KeyCode::Backspace);
                if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
                    Input::QueueKey(KeyCode::Return);
                if (e.key.keysym.sym == SDLK_ESCAPE) Input::QueueKey(KeyCode::Escape);
                // While an input field has focus, G is text to type and arrives through
                // SDL_TEXTINPUT, so it is not queued as a key as well.
                if (e.key.keysym.sym == SDLK_g && !InputField::focused()) Input::QueueKey(KeyCode::G);
                if (e.key.keysym.sym == SDLK_F1) Input::QueueKey(KeyCode::F1);
                [[fallthrough]];
            case SDL_KEYUP:
                // Key presses fall through to here, so press and release share one path and the
                // event type tells which it is. Keys outside the table change no held state.
                if (KeyCode held; HeldKeyOf(e.key.keysym.sym, held))
                    Input::SetKeyHeld(held, e.type == SDL_KEYDOWN);
                break;
            default:
                break;
        }
    }
}

void SdlBackend::RenderFrame() {
    // Counted first, so text drawn in this frame is stamped with the new number.
    ++m->frame;
    SDL_Renderer* r = m->renderer;
    // Clears the whole window to black, which is what remains visible as letterbox bars around the
    // view.
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    Rect v = Canvas::viewportRect();
    // The viewport's y counts from the bottom, so its top edge in SDL is the output height less y
    // and height: 1000 - 0 - 960 gives 40.
    SDL_Rect clip{static_cast<int>(std::lround(v.x)),
                  static_cast<int>(std::lround(static_cast<float>(m->outH) - v.y - v.height)),
                  static_cast<int>(std::lround(v.width)), static_cast<int>(std::lround(v.height))};
    Camera* cam = Camera::main();
    SDL_Color bg = ToSdl(cam ? cam->backgroundColor : Color{0.08f, 0.09f, 0.13f, 1});
    SDL_SetRenderDrawColor(r, bg.r, bg.g, bg.b, 255);
    SDL_RenderFillRect(r, &clip);
    SDL_RenderSetClipRect(r, &clip);
    // Must be stored before the pass draws, as ClearView and SetClip read it.
    m->viewClip = clip;

    m_List.Collect();
    SdlDrawContext ctx(*m);
    m_Pass.Draw(m_List, ctx);
    // Takes off whatever clip the last drawable left, so none carries over into the next frame.
    SDL_RenderSetClipRect(r, nullptr);
    SDL_RenderPresent(r);
    // Runs after drawing is done, so no entry returned by TextTexture is erased while still in
    // use.
    if (m->frame % 60 == 0) m->EvictTexts();
}

}  // namespace plat
