/*
 * Turns a touch, a clear or a lit fuse into one circular blast. UpdateLogic watches the fuse and
 * hands the ball to SingleClear, while OnClear takes it out of its chain and runs CircleClear
 * around its last position.
 */
#include "level/balls/kinds/GainBombBall.h"

#include "core/ObjectPool.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/GameRoot.h"
#include "level/chain/Chain.h"
#include "level/elements/ClearElement.h"
#include "level/track/Path.h"

void GainBombBall::OnInit() {
    SetAssetAddress(kTemplate);
}

void GainBombBall::UpdateLogic() {
    BaseBall::UpdateLogic();
    // delayBomb holds an absolute logic frame, and 0 means no fuse. It is zeroed before the clear
    // so that the fuse fires only once.
    if (delayBomb > 0 && GameController::g_CurLogicFrame >= delayBomb) {
        delayBomb = 0;
        if (playerData)
            playerData->m_ClearElement->SingleClear(this, ClearType::Prop, ClearAudioType::Normal);
    }
}

void GainBombBall::UpdateRenderPosition(float interpolation) {
    BaseBall::UpdateRenderPosition(interpolation);
    Rotate();
}

void GainBombBall::OnCollision(BallStyle) {
    TransitionState("clearing");
}

void GainBombBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    // A Result clear removes the bomb without a blast.
    if (clearType == ClearType::Result) {
        BaseBall::OnClear(clearType, index, audioType);
        return;
    }
    // The blast uses only the copies in data and centre, so it does not depend on what leaving the
    // chain and entering "died" do to the ball's fields.
    GameData* data = playerData;
    if (ownerPath) ownerPath->GetChain()->ClearBall(this);
    const plat::Vector2 centre{m_LogicPosition.x, m_LogicPosition.y};
    TransitionState("died");
    if (!data) return;
    EffectManager::Instance().Play(10116, {centre.x, centre.y, 0});
    data->m_ClearElement->CircleClear(centre, kBlastRadius, ClearType::Prop, ClearAudioType::Normal,
                                      BallStyle::GainBomb, true);
    if (GameRoot* root = GameRoot::Instance()) root->CameraShake();
    SoundManager::PlayAudioEffect("StreakBoom");
}

void GainBombBall::Release() {
    BaseBall::Release();
    ObjectPool<GainBombBall>::Release(this);
}
