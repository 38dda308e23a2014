#pragma once
// Silence: a lava blob thrown at the shooter, which silences it where it lands.
#include "actors/bosses/skills/BaseBossSkill.h"

class BossSkillSilent final : public BaseBossSkill {
public:
    void OnEnter() override;
    void Release() override;
};
