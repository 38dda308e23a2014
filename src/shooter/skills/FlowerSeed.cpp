/*
 * Moves the seed in UpdateLogic and tests it in LateUpdateLogic, first against the bounds and then
 * against the balls, so a seed that has left the field is released without a hit test.
 */
#include "shooter/skills/FlowerSeed.h"

#include <cmath>

#include "core/ObjectPool.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/balls/BaseBall.h"
#include "level/elements/BallElement.h"

void FlowerSeed::OnInit() {
    SetAssetAddress("Scene/SkillObject/FlowerSeed");
}

void FlowerSeed::InitData() {
    startPos = args.Get<plat::Vector3>(0);
    shootDir = args.Get<plat::Vector3>(1);
    m_LogicPosition = m_LastPosition = {startPos.x, startPos.y, startPos.z - 80};
    SetLocalPosition(m_LogicPosition);
}

void FlowerSeed::UpdateLogic() {
    SkillObject::UpdateLogic();
    // With shootDir (0, 1, 0) the seed goes from y 300 to y 290 in one frame.
    m_LogicPosition = {m_LogicPosition.x - shootDir.x * 10, m_LogicPosition.y - shootDir.y * 10,
                       m_LogicPosition.z - shootDir.z * 10};
}

void FlowerSeed::LateUpdateLogic() {
    SkillObject::LateUpdateLogic();
    if (std::fabs(m_LogicPosition.x) > 1000 || std::fabs(m_LogicPosition.y) > 1000) {
        Release();
        return;
    }
    if (!playerData) return;
    BaseBall* hit = nullptr;
    const plat::Vector3 at = m_LogicPosition;
    playerData->m_BallElement->AccessAllBalls([&hit, at](BaseBall* b, int) {
        const float dx = b->m_LogicPosition.x - at.x, dy = b->m_LogicPosition.y - at.y;
        // Contact is within about 58 units in the plane (58 squared is 3364); depth is left out,
        // as the seed starts 80 off in z.
        if (dx * dx + dy * dy > 3362 || b->Style() == BallStyle::Sky) return false;
        hit = b;
        return true;
    });
    if (!hit) return;
    EffectManager::Instance().Play(10045, hit->m_LogicPosition);
    SoundManager::PlayAudioEffect("Boss1Impact");
    Release();
    // The seed is already back in its pool here, so only the local hit is used. A ball that is not
    // normal still ends the seed but gets no vine.
    if (hit->IsNormal(false)) hit->SetExtraObstacle(ExtraObstacleType::VineTowLayer);
}

void FlowerSeed::Release() {
    SkillObject::Release();
    ObjectPool<FlowerSeed>::Release(this);
}
