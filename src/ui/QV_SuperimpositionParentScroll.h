#pragma once
// The outer of two nested scroll views (the main window's page strip): drags along its own
// direction move it; inner lists hand it drags that go its way. At the end of a drag that moved
// it, it tells its owner how long the gesture took and how far the finger went (start x minus
// end x), so the owner can snap pages. No drag moves it while a tutorial runs.
#include <functional>

#include "platform/ui/ScrollRect.h"

class QV_SuperimpositionParentScroll : public plat::ScrollRect {
public:
    using MoveEndFunc = std::function<void(float t, float moveDistance)>;

    QV_SuperimpositionParentScroll() = default;
    QV_SuperimpositionParentScroll(const QV_SuperimpositionParentScroll& o) : plat::ScrollRect(o) {}
    std::unique_ptr<plat::Component> Clone() const override {
        return std::make_unique<QV_SuperimpositionParentScroll>(*this);
    }

    MoveEndFunc moveEndFunc;
    bool childIsTouch = false;
    int m_State = 0;  // direct drags: 0 undecided, 1 this scroll drags, 2 refused
    plat::Vector2 m_Vec2_StartTouchPoint;
    float touchTime = 0;
    bool isTouchBegin = false;
    // A drag is under way (so a button under the finger is not clicked).
    bool isDrag = false;

    void Update(float dt) override;
    void OnBeginDrag(plat::PointerEventData& e) override;
    void OnDrag(plat::PointerEventData& e) override;
    void OnEndDrag(plat::PointerEventData& e) override;

    // Whether a tutorial holds every drag (both scrolls ask this).
    static bool Guiding();

private:
    void DragContent(plat::PointerEventData& e);
};
