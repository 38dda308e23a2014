/*
 * Moves a chain by the track's own speed from its front rather than its tail, re-laying the balls
 * behind the driver. The late phase then runs the owner's state, merge and suck checks on the new
 * layout.
 */
#include "level/track/states/StatePathBacking.h"

#include "core/Log.h"
#include "level/track/Path.h"

void StatePathBacking::OnEnter(const StateArgs&) {
    Log::I("<color=#ff00ff>状态进入</color> 轨道状态-回退");
}

void StatePathBacking::OnEarlyStay(const StateArgs&) {
    TickEarly();
}

void StatePathBacking::OnStay(const StateArgs&) {
    TickStay();
    Chain* chain = owner->GetChain();
    BaseBall* driving = nullptr;
    // The first inserting ball drives, but the search ends after the first ball marked isBreak.
    // With A, B (inserting), C, ball B drives, C follows and A stays put.
    for (BaseBall* b = chain->Head(); b; b = b->next) {
        if (b->MoveStateEquals("insert")) {
            driving = b;
            break;
        }
        if (b->isBreak) break;
    }
    if (!driving) driving = chain->Head();
    if (!driving) return;
    driving->progress += owner->PathSpeed();
    // The re-laying needs a ball to start from: without one behind the driver there is nothing to do.
    if (driving->next) owner->RefreshProgressFromHead(driving->next);
}

void StatePathBacking::OnLateStay(const StateArgs&) {
    TickLate();
    owner->StateChecking();
    owner->MergeChecking();
    owner->SuckChecking(false);
}

void StatePathBacking::OnRenderStay(float interpolation) {
    TickRender(interpolation);
}

void StatePathBacking::OnExit(const StateArgs&) {
    Log::I("<color=#ff00ff>状态退出</color> 轨道状态-回退");
}
