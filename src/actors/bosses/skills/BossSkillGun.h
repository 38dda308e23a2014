#pragma once
// The cowboy's gun volley: `value1` shots 17 logic frames apart, each restarting the player's
// shot cool-down and sending a bullet at a shooter stand that knocks the ready ball out. The
// volley ends early when no stand is free.
#include "actors/bosses/skills/BaseBossSkill.h"

class BossSkillGun final : public BaseBossSkill {
public:
    static constexpr int kIdle = 5000;

    void OnEnter() override;
    void UpdateLogic() override;
    void Reset() override { GWCount = kIdle; }
    void Release() override;

    int nextFrame = 0;
    int GWCount = kIdle;
};
