/*
 * Gives the desert boss its prefab and an attack delay of 20, and pools it.
 */
#include "actors/bosses/DesertMonster.h"

#include "core/ObjectPool.h"

void DesertMonster::OnInit() {
    SetAssetAddress("Assets/Arts/Prefabs/Scene/Boss/DesertMonster.prefab");
    attackDelay = 20;
}

void DesertMonster::ReturnToPool() {
    ObjectPool<DesertMonster>::Release(this);
}
