/*
 * Routes a direct hit through ClearElement::SingleClear and adds a hit sound to any clear but
 * Result.
 */
#include "level/balls/kinds/DiglettBall.h"

#include "core/ObjectPool.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/elements/ClearElement.h"

void DiglettBall::OnInit() {
    SetAssetAddress(kTemplate);
}

void DiglettBall::UpdateRenderPosition(float interpolation) {
    SpecialBall::UpdateRenderPosition(interpolation);
    // Follows the base update, so the turn uses the position just set.
    Rotate();
}

void DiglettBall::DrawBall() {
    SpecialBall::DrawBall();
    PlayAnim("walk", true);
}

void DiglettBall::OnCollision(BallStyle) {
    if (playerData) playerData->m_ClearElement->SingleClear(this, ClearType::Normal, ClearAudioType::Normal);
}

void DiglettBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType != ClearType::Result) SoundManager::PlayAudioEffect("HitMouse");
    BaseBall::OnClear(clearType, index, audioType);
}

void DiglettBall::Release() {
    SpecialBall::Release();
    // Returned to the pool last, after the base class has cleaned up, since the pool may hand the
    // object out again.
    ObjectPool<DiglettBall>::Release(this);
}
