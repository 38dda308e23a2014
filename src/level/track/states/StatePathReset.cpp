/*
 * Pulls the chain back from its head to half the distance it had reached, then returns to "going";
 * leaving the state sets the game to "playing".
 */
#include "level/track/states/StatePathReset.h"

#include "core/Log.h"
#include "level/GameData.h"
#include "level/track/FeelController.h"
#include "level/track/Path.h"

void StatePathReset::OnEnter(const StateArgs&) {
    Log::I("<color=#ff00ff>状态进入</color> 轨道状态-重置");
    resetProgress = owner->HeadProgress() * 0.5f;
    if (!owner->GetChain()->Head()) {
        owner->TransitionState("going");
        // The state has already changed, so nothing more may run here.
        return;
    }
    owner->AccessBallFromHead([](BaseBall* b) {
        if (b->MoveStateEquals("suck")) b->TransitionMoveState("normal");
    });
}

void StatePathReset::OnEarlyStay(const StateArgs&) {
    TickEarly();
}

void StatePathReset::OnStay(const StateArgs&) {
    TickStay();
    if (BaseBall* head = owner->GetChain()->Head()) {
        // From a head progress of 600 the target is 300; at a ResetSpeed of 500 each stay takes
        // off 10, so the thirtieth ends the reset.
        head->progress -= FeelController::ResetSpeed() * 0.02f;
        owner->RefreshProgressFromHead(head->next);
        if (head->progress > resetProgress) return;
    }
    owner->TransitionState("going");
}

void StatePathReset::OnLateStay(const StateArgs&) {
    TickLate();
    owner->MergeChecking();
}

void StatePathReset::OnRenderStay(float interpolation) {
    TickRender(interpolation);
}

void StatePathReset::OnExit(const StateArgs&) {
    Log::I("<color=#ff00ff>状态退出</color> 轨道状态-重置");
    if (GameData* data = owner->PlayerData()) data->TransitionState("playing");
}
