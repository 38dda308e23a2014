#pragma once
// Draws pictures through an SDL renderer: a sprite on a (rotated, flipped) rectangle, a
// nine-slice sprite stretched over a rectangle, and a picture laid across a polyline (the
// picture's rows run along the line, its columns across it). Coordinates go through a
// PixelMap from drawing units to window pixels. Each call returns false when the picture
// cannot be had, so the caller draws its placeholder instead.
#include <SDL.h>

#include <cstddef>
#include <vector>

#include "platform/engine/Math.h"

namespace plat {

struct SpriteInfo;
class TextureCache;

class PixelMap {
public:
    virtual ~PixelMap() = default;
    virtual Vector2 ToPixels(Vector2 p) const = 0;
};

class SpritePainter {
public:
    SpritePainter(SDL_Renderer* renderer, TextureCache& textures)
        : m_Renderer(renderer), m_Textures(textures) {}

    bool Quad(const SpriteInfo& sprite, const PixelMap& map, Vector2 center, Vector2 size, float rotationDeg,
              SDL_Color tint, bool flipX, bool flipY);
    // unitsPerPixel: drawing units per border pixel (1 for interface images).
    bool Sliced(const SpriteInfo& sprite, const PixelMap& map, Vector2 center, Vector2 size,
                float rotationDeg, float unitsPerPixel, SDL_Color tint);
    bool Strip(const SpriteInfo& sprite, const PixelMap& map, const Vector2* points, size_t count,
               float width, SDL_Color tint, bool loop);

private:
    const void* Texture(const SpriteInfo& sprite, float uv[4], Vector2& texSize);
    void Vertex(const PixelMap& map, Vector2 p, SDL_Color c, float u, float v);
    void AddQuad(const PixelMap& map, const Vector2 p[4], const Vector2 uv[4], SDL_Color c, bool turned);
    void Flush(SDL_Texture* tex);

    SDL_Renderer* m_Renderer;
    TextureCache& m_Textures;
    std::vector<SDL_Vertex> m_Verts;
    std::vector<int> m_Indices;
};

}  // namespace plat
