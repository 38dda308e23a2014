/*
 * Marks a clear as caused by a shot before requesting it, and wipes the mark again on release.
 */
#include "level/balls/kinds/DirectHitBall.h"

#include "level/GameData.h"
#include "level/elements/ClearElement.h"

void DirectHitBall::OnCollision(BallStyle) {
    isClear = true;
    if (playerData) playerData->m_ClearElement->SingleClear(this, ClearType::Normal, ClearAudioType::Normal);
}

void DirectHitBall::Release() {
    isClear = false;
    NeighbourClearBall::Release();
}
