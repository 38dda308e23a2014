/*
 * Gives the snow boss its prefab and an attack delay of 20, and pools it.
 */
#include "actors/bosses/SnowMonster.h"

#include "core/ObjectPool.h"

void SnowMonster::OnInit() {
    SetAssetAddress("Assets/Arts/Prefabs/Scene/Boss/SnowMonster.prefab");
    attackDelay = 20;
}

void SnowMonster::ReturnToPool() {
    ObjectPool<SnowMonster>::Release(this);
}
