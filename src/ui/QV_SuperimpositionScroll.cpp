/*
 * Holds a drag back until its direction is known, then sends the rest of it to this scroll or to
 * the outer one. OnBeginDrag just notes the start and raises the outer scroll's childIsTouch; the
 * real begin call comes later, from OnDrag, on whichever scroll wins. OnEndDrag ends that same
 * scroll and lowers the flag again.
 */
#include "ui/QV_SuperimpositionScroll.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "ui/QV_SuperimpositionParentScroll.h"

void QV_SuperimpositionScroll::Awake() {
    plat::ScrollRect::Awake();
    FindParentScroll();
}

void QV_SuperimpositionScroll::FindParentScroll() {
    // Cleared first, so a search that finds nothing does not leave an earlier parent in place.
    parentScroll = {};
    for (plat::Transform* t = gameObject()->transform(); t; t = t->parent())
        if (auto* p = t->gameObject()->GetComponent<QV_SuperimpositionParentScroll>()) {
            parentScroll = plat::MakeHandle(p);
            return;
        }
}

void QV_SuperimpositionScroll::Update(float dt) {
    plat::ScrollRect::Update(dt);
    if (isTouchBegin) touchTime += dt;
}

void QV_SuperimpositionScroll::OnInitializePotentialDrag(plat::PointerEventData& e) {
    if (QV_SuperimpositionParentScroll::Guiding()) return;
    if (startMoveFunc) startMoveFunc();
    plat::ScrollRect::OnInitializePotentialDrag(e);
}

void QV_SuperimpositionScroll::OnBeginDrag(plat::PointerEventData& e) {
    if (QV_SuperimpositionParentScroll::Guiding()) return;
    QV_SuperimpositionParentScroll* outer = parentScroll.Get();
    if (!outer) {
        plat::ScrollRect::OnBeginDrag(e);
        return;
    }
    outer->childIsTouch = true;
    touchTime = 0;
    isTouchBegin = true;
    m_Vec2_StartTouchPoint = e.position;
}

void QV_SuperimpositionScroll::OnDrag(plat::PointerEventData& e) {
    if (QV_SuperimpositionParentScroll::Guiding()) return;
    QV_SuperimpositionParentScroll* outer = parentScroll.Get();
    if (!outer) {
        plat::ScrollRect::OnDrag(e);
        return;
    }
    if (m_State == 0) {
        const plat::Vector2 d = e.position - m_Vec2_StartTouchPoint;
        if (std::sqrt(d.x * d.x + d.y * d.y) <= plat::EventSystem::pixelDragThreshold()) return;
        const bool verticalGesture = std::fabs(d.y) > std::fabs(d.x);
        // On a vertical list a move of (10, 30) stays here and (30, 10) goes outward; on a
        // horizontal list it is the reverse. Equal distances count as horizontal.
        if (verticalGesture == vertical) {
            m_State = 1;
            plat::ScrollRect::OnBeginDrag(e);
        } else {
            m_State = 2;
            // This starts the outer scroll's clock and start point at the current event, so the
            // time and distance it reports leave out the movement spent reaching the threshold.
            outer->OnBeginDrag(e);
        }
    }
    if (m_State == 2)
        outer->OnDrag(e);
    else
        plat::ScrollRect::OnDrag(e);
}

void QV_SuperimpositionScroll::OnEndDrag(plat::PointerEventData& e) {
    if (QV_SuperimpositionParentScroll::Guiding()) return;
    QV_SuperimpositionParentScroll* outer = parentScroll.Get();
    if (!outer) {
        plat::ScrollRect::OnEndDrag(e);
        return;
    }
    // State 0 means neither scroll was begun, so neither is ended.
    if (m_State == 2)
        outer->OnEndDrag(e);
    else if (m_State == 1)
        plat::ScrollRect::OnEndDrag(e);
    m_State = 0;
    outer->childIsTouch = false;
    isTouchBegin = false;
    if (moveEndFunc) moveEndFunc(touchTime);
}
