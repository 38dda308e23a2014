/*
 * Gives the lava boss its prefab and an attack delay of 0, and pools it.
 */
#include "actors/bosses/LavaMonster.h"

#include "core/ObjectPool.h"

void LavaMonster::OnInit() {
    SetAssetAddress("Assets/Arts/Prefabs/Scene/Boss/LavaMonster.prefab");
    attackDelay = 0;
}

void LavaMonster::ReturnToPool() {
    ObjectPool<LavaMonster>::Release(this);
}
