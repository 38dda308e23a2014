#pragma once
// The cowboy boss's bullet: flies straight from the boss to a point above a shooter stand in
// 0.1 s, then knocks the shooter's ready ball out (wherever the shooter stands) and restarts
// the player's shot cool-down.
#include "shooter/skills/SkillObject.h"

class BossGunBulletFly final : public SkillObject {
public:
    void UpdateLogic() override;
    void LateUpdateLogic() override {}
    void Release() override;

    plat::Vector3 startPosition{};
    plat::Vector3 endPosition{};
    float time = 0.1f;
    float t = 0;
    plat::Vector2 ps[2]{};

protected:
    void OnInit() override;
    void InitData() override;
};
