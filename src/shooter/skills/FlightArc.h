#pragma once
// The Bezier rule the curved flights share: the Bernstein-form point of n control points at a
// rate in [0, 1] (two points give a line, three a quadratic arc through a knee).
#include "platform/engine/Math.h"

class FlightArc {
public:
    static constexpr int kMaxPoints = 8;
    // C(length - 1, k) for k = 0 .. length - 1 into out (length at most kMaxPoints).
    static void CountPascalTriangle(int length, int* out);
    static plat::Vector2 GetBesierPoint(const plat::Vector2* points, int count, float rate);
};
