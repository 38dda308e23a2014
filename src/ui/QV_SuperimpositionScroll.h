#pragma once
// An inner scroll view inside a QV_SuperimpositionParentScroll (a list on a page): once the
// finger has passed the drag threshold, a drag along this list's direction scrolls it and any
// other drag goes to the outer scroll, decided once per drag. Without an outer scroll it is a
// plain scroll view.
#include <functional>

#include "platform/engine/Handle.h"
#include "platform/ui/ScrollRect.h"

class QV_SuperimpositionParentScroll;

class QV_SuperimpositionScroll : public plat::ScrollRect {
public:
    QV_SuperimpositionScroll() = default;
    QV_SuperimpositionScroll(const QV_SuperimpositionScroll& o) : plat::ScrollRect(o) {}
    std::unique_ptr<plat::Component> Clone() const override {
        return std::make_unique<QV_SuperimpositionScroll>(*this);
    }

    std::function<void(float t)> moveEndFunc;
    std::function<void()> startMoveFunc;
    plat::Handle<QV_SuperimpositionParentScroll> parentScroll;
    int m_State = 0;  // 0 undecided, 1 this scroll drags, 2 the outer scroll drags
    plat::Vector2 m_Vec2_StartTouchPoint;
    float touchTime = 0;
    bool isTouchBegin = false;

    void Awake() override;
    void Update(float dt) override;
    void OnInitializePotentialDrag(plat::PointerEventData& e) override;
    void OnBeginDrag(plat::PointerEventData& e) override;
    void OnDrag(plat::PointerEventData& e) override;
    void OnEndDrag(plat::PointerEventData& e) override;
    bool GetTouchBegin() const { return isTouchBegin; }
    // Looks up the nearest outer scroll on this object or above it.
    void FindParentScroll();
};
