/*
 * Clears the ball on a touch of whatever style and plays an effect and a sound on each clear,
 * Result included, before the base clears it.
 */
#include "level/balls/kinds/SandBall.h"

#include "core/ObjectPool.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"

void SandBall::OnCollision(BallStyle) {
    SingleClearSelf();
}

void SandBall::DrawBall() {
    SetSkin();
}

void SandBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    EffectManager::Instance().Play(10042, m_LogicPosition);
    SoundManager::PlayAudioEffect("Match_sandball");
    BaseBall::OnClear(clearType, index, audioType);
}

void SandBall::Release() {
    BaseBall::Release();
    ObjectPool<SandBall>::Release(this);
}
