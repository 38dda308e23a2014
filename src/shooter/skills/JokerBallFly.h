#pragma once
// One of the joker's thrown balls: along a high arc to a spot of a chain, where it becomes a
// joker ball beside the ball it meets, or a colour unlike its neighbours in a gap or an empty
// track. It follows the ball it made for 0.8 s after the flight; without a spot it flies
// straight up out of sight and makes nothing.
#include "shooter/skills/LandingBallFly.h"

class JokerBallFly final : public LandingBallFly {
public:
    void UpdateLogic() override;
    void Release() override;

    BaseBall* ball = nullptr;
    bool shadowShown = true;

protected:
    void OnInit() override;
    void InitData() override;

private:
    void FlyMakeBall();
    void MakeBall();
    void Follow();
};
