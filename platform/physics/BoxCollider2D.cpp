/*
 * Answers point, circle and ray queries by turning them into the box's own axes, where the
 * rectangle is centred on zero and each test is a comparison with the half extents. WorldFrame is
 * worked out anew for each query, so a moved, turned or scaled object needs no update call.
 */
#include "platform/physics/BoxCollider2D.h"

#include <cmath>

#include "platform/anim/JsonRead.h"
#include "platform/engine/Transform.h"

namespace plat {

BoxCollider2D::Frame BoxCollider2D::WorldFrame() const {
    Frame f{WorldCenter(), size * 0.5f, 0};
    if (const Transform* t = transform()) {
        Vector3 s = t->lossyScale();
        // A mirrored object has a negative scale; without fabs its half extents would be negative
        // and no point could lie inside.
        f.half = {f.half.x * std::fabs(s.x), f.half.y * std::fabs(s.y)};
        f.angle = t->eulerAngles().z;
    }
    return f;
}

bool BoxCollider2D::OverlapPoint(Vector2 p) const {
    Frame f = WorldFrame();
    Vector2 l = Rotate(p - f.center, -f.angle);
    return std::fabs(l.x) <= f.half.x && std::fabs(l.y) <= f.half.y;
}

bool BoxCollider2D::OverlapCircle(Vector2 c, float r) const {
    Frame f = WorldFrame();
    Vector2 l = Rotate(c - f.center, -f.angle);
    // The closest point of the box to the circle's centre. With half extents 1, a centre at (2,
    // 0.5) gives (1, 0.5), so a radius of 1 just touches and counts as a hit.
    Vector2 nearest{Mathf::Clamp(l.x, -f.half.x, f.half.x), Mathf::Clamp(l.y, -f.half.y, f.half.y)};
    return (l - nearest).SqrMagnitude() <= r * r;
}

bool BoxCollider2D::Raycast(Vector2 o, Vector2 d, float maxDistance, float& distance, Vector2& normal) const {
    Frame f = WorldFrame();
    Vector2 lo = Rotate(o - f.center, -f.angle);
    Vector2 ld = Rotate(d, -f.angle);
    if (std::fabs(lo.x) <= f.half.x && std::fabs(lo.y) <= f.half.y) {
        distance = 0;
        normal = -d;
        return true;
    }
    // Slab test, remembering which face the ray enters through.
    float tmin = 0, tmax = maxDistance;
    Vector2 n{};
    const float origin[2] = {lo.x, lo.y}, dir[2] = {ld.x, ld.y}, half[2] = {f.half.x, f.half.y};
    for (int axis = 0; axis < 2; ++axis) {
        // A ray parallel to this pair of faces would divide by zero; it misses if it starts
        // outside them, otherwise the other axis decides.
        if (std::fabs(dir[axis]) < 1e-12f) {
            if (std::fabs(origin[axis]) > half[axis]) return false;
            continue;
        }
        float inv = 1.0f / dir[axis];
        float t1 = (-half[axis] - origin[axis]) * inv, t2 = (half[axis] - origin[axis]) * inv;
        float sign = -1;  // entering through the negative face
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1;
        }
        // The latest entry is the hit. From x = -3 along +x with half extent 1, t1 is 2 and t2 is
        // 4: distance 2, normal (-1, 0).
        if (t1 > tmin) {
            tmin = t1;
            n = axis == 0 ? Vector2{sign, 0} : Vector2{0, sign};
        }
        if (t2 < tmax) tmax = t2;
        if (tmin > tmax) return false;
    }
    distance = tmin;
    normal = Rotate(n, f.angle);
    return true;
}

void BoxCollider2D::Deserialize(const nlohmann::json& j) {
    ReadCommon(j);
    size = json_read::Vec2At(j, "size", size);
}

}  // namespace plat
