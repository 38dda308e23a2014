#pragma once
// A spot on a track for a ball still to be made: the track, its index, the progress and the
// position there.
#include "platform/engine/Math.h"

class Path;

struct BaseBallInfo {
    Path* path = nullptr;
    int pathIndex = -1;
    float progress = 0;
    plat::Vector3 position{};
};
