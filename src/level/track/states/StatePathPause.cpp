/*
 * Keeps the balls ticking without driving the chain or making new balls, until the player has
 * neither a ColorsSkill nor a Drill object left; then the track returns to "going".
 */
#include "level/track/states/StatePathPause.h"

#include "core/Log.h"
#include "level/GameData.h"
#include "level/elements/SkillObjectElement.h"
#include "level/track/Path.h"
#include "shooter/skills/SkillObjectType.h"

void StatePathPause::OnEnter(const StateArgs&) {
    Log::I("<color=#ff00ff>状态进入</color> 轨道状态-暂停");
}

void StatePathPause::OnEarlyStay(const StateArgs&) {
    TickEarly();
}

void StatePathPause::OnStay(const StateArgs&) {
    TickStay();
    GameData* data = owner->PlayerData();
    // Without player data the skills can't be asked, so the state does not end itself.
    if (!data) return;
    const SkillObjectElement* skills = data->m_SkillObjectElement.get();
    if (!skills->HasSkillObject(SkillObjectType::ColorsSkill) &&
        !skills->HasSkillObject(SkillObjectType::Drill))
        owner->TransitionState("going");
}

void StatePathPause::OnLateStay(const StateArgs&) {
    TickLate();
}

void StatePathPause::OnRenderStay(float interpolation) {
    TickRender(interpolation);
}

void StatePathPause::OnExit(const StateArgs&) {
    Log::I("<color=#ff00ff>状态退出</color> 轨道状态-暂停");
}
