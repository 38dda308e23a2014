#include "platform/render/SpritePainter.h"

#include <cmath>

#include "platform/render/NineSlice.h"
#include "platform/render/TextureCache.h"
#include "platform/store/Sprites.h"

namespace plat {

const void* SpritePainter::Texture(const SpriteInfo& sprite, float uv[4], Vector2& texSize) {
    const TextureCache::Texture* t = m_Textures.Get(sprite.file);
    if (!t || t->w <= 0 || t->h <= 0) return nullptr;
    texSize = {static_cast<float>(t->w), static_cast<float>(t->h)};
    if (sprite.w > 0 && sprite.h > 0) {
        uv[0] = static_cast<float>(sprite.x) / texSize.x;
        uv[1] = static_cast<float>(sprite.y) / texSize.y;
        uv[2] = static_cast<float>(sprite.x + sprite.w) / texSize.x;
        uv[3] = static_cast<float>(sprite.y + sprite.h) / texSize.y;
    } else {
        uv[0] = uv[1] = 0;
        uv[2] = uv[3] = 1;
    }
    return t->tex;
}

void SpritePainter::Vertex(const PixelMap& map, Vector2 p, SDL_Color c, float u, float v) {
    Vector2 q = map.ToPixels(p);
    m_Verts.push_back({{q.x, q.y}, c, {u, v}});
}

void SpritePainter::Flush(SDL_Texture* tex) {
    if (!m_Indices.empty())
        SDL_RenderGeometry(m_Renderer, tex, m_Verts.data(), static_cast<int>(m_Verts.size()),
                           m_Indices.data(), static_cast<int>(m_Indices.size()));
    m_Verts.clear();
    m_Indices.clear();
}

bool SpritePainter::Quad(const SpriteInfo& sprite, const PixelMap& map, Vector2 center, Vector2 size,
                         float rotationDeg, SDL_Color tint, bool flipX, bool flipY) {
    float uv[4];
    Vector2 texSize;
    auto* tex = static_cast<SDL_Texture*>(const_cast<void*>(Texture(sprite, uv, texSize)));
    if (!tex) return false;
    if (flipX) std::swap(uv[0], uv[2]);
    if (flipY) std::swap(uv[1], uv[3]);
    Vector2 hx = Rotate({size.x * 0.5f, 0}, rotationDeg), hy = Rotate({0, size.y * 0.5f}, rotationDeg);
    m_Verts.clear();
    m_Indices.clear();
    Vertex(map, center - hx - hy, tint, uv[0], uv[3]);
    Vertex(map, center + hx - hy, tint, uv[2], uv[3]);
    Vertex(map, center + hx + hy, tint, uv[2], uv[1]);
    Vertex(map, center - hx + hy, tint, uv[0], uv[1]);
    for (int i : {0, 1, 2, 0, 2, 3}) m_Indices.push_back(i);
    Flush(tex);
    return true;
}

bool SpritePainter::Sliced(const SpriteInfo& sprite, const PixelMap& map, Vector2 center, Vector2 size,
                           float rotationDeg, float unitsPerPixel, SDL_Color tint) {
    float uv[4];
    Vector2 texSize;
    auto* tex = static_cast<SDL_Texture*>(const_cast<void*>(Texture(sprite, uv, texSize)));
    if (!tex) return false;
    int rect[4] = {sprite.x, sprite.y, sprite.w, sprite.h};
    if (sprite.w <= 0 || sprite.h <= 0) {
        rect[0] = rect[1] = 0;
        rect[2] = static_cast<int>(texSize.x);
        rect[3] = static_cast<int>(texSize.y);
    }
    SlicePatch patches[9];
    int n = NineSlice::Build(size, rect, texSize, sprite.border, unitsPerPixel, patches);
    m_Verts.clear();
    m_Indices.clear();
    for (int i = 0; i < n; ++i) {
        const SlicePatch& p = patches[i];
        int base = static_cast<int>(m_Verts.size());
        Vertex(map, center + Rotate(p.min, rotationDeg), tint, p.uvMin.x, p.uvMax.y);
        Vertex(map, center + Rotate({p.max.x, p.min.y}, rotationDeg), tint, p.uvMax.x, p.uvMax.y);
        Vertex(map, center + Rotate(p.max, rotationDeg), tint, p.uvMax.x, p.uvMin.y);
        Vertex(map, center + Rotate({p.min.x, p.max.y}, rotationDeg), tint, p.uvMin.x, p.uvMin.y);
        for (int k : {0, 1, 2, 0, 2, 3}) m_Indices.push_back(base + k);
    }
    Flush(tex);
    return true;
}

bool SpritePainter::Strip(const SpriteInfo& sprite, const PixelMap& map, const Vector2* points, size_t count,
                          float width, SDL_Color tint, bool loop) {
    if (count < 2) return true;
    float uv[4];
    Vector2 texSize;
    auto* tex = static_cast<SDL_Texture*>(const_cast<void*>(Texture(sprite, uv, texSize)));
    if (!tex) return false;
    // The picture is a cross-section: its left column lies on one side of the line, its right
    // column on the other, and its middle row is used all along, so dense lines need no tiling.
    const float vMid = (uv[1] + uv[3]) * 0.5f;
    const float hw = width * 0.5f;
    m_Verts.clear();
    m_Indices.clear();
    const size_t n = loop ? count + 1 : count;
    for (size_t i = 0; i < n; ++i) {
        Vector2 p = points[i % count];
        // The normal at a point averages the directions of the segments on either side.
        Vector2 prev = i > 0 ? points[(i - 1) % count] : (loop ? points[count - 1] : p);
        Vector2 next = i + 1 < n ? points[(i + 1) % count] : (loop ? points[1 % count] : p);
        Vector2 d = next - prev;
        float len = std::sqrt(d.x * d.x + d.y * d.y);
        Vector2 nrm = len > 1e-6f ? Vector2{-d.y / len, d.x / len} : Vector2{0, 1};
        Vertex(map, p + nrm * hw, tint, uv[0], vMid);
        Vertex(map, p - nrm * hw, tint, uv[2], vMid);
        if (i > 0) {
            int a = static_cast<int>(2 * (i - 1));
            for (int k : {a, a + 1, a + 3, a, a + 3, a + 2}) m_Indices.push_back(k);
        }
    }
    Flush(tex);
    return true;
}

}  // namespace plat
