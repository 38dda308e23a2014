#pragma once
// Snow storm: the row's buff, and a storm that covers up to `value1` ordinary balls with snow.
#include "actors/bosses/skills/BaseBossSkill.h"

class BossSkillSnowStorm final : public BaseBossSkill {
public:
    void OnEnter() override;
    void Release() override;
};
