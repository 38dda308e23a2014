/*
 * Answers distance, overlap and ray queries against a chain of points, taken pairwise as
 * world-space segments. Both overlap tests reduce to DistanceTo, the minimum over the segments,
 * while Raycast intersects each segment itself and ignores edgeRadius. WorldPoint converts points
 * afresh on each query, so a change to points, offset or transform needs no refresh step.
 */
#include "platform/physics/EdgeCollider2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/anim/JsonRead.h"
#include "platform/engine/Transform.h"

namespace plat {
namespace {
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float len2 = ab.SqrMagnitude();
    // Clamping keeps the nearest point between a and b; a zero-length segment skips the division
    // and measures to a.
    float t = len2 > 0 ? Mathf::Clamp01(Vector2::Dot(p - a, ab) / len2) : 0.0f;
    return (p - (a + ab * t)).Magnitude();
}
}  // namespace

Vector2 EdgeCollider2D::WorldPoint(size_t i) const {
    Vector2 local = points[i] + offset;
    return transform() ? Vector2(transform()->TransformPoint(local)) : local;
}

float EdgeCollider2D::DistanceTo(Vector2 p) const {
    float best = std::numeric_limits<float>::infinity();
    for (size_t i = 1; i < points.size(); ++i)
        best = std::min(best, SegmentDistance(p, WorldPoint(i - 1), WorldPoint(i)));
    return best;
}

bool EdgeCollider2D::OverlapPoint(Vector2 p) const {
    return edgeRadius > 0 && DistanceTo(p) <= edgeRadius;
}

bool EdgeCollider2D::OverlapCircle(Vector2 c, float r) const {
    // With fewer than two points the distance is infinite, so no finite radius overlaps.
    return DistanceTo(c) <= r + edgeRadius;
}

bool EdgeCollider2D::Raycast(Vector2 o, Vector2 d, float maxDistance, float& distance,
                             Vector2& normal) const {
    bool hit = false;
    float best = maxDistance;
    for (size_t i = 1; i < points.size(); ++i) {
        Vector2 a = WorldPoint(i - 1), b = WorldPoint(i);
        Vector2 e = b - a;
        float denom = Cross(d, e);
        if (std::fabs(denom) < 1e-12f) continue;  // parallel
        Vector2 ao = a - o;
        // Solves o + d*t = a + e*s. For o (0,0), d (1,0), a (2,-1), b (2,1): denom is 2, t is 4/2
        // = 2 and s is 1/2, a hit midway. t is a distance only when d has unit length, as CastRay
        // passes it.
        float t = Cross(ao, e) / denom;  // along the ray
        float s = Cross(ao, d) / denom;  // along the segment
        if (t < 0 || t > best || s < 0 || s > 1) continue;
        best = t;
        hit = true;
        Vector2 n = Vector2{-e.y, e.x}.Normalized();
        normal = Vector2::Dot(n, d) > 0 ? -n : n;  // face the ray
    }
    // On a miss both distance and normal keep the caller's values.
    if (hit) distance = best;
    return hit;
}

void EdgeCollider2D::Deserialize(const nlohmann::json& j) {
    ReadCommon(j);
    edgeRadius = json_read::Num(j, "edgeRadius", edgeRadius);
    if (auto it = j.find("points"); it != j.end() && it->is_array()) {
        points.clear();
        for (const auto& p : *it) points.push_back(json_read::Vec2(p, {}));
    }
}

}  // namespace plat
