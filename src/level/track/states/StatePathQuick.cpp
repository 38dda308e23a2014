/*
 * Drives the chain at a raised speed until the front of its tail part reaches quickProgress, then
 * blends the factor back to 1 and asks the owner to check for a new state. Merge and suck checks
 * run throughout.
 */
#include "level/track/states/StatePathQuick.h"

#include "core/Log.h"
#include "level/GameData.h"
#include "level/LevelInfo.h"
#include "level/elements/BuffElement.h"
#include "level/track/FeelController.h"
#include "level/track/Path.h"

void StatePathQuick::OnEnter(const StateArgs&) {
    Log::I("<color=#ff00ff>状态进入</color> 轨道状态-加速");
    const PathInfo* info = owner->GetPathInfo();
    quickProgress = info ? info->QuickLength() : 820.0f;
    speedFactor = FeelController::PathQuickSpeed();
    endSpeed = FeelController::PathQuickWeakSpeed();
    isQuickEnd = false;
    slowCount = 0;
}

void StatePathQuick::OnEarlyStay(const StateArgs&) {
    TickEarly();
    owner->MakeBall();
    if (BaseBall* h = owner->TailPartHead(); h && h->progress >= quickProgress) isQuickEnd = true;
    if (isQuickEnd) {
        // With endSpeed 0.5 the blend is 0 on the first slowing frame and full at count 100 (100 *
        // 0.02 * 0.5 = 1), which brings the factor to 1.
        float k = static_cast<float>(slowCount) * 0.02f * endSpeed;
        speedFactor += (1 - speedFactor) * (k < 0 ? 0 : (k > 1 ? 1 : k));
        slowCount += 1;
        if (speedFactor <= 1) owner->StateChecking();
    }
    GameData* data = owner->PlayerData();
    bool infinite = data && data->m_BuffElement->HasBuff(BuffType::BallSpeedInfinite);
    // The infinite-speed buff holds back only this drive; balls are still made and ticked, and the
    // slowing goes on.
    if (owner->GetChain()->Tail() && !infinite) DriveFromTail(speedFactor * 0.02f * 150);
}

void StatePathQuick::OnStay(const StateArgs&) {
    TickStay();
}

void StatePathQuick::OnLateStay(const StateArgs&) {
    TickLate();
    owner->MergeChecking();
    owner->SuckChecking(false);
}

void StatePathQuick::OnRenderStay(float interpolation) {
    TickRender(interpolation);
}

void StatePathQuick::OnExit(const StateArgs&) {
    Log::I("<color=#ff00ff>状态退出</color> 轨道状态-加速");
    speedFactor = 1;
    if (GameData* data = owner->PlayerData()) data->m_BuffElement->ClearPropBuff();
}
