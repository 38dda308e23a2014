#pragma once
// The mechanical boss's missile volley: the cast picks one of the first skill row's buffs (and
// with it a light colour); from the "shoot" animation's event on, one missile of that colour
// every 76 logic frames falls on a free shooter stand, `value1` in all, and lands that buff on
// the shooter standing there. The volley ends early when no stand is free.
#include <vector>

#include "actors/bosses/skills/BaseBossSkill.h"

class BossSkillGW final : public BaseBossSkill {
public:
    static constexpr int kIdle = 5000;

    void OnEnter() override;
    void UpdateLogic() override;
    void Reset() override;
    void Release() override;

    std::vector<int> skillBuffId;
    int nextFrame = 0;
    int GWCount = kIdle;
    int skillIndex = 0;

private:
    void StartVolley();
    void SetLight(bool on);
    bool m_Armed = false;
};
