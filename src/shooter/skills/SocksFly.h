#pragma once
// A stocking's flight: a high arc from the stocking to a spot on a track, growing in over 0.1 s,
// that brings a candy-wrapped ball of its colour into that track's chain (beside a ball it meets
// near the end of the arc, else at the spot itself), then follows that ball for 0.8 s. Between
// two touching bulbs it makes no ball. Without a spot it flies straight up and makes none.
#include "platform/engine/Handle.h"
#include "shooter/skills/LandingBallFly.h"

class BaseBall;

class SocksFly final : public LandingBallFly {
public:
    static constexpr float kEarly = 0.06f;  // the ball is made this long before the landing
    static constexpr float kLinger = 0.8f;  // the flight stays this long after it
    static constexpr float kKnee = 600.0f;  // the arc's knee above the higher end

    void UpdateLogic() override;
    void Release() override;
    // The trail effect of a colour.
    static const char* GetEffStr(BallStyle colour);

    BallStyle m_TargetStyle = BallStyle::None;
    BallStyle m_ColorStyle = BallStyle::None;
    BaseBall* ball = nullptr;
    float scale = 0;
    bool shadowShown = true;  // false once spent (the ball is made, or the landing has passed)
    bool made = false;        // the one ball of this flight is made (it may be gone again)
    // The trail made for each colour, kept with the pooled flight.
    plat::Handle<plat::GameObject> m_tuowei[7];

protected:
    void OnInit() override;
    void InitData() override;

private:
    // During the flight, beside a ball at the spot; nothing when the spot is free.
    void FlyMakeBall();
    // At the end of the flight: beside the ball at the spot, else at the spot itself.
    void MakeBall();
    // The candy-wrapped ball of the flight's colour at `at`, placed by the caller.
    BaseBall* NewBall(plat::Vector3 at, Path* path);
    void InsertBeside(BaseBall* hit);
};
