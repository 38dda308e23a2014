#pragma once
// Clips everything drawn below it (its own object included) to its rectangle, and lets no
// touch reach the part of a child outside it. Nested masks intersect. The clip is the
// rectangle's bounding box on the canvas; touches test the rectangle itself.
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace plat {

class Transform;

class RectMask2D final : public ComponentT<RectMask2D> {
public:
    // The clip rectangle in canvas units; false when the object has no RectTransform.
    bool CanvasRect(Rect& out) const;

    // False when a mask on t or above it hides canvasPoint.
    static bool IsVisibleAt(const Transform* t, Vector2 canvasPoint);
    // Intersection of two rectangles (width and height never below 0).
    static Rect Intersect(const Rect& a, const Rect& b);

    void Deserialize(const nlohmann::json&) override {}
    void OnEnable() override;
    void OnDisable() override;
    // Every enabled mask, in no particular order.
    static const std::vector<RectMask2D*>& All();
};

}  // namespace plat
