#include "shooter/skills/DiamondsFly.h"

#include "core/ObjectPool.h"

void DiamondsFly::OnInit() {
    SetAssetAddress("Scene/SkillObject/DiamondsFly");
}

void DiamondsFly::ToPool() {
    ObjectPool<DiamondsFly>::Release(this);
}
