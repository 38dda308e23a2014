/*
 * Clears itself on a collision of any style, with its own effect and sound played before the base
 * clear.
 */
#include "level/balls/kinds/GrassBall.h"

#include "core/ObjectPool.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"

void GrassBall::OnCollision(BallStyle) {
    SingleClearSelf();
}

void GrassBall::DrawBall() {
    SetSkin();
}

void GrassBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    EffectManager::Instance().Play(10119, m_LogicPosition);
    SoundManager::PlayAudioEffect("Match_Grass");
    BaseBall::OnClear(clearType, index, audioType);
}

// The base clean-up comes first, because once in the pool the ball can be handed out again.
void GrassBall::Release() {
    BaseBall::Release();
    ObjectPool<GrassBall>::Release(this);
}
