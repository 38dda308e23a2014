#include "level/flow/StateSkill.h"

#include <any>

#include "core/EventEnums.h"
#include "core/Log.h"

void StateSkill::OnEnter(const StateArgs& args) {
    Log::I("<color=#00ddff>状态进入</color> 游戏状态-释放技能");
    SkillType type = SkillType::PaintBucket;
    bool isFree = false;
    if (args.size() >= 1)
        if (const auto* t = std::any_cast<SkillType>(&args[0])) type = *t;
    if (args.size() >= 2)
        if (const auto* f = std::any_cast<bool>(&args[1])) isFree = *f;
    // TODO(SkillPanel): the prop panel opens with SkillPanelData(type, isFree); it pauses the
    // game and, when it closes with no prop being released, returns the flow to "playing".
    Log::I("道具面板：", static_cast<int>(type), " ", isFree);
}

void StateSkill::OnExit(const StateArgs&) {
    Log::I("<color=#00ddff>状态退出</color> 游戏状态-释放技能");
}
