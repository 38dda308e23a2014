#pragma once
// Vines: one, two or three vines from the boss's throw point, each turning the first ordinary
// chain ball it touches into a grass ball.
#include "actors/bosses/skills/BaseBossSkill.h"

class BossSkillTwining final : public BaseBossSkill {
public:
    void OnEnter() override;
    void Reset() override;
    void Release() override;

    int vineCount = 0;

protected:
    void InitData() override;
};
