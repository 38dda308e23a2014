#pragma once
// A butterfly in flight: it flies to a ball and rests there as a butterfly cover with its hop
// count plus one; one that has hopped twice, or has no ball to fly to, flies off the screen.
#include "shooter/skills/SkillObject.h"

class BaseBall;

class SceneButterFly final : public SkillObject {
public:
    static constexpr float kFlyTime = 0.6f;
    static constexpr float kLeaveTime = 1.0f;

    void UpdateLogic() override;
    void LateUpdateLogic() override {}
    void Release() override;

    BaseBall* targetBall = nullptr;
    int targetNum = 0;
    float angle = 0;
    float t = 0;
    bool isLeave = false;
    plat::Vector3 startPosition{};

protected:
    void OnInit() override;
    void InitData() override;
};
