/*
 * Returns a vine to its own pool after the shared release.
 */
#include "level/balls/covers/ExtraObstacleVine.h"

#include "core/ObjectPool.h"

void ExtraObstacleVine::Release() {
    ExtraObstacleTwoLayer::Release();
    ObjectPool<ExtraObstacleVine>::Release(this);
}
