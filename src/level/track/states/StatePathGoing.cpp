/*
 * Runs the normal forward motion: new balls are made, the tail pushes the chain, then the end is
 * checked and rolling heads leave. State, merge and suck checks come last, once the balls have
 * ticked.
 */
#include "level/track/states/StatePathGoing.h"

#include "core/Log.h"
#include "level/track/Path.h"

void StatePathGoing::OnEnter(const StateArgs&) {
    // Each entry grants the head a fresh wait at the end.
    waitUntil = 0;
    Log::I("<color=#ff00ff>状态进入</color> 轨道状态-前进");
}

void StatePathGoing::OnEarlyStay(const StateArgs&) {
    TickEarly();
    owner->MakeBall();
    if (BaseBall* h = owner->TailPartHead(); h && !h->MoveStateEquals("kickback"))
        DriveFromTail(owner->PathSpeed() * SpeedPriorityFactor());
}

void StatePathGoing::OnStay(const StateArgs&) {
    TickStay();
    EndCheck(waitUntil);
    RemoveRollingHeads();
}

void StatePathGoing::OnLateStay(const StateArgs&) {
    TickLate();
    owner->StateChecking();
    owner->MergeChecking();
    owner->SuckChecking(false);
}

void StatePathGoing::OnRenderStay(float interpolation) {
    TickRender(interpolation);
}

void StatePathGoing::OnExit(const StateArgs&) {
    Log::I("<color=#ff00ff>状态退出</color> 轨道状态-前进");
}
