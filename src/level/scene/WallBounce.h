#pragma once
// Bounce of a flying ball off a wall rectangle, in track units. The rectangle has its centre,
// size and rotation (degrees counter-clockwise); the ball is a circle of radius 41 that flies
// against its shoot direction (the shooter stores the direction it faces).
#include "platform/engine/Math.h"

struct WallBounce {
    static constexpr float kBallRadius = 41.0f;

    // When the ball touches the wall: mirrors shootDir about the wall side's outward normal (only
    // while the ball still moves into the wall, so a ball already leaving is not sent back in)
    // and moves the ball out along that normal until it just touches the side. Returns whether
    // the ball touched the wall. Both outputs stay untouched otherwise.
    static bool Apply(plat::Vector2 centre, float width, float height, float angle, plat::Vector2& ballPos,
                      plat::Vector2& shootDir);
};
