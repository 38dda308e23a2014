#pragma once
// The magic bottle's drop: flies along an arc that homes in on its target ball and recolours
// it on arrival (a special ball keeps its kind and takes only the new clear colour). The last
// drop of the level to end asks the shooter to check the colours in its queue.
#include "shooter/skills/SkillObject.h"

class BaseBall;

class BottleBallFly final : public SkillObject {
public:
    void UpdateLogic() override;
    void LateUpdateLogic() override {}
    void Release() override;

    // The recolouring a drop makes on arrival.
    static void Recolour(BaseBall* ball, BallStyle colour);

    plat::Vector3 StartPosition{};
    plat::Vector3 EndPosition{};
    BaseBall* targetBall = nullptr;
    float m_time = 0.5f;
    plat::Vector2 knee{};
    float t = 0;
    plat::Vector2 ps[3]{};
    bool isFlyEnd = false;
    BallStyle ClearStyle = BallStyle::None;

protected:
    void OnInit() override;
    void InitData() override;

private:
    void Step(bool follow);
};
