#include "shooter/skills/EggBallFly.h"

#include "core/ObjectPool.h"

void EggBallFly::OnInit() {
    SetAssetAddress("Scene/SkillObject/EggBallFly");
}

void EggBallFly::ToPool() {
    ObjectPool<EggBallFly>::Release(this);
}
