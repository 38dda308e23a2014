/*
 * Gives the storm bird its prefab and an attack delay of 0, and pools it.
 */
#include "actors/bosses/SturmvogelMonster.h"

#include "core/ObjectPool.h"

void SturmvogelMonster::OnInit() {
    SetAssetAddress("Assets/Arts/Prefabs/Scene/Boss/SturmvogelMonster.prefab");
    attackDelay = 0;
}

void SturmvogelMonster::ReturnToPool() {
    ObjectPool<SturmvogelMonster>::Release(this);
}
