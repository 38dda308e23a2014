#include "level/flow/StateSkill.h"

#include "core/Log.h"

void StateSkill::OnEnter(const StateArgs&) {
    Log::I("<color=#00ddff>状态进入</color> 游戏状态-释放技能");
    // TODO(SkillPanel): the skill panel opens with (SkillType, free flag) from the arguments.
}
void StateSkill::OnExit(const StateArgs&) {
    Log::I("<color=#00ddff>状态退出</color> 游戏状态-释放技能");
}
