/*
 * Turns sprites into textured triangles for an SDL renderer. Quad, Sliced and Strip first ask
 * Texture for the picture and its coordinates, and return false before drawing if there is none.
 * They then clear the shared vertex and index lists, add their pieces through AddQuad and send
 * them in one Flush. Points stay in drawing units until Vertex maps them to window pixels, so
 * rotation and line width are worked out before mapping.
 */
#include "platform/render/SpritePainter.h"

#include <cmath>

#include "platform/render/NineSlice.h"
#include "platform/render/TextureCache.h"
#include "platform/store/Sprites.h"

namespace plat {

// Fills uv as left, top, right, bottom in fractions of the texture: a sprite at x 64 and 32 wide
// in a 256 wide picture spans 0.25 to 0.375. A sprite without a size means the whole picture. On
// nullptr, uv and texSize are not set.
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

// Empties the lists after drawing but keeps their memory for the next call. With no indices
// nothing is sent.
void SpritePainter::Flush(SDL_Texture* tex) {
    if (!m_Indices.empty())
        SDL_RenderGeometry(m_Renderer, tex, m_Verts.data(), static_cast<int>(m_Verts.size()),
                           m_Indices.data(), static_cast<int>(m_Indices.size()));
    m_Verts.clear();
    m_Indices.clear();
}

// Corners in order around the quad, each with its texture coordinate. Turned quads are cut into
// four triangles around their centre: the software renderer draws a pair of triangles that
// forms an upright rectangle as a plain copy, which would lose a turn of the picture.
void SpritePainter::AddQuad(const PixelMap& map, const Vector2 p[4], const Vector2 uv[4], SDL_Color c,
                            bool turned) {
    // Indices count from the vertices already present, so several quads can share one batch: a
    // second unturned quad uses 4, 5, 6, 4, 6, 7.
    int base = static_cast<int>(m_Verts.size());
    for (int i = 0; i < 4; ++i) Vertex(map, p[i], c, uv[i].x, uv[i].y);
    if (!turned) {
        for (int k : {0, 1, 2, 0, 2, 3}) m_Indices.push_back(base + k);
        return;
    }
    // The centre takes the mean of both positions and texture coordinates and becomes vertex base
    // + 4, which each of the four edges then joins.
    Vector2 mid = (p[0] + p[1] + p[2] + p[3]) * 0.25f, muv = (uv[0] + uv[1] + uv[2] + uv[3]) * 0.25f;
    Vertex(map, mid, c, muv.x, muv.y);
    for (int k = 0; k < 4; ++k) {
        m_Indices.push_back(base + k);
        m_Indices.push_back(base + (k + 1) % 4);
        m_Indices.push_back(base + 4);
    }
}

bool SpritePainter::Quad(const SpriteInfo& sprite, const PixelMap& map, Vector2 center, Vector2 size,
                         float rotationDeg, SDL_Color tint, bool flipX, bool flipY) {
    float uv[4];
    Vector2 texSize;
    auto* tex = static_cast<SDL_Texture*>(const_cast<void*>(Texture(sprite, uv, texSize)));
    if (!tex) return false;
    // Flipping swaps texture coordinates only, so the corners and the rotation stay as they are.
    if (flipX) std::swap(uv[0], uv[2]);
    if (flipY) std::swap(uv[1], uv[3]);
    Vector2 hx = Rotate({size.x * 0.5f, 0}, rotationDeg), hy = Rotate({0, size.y * 0.5f}, rotationDeg);
    const Vector2 p[4] = {center - hx - hy, center + hx - hy, center + hx + hy, center - hx + hy};
    // The corners start at the lower left with y up, while texture rows count downward, so the
    // lower corners take the bottom coordinate uv[3].
    const Vector2 t[4] = {{uv[0], uv[3]}, {uv[2], uv[3]}, {uv[2], uv[1]}, {uv[0], uv[1]}};
    m_Verts.clear();
    m_Indices.clear();
    AddQuad(map, p, t, tint, rotationDeg != 0);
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
    // NineSlice needs a real rectangle, so a sprite without a size is given the full texture in
    // pixels.
    if (sprite.w <= 0 || sprite.h <= 0) {
        rect[0] = rect[1] = 0;
        rect[2] = static_cast<int>(texSize.x);
        rect[3] = static_cast<int>(texSize.y);
    }
    SlicePatch patches[9];
    int n = NineSlice::Build(size, rect, texSize, sprite.border, unitsPerPixel, patches);
    m_Verts.clear();
    m_Indices.clear();
    // Patches are relative to the sprite's centre, so each corner is turned about that centre and
    // the pieces stay joined. With no patches nothing is drawn, yet the call still returns true
    // because the picture was found.
    for (int i = 0; i < n; ++i) {
        const SlicePatch& q = patches[i];
        const Vector2 p[4] = {
            center + Rotate(q.min, rotationDeg), center + Rotate({q.max.x, q.min.y}, rotationDeg),
            center + Rotate(q.max, rotationDeg), center + Rotate({q.min.x, q.max.y}, rotationDeg)};
        const Vector2 t[4] = {
            {q.uvMin.x, q.uvMax.y}, {q.uvMax.x, q.uvMax.y}, {q.uvMax.x, q.uvMin.y}, {q.uvMin.x, q.uvMin.y}};
        AddQuad(map, p, t, tint, rotationDeg != 0);
    }
    Flush(tex);
    return true;
}

bool SpritePainter::Strip(const SpriteInfo& sprite, const PixelMap& map, const Vector2* points, size_t count,
                          float width, SDL_Color tint, bool loop) {
    // Too few points is not a missing picture, so it returns true and the caller does not fall
    // back to a plain line.
    if (count < 2) return true;
    float uv[4];
    Vector2 texSize;
    auto* tex = static_cast<SDL_Texture*>(const_cast<void*>(Texture(sprite, uv, texSize)));
    if (!tex) return false;
    // The picture is a cross-section: its left column lies on one side of the line, its right
    // column on the other; its rows run along the line, top to bottom and back from one point to
    // the next, so a dense line needs no tiling.
    const float hw = width * 0.5f;
    m_Verts.clear();
    m_Indices.clear();
    // A loop visits its first point again at the end to close the strip: 4 points make 5 steps and
    // 4 quads.
    const size_t n = loop ? count + 1 : count;
    Vector2 prevL, prevR;
    for (size_t i = 0; i < n; ++i) {
        Vector2 p = points[i % count];
        // The normal at a point averages the directions of the segments on either side.
        Vector2 before = i > 0 ? points[(i - 1) % count] : (loop ? points[count - 1] : p);
        Vector2 after = i + 1 < n ? points[(i + 1) % count] : (loop ? points[1 % count] : p);
        Vector2 d = after - before;
        float len = std::sqrt(d.x * d.x + d.y * d.y);
        // When the neighbours coincide, as at B in a line A, B, A, there is no direction to divide
        // by, so a fixed normal is used.
        Vector2 nrm = len > 1e-6f ? Vector2{-d.y / len, d.x / len} : Vector2{0, 1};
        Vector2 l = p + nrm * hw, r = p - nrm * hw;
        if (i > 0) {
            // Odd segments run the rows from top to bottom and even ones back up. Segment 1 ends
            // at uv[3] and segment 2 starts there, so the picture meets itself at the point
            // between them.
            float v0 = (i & 1) ? uv[1] : uv[3], v1 = (i & 1) ? uv[3] : uv[1];
            const Vector2 q[4] = {prevL, prevR, r, l};
            const Vector2 t[4] = {{uv[0], v0}, {uv[2], v0}, {uv[2], v1}, {uv[0], v1}};
            // Marked as turned even for upright segments, because the picture's rows run along the
            // line and a plain copy would lose that.
            AddQuad(map, q, t, tint, true);
        }
        // The next quad starts from these same two corners, so neighbouring segments share an edge
        // and leave no gap at bends.
        prevL = l;
        prevR = r;
    }
    Flush(tex);
    return true;
}

}  // namespace plat
