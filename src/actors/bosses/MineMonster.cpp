/*
 * Holds back the base class's energy filling for as long as HasMole finds a live mole ball.
 */
#include "actors/bosses/MineMonster.h"

#include "core/ObjectPool.h"
#include "level/GameData.h"
#include "level/elements/BallElement.h"

void MineMonster::OnInit() {
    SetAssetAddress("Assets/Arts/Prefabs/Scene/Boss/MineMonster.prefab");
    attackDelay = 20;
}

bool MineMonster::HasMole() const {
    // Without level data or a ball element there is no mole, so the gauge fills as usual.
    BallElement* balls = playerData ? playerData->m_BallElement.get() : nullptr;
    if (!balls) return false;
    bool found = false;
    balls->AccessAllBalls([&found](BaseBall* b, int) {
        // Assigned afresh for each ball visited, so the result relies on the walk ending once the
        // callback returns true.
        found = b->Style() == BallStyle::Mole && !b->m_IsKilled;
        return found;
    });
    return found;
}

void MineMonster::FillEnergy() {
    // No time is counted either: the refill clock waits with the gauge.
    if (HasMole()) return;
    BaseBoss::FillEnergy();
}

void MineMonster::ReturnToPool() {
    ObjectPool<MineMonster>::Release(this);
}
