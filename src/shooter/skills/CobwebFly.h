#pragma once
// A spider's web jumping from a cobweb-covered ball to its neighbour: it moves there in 0.43 s,
// rides on the ball for a moment and then wraps it in a cobweb, if the ball is still in play.
#include "shooter/skills/SkillObject.h"

class BaseBall;

class CobwebFly final : public SkillObject {
public:
    static constexpr float kMoveTime = 0.43f;
    static constexpr float kRideTime = 0.2f;

    void UpdateLogic() override;
    void LateUpdateLogic() override {}
    void Release() override;

    BaseBall* ball = nullptr;
    bool isMove = false;
    float t = 0;
    plat::Vector3 ps[2]{};
    int layer = 0;

protected:
    void OnInit() override;
    void InitData() override;
};
