#include "level/flow/StateGrant.h"

#include "core/Log.h"
#include "level/GameData.h"
#include "level/elements/AdornmentElement.h"
#include "level/elements/BallElement.h"
#include "level/elements/SkillObjectElement.h"

void StateGrant::OnEnter(const StateArgs&) {
    Log::I("<color=#00ddff>状态进入</color> 游戏状态-发放道具");
}

void StateGrant::OnEarlyStay(const StateArgs&) {
    owner->m_BallElement->EarlyUpdateLogic();
    // TODO(StateGrant): the bonus balls of boosters and of a retry offer are handed out here
    // before play; with none to hand out the level goes on to "playing" at once.
    owner->TransitionState("playing");
}

void StateGrant::OnStay(const StateArgs&) {
    owner->m_BallElement->UpdateLogic();
    owner->m_SkillObjectElement->UpdateLogic();
    owner->m_AdornmentElement->UpdateLogic();
}

void StateGrant::OnLateStay(const StateArgs&) {
    owner->m_BallElement->LateUpdateLogic();
    owner->m_SkillObjectElement->LateUpdateLogic();
    owner->m_AdornmentElement->LateUpdateLogic();
}

void StateGrant::OnRenderStay(float interpolation) {
    owner->m_BallElement->UpdateRenderPosition(interpolation);
    owner->m_SkillObjectElement->UpdateRenderPosition(interpolation);
    owner->m_SkillObjectElement->RenderUpdate();
    owner->m_AdornmentElement->UpdateRenderPosition(interpolation);
}

void StateGrant::OnExit(const StateArgs&) {}
