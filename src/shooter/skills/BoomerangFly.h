#pragma once
// One boomerang of the boomerang ball: it spirals clockwise about a fixed centre 120 units from
// its start, 1.1 degrees and 4.5 units of radius more per logic frame, through 200 degrees. It is
// a hit circle that the chain balls test each logic frame.
#include "platform/engine/Handle.h"
#include "shooter/skills/SkillObject.h"

namespace plat {
class Transform;
}

class BoomerangFly final : public SkillObject {
public:
    static constexpr float kRadius = 20.5f;
    static constexpr float kStartRadius = 120;

    void UpdateLogic() override;
    void LateUpdateLogic() override {}
    void Release() override;

    plat::Vector2 startPosition{};
    plat::Vector2 flyPosition{};
    float angle = 0;
    float targetAngle = 0;
    float lengPos = kStartRadius;

protected:
    void OnInit() override;
    void Awake() override;
    void InitData() override;

private:
    void Place();
    void ShowModel(bool on);

    plat::Handle<plat::Transform> modelTrans;
};
