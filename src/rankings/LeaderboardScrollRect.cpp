/*
 * Each drag event goes to the base scroll view first and then to the page's hook, which is skipped
 * when none is set.
 */
#include "rankings/LeaderboardScrollRect.h"

void LeaderboardScrollRect::OnBeginDrag(plat::PointerEventData& e) {
    QV_SuperimpositionScroll::OnBeginDrag(e);
    if (OnBeginDragFunc) OnBeginDragFunc();
}

void LeaderboardScrollRect::OnEndDrag(plat::PointerEventData& e) {
    QV_SuperimpositionScroll::OnEndDrag(e);
    if (OnEndDragFunc) OnEndDragFunc();
}

void LeaderboardScrollRect::OnDrag(plat::PointerEventData& e) {
    QV_SuperimpositionScroll::OnDrag(e);
    if (OnDragFunc) OnDragFunc(e);
}
