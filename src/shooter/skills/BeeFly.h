#pragma once
// The bees of a honeycomb hit directly: the swarm flies to the shooter, easing in (slow at first,
// then faster), gives it the bee buff when it arrives and stays on it for 3 s. How many steps the
// approach takes is predicted when the swarm starts.
#include "platform/engine/Handle.h"
#include "shooter/skills/SkillObject.h"

namespace plat {
class ParticleSystem;
class Transform;
}  // namespace plat

class BeeFly final : public SkillObject {
public:
    static constexpr int kStayFrames = 150;  // the bees stay 3 s
    static constexpr int kBeeBuff = 10023;
    static constexpr float kArriveSqr = 30000;  // arrived within about 173 units
    static constexpr int kMaxSteps = 101;
    static constexpr float kWaitTime = 3;

    // The fraction of the remaining distance flown in step `k`.
    static float Step(int k);
    // The steps a swarm from `from` needs to come within the arrival distance of `to`.
    static int PredictSteps(plat::Vector3 from, plat::Vector3 to);
    // The swarm's facing (degrees about z): up turned towards the shooter, positive to the left.
    static float FacingAngle(plat::Vector3 from, plat::Vector3 to);

    void UpdateLogic() override;
    void LateUpdateLogic() override {}
    void Release() override;

    int TargetCount() const { return targetCount; }
    int TweenCount() const { return tweenCount; }
    int DieFrame() const { return dieFrame; }
    float Angle() const { return angle; }

    plat::Vector3 startPosition{};

protected:
    void OnInit() override;
    void Awake() override;
    void InitData() override;

private:
    plat::Vector3 ShooterPosition() const;
    void ShowSwarm(bool on);

    plat::Handle<plat::Transform> m_Rotation;
    plat::Handle<plat::ParticleSystem> renderer;
    int tweenCount = 0;
    float waitTime = kWaitTime;
    int dieFrame = 0;  // 0 until arrival
    float angle = 0;
    int targetCount = 0;
};
