/*
 * Handles drags that land on this scroll directly as well as those passed on by an inner one.
 * childIsTouch tells OnDrag that the direction is already settled; otherwise m_State settles it
 * once per drag.
 */
#include "ui/QV_SuperimpositionParentScroll.h"

#include <cmath>

#include "home/GuideManager.h"
#include "platform/tween/Tween.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

bool QV_SuperimpositionParentScroll::Guiding() {
    GuideManager* g = GuideManager::Instance();
    return g && g->isGuiding;
}

void QV_SuperimpositionParentScroll::Update(float dt) {
    plat::ScrollRect::Update(dt);
    if (isTouchBegin) touchTime += dt;
}

void QV_SuperimpositionParentScroll::OnBeginDrag(plat::PointerEventData& e) {
    if (Guiding()) return;
    isDrag = false;
    plat::ScrollRect::OnBeginDrag(e);
    isTouchBegin = true;
    touchTime = 0;
    m_Vec2_StartTouchPoint = e.position;
}

void QV_SuperimpositionParentScroll::DragContent(plat::PointerEventData& e) {
    // A tween still moving the content would pull against the finger, so it is stopped before the
    // drag is applied.
    if (plat::RectTransform* c = content.Get()) plat::Tweens::Kill(c->transform());
    isDrag = true;
    plat::ScrollRect::OnDrag(e);
}

void QV_SuperimpositionParentScroll::OnDrag(plat::PointerEventData& e) {
    if (Guiding()) return;
    if (childIsTouch) {
        DragContent(e);
        return;
    }
    if (m_State == 0) {
        const plat::Vector2 d = e.position - m_Vec2_StartTouchPoint;
        if (std::sqrt(d.x * d.x + d.y * d.y) <= plat::EventSystem::pixelDragThreshold()) return;
        // A vertical scroll accepts any direction here. Otherwise the larger axis decides: a move
        // of (30, 10) gives 1 and (10, 30) gives 2.
        m_State = (std::fabs(d.x) > std::fabs(d.y) || vertical) ? 1 : 2;
    }
    if (m_State == 1) DragContent(e);
}

void QV_SuperimpositionParentScroll::OnEndDrag(plat::PointerEventData& e) {
    if (Guiding()) return;
    const int state = m_State;
    m_State = 0;
    plat::ScrollRect::OnEndDrag(e);
    isTouchBegin = false;
    // Drags handed over by an inner scroll leave the state at 0, so only a refusal holds back the
    // report.
    if (state == 2) return;
    if (moveEndFunc) moveEndFunc(touchTime, m_Vec2_StartTouchPoint.x - e.position.x);
}
