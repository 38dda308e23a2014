/*
 * Gives the seabed boss its prefab and an attack delay of 30, and pools it.
 */
#include "actors/bosses/SeabedMonster.h"

#include "core/ObjectPool.h"

void SeabedMonster::OnInit() {
    SetAssetAddress("Assets/Arts/Prefabs/Scene/Boss/SeabedMonster.prefab");
    attackDelay = 30;
}

void SeabedMonster::ReturnToPool() {
    ObjectPool<SeabedMonster>::Release(this);
}
