#pragma once
// Screen-space root of the interface. Every canvas shares one fixed design resolution (e.g.
// 1080x1920); the window shows it letterboxed, so canvas units map to screen pixels by one
// uniform scale factor. Canvas coordinates have their origin at the centre, y up.
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace plat {

class Canvas final : public ComponentT<Canvas> {
public:
    Canvas();
    Canvas(const Canvas& o);
    ~Canvas() override;

    // A nested canvas with overrideSorting draws with its own order; otherwise it inherits.
    int sortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    int sortingLayer() const { return m_SortingLayer; }
    void SetSortingLayer(int layer) { m_SortingLayer = layer; }
    bool overrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool on);

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The canvas whose sorting applies to this one's graphics (self, or the nearest ancestor
    // that is a root or overrides sorting).
    const Canvas* sortingCanvas() const;

    void Deserialize(const nlohmann::json& props) override;
    void OnEnable() override;
    void OnDisable() override;
    // Every enabled canvas, in no particular order.
    static const std::vector<Canvas*>& All();
    // Changes whenever a canvas is made, destroyed, enabled, disabled or changes whether it
    // overrides sorting: what a graphic's cached sorting canvas depends on besides its parents.
    static unsigned generation() { return s_Generation; }

    // Shared design resolution and the letterboxed view of it on the current Screen size.
    static Vector2 designResolution();
    static void SetDesignResolution(Vector2 size);
    // Screen pixels per canvas unit.
    static float scaleFactor();
    // The letterboxed design area in screen pixels (origin bottom-left).
    static Rect viewportRect();
    static Vector2 ScreenToCanvas(Vector2 screen);
    static Vector2 CanvasToScreen(Vector2 canvas);

private:
    static inline unsigned s_Generation = 1;
    int m_SortingOrder = 0;
    int m_SortingLayer = 0;
    bool m_OverrideSorting = false;
};

}  // namespace plat
