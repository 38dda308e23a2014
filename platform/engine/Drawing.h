#pragma once
// What renderers draw, independent of the backend. Components that show something derive from
// Drawable; the render backend collects every active one, sorts it and calls Draw with a
// DrawContext that turns the primitives into pixels (SDL2) or into nothing (headless).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace plat {

enum class TextAlign { Left, Center, Right };

// Coordinates are world units for world drawables and canvas units (the fixed design
// resolution, origin at the centre, y up) for screen-space drawables.
class DrawContext {
public:
    virtual ~DrawContext() = default;
    virtual void FillRect(Vector2 center, Vector2 size, float rotationDeg, Color color) = 0;
    virtual void FillCircle(Vector2 center, float radius, Color color) = 0;
    virtual void Polyline(const Vector2* points, size_t count, float width, Color color, bool loop) = 0;
    virtual void Text(std::string_view text, Vector2 anchor, float size, Color color, TextAlign align) = 0;
    // A picture by path; backends without the picture draw a placeholder derived from the path.
    virtual void Sprite(std::string_view spritePath, Vector2 center, Vector2 size, float rotationDeg,
                        Color tint, bool flipX, bool flipY) = 0;
    // A nine-slice picture stretched over the rectangle, its borders from the sprite's metadata;
    // contexts without slicing draw it as a plain sprite.
    virtual void SlicedSprite(std::string_view spritePath, Vector2 center, Vector2 size, float rotationDeg,
                              Color tint) {
        Sprite(spritePath, center, size, rotationDeg, tint, false, false);
    }
    // A line with a picture laid across it (a material or sprite address); contexts without
    // pictures draw a plain line.
    virtual void TexturedLine(std::string_view /*material*/, const Vector2* points, size_t count, float width,
                              Color tint, bool loop) {
        Polyline(points, count, width, tint, loop);
    }
    // One run of laid-out text in one face of the font chain (see platform/font): utf8 drawn
    // with its top-left at topLeft, fitted to width x height. Backends without text ignore it.
    virtual void GlyphRun(std::string_view /*utf8*/, int /*face*/, bool /*bold*/, float /*size*/,
                          Vector2 /*topLeft*/, float /*width*/, float /*height*/, Color /*color*/) {}
    // The same run under a vertical colour gradient: `top` along its top edge, `bottom` along its
    // bottom edge. Contexts without gradients draw it in the top colour.
    virtual void GlyphRunGradient(std::string_view utf8, int face, bool bold, float size, Vector2 topLeft,
                                  float width, float height, Color top, Color /*bottom*/) {
        GlyphRun(utf8, face, bold, size, topLeft, width, height, top);
    }
};

class Drawable : public Component {
public:
    Drawable() = default;
    Drawable(const Drawable& o)
        : Component(o),
          sortingLayer(o.sortingLayer),
          sortingOrder(o.sortingOrder),
          screenSpace(o.screenSpace) {}
    ~Drawable() override;

    virtual void Draw(DrawContext& ctx) = 0;

    // Sorting: layer first, then order, then hierarchy order (earlier first). A world drawable
    // placed under a canvas (an effect in interface space) draws with the canvas: its layer is
    // the canvas's and its order is the canvas's plus sortingOrder.
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool screenSpace = false;

    // The root canvas this drawable sits under this frame (set by the render pass), or nullptr.
    const Transform* uiRoot() const { return m_UiRoot; }
    void SetUiRoot(const Transform* root) { m_UiRoot = root; }
    // World point to the space Draw works in: canvas units under a canvas, else world units.
    Vector2 ToDrawSpace(Vector3 world) const;
    // Scale and rotation of that space relative to the world (1 and 0 outside a canvas).
    float DrawSpaceScale() const;
    float DrawSpaceRotation() const;

    void OnEnable() override;
    void OnDisable() override;

    // Every enabled drawable, in no particular order.
    static const std::vector<Drawable*>& All();

private:
    const Transform* m_UiRoot = nullptr;
};

// Colour and fill targets, for tweens and effects that fade or fill any kind of graphic.
class IColorTarget {
public:
    virtual ~IColorTarget() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color c) = 0;
};

class IFillTarget {
public:
    virtual ~IFillTarget() = default;
    virtual float GetFillAmount() const = 0;
    virtual void SetFillAmount(float f) = 0;
};

}  // namespace plat
