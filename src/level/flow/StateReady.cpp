/*
 * Steps only the path and trigger elements, so no shooter, boss or skill logic is driven from
 * here. Paths get all four passes; triggers get the normal and the late one.
 */
#include "level/flow/StateReady.h"

#include "core/Log.h"
#include "level/GameData.h"
#include "level/track/PathElement.h"
#include "level/track/TriggerElement.h"

void StateReady::OnEnter(const StateArgs&) {
    Log::I("<color=#00ddff>状态进入</color> 游戏状态-准备");
}
void StateReady::OnEarlyStay(const StateArgs&) {
    owner->m_PathElement->EarlyUpdateLogic();
}
// Paths move first, so triggers run against this frame's positions.
void StateReady::OnStay(const StateArgs&) {
    owner->m_PathElement->UpdateLogic();
    owner->m_TriggerElement->UpdateLogic();
}
void StateReady::OnLateStay(const StateArgs&) {
    owner->m_PathElement->LateUpdateLogic();
    owner->m_TriggerElement->LateUpdateLogic();
}
void StateReady::OnRenderStay(float interpolation) {
    owner->m_PathElement->UpdateRenderPosition(interpolation);
}
void StateReady::OnExit(const StateArgs&) {
    Log::I("<color=#00ddff>状态退出</color> 游戏状态-准备");
}
