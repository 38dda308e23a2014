#pragma once
// The joker's juggling: three balls thrown at hittable chain balls (unseeded picks, repeats
// allowed), the leftmost target taking the left hand's ball; each lands as a joker ball.
#include <vector>

#include "actors/bosses/skills/BaseBossSkill.h"
#include "level/balls/BaseBallInfo.h"
#include "platform/engine/Math.h"

class BossSkillBall final : public BaseBossSkill {
public:
    void OnEnter() override;
    void Release() override;

    std::vector<BaseBallInfo> infoList;
    plat::Vector3 ballPos[3]{};

private:
    std::vector<BaseBallInfo> m_Candidates;
};
