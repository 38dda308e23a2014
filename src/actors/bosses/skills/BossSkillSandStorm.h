#pragma once
// Sand storms: a storm on each of up to `count` seeded-random ordinary chain balls.
#include "actors/bosses/skills/BaseBossSkill.h"

class BossSkillSandStorm final : public BaseBossSkill {
public:
    void OnEnter() override;
    void Release() override;

    int count = 0;
    int range = 0;

protected:
    void InitData() override;
};
