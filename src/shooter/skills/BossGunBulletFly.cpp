#include "shooter/skills/BossGunBulletFly.h"

#include "core/ObjectPool.h"
#include "level/GameData.h"
#include "level/elements/TowerElement.h"
#include "level/input/TouchView.h"
#include "shooter/Tower.h"
#include "shooter/skills/FlightArc.h"

void BossGunBulletFly::OnInit() {
    SetAssetAddress("Scene/SkillObject/GunBulletFly");
}

void BossGunBulletFly::InitData() {
    startPosition = args.Get<plat::Vector3>(0);
    endPosition = args.Get<plat::Vector3>(1);
    m_LogicPosition = m_LastPosition = startPosition;
    SetLocalPosition(startPosition);
    ps[0] = {startPosition.x, startPosition.y};
    ps[1] = {endPosition.x, endPosition.y};
    t = 0;
}

void BossGunBulletFly::UpdateLogic() {
    if (t <= time) {
        const plat::Vector2 p = FlightArc::GetBesierPoint(ps, 2, t / time);
        m_LogicPosition.x = p.x;
        m_LogicPosition.y = p.y;
        t += 0.02f;
        return;
    }
    if (playerData && playerData->m_TowerElement)
        if (Tower* tower = playerData->m_TowerElement->GetTower()) tower->ClearShootBall();
    if (TouchView* touch = TouchView::Instance()) touch->ClearSpaceCount();
    Release();
}

void BossGunBulletFly::Release() {
    SkillObject::Release();
    ObjectPool<BossGunBulletFly>::Release(this);
}
