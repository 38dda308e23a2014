/*
 * Gives the cowboy boss its prefab and an attack delay of 0, and pools it.
 */
#include "actors/bosses/CowboyMonster.h"

#include "core/ObjectPool.h"

void CowboyMonster::OnInit() {
    SetAssetAddress("Assets/Arts/Prefabs/Scene/Boss/CowboyMonster.prefab");
    attackDelay = 0;
}

void CowboyMonster::ReturnToPool() {
    ObjectPool<CowboyMonster>::Release(this);
}
