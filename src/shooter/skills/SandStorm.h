#pragma once
// The desert boss's sand storm at a chain spot: from 2 s after it is made, one colour ball per
// logic frame within 82 of its progress (on any track) turns to sand, three in all; it ends
// after 14 s whether or not three were found.
#include "shooter/skills/SkillObject.h"

class SandStorm final : public SkillObject {
public:
    void UpdateLogic() override {}
    void LateUpdateLogic() override;
    void Release() override;

    float progress = 0;
    int range = 0;
    int duration = 14;
    int startFrame = 0;
    int targetFrame = 0;
    int actionFrame = 0;
    int changeCount = 3;
    bool isAction = false;

protected:
    void OnInit() override;
    void InitData() override;
};
