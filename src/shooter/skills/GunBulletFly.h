#pragma once
// A gun's bullet: flies straight to its target ball in 0.1 s and clears it when it is still
// riding the chain. A bullet that finds its ball gone from the chain gives its reservation back,
// so the ball can be picked again.
#include "shooter/skills/SkillObject.h"

class BaseBall;

class GunBulletFly final : public SkillObject {
public:
    void UpdateLogic() override;
    void LateUpdateLogic() override {}
    void Release() override;

    plat::Vector3 startPosition{};
    plat::Vector3 endPosition{};
    float time = 0.1f;
    float t = 0;
    plat::Vector2 ps[2]{};
    BaseBall* baseBall = nullptr;

protected:
    void OnInit() override;
    void InitData() override;
};
