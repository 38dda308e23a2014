#pragma once
// A ball the joker boss juggles and throws: it lands as a joker ball beside the chain ball at
// its spot. The third argument, when given, is ignored: the new ball is always a joker ball.
#include "shooter/skills/BallMakeFly.h"

class JokerBallFly final : public BallMakeFly {
protected:
    void OnInit() override;
    Figures Kind() const override { return {600, 0.06f, 0.8f, false, false, false}; }
    void ReadStyle(BallStyle) override {
        m_TargetStyle = BallStyle::JokerBall;
        m_ColorStyle = BallStyle::JokerBall;
    }
    void ToPool() override;
};
