/*
 * Gives the chef boss its prefab and an attack delay of 0, and pools it.
 */
#include "actors/bosses/ChefMonster.h"

#include "core/ObjectPool.h"

void ChefMonster::OnInit() {
    SetAssetAddress("Assets/Arts/Prefabs/Scene/Boss/ChefMonster.prefab");
    attackDelay = 0;
}

void ChefMonster::ReturnToPool() {
    ObjectPool<ChefMonster>::Release(this);
}
