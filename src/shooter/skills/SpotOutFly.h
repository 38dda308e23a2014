#pragma once
// A ball thrown by the ball-throwing pot: a straight 0.2 s flight to a spot on a track, growing
// from half to full size, that puts a plain ball of its colour into that track's chain (beside
// a ball it meets on the way, whose reach grows with it, else at the spot), then follows that
// ball for 0.3 s. Without a spot it ends at once.
#include "shooter/skills/LandingBallFly.h"

class BaseBall;

// Straight and short: the landing flight's arc goes unused.
class SpotOutFly final : public LandingBallFly {
public:
    static constexpr float kTime = 0.2f;
    static constexpr float kLinger = 0.3f;
    static constexpr float kStartScale = 0.5f;

    void UpdateLogic() override;
    void Release() override;

    BallStyle m_TargetStyle = BallStyle::None;
    BallStyle m_ColorStyle = BallStyle::None;
    float scale = kStartScale;
    BaseBall* ball = nullptr;
    bool shadowShown = true;  // false once the ball is made
    bool made = false;

protected:
    void OnInit() override;
    void InitData() override;

private:
    void SetScale(float s);
    // During the flight, beside a ball its circle meets; nothing when none does.
    void FlyMakeBall();
    // At the end of the flight: beside the ball at the spot, else at the spot itself.
    void MakeBall();
    BaseBall* NewBall(plat::Vector3 at, Path* path, bool inFlight);
    void InsertBeside(BaseBall* hit, bool inFlight);
};
