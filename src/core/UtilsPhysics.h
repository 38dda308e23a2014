#pragma once
// The level's own contact tests on logic positions (track units).
#include "platform/engine/Math.h"

class UtilsPhysics {
public:
    // Touching counts. Inline: every riding ball tests the flying ones each logic frame.
    static bool CircleCircleIntersect(plat::Vector3 circleCenter1, plat::Vector3 circleCenter2,
                                      float circleRadius1, float circleRadius2) {
        const float sum = circleRadius1 + circleRadius2;
        return (circleCenter1 - circleCenter2).SqrMagnitude() <= sum * sum;
    }
    // Rectangle (centre c, size, angle degrees counter-clockwise) against circle (p, r): 1 when
    // the circle lies in front of the sides along the rectangle's x axis, 2 otherwise; negative
    // when they do not touch. u gets how far p lies beyond the rectangle along its own axes.
    static int BoxCircleIntersect(plat::Vector3 c, float width, float height, float angle, plat::Vector3 p,
                                  float r, plat::Vector2& u);
};
