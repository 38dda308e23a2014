/*
 * Enabled masks join a shared list in OnEnable and leave it in OnDisable. CanvasRect and Intersect
 * work out clip rectangles in canvas units, while IsVisibleAt tests a single point by climbing the
 * parents and does not use the list.
 */
#include "platform/ui/RectMask2D.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace plat {
namespace {
std::vector<RectMask2D*>& Registry() {
    // Never destroyed: masks released during static destruction still unregister.
    static auto* r = new std::vector<RectMask2D*>();
    return *r;
}
}  // namespace

void RectMask2D::OnEnable() {
    Registry().push_back(this);
}
void RectMask2D::OnDisable() {
    std::erase(Registry(), this);
}
// Returns the live list, so enabling or disabling a mask while iterating over it invalidates the
// iteration.
const std::vector<RectMask2D*>& RectMask2D::All() {
    return Registry();
}

bool RectMask2D::CanvasRect(Rect& out) const {
    const RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return false;
    Rect r = rt->rect();
    // All four corners are converted because a rotated rectangle can have its extremes at any of
    // them.
    Vector2 corners[4] = {rt->LocalToCanvas({r.x, r.y}), rt->LocalToCanvas({r.x + r.width, r.y}),
                          rt->LocalToCanvas({r.x, r.y + r.height}),
                          rt->LocalToCanvas({r.x + r.width, r.y + r.height})};
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vector2& c : corners) {
        x0 = std::fmin(x0, c.x);
        x1 = std::fmax(x1, c.x);
        y0 = std::fmin(y0, c.y);
        y1 = std::fmax(y1, c.y);
    }
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

Rect RectMask2D::Intersect(const Rect& a, const Rect& b) {
    float x0 = std::fmax(a.x, b.x), y0 = std::fmax(a.y, b.y);
    float x1 = std::fmin(a.x + a.width, b.x + b.width), y1 = std::fmin(a.y + a.height, b.y + b.height);
    // Disjoint inputs give a negative span, cut to 0: x ranges 0..10 and 20..30 give x0 = 20, x1 =
    // 10 and width 0.
    return {x0, y0, std::fmax(0.0f, x1 - x0), std::fmax(0.0f, y1 - y0)};
}

bool RectMask2D::IsVisibleAt(const Transform* t, Vector2 canvasPoint) {
    for (; t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        const RectMask2D* m = go->GetComponent<RectMask2D>();
        if (!m || !m->isActiveAndEnabled()) continue;
        const RectTransform* rt = go->GetComponent<RectTransform>();
        // One enclosing mask that misses the point is enough to hide it; a mask without a
        // RectTransform hides nothing.
        if (rt && !rt->ContainsCanvasPoint(canvasPoint)) return false;
    }
    return true;
}

}  // namespace plat
