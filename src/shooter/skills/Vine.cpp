/*
 * Moves the vine in UpdateLogic and tests it against the balls in LateUpdateLogic, where leaving
 * the field is checked first and ends the vine without a hit.
 */
#include "shooter/skills/Vine.h"

#include <cmath>

#include "core/ObjectPool.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/balls/BaseBall.h"
#include "level/elements/BallElement.h"

void Vine::OnInit() {
    SetAssetAddress("Scene/SkillObject/Vine");
}

void Vine::InitData() {
    startPos = args.Get<plat::Vector3>(0);
    shootDir = args.Get<plat::Vector3>(1);
    m_LogicPosition = m_LastPosition = {startPos.x, startPos.y, startPos.z - 80};
    SetLocalPosition(m_LogicPosition);
}

void Vine::UpdateLogic() {
    m_LogicPosition.x -= shootDir.x * 10;
    m_LogicPosition.y -= shootDir.y * 10;
    m_LogicPosition.z -= shootDir.z * 10;
}

void Vine::LateUpdateLogic() {
    if (std::fabs(m_LogicPosition.x) > 1000 || std::fabs(m_LogicPosition.y) > 1000) {
        Release();
        return;
    }
    if (!playerData || !playerData->m_BallElement) return;
    BaseBall* hit = nullptr;
    bool touched = false;
    playerData->m_BallElement->AccessAllBalls([&](BaseBall* b, int) {
        const float dx = b->m_LogicPosition.x - m_LogicPosition.x,
                    dy = b->m_LogicPosition.y - m_LogicPosition.y;
        // 6724 is 82 squared. Depth is left out, so the vine's z offset of -80 does not affect the
        // hit.
        if (dx * dx + dy * dy > 6724) return false;
        touched = true;
        // touched ends the vine on contact with whichever ball, while hit is set just for one that
        // can be replaced.
        if (b->IsNormal(false)) hit = b;
        EffectManager::Instance().Play(10045, b->m_LogicPosition);
        SoundManager::PlayAudioEffect("Boss1Impact");
        return true;
    });
    if (!touched) return;
    // The vine may be reused once it is back in its pool, so the line after this uses the local
    // hit and no member.
    Release();
    if (hit) BaseBall::GenerateAndReplaceBall(BallStyle::Grass, BallStyle::Grass, hit);
}

void Vine::Release() {
    SkillObject::Release();
    ObjectPool<Vine>::Release(this);
}
