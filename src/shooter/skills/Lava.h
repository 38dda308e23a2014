#pragma once
// The lava ball a boss spits at the shooter: it grows in front of the boss for 0.8 s, then eases
// to where the shooter stood at launch and, on landing, puts its buff on the level. A shooter
// that moves meanwhile is not followed.
#include <vector>

#include "platform/engine/Handle.h"
#include "shooter/skills/SkillObject.h"

namespace plat {
class ParticleSystem;
}

class Lava final : public SkillObject {
public:
    static constexpr int kDelayFrames = 40;  // 0.8 s of growing before it moves
    static constexpr float kLandSqr = 1000;  // lands within sqrt(1000) of its target
    static constexpr int kLandEffect = 10051;

    // The share of the remaining way taken on easing step `k`: 1 - (1 - k/250)^3, clamped.
    static float Step(int k);

    void UpdateLogic() override;
    void LateUpdateLogic() override;
    void Release() override;

    plat::Vector3 targetPosition{};
    std::vector<plat::Handle<plat::ParticleSystem>> effects;  // gathered once the template loads
    int tweenCount = 0;
    float satrtPosX = 0;
    float satrtPosY = 0;
    float delay = 0.8f;
    int delayFrame = 0;
    int buffID = 0;

protected:
    void OnInit() override;
    void Awake() override;
    void InitData() override;
    void Draw() override;
};
