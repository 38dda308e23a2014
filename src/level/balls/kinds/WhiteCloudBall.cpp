/*
 * Flying shots are watched in UpdateLogic, which only raises isTrigger when one comes close
 * enough. LateUpdateLogic then clears the cloud, outside the walk over the shots. Release lowers
 * the flag before pooling, so a reused cloud does not start out triggered.
 */
#include "level/balls/kinds/WhiteCloudBall.h"

#include "core/ObjectPool.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/elements/BallElement.h"

void WhiteCloudBall::UpdateLogic() {
    BaseBall::UpdateLogic();
    if (isTrigger || !playerData || !playerData->m_BallElement || !StateEquals("going")) return;
    const plat::Vector3 me = FixPosition();
    playerData->m_BallElement->AccessShootBalls([this, me](BaseBall* shot, int) {
        const plat::Vector3 p = shot->FixPosition();
        const float dx = p.x - me.x, dy = p.y - me.y, dz = p.z - me.z;
        // Depth counts too, and the edge is inside: offsets of 60, 63 and 0 give 3600 + 3969 =
        // 7569, which still triggers.
        if (dx * dx + dy * dy + dz * dz > kReachSqr) return false;
        isTrigger = true;
        return true;
    });
}

void WhiteCloudBall::LateUpdateLogic() {
    BaseBall::LateUpdateLogic();
    if (!isTrigger) return;
    isTrigger = false;
    SingleClearSelf();
}

void WhiteCloudBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    EffectManager::Instance().Play(10007, m_LogicPosition);
    BaseBall::OnClear(clearType, index, audioType);
    SoundManager::PlayAudioEffect("Match_cloud");
}

void WhiteCloudBall::Release() {
    isTrigger = false;
    BaseBall::Release();
    ObjectPool<WhiteCloudBall>::Release(this);
}
