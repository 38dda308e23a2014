#pragma once
// A reward ball whose model turns one degree per logic frame (the rocket pair and the boomerang
// trio): the rocket fires along the turned direction.
#include "level/balls/kinds/GainBall.h"

class SpinningGainBall : public GainBall {
public:
    void EarlyUpdateLogic() override;
    void UpdateRenderPosition(float interpolation) override;
    ::CollisionType CollisionType() const override { return ::CollisionType::GainBall; }
    void Release() override;
    void OnCollision(BallStyle ballStyle) override;
    // The spin direction: up turned by modelZ degrees, (-sin modelZ, cos modelZ).
    plat::Vector2 FixRotation() const;

    float modelZ = 0;
    float modelSpeend = 1;
};
