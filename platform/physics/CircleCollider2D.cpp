/*
 * Tests points and circles by squared distance against the world radius, which avoids square
 * roots, and solves a quadratic for rays. The radius and centre are read from the transform at
 * each query.
 */
#include "platform/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/JsonRead.h"
#include "platform/engine/Transform.h"

namespace plat {

float CircleCollider2D::worldRadius() const {
    if (!transform()) return radius;
    Vector3 s = transform()->lossyScale();
    // A circle stays a circle under uneven scale: radius 0.5 with scale (2, -3) gives 1.5.
    return radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

bool CircleCollider2D::OverlapPoint(Vector2 p) const {
    float r = worldRadius();
    return (p - WorldCenter()).SqrMagnitude() <= r * r;
}

bool CircleCollider2D::OverlapCircle(Vector2 c, float r) const {
    float sum = worldRadius() + r;
    return (c - WorldCenter()).SqrMagnitude() <= sum * sum;
}

bool CircleCollider2D::Raycast(Vector2 o, Vector2 d, float maxDistance, float& distance,
                               Vector2& normal) const {
    Vector2 c = WorldCenter();
    float r = worldRadius();
    Vector2 m = o - c;
    float b = Vector2::Dot(m, d);
    float cc = m.SqrMagnitude() - r * r;
    if (cc <= 0) {
        distance = 0;
        normal = -d;
        return true;
    }
    if (b > 0) return false;  // outside and pointing away
    float disc = b * b - cc;
    if (disc < 0) return false;
    // The nearer root, valid because d has length 1. Starting 5 before the centre of a circle of
    // radius 1, b is -5, cc is 24 and disc is 1, so t is 4.
    float t = -b - std::sqrt(disc);
    if (t < 0 || t > maxDistance) return false;
    distance = t;
    normal = ((o + d * t) - c).Normalized();
    return true;
}

void CircleCollider2D::Deserialize(const nlohmann::json& j) {
    ReadCommon(j);
    radius = json_read::Num(j, "radius", radius);
}

}  // namespace plat
