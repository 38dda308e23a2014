#include "level/flow/StateResult.h"

#include "core/Log.h"
#include "level/GameData.h"
#include "level/track/PathElement.h"
#include "level/track/TriggerElement.h"

namespace {
bool Lost(GameData* d) {
    return d->Result().has_value() && !*d->Result();
}
}  // namespace

void StateResult::OnEnter(const StateArgs&) {
    Log::I("<color=#00ddff>状态进入</color> 游戏状态-结算");
    // TODO(StateResult): the end-of-level count (settlement of a win, the sweep of the remaining
    // balls, the life cost of a loss) comes with the result rules; the level is over at once.
    owner->TransitionState("over");
}
void StateResult::OnStay(const StateArgs&) {
    if (!Lost(owner)) return;
    owner->m_PathElement->UpdateLogic();
    owner->m_TriggerElement->UpdateLogic();
}
void StateResult::OnLateStay(const StateArgs&) {
    if (!Lost(owner)) return;
    owner->m_PathElement->LateUpdateLogic();
    owner->m_TriggerElement->LateUpdateLogic();
}
void StateResult::OnRenderStay(float interpolation) {
    if (Lost(owner)) owner->m_PathElement->UpdateRenderPosition(interpolation);
}
void StateResult::OnExit(const StateArgs&) {
    Log::I("<color=#00ddff>状态退出</color> 游戏状态-结算");
}
