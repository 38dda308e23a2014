#pragma once
// A scroll view: dragging moves `content` inside `viewport` (itself when unset); on release
// the content keeps its velocity and slows down (inertia), and springs back inside the
// viewport (elastic) or is held there (clamped). The view clips the content (a RectMask2D is
// added to it when it has none).
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UIEvent.h"

namespace plat {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    ScrollRect() = default;
    ScrollRect(const ScrollRect& o);
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ScrollRect>(*this); }

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;

    Vector2 velocity() const { return m_Velocity; }
    void SetVelocity(Vector2 v) { m_Velocity = v; }
    void StopMovement() { m_Velocity = {}; }
    bool isDragging() const { return m_Dragging; }

    // 0..1 on each axis: x 0 = left edge shown, y 0 = bottom edge shown.
    Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void SetNormalizedPosition(Vector2 p) {
        SetHorizontalNormalizedPosition(p.x);
        SetVerticalNormalizedPosition(p.y);
    }
    float horizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
    float verticalNormalizedPosition() const { return NormalizedOnAxis(1); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedOnAxis(0, v); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedOnAxis(1, v); }

    UIEvent<Vector2>& onValueChanged() { return m_OnValueChanged; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void Deserialize(const nlohmann::json& props) override;

private:
    struct Bounds {
        Vector2 min, max;
    };
    RectTransform* View() const;
    // Content and view rectangles in the view's local space.
    bool ComputeBounds(Bounds& view, Bounds& contentB) const;
    // How far the content must move to sit inside the view (zero when it does).
    Vector2 CalculateOffset(Vector2 delta) const;
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(int axis, float value);
    void SetContentAnchoredPosition(Vector2 p);
    bool PointerLocal(const PointerEventData& e, Vector2& out) const;

    // Template references by child path, resolved once the tree exists.
    std::string m_ContentPath, m_ViewportPath;
    Vector2 m_Velocity;
    bool m_Dragging = false;
    Vector2 m_PointerStartLocal;
    Vector2 m_ContentStartPosition;
    Vector2 m_PrevPosition;
    UIEvent<Vector2> m_OnValueChanged;
};

}  // namespace plat
