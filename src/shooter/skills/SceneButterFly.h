#pragma once
// A butterfly in flight: it rises from its start, turns towards a ball of a chain within six
// frames, lands on it in 18 frames and rests there as the ball's butterfly cover, which later
// sends it on its next hop. One that has landed twice, or finds no ball to fly to, flies on
// along its heading until it has left the screen.
#include <optional>

#include "shooter/skills/SkillObject.h"

class BaseBall;

class SceneButterFly final : public SkillObject {
public:
    static constexpr float kSpeed = 300;       // units per second
    static constexpr int kLandFrames = 18;     // logic frames from arrival to landing
    static constexpr int kMaxKm = 50;          // the height counter's top
    static constexpr float kFarDist2 = 50000;  // farther than this the butterfly rises

    void UpdateLogic() override;
    void LateUpdateLogic() override;
    void Release() override;

    // Half the width and height of the screen in level units (the interface root's design size).
    static plat::Vector2 ScreenHalfSize();
    // The unit vector of the heading; the zero vector for a degenerate one.
    plat::Vector3 FixRotation() const;
    // The first ball of the walk that a butterfly may take, marked as chosen; none without one.
    BaseBall* SelectflyTargetBall(bool targetBool);

    plat::Vector3 startPos{};
    BaseBall* targetBall = nullptr;
    std::optional<int> finishFlyFrame;
    int flyTimeCount = 0;
    float angle = 0;
    int km = 0;
    bool isdie = false;
    float scale = 0;
    int targetNum = 0;
    float x = 0;
    float y = 0;

protected:
    void OnInit() override;
    void InitData() override;

private:
    bool TargetLost() const;
    void Turn();
};
