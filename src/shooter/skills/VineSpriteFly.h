#pragma once
// A vine of the vine spirit: flies along an arc to its target ball, homing in on it, and wraps
// it in a vine (a one-layer vine becomes a two-layer one, any other cover gives way to a
// one-layer vine, a resting butterfly takes off first). It lingers 0.1 s on the ball.
#include "shooter/skills/SkillObject.h"

class BaseBall;

class VineSpriteFly final : public SkillObject {
public:
    void UpdateLogic() override;
    void LateUpdateLogic() override {}
    void Release() override;

    // The cover change a vine makes on arrival.
    static void Wrap(BaseBall* ball);

    plat::Vector3 StartPosition{};
    plat::Vector3 EndPosition{};
    BaseBall* targetBall = nullptr;
    float m_time = 0.5f;
    plat::Vector2 knee{};
    float t = 0;
    plat::Vector2 ps[3]{};
    bool isFlyEnd = false;

protected:
    void OnInit() override;
    void InitData() override;
};
