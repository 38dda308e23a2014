#pragma once
// A straight rocket of the streak-rocket ball: hidden for 0.25 s at its start, then 50 units per
// logic frame along its direction until 1.1 s after launch. It is a hit circle that the chain
// balls test each logic frame while it flies.
#include "platform/engine/Handle.h"
#include "shooter/skills/SkillObject.h"

namespace plat {
class Transform;
}

class RocketFly final : public SkillObject {
public:
    static constexpr float kRadius = 20.5f;
    static constexpr int kDelayFrames = 12;  // 0.25 s
    static constexpr int kDieFrames = 55;    // 1.1 s
    static constexpr float kStep = 50;

    void UpdateLogic() override;
    void LateUpdateLogic() override {}
    void Release() override;
    // The rocket is shown and moving: it hits what it touches.
    bool IsFly() const { return isFly; }

    plat::Vector2 startPosition{};
    plat::Vector3 direction{};
    float modelZ = 0;
    int delayFrame = 0;
    int dieFrame = 0;

protected:
    void OnInit() override;
    void Awake() override;
    void InitData() override;

private:
    void ShowModel(bool on);

    plat::Handle<plat::Transform> modelTrans;
    bool isFly = false;
};
