#pragma once
// Base of interface graphics (Image, Text): a screen-space drawable with a colour, a
// rectangle from its RectTransform and an optional part in touch raycasts. Its sorting comes
// from the canvas it sits under, refreshed each frame before drawing; which canvas that is
// gets looked up again only when the graphic's parents or the canvases changed.
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "platform/engine/Drawing.h"

namespace plat {

class Canvas;
class RectTransform;
class Transform;

class Graphic : public Drawable, public IColorTarget {
public:
    Graphic() { screenSpace = true; }
    Graphic(const Graphic& o) : Drawable(o), raycastTarget(o.raycastTarget), m_Color(o.m_Color) {}
    ~Graphic() override;

    Color color() const { return m_Color; }
    void SetColor(Color c) override { m_Color = c; }
    Color GetColor() const override { return m_Color; }
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // Nearest canvas above (or on) this object; nullptr when none.
    Canvas* canvas() const;

    // Touch test in canvas units; the base checks the rectangle.
    virtual bool Raycast(Vector2 canvasPoint) const;

    void OnEnable() override;
    void OnDisable() override;
    void Deserialize(const nlohmann::json& props) override;

    // Enabled graphics, for raycasts.
    static const std::vector<Graphic*>& All();
    // Copies each graphic's canvas sorting into its drawable sorting fields.
    static void SyncSorting();

protected:
    // Where the rectangle lands on the canvas: centre, size (scaled) and rotation.
    struct Placement {
        Vector2 center, size;
        float rotation = 0;
        Rect local;  // rectangle relative to the pivot, unscaled
        Vector2 scale{1, 1};
    };
    bool ComputePlacement(Placement& out) const;
    // Colour with the canvas groups' alpha applied.
    Color DrawColor() const;

    Color m_Color = Color::white();

private:
    // The canvas whose sorting applies, cached with the parents it was found through (nearest
    // first, up to the scene root) and the canvases' generation at that time.
    static constexpr int kMaxCachedDepth = 32;
    bool SortingCacheValid() const;
    void CacheSortingCanvas();
    const Canvas* m_SortingCanvas = nullptr;
    const Transform* m_Parents[kMaxCachedDepth] = {};
    int m_ParentCount = -1;  // -1: nothing cached (or deeper than the cache holds)
    unsigned m_CanvasGeneration = 0;
    // The hierarchy's generation when the parents were last found unchanged. A copy (a clone
    // under other parents) starts without it, so its parents are checked.
    struct Stamp {
        unsigned long long value = ~0ull;
        Stamp() = default;
        Stamp(const Stamp&) {}
        Stamp& operator=(const Stamp&) {
            value = ~0ull;
            return *this;
        }
    };
    mutable Stamp m_HierarchyGeneration;
};

}  // namespace plat
