/*
 * Gives the joker boss its prefab and an attack delay of 0, and pools it.
 */
#include "actors/bosses/JokerMonster.h"

#include "core/ObjectPool.h"

void JokerMonster::OnInit() {
    SetAssetAddress("Assets/Arts/Prefabs/Scene/Boss/JokerMonster.prefab");
    attackDelay = 0;
}

void JokerMonster::ReturnToPool() {
    ObjectPool<JokerMonster>::Release(this);
}
