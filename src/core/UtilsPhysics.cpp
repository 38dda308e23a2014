/*
 * Tests a turned rectangle against a circle by turning the circle's centre back into the
 * rectangle's axes, so that contact becomes a clamped distance and the side an angle against the
 * corner diagonal.
 */
#include "core/UtilsPhysics.h"

#include <algorithm>
#include <cmath>

#include "core/UtilsMath.h"

using plat::Vector2;
using plat::Vector3;

int UtilsPhysics::BoxCircleIntersect(Vector3 c, float width, float height, float angle, Vector3 p, float r,
                                     Vector2& u) {
    Vector2 a = UtilsMath::RotateRound(p, c, Vector3{0, 0, -1}, angle);
    u = {std::max(std::fabs(a.x - c.x) - width / 2.0f, 0.0f),
         std::max(std::fabs(a.y - c.y) - height / 2.0f, 0.0f)};
    Vector3 b = UtilsMath::RotateAbout(Vector3{1, 0, 0}, Vector3{0, 0, 1}, angle);
    Vector3 pc = p - c;
    float denom = std::sqrt(pc.SqrMagnitude() * b.SqrMagnitude());
    float theta = 0;
    if (denom >= 1e-15f) {
        float cosv = std::clamp(Vector3::Dot(pc, b) / denom, -1.0f, 1.0f);
        theta = std::acos(cosv) * plat::Mathf::Rad2Deg;
    }
    // Angle of the corner diagonal: a 4 by 2 rectangle gives about 26.6 degrees, so theta below
    // 26.6 or above 153.4 picks side 1.
    float delta = std::atan((height / 2.0f) / (width / 2.0f)) * plat::Mathf::Rad2Deg;
    int side = (theta < delta || (180.0f - delta < theta && theta < 180.0f + delta)) ? 1 : 2;
    return u.x * u.x + u.y * u.y <= r * r ? side : -side;
}
