/*
 * Forwards each hook of the running game to the level's elements, which the state reaches through
 * owner. It keeps no data of its own, so entering and leaving only write a log line. The order of
 * the calls inside a hook is the part that matters: an element works with what the ones before it
 * have already changed in the same pass.
 */
#include "level/flow/StatePlaying.h"

#include "core/Log.h"
#include "level/GameData.h"
#include "level/elements/AdornmentElement.h"
#include "level/elements/BallElement.h"
#include "level/elements/BossElement.h"
#include "level/elements/BuffElement.h"
#include "level/elements/ExtraPropElement.h"
#include "level/elements/ResultElement.h"
#include "level/elements/SceneSkillElement.h"
#include "level/elements/SkillObjectElement.h"
#include "level/elements/TowerElement.h"
#include "level/track/PathElement.h"
#include "level/track/TriggerElement.h"

void StatePlaying::OnEnter(const StateArgs&) {
    Log::I("<color=#00ddff>状态进入</color> 游戏状态-游戏中");
}

// The adornment and trigger elements take part in the later passes only; they have no early step
// here.
void StatePlaying::OnEarlyStay(const StateArgs&) {
    owner->m_BallElement->EarlyUpdateLogic();
    owner->m_PathElement->EarlyUpdateLogic();
    owner->m_TowerElement->EarlyUpdateLogic();
    owner->m_BossElement->EarlyUpdateLogic();
}

// ResultElement runs after balls, paths, towers, bosses and triggers, so it meets their state of
// this frame. What skill objects and scene skills change after it reaches it a frame later.
void StatePlaying::OnStay(const StateArgs&) {
    owner->m_BallElement->UpdateLogic();
    owner->m_PathElement->UpdateLogic();
    owner->m_TowerElement->UpdateLogic();
    owner->m_AdornmentElement->UpdateLogic();
    owner->m_BossElement->UpdateLogic();
    owner->m_ExtraPropElement->UpdateLogic();
    owner->m_BuffElement->UpdateLogic();
    owner->m_TriggerElement->UpdateLogic();
    owner->m_ResultElement->UpdateLogic();
    owner->m_SkillObjectElement->UpdateLogic();
    owner->m_SceneSkillElement->UpdateLogic();
}

void StatePlaying::OnLateStay(const StateArgs&) {
    owner->m_BallElement->LateUpdateLogic();
    owner->m_PathElement->LateUpdateLogic();
    owner->m_TowerElement->LateUpdateLogic();
    owner->m_AdornmentElement->LateUpdateLogic();
    owner->m_BossElement->LateUpdateLogic();
    owner->m_TriggerElement->LateUpdateLogic();
    owner->m_SkillObjectElement->LateUpdateLogic();
    owner->m_SceneSkillElement->LateUpdateLogic();
}

// Towers and skill objects are first placed by interpolation and only then get RenderUpdate, so
// that call works from the drawn position, not the last logic one.
void StatePlaying::OnRenderStay(float interpolation) {
    owner->m_BallElement->UpdateRenderPosition(interpolation);
    owner->m_PathElement->UpdateRenderPosition(interpolation);
    owner->m_TowerElement->UpdateRenderPosition(interpolation);
    owner->m_AdornmentElement->UpdateRenderPosition(interpolation);
    owner->m_BossElement->UpdateRenderPosition(interpolation);
    owner->m_TriggerElement->RenderUpdate();
    owner->m_SkillObjectElement->UpdateRenderPosition(interpolation);
    owner->m_TowerElement->RenderUpdate();
    owner->m_SkillObjectElement->RenderUpdate();
    owner->m_SceneSkillElement->UpdateRender();
}

void StatePlaying::OnExit(const StateArgs&) {
    Log::I("<color=#00ddff>状态退出</color> 游戏状态-游戏中");
}
