#pragma once
// Ink: one to three seeded blots over the play field; a blot that would land inside the one
// before it is pushed a whole blot away.
#include "actors/bosses/skills/BaseBossSkill.h"

class BossSkillShootInk final : public BaseBossSkill {
public:
    void OnEnter() override;
    void Release() override;
};
