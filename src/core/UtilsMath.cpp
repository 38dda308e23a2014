/*
 * Weighted random picks and the geometry of curves, lines, circles and rotations. Both RandomArray
 * overloads pass their own generator to one WeightedIndex, and both GetPoints overloads hand a
 * scratch copy to BezierPoint. BetweenLineAndCircle builds on GetVerticalVector and the direction
 * form of GetIntersectPoint. Lists borrowed from a pool go back before the function returns.
 */
#include "core/UtilsMath.h"

#include <algorithm>
#include <cmath>

#include "core/EngineRandom.h"
#include "core/Log.h"
#include "core/Pools.h"

using plat::Vector2;
using plat::Vector3;

namespace {

// Picks an index with a chance proportional to its weight. Weights {2, 0, 3} give sums {2, 2, 5}:
// a draw of 0 or 1 picks index 0, 2 to 4 picks index 2, and the zero weight is never picked. The
// draw must exclude its upper bound.
template <typename Draw>
int WeightedIndex(const std::vector<int>& weights, Draw draw) {
    // Running sums; the pool keeps this allocation-free once warm.
    PooledList<int> sums = ListPool<int>::Get();
    int total = 0;
    for (int w : weights) {
        total += w;
        sums->push_back(total);
    }
    int result = -1;
    // With no positive total there is nothing to weigh by, so the draw is over the plain indices.
    if (total < 1) {
        result = draw(0, static_cast<int>(weights.size()));
    } else {
        int r = draw(0, total);
        for (size_t i = 0; i < sums->size(); ++i) {
            if (r < (*sums)[i]) {
                result = static_cast<int>(i);
                break;
            }
        }
        if (result < 0) Log::E("随机函数运行出错, 请检查传入值是否正确");
    }
    Release2Pool(sums);
    return result;
}

// Blends neighbouring points and drops the last one until a single point is left: 0, 10, 0 at
// ratio 0.5 becomes 5, 5 and then 5. This overwrites the list, so callers pass a copy. An empty
// list gives a zero vector.
template <typename V>
V BezierPoint(std::vector<V>& work, float ratio) {
    ratio = std::clamp(ratio, 0.0f, 1.0f);
    while (work.size() > 1) {
        for (size_t i = 0; i + 1 < work.size(); ++i) work[i] = work[i] + (work[i + 1] - work[i]) * ratio;
        work.pop_back();
    }
    return work.empty() ? V{} : work[0];
}

}  // namespace

int UtilsMath::RandomArray(const std::vector<int>& weights) {
    return WeightedIndex(weights, [](int lo, int hi) { return EngineRandom::Range(lo, hi); });
}

int UtilsMath::RandomArray(const std::vector<int>& weights, SRandom& random) {
    return WeightedIndex(weights, [&](int lo, int hi) { return random.Range(lo, hi); });
}

Vector2 UtilsMath::GetPoints(const std::vector<Vector2>& points, float ratio) {
    std::vector<Vector2> work(points);
    return BezierPoint(work, ratio);
}

Vector3 UtilsMath::GetPoints(const std::vector<Vector3>& points, float ratio) {
    PooledList<Vector3> work = ListPool<Vector3>::Get();
    work->assign(points.begin(), points.end());
    Vector3 p = BezierPoint(*work, ratio);
    Release2Pool(work);
    return p;
}

// A quarter turn anticlockwise at unit length: (3, 4) gives (-0.8, 0.6). A vector too short to
// have a direction gives zero.
Vector2 UtilsMath::GetVerticalVector(Vector2 v) {
    Vector2 p{-v.y, v.x};
    return p.Magnitude() > 0.00001f ? p.Normalized() : Vector2{};
}

Vector3 UtilsMath::GetVerticalVector(Vector3 v) {
    Vector3 p{-v.y, v.x, 0};
    return p.Magnitude() > 0.00001f ? p.Normalized() : Vector3{};
}

