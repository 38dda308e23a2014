/*
 * Returns a chain to its own pool after the shared release.
 */
#include "level/balls/covers/ExtraObstacleChain.h"

#include "core/ObjectPool.h"

void ExtraObstacleChain::Release() {
    ExtraObstacleTwoLayer::Release();
    ObjectPool<ExtraObstacleChain>::Release(this);
}
