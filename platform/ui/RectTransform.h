#pragma once
// Layout rectangle of an interface object. The object's Transform stays the single source of
// its position: anchoredPosition is read from and written to the local position, relative to
// the anchor reference point inside the parent's rectangle. A root canvas's rectangle is the
// design resolution; an object whose parent has no rectangle anchors to a zero-size point.
#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace plat {

class RectTransform final : public ComponentT<RectTransform> {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 anchorMin() const { return m_AnchorMin; }
    Vector2 anchorMax() const { return m_AnchorMax; }
    Vector2 pivot() const { return m_Pivot; }
    Vector2 sizeDelta() const { return m_SizeDelta; }
    // Changing anchors or pivot keeps anchoredPosition (the object moves with its anchors).
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v) { m_SizeDelta = v; }

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);
    // Size along an axis, keeping anchors (sizeDelta absorbs the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Own rectangle relative to the pivot, in local units.
    Rect rect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 out[4]) const;
    // The rectangle of the parent this one anchors into (zero rect when none).
    Rect parentRect() const;
    // rect() when the parent's rectangle is already known (a layout pass over many children).
    Rect RectIn(const Rect& parent) const;
    // Anchors both corners at the parent's top-left, sizes to `size` and puts the anchored
    // position at `pos`, in one step: the same end state as SetAnchorMin, SetAnchorMax,
    // SetSizeDelta and SetAnchoredPosition, without walking up to the parent each time.
    void PlaceAtTopLeft(const Rect& parent, Vector2 size, Vector2 pos);

    // A point in canvas units (the root canvas's space) to this rectangle's local space, and back.
    Vector2 CanvasToLocal(Vector2 canvasPoint) const;
    Vector2 LocalToCanvas(Vector2 localPoint) const;
    // True when the canvas point lies inside the rectangle (rotation and scale respected).
    bool ContainsCanvasPoint(Vector2 canvasPoint) const;

    void Deserialize(const nlohmann::json& props) override;
    void Awake() override;

    // Rectangle of any transform: its RectTransform, the design area for a root canvas
    // object, or a zero rect.
    static Rect RectOf(const Transform* t);
    // Transform of the root canvas above t (nullptr when t is not under a canvas).
    static const Transform* CanvasRootOf(const Transform* t);

private:
    Vector2 AnchorReference() const;
    Vector2 AnchorReferenceIn(const Rect& parent) const;
    bool IsRootCanvas() const;
    // The root canvas's rectangle: the design resolution around its centre.
    static Rect DesignRect();
    Rect SizedIn(const Rect& parent) const;

    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_Pivot{0.5f, 0.5f};
    Vector2 m_SizeDelta{100, 100};
    Vector2 m_PendingPosition;
    bool m_HasPendingPosition = false;
    // IsRootCanvas as last worked out, with the canvases' and the hierarchy's generations at the
    // time: while neither moved, no canvas came or went and no object changed parent, so the
    // answer stands (every rect() asks it at each level up to the canvas). A copy, on another
    // object, starts without it.
    struct RootCanvasCache {
        unsigned canvasGeneration = 0;
        unsigned long long hierarchyGeneration = ~0ull;
        bool isRoot = false;
        RootCanvasCache() = default;
        RootCanvasCache(const RootCanvasCache&) {}
        RootCanvasCache& operator=(const RootCanvasCache&) {
            canvasGeneration = 0;
            hierarchyGeneration = ~0ull;
            isRoot = false;
            return *this;
        }
    };
    mutable RootCanvasCache m_RootCanvas;
};

// Conversions used by interface code that places things under the pointer.
namespace RectTransformUtility {
// Screen point (pixels) to the local point of rect; false when rect is not under a canvas.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& localPoint);
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
}  // namespace RectTransformUtility

}  // namespace plat
