#pragma once
// The turn of the homing flights: they start straight up and swing towards their goal.
#include <cmath>

#include "platform/engine/Math.h"

namespace flight {

// The unit vector from `from` to `to` in the plane; the zero vector when they are under 0.00001 apart.
inline plat::Vector3 UnitToward(plat::Vector3 from, plat::Vector3 to) {
    const float dx = to.x - from.x, dy = to.y - from.y, dz = to.z - from.z;
    const float len = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (len < 0.00001f) return {};
    return {dx / len, dy / len, dz / len};
}

// The spherical interpolation from up to the unit vector d (in the plane) at t, clamped to 0..1.
// A zero d leaves the heading at up, scaled down like a plain blend would.
inline plat::Vector3 SlerpFromUp(plat::Vector3 d, float t) {
    t = std::fmin(1.0f, std::fmax(0.0f, t));
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    if (len < 0.00001f) return {0, 1 - t, 0};
    // Turn up by t of the signed angle to d, counter-clockwise positive.
    const float full = std::atan2(-d.x, d.y);
    const float a = full * t;
    const float m = 1 + (len - 1) * t;
    return {-std::sin(a) * m, std::cos(a) * m, 0};
}

// Degrees from up to w, positive when w points left of up (w.x < 0); 0 for a degenerate w.
inline float SignedAngleFromUp(plat::Vector3 w) {
    const float len = std::sqrt(w.x * w.x + w.y * w.y + w.z * w.z);
    if (len < 1e-15f) return 0;
    const float c = std::fmax(-1.0f, std::fmin(1.0f, w.y / len));
    const float deg = std::acos(c) * 57.29578f;
    return w.x < 0 ? deg : -deg;
}

}  // namespace flight
