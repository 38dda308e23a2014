#pragma once
// The bread maker's baked ball: thrown along an arc to a spot of a track and inserted into the
// chain where it lands, or (without a spot) counted as food delivered. It ends as soon as its
// ball is made.
#include "shooter/skills/LandingBallFly.h"

class FoodFly final : public LandingBallFly {
public:
    void UpdateLogic() override;
    void Release() override;

    BallStyle m_TargetStyle = BallStyle::None;

protected:
    void OnInit() override;
    void InitData() override;

private:
    // Beside a ball overlapping the landing point in the last moments; false when none is there.
    bool FlyMakeBall();
    void MakeBall();
};
