#pragma once
// A collect flight: a cleared ball flies to a slot of the scene object that collects it, starting
// after its order index x 0.1 s, and reports its landing with EventType::BallFlyEnd after one
// second of flight. The collector re-orders pending flights through UpdateInitData. A flight
// carries the identity of the collector that launched it (argument 7; 0 for none), so only that
// collector counts its landing.
#include "fx/SimpleFlyStarAnimation.h"
#include "shooter/skills/SkillObject.h"

class BallFly final : public SkillObject {
public:
    void UpdateLogic() override;
    void LateUpdateLogic() override {}
    void UpdateInitData(const SkillArgs& newArgs) override;
    void Release() override;
    void UpdateRender() override;

    plat::Vector3 startPosition{};
    plat::Vector3 targetPosition{};
    BallStyle ballStyle = BallStyle::None;
    int ballIndex = 0;
    float flyTime = 1;
    float delay = 0;
    plat::Vector2 kneePoint{};
    bool isFlyStart = false;
    int collectorId = 0;
    // Set by the launching collector right after creation; 0 for other flights.
    int flightId = 0;

protected:
    void OnInit() override;
    void InitData() override;
    void Awake() override;

private:
    void DrawBallSkin();
    std::string m_SkinName;
    SimpleFlyStarAnimation* m_FlyAnimation = nullptr;
    SimpleFlyStarAnimation::Arc m_Arc;  // the drawn arc, stepped each drawn frame
};
