#include "level/flow/StateSkill.h"

#include <any>
#include <memory>

#include "core/EventEnums.h"
#include "core/Log.h"
#include "hud/SkillPanel.h"
#include "ui/UIManager.h"

void StateSkill::OnEnter(const StateArgs& args) {
    Log::I("<color=#00ddff>状态进入</color> 游戏状态-释放技能");
    SkillType type = SkillType::PaintBucket;
    bool isFree = false;
    if (args.size() >= 1)
        if (const auto* t = std::any_cast<SkillType>(&args[0])) type = *t;
    if (args.size() >= 2)
        if (const auto* f = std::any_cast<bool>(&args[1])) isFree = *f;
    // The prop panel pauses the level while the prop is aimed and returns the flow to "playing"
    // when it closes with no prop being released.
    Log::I("道具面板：", static_cast<int>(type), " ", isFree);
    UIManager::Instance().OpenUI<SkillPanel>(std::make_shared<SkillPanelData>(type, isFree));
}

void StateSkill::OnExit(const StateArgs&) {
    Log::I("<color=#00ddff>状态退出</color> 游戏状态-释放技能");
}
