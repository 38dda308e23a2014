/*
 * Supplies the food flight's template and its own object pool.
 */
#include "shooter/skills/FoodFly.h"

#include "core/ObjectPool.h"

void FoodFly::OnInit() {
    SetAssetAddress("Scene/SkillObject/FoodFly");
}

void FoodFly::ToPool() {
    ObjectPool<FoodFly>::Release(this);
}
