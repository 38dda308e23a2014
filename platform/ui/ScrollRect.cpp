/*
 * Drag events place the content directly, and Update moves it when no drag is active. Both measure
 * content and view in the view's local space through ComputeBounds, ask CalculateOffset how far
 * the content is out of place, and move it through SetContentAnchoredPosition, which notifies
 * listeners. OnBeginDrag records the starting point that OnDrag depends on. While a drag lasts,
 * Update samples the content's speed, which then carries it on after OnEndDrag.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/JsonProps.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace plat {
namespace {
float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Turns an overshoot into a smaller, same-signed shift that approaches viewSize but stays below
// it. Pulling 100 past the edge of a 200 view gives (1 - 1 / 1.275) * 200, about 43.
float RubberDelta(float overStretching, float viewSize) {
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}
}  // namespace

// Copies settings, references and paths, but not velocity, drag state or listeners, so a clone
// starts at rest and with nobody subscribed.
ScrollRect::ScrollRect(const ScrollRect& o)
    : Component(o),
      content(o.content),
      viewport(o.viewport),
      horizontal(o.horizontal),
      vertical(o.vertical),
      movementType(o.movementType),
      elasticity(o.elasticity),
      inertia(o.inertia),
      decelerationRate(o.decelerationRate),
      m_ContentPath(o.m_ContentPath),
      m_ViewportPath(o.m_ViewportPath) {}

void ScrollRect::Awake() {
    WantUpdate(true);
}

void ScrollRect::OnEnable() {
    auto resolve = [&](Handle<RectTransform>& h, const std::string& path) {
        // A reference that is already set wins over its path, so enabling again does not look it
        // up a second time.
        if (h || path.empty()) return;
        if (Transform* t = transform()->Find(path))
            h = MakeHandle(t->gameObject()->GetComponent<RectTransform>());
    };
    resolve(content, m_ContentPath);
    resolve(viewport, m_ViewportPath);
    // The content shows (and takes touches) only inside the view.
    if (RectTransform* v = View(); v && !v->GetComponent<RectMask2D>())
        v->gameObject()->AddComponent<RectMask2D>();
}
// Ends any drag in progress, so drag events arriving after the view is enabled again do nothing
// until a new OnBeginDrag.
void ScrollRect::OnDisable() {
    m_Dragging = false;
    m_Velocity = {};
}

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

bool ScrollRect::ComputeBounds(Bounds& view, Bounds& contentB) const {
    RectTransform* v = View();
    RectTransform* c = content.Get();
    if (!v || !c) return false;
    Rect vr = v->rect();
    view = {{vr.x, vr.y}, {vr.x + vr.width, vr.y + vr.height}};
    Rect cr = c->rect();
    Vector2 a = v->CanvasToLocal(c->LocalToCanvas({cr.x, cr.y}));
    Vector2 b = v->CanvasToLocal(c->LocalToCanvas({cr.x + cr.width, cr.y + cr.height}));
    // Sorted per axis, since a negative scale can swap the two corners.
    contentB = {{std::fmin(a.x, b.x), std::fmin(a.y, b.y)}, {std::fmax(a.x, b.x), std::fmax(a.y, b.y)}};
    // Content smaller than the view is treated as filling it at its own pivot side.
    return true;
}

// Measures the content as if it had already moved by delta, which lets callers test a position
// before applying it. With a view of 0..100 and content at -20..230, a delta of 50 gives 30..280,
// leaving a gap at the low edge, so the offset is -30. A disabled axis keeps offset 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Bounds view, cb;
    if (!ComputeBounds(view, cb)) return offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !horizontal : !vertical) continue;
        float cmin = At(cb.min, axis) + At(delta, axis), cmax = At(cb.max, axis) + At(delta, axis);
        float vmin = At(view.min, axis), vmax = At(view.max, axis);
        float& o = At(offset, axis);
        if (cmax - cmin <= vmax - vmin) {
            // Smaller than the view: keep it at the view's top (y) or left (x) edge.
            o = axis == 0 ? vmin - cmin : vmax - cmax;
        } else if (cmin > vmin) {
            o = vmin - cmin;
        } else if (cmax < vmax) {
            o = vmax - cmax;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vector2 cur = c->anchoredPosition();
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    // Returning here keeps listeners from being called when nothing moved.
    if (p == cur) return;
    c->SetAnchoredPosition(p);
    m_OnValueChanged.Invoke(normalizedPosition());
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    Bounds view, cb;
    if (!ComputeBounds(view, cb)) return 0;
    float csize = At(cb.max, axis) - At(cb.min, axis), vsize = At(view.max, axis) - At(view.min, axis);
    // Nothing can scroll on this axis, and the division below would be by zero or a negative
    // number, so the answer is just one end or the other.
    if (csize <= vsize) return At(view.min, axis) > At(cb.min, axis) ? 1.0f : 0.0f;
    return (At(view.min, axis) - At(cb.min, axis)) / (csize - vsize);
}

void ScrollRect::SetNormalizedOnAxis(int axis, float value) {
    RectTransform* c = content.Get();
    Bounds view, cb;
    if (!c || !ComputeBounds(view, cb)) return;
    float csize = At(cb.max, axis) - At(cb.min, axis), vsize = At(view.max, axis) - At(view.min, axis);
    // Inverse of NormalizedOnAxis: with the view starting at 0, view size 100, content size 300
    // and value 0.5, the content's low edge must sit at -100.
    float wantMin = At(view.min, axis) - value * (csize - vsize);
    Vector2 p = c->anchoredPosition();
    At(p, axis) += wantMin - At(cb.min, axis);
    c->SetAnchoredPosition(p);  // explicit positioning ignores the axis flags
    m_OnValueChanged.Invoke(normalizedPosition());
}

bool ScrollRect::PointerLocal(const PointerEventData& e, Vector2& out) const {
    RectTransform* v = View();
    return v && RectTransformUtility::ScreenPointToLocalPointInRectangle(*v, e.position, out);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    // Pressing the content stops its glide even if no drag follows.
    if (e.button == PointerButton::Left) m_Velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left || !isActiveAndEnabled() || !content) return;
    // If the pointer cannot be converted, the drag never starts and OnDrag ignores the events that
    // follow.
    if (!PointerLocal(e, m_PointerStartLocal)) return;
    m_ContentStartPosition = content->anchoredPosition();
    m_PrevPosition = m_ContentStartPosition;
    m_Dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!m_Dragging || e.button != PointerButton::Left || !content) return;
    Vector2 local;
    if (!PointerLocal(e, local)) return;
    // Computed from the start of the drag instead of the last event, so the rubber-band reduction
    // below does not build up from one event to the next.
    Vector2 pos = m_ContentStartPosition + (local - m_PointerStartLocal);
    // The bounds reflect where the content is now, so the offset is asked for the remaining move,
    // not for pos itself.
    Vector2 offset = CalculateOffset(pos - content->anchoredPosition());
    pos += offset;
    if (movementType == MovementType::Elastic) {
        Bounds view, cb;
        if (ComputeBounds(view, cb)) {
            for (int axis = 0; axis < 2; ++axis)
                if (At(offset, axis) != 0)
                    At(pos, axis) -= RubberDelta(At(offset, axis), At(view.max, axis) - At(view.min, axis));
        }
    }
    SetContentAnchoredPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button == PointerButton::Left) m_Dragging = false;
}

void ScrollRect::Update(float) {
    RectTransform* c = content.Get();
    if (!c) return;
    float dt = Time::unscaledDeltaTime();
    // Also protects the division by dt in the velocity sample.
    if (dt <= 0) return;
    Vector2 offset = CalculateOffset({});
    Vector2 pos = c->anchoredPosition();
    // During a drag OnDrag owns the position, so springing and gliding wait for the release.
    if (!m_Dragging && (offset != Vector2{} || m_Velocity != Vector2{})) {
        for (int axis = 0; axis < 2; ++axis) {
            float& v = At(m_Velocity, axis);
            if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
                // Spring back: close the gap at a rate set by elasticity.
                float k = std::fmin(1.0f, dt / std::fmax(1e-3f, elasticity));
                At(pos, axis) += At(offset, axis) * k;
                v = 0;
            } else if (inertia) {
                // Raising to dt makes the slowdown independent of frame rate: at 0.135, 13.5
                // percent of the speed is left after one second. Below 1 unit per second it stops,
                // as the decay alone would never reach zero.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                At(pos, axis) += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            Vector2 delta = pos - c->anchoredPosition();
            // The content has not moved yet, so the pending move is passed as delta and corrected
            // before it is applied.
            pos += CalculateOffset(delta);
        }
        SetContentAnchoredPosition(pos);
    }
    if (m_Dragging && inertia) {
        Vector2 newVelocity = (c->anchoredPosition() - m_PrevPosition) / dt;
        // Blending over several frames smooths out uneven pointer movement; at dt 0.02 each sample
        // counts for 20 percent.
        m_Velocity = Vector2::Lerp(m_Velocity, newVelocity, std::fmin(1.0f, dt * 10));
    }
    // Updated in idle frames too, so the next sample covers just one frame's movement.
    m_PrevPosition = c->anchoredPosition();
}

void ScrollRect::Deserialize(const nlohmann::json& j) {
    horizontal = ReadBool(j, "horizontal", horizontal);
    vertical = ReadBool(j, "vertical", vertical);
    int mt = ReadInt(j, "movementType", static_cast<int>(movementType));
    // An out-of-range number keeps the current mode.
    movementType = mt >= 0 && mt <= 2 ? static_cast<MovementType>(mt) : movementType;
    elasticity = ReadFloat(j, "elasticity", elasticity);
    inertia = ReadBool(j, "inertia", inertia);
    decelerationRate = ReadFloat(j, "decelerationRate", decelerationRate);
    m_ContentPath = ReadString(j, "content", m_ContentPath);
    m_ViewportPath = ReadString(j, "viewport", m_ViewportPath);
}

}  // namespace plat