Vector2 UtilsMath::GetIntersectPoint(Vector2 point1, Vector2 dir1, Vector2 point2, Vector2 dir2) {
    // The slopes below divide by y, so a flat direction is tilted to at least 0.001, keeping its
    // sign; results for horizontal lines are therefore slightly approximate.
    dir1.y = dir1.y >= 0 ? std::max(dir1.y, 0.001f) : std::min(dir1.y, -0.001f);
    dir2.y = dir2.y >= 0 ? std::max(dir2.y, 0.001f) : std::min(dir2.y, -0.001f);
    float m1 = dir1.x / dir1.y;
    float m2 = dir2.x / dir2.y;
    float y = (point2.x + point1.y * m1 - point1.x - point2.y * m2) / (m1 - m2);
    float x = point1.x + dir1.x * ((y - point1.y) / dir1.y);
    return {x, y};
}

// Lines given by slope. Slopes 1 through (0, 0) and -1 through (4, 0) meet at (2, 2); equal slopes
// return point1.
Vector2 UtilsMath::GetIntersectPoint(float k1, Vector2 point1, float k2, Vector2 point2) {
    if (k1 == k2) return point1;
    float x = (point1.x * k1 + (point2.y - point1.y) - point2.x * k2) / (k1 - k2);
    float y = (point1.y * k2 + (k1 * k2 * point2.x - point1.x * (k1 * k2)) - point2.y * k1) / (k2 - k1);
    return {x, y};
}

Vector3 UtilsMath::GetIntersectPoint(float k1, Vector3 point1, float k2, Vector3 point2) {
    return Vector3(GetIntersectPoint(k1, Vector2(point1), k2, Vector2(point2)));
}

Vector2 UtilsMath::BetweenLineAndCircle(Vector2 centre, float radius, Vector2 point1, Vector2 point2) {
    Vector2 d = point2 - point1;
    Vector2 dir = d.Magnitude() > 0.00001f ? d.Normalized() : Vector2{};
    Vector2 foot = GetIntersectPoint(point1, dir, centre, GetVerticalVector(dir));
    float h = std::sqrt(radius * radius - (centre - foot).SqrMagnitude());
    // Stepping back from the foot of the perpendicular picks the crossing met first when
    // travelling from point1's side towards point2.
    return foot - dir * h;
}

// The cross product equals the distance only when dir has unit length; the line is endless both
// ways.
float UtilsMath::DistanceByPoint2Line(Vector2 point, Vector2 start, Vector2 dir) {
    Vector2 a = point - start;
    return std::fabs(a.x * dir.y - a.y * dir.x);
}

// Rotates by a quaternion expanded into a matrix, with the angle in degrees: 90 about +z takes (1,
// 0, 0) to (0, 1, 0).
Vector3 UtilsMath::RotateAbout(Vector3 v, Vector3 axis, float angle) {
    Vector3 n = axis.Normalized();
    float half = angle * plat::Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    float qx = n.x * s, qy = n.y * s, qz = n.z * s, qw = std::cos(half);
    float x = qx * 2.0f, y = qy * 2.0f, z = qz * 2.0f;
    float xx = qx * x, yy = qy * y, zz = qz * z;
    float xy = qx * y, xz = qx * z, yz = qy * z;
    float wx = qw * x, wy = qw * y, wz = qw * z;
    return {(1.0f - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
            (xy + wz) * v.x + (1.0f - (xx + zz)) * v.y + (yz - wx) * v.z,
            (xz - wy) * v.x + (yz + wx) * v.y + (1.0f - (xx + yy)) * v.z};
}

Vector2 UtilsMath::RotateRound(Vector3 position, Vector3 center, Vector3 axis, float angle) {
    Vector3 r = RotateAbout(position - center, axis, angle);
    return {center.x + r.x, center.y + r.y};
}

// Unlike RotateAbout, this takes radians and turns clockwise: (1, 0) by pi/2 gives (0, -1).
Vector2 UtilsMath::RotateRound(Vector2 origin, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    return {origin.x * c + origin.y * s, origin.y * c - origin.x * s};
}

// Keeps the fraction and wraps the whole part: 7.5 with mold 3 gives 1.5, and -7.5 gives -1.5.
float UtilsMath::GetFloatRemainder(float value, int mold) {
    int w = static_cast<int>(value);
    if (mold == 0) return value;  // callers never pass 0; keep the value rather than divide by it
    return value - static_cast<float>(w) + static_cast<float>(w % mold);
}
