#pragma once
// A drift bottle flying to the drift ship that takes it: it waits 0.35 s plus 0.1 s per place in
// its batch, flies an arc through the ship's knee point for its distance / 1000 seconds (0.6 to
// 1.2) and on landing counts at its ship, if that ship is still the one that sent for it. The
// drawn arc runs on real time; the wait and the flight count logic frames.
#include "fx/SimpleFlyStarAnimation.h"
#include "shooter/skills/SkillObject.h"

class SceneDriftShip;

class DriftBottleFly final : public SkillObject {
public:
    static constexpr float kTargetDrop = 176.9f;  // the landing point lies this far below the ship

    void UpdateLogic() override;
    void UpdateRender() override;
    void Release() override;
    // The ship to report to and the identity of its current life (the ship's FlightOwnerId).
    void SetShip(SceneDriftShip* ship_, int shipId_);

    plat::Vector3 startPosition{};
    plat::Vector3 targetPosition{};
    BallStyle ballStyle = BallStyle::None;
    int ballIndex = 0;
    float flyTime = 1;
    float delay = 0;
    plat::Vector2 kneePoint{};
    bool isFlyStart = false;
    SceneDriftShip* ship = nullptr;
    int shipId = 0;

protected:
    void OnInit() override;
    void Awake() override;
    void InitData() override;

private:
    SimpleFlyStarAnimation* m_FlyAnimation = nullptr;
    SimpleFlyStarAnimation::Arc m_Arc;  // the drawn arc, stepped each drawn frame
};
