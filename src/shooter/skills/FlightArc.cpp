/*
 * Weights each control point by its binomial coefficient and the powers of the rate, and gives a
 * zero point for a count outside 1 to kMaxPoints.
 */
#include "shooter/skills/FlightArc.h"

#include <cmath>

// Length 4 gives 1, 3, 3, 1. Multiplying before dividing keeps each integer division exact.
void FlightArc::CountPascalTriangle(int length, int* out) {
    if (length < 1 || length > kMaxPoints) return;
    out[0] = 1;
    for (int k = 1; k < length; ++k) out[k] = out[k - 1] * (length - k) / k;
}

plat::Vector2 FlightArc::GetBesierPoint(const plat::Vector2* points, int count, float rate) {
    if (count < 1 || count > kMaxPoints) return {};
    int c[kMaxPoints];
    CountPascalTriangle(count, c);
    plat::Vector2 p{};
    for (int i = 0; i < count; ++i) {
        const float w = static_cast<float>(c[i]) * std::pow(rate, static_cast<float>(i)) *
                        std::pow(1 - rate, static_cast<float>(count - 1 - i));
        p.x += w * points[i].x;
        p.y += w * points[i].y;
    }
    return p;
}
