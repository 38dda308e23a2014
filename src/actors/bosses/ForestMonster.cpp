/*
 * Gives the forest boss its prefab and an attack delay of 25, and pools it.
 */
#include "actors/bosses/ForestMonster.h"

#include "core/ObjectPool.h"

void ForestMonster::OnInit() {
    SetAssetAddress("Assets/Arts/Prefabs/Scene/Boss/ForestMonster.prefab");
    attackDelay = 25;
}

void ForestMonster::ReturnToPool() {
    ObjectPool<ForestMonster>::Release(this);
}
