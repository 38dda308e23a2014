/*
 * On the bullet's hit, clears the shooter's ball and the touch view's count, each only if present,
 * and then returns the bullet to its pool in any case.
 */
#include "shooter/skills/BossGunBulletFly.h"

#include "core/ObjectPool.h"
#include "level/GameData.h"
#include "level/elements/TowerElement.h"
#include "level/input/TouchView.h"
#include "shooter/Tower.h"

void BossGunBulletFly::Hit() {
    if (playerData && playerData->m_TowerElement)
        if (Tower* tower = playerData->m_TowerElement->GetTower()) tower->ClearShootBall();
    if (TouchView* touch = TouchView::Instance()) touch->ClearSpaceCount();
    Release();
}

void BossGunBulletFly::Release() {
    SkillObject::Release();
    ObjectPool<BossGunBulletFly>::Release(this);
}
