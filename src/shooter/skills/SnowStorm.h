#pragma once
// The snow boss's storm: 1 s after it is made it covers up to `snowBallCount` seeded-random plain
// colour balls with snow, and it ends after 6 s.
#include "shooter/skills/SkillObject.h"

class SnowStorm final : public SkillObject {
public:
    void UpdateLogic() override {}
    void LateUpdateLogic() override;
    void Release() override;

    int duration = 6;
    int targetFrame = 0;
    int snowBallCount = 0;
    int actionFrame = 0;
    bool isAction = false;

protected:
    void OnInit() override;
    void InitData() override;
};
