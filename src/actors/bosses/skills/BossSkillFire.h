#pragma once
// Fire: the forgotten-realm boss's flames fly at the shooter as fire flights.
#include "actors/bosses/skills/BaseBossSkill.h"

class BossSkillFire final : public BaseBossSkill {
public:
    void OnEnter() override;
    void Release() override;
};
