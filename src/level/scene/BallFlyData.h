#pragma once
// One flight of a collector's batch: where the cleared ball started, where it flies, the ball it
// shows and the flight once it exists.
#include "core/BallVo.h"
#include "platform/engine/Math.h"

class SkillObject;

struct BallFlyData {
    BallFlyData() = default;
    BallFlyData(float startX, float startY, float startZ, float targetX, float targetY, float targetZ,
                BallStyle style, int index, SkillObject* flight)
        : startPosition{startX, startY, startZ},
          targetPosition{targetX, targetY, targetZ},
          ballStyle(style),
          ballIndex(index),
          skill(flight) {}

    plat::Vector3 startPosition{};
    plat::Vector3 targetPosition{};
    BallStyle ballStyle = BallStyle::None;
    int ballIndex = 0;
    SkillObject* skill = nullptr;
    // The flight's own launch number, so a flight that already ended and went back to its pool
    // is never re-timed through a stale entry.
    int flightId = 0;
};
