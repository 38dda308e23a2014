#pragma once
// The cowboy boss's bullet: flies straight from the boss to a point above a shooter stand in
// 0.1 s, then knocks the shooter's ready ball out (wherever the shooter stands) and restarts
// the player's shot cool-down.
#include "shooter/skills/BulletFly.h"

class BossGunBulletFly final : public BulletFly {
public:
    void Release() override;

protected:
    void Hit() override;
};
