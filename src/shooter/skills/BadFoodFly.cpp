#include "shooter/skills/BadFoodFly.h"

#include "core/ObjectPool.h"

void BadFoodFly::OnInit() {
    SetAssetAddress("Scene/SkillObject/BadFoodFly");
}

void BadFoodFly::ToPool() {
    ObjectPool<BadFoodFly>::Release(this);
}
