#pragma once
// Mole: a mole ball dug into the first track, three or more balls behind its front ball.
#include "actors/bosses/skills/BaseBossSkill.h"
#include "core/BallVo.h"

class BossSkillMole final : public BaseBossSkill {
public:
    void OnEnter() override;
    void Release() override;

    int moleType = 0;
    int moleSpeedScale = 0;
    int moleMakeRange = 0;
    // The mole balls' parameters [moleType, moleSpeedScale], made once per set-up and shared by
    // the moles of every cast (they only read them).
    BallParams moleParams;

protected:
    void InitData() override;
};
