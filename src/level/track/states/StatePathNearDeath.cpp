/*
 * Runs a track like normal forward motion but at a rescaled speed, with the hole's near-death look
 * and a screen effect switched on at entry and off at exit. The end check and the removal of
 * rolling heads follow the drive, as in the going state.
 */
#include "level/track/states/StatePathNearDeath.h"

#include <algorithm>

#include "actors/adornments/EnterHole.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "level/LevelInfo.h"
#include "level/LevelManager.h"
#include "level/track/FeelController.h"
#include "level/track/Path.h"

void StatePathNearDeath::OnEnter(const StateArgs&) {
    // waitUntil keeps its count from this state's last stay.
    Log::I("<color=#ff00ff>状态进入</color> 轨道状态-濒死状态");
    // The hole may be missing or of another kind; then only the screen effect plays.
    if (auto* hole = dynamic_cast<EnterHole*>(owner->EnterHole())) hole->NearDeath(true);
    TypeEventSystem::Send(EventType::PlayScreenEffect{ScreenEffectType::NearDeath});
}

void StatePathNearDeath::OnEarlyStay(const StateArgs&) {
    TickEarly();
    owner->MakeBall();
    if (BaseBall* h = owner->TailPartHead(); h && !h->MoveStateEquals("kickback")) {
        const LevelInfo* level = LevelManager::Instance().PlayingLevelConfig();
        float nearSpeed = level ? static_cast<float>(level->nearSpeed) : 0.0f;
        // With NearDeathSpeed 0.3 and nearSpeed 20 the path speed is scaled by 0.7 * 1.2 = 0.84.
        // The max stops the chain at a slowdown of 1 or more instead of reversing it.
        float step =
            owner->PathSpeed() * std::max(1 - FeelController::NearDeathSpeed(), 0.0f) * (nearSpeed / 100 + 1);
        DriveFromTail(step * SpeedPriorityFactor());
    }
}

void StatePathNearDeath::OnStay(const StateArgs&) {
    TickStay();
    EndCheck(waitUntil);
    RemoveRollingHeads();
}

void StatePathNearDeath::OnLateStay(const StateArgs&) {
    TickLate();
    owner->StateChecking();
    owner->MergeChecking();
    owner->SuckChecking(false);
}

void StatePathNearDeath::OnRenderStay(float interpolation) {
    TickRender(interpolation);
}

void StatePathNearDeath::OnExit(const StateArgs&) {
    Log::I("<color=#ff00ff>状态退出</color> 轨道状态-濒死状态");
    if (auto* hole = dynamic_cast<EnterHole*>(owner->EnterHole())) hole->NearDeath(false);
    TypeEventSystem::Send(EventType::StopScreenEffect{ScreenEffectType::NearDeath});
}
