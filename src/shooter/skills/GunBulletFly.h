#pragma once
// A gun's bullet: flies straight to its target ball in 0.1 s and clears it when it is still
// riding the chain. A bullet that finds its ball gone from the chain gives its reservation back,
// so the ball can be picked again.
#include "shooter/skills/BulletFly.h"

class BaseBall;

class GunBulletFly final : public BulletFly {
public:
    void Release() override;

    BaseBall* baseBall = nullptr;

protected:
    void InitData() override;
    void Hit() override;
};
