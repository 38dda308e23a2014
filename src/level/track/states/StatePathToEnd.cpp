/*
 * Runs the remaining balls off the track from the tail while a looping sound plays, then goes back
 * to "going" once the chain is empty. Ticks go tail first here, matching the direction of the
 * drive.
 */
#include "level/track/states/StatePathToEnd.h"

#include "core/Log.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/track/FeelController.h"
#include "level/track/Path.h"
#include "level/track/PathElement.h"

void StatePathToEnd::OnEnter(const StateArgs&) {
    Log::I("<color=#ff00ff>状态进入</color> 轨道状态-移动到终点");
    SoundManager::PlayAudioEffect("Ball_out", true);
}

void StatePathToEnd::OnEarlyStay(const StateArgs&) {
    TickEarly(true);
}

void StatePathToEnd::OnStay(const StateArgs&) {
    TickStay(true);
    Chain* chain = owner->GetChain();
    if (BaseBall* tail = chain->Tail()) {
        tail->progress += FeelController::ToEndSpeed() * 0.02f;
        owner->RefreshProgressFromTail(tail->prev);
        return;
    }
    // The loop was started on entry and has no end of its own, so it is stopped before leaving.
    SoundManager::StopLoopAudio("Ball_out");
    owner->TransitionState("going");
}

void StatePathToEnd::OnLateStay(const StateArgs&) {
    TickLate(true);
    owner->MergeChecking();
}

void StatePathToEnd::OnRenderStay(float interpolation) {
    TickRender(interpolation, true);
}

void StatePathToEnd::OnExit(const StateArgs&) {
    Log::I("<color=#ff00ff>状态退出</color> 轨道状态-移动到终点");
    GameData* data = owner->PlayerData();
    if (!data) return;
    // The game is over only when the other tracks are all "going"; with two running out, the first
    // to finish returns here and the second ends the game.
    for (Path* p : data->m_PathElement->Paths())
        if (p != owner && !p->StateEquals("going")) return;
    data->TransitionState("over");
}
