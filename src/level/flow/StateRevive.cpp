#include "level/flow/StateRevive.h"

#include "core/Log.h"
#include "level/GameData.h"
#include "level/elements/SkillObjectElement.h"
#include "level/track/Path.h"
#include "level/track/PathElement.h"
#include "level/track/TriggerElement.h"

// The tracks' pull-back state returns the flow to "playing" when the first track is done.
void StateRevive::OnEnter(const StateArgs&) {
    Log::I("<color=#00ddff>状态进入</color> 游戏状态-复活");
    // Every chain rolls back from its hole; the first track done returns the flow to "playing".
    for (Path* p : owner->m_PathElement->m_Paths)
        if (p) p->TransitionState("reset");
}
void StateRevive::OnStay(const StateArgs&) {
    owner->m_PathElement->UpdateLogic();
    owner->m_TriggerElement->UpdateLogic();
    owner->m_SkillObjectElement->UpdateLogic();
}
void StateRevive::OnLateStay(const StateArgs&) {
    owner->m_PathElement->LateUpdateLogic();
    owner->m_TriggerElement->LateUpdateLogic();
    owner->m_SkillObjectElement->LateUpdateLogic();
}
void StateRevive::OnRenderStay(float interpolation) {
    owner->m_PathElement->UpdateRenderPosition(interpolation);
    owner->m_SkillObjectElement->UpdateRenderPosition(interpolation);
}
void StateRevive::OnExit(const StateArgs&) {
    Log::I("<color=#00ddff>状态退出</color> 游戏状态-复活");
}
