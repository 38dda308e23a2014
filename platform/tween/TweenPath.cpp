// Path tweens: the curve through the points and a length table, so the object moves at an
// even speed along curved paths whatever the spacing of the points.
#include <algorithm>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/tween/TweenRunner.h"

namespace plat::tween_detail {
namespace {
// Turns a tween's waypoints into control points and a table of cumulative lengths, then finds the
// position at a fraction of the total length. BuildPath has to run first: it fills curve, lengths
// and resolution in the TweenData, and PathPoint reads them without changing anything. Both divide
// the curve through the same helpers, so a table index converts back to a segment and a place
// inside it.
int SegmentCount(const TweenData& t) {
    if (t.curve.size() < 2) return 0;
    if (t.pathType == PathType::CubicBezier) return static_cast<int>((t.curve.size() - 1) / 3);
    return static_cast<int>(t.curve.size() - 1);
}

Vector3 SegmentPoint(const TweenData& t, int seg, float s) {
    const auto& c = t.curve;
    switch (t.pathType) {
        case PathType::Linear:
            return Vector3::Lerp(c[seg], c[seg + 1], s);
        case PathType::CatmullRom: {
            int n = static_cast<int>(c.size());
            // Neighbours are clamped at the ends: the first segment uses its own start as the
            // point before it, the last one its own end as the point after it.
            Vector3 a = c[std::max(seg - 1, 0)], b = c[seg], d1 = c[seg + 1], e = c[std::min(seg + 2, n - 1)];
            float s2 = s * s, s3 = s2 * s;
            return (b * 2.0f + (d1 - a) * s + (a * 2.0f - b * 5.0f + d1 * 4.0f - e) * s2 +
                    (-a + b * 3.0f - d1 * 3.0f + e) * s3) *
                   0.5f;
        }
        case PathType::CubicBezier: {
            Vector3 p0 = c[3 * seg], p1 = c[3 * seg + 1], p2 = c[3 * seg + 2], p3 = c[3 * seg + 3];
            float u = 1.0f - s;
            return p0 * (u * u * u) + p1 * (3.0f * u * u * s) + p2 * (3.0f * u * s * s) + p3 * (s * s * s);
        }
    }
    return c[seg];
}

Vector3 SamplePoint(const TweenData& t, int k, int segments) {
    int res = t.resolution;
    // The final sample would fall in a segment past the last one, so it is read as the end of the
    // last segment. With 2 segments at resolution 10, sample 13 is segment 1 at 0.3 and sample 20
    // is segment 1 at 1.
    if (k >= segments * res) return SegmentPoint(t, segments - 1, 1.0f);
    return SegmentPoint(t, k / res, static_cast<float>(k % res) / static_cast<float>(res));
}
}  // namespace

void BuildPath(TweenData& t, Vector3 startPos) {
    Vector3 offset = t.relative ? startPos : Vector3::zero();
    t.curve.clear();
    t.lengths.clear();
    t.curve.push_back(startPos);
    if (t.pathType == PathType::CubicBezier) {
        size_t groups = t.waypoints.size() / 3;
        if (t.waypoints.size() % 3 != 0)
            Debug::LogError(
                "Tween: cubic Bezier path needs points in groups of three (end, control, control); got " +
                std::to_string(t.waypoints.size()) + ", the incomplete group is ignored");
        for (size_t g = 0; g < groups; ++g) {
            // Waypoints come as end, control, control; the curve stores control, control, end, so
            // that neighbouring segments share a point and segment n starts at index 3n.
            t.curve.push_back(t.waypoints[3 * g + 1] + offset);
            t.curve.push_back(t.waypoints[3 * g + 2] + offset);
            t.curve.push_back(t.waypoints[3 * g] + offset);
        }
    } else {
        for (const Vector3& p : t.waypoints) t.curve.push_back(p + offset);
    }
    // The two ends of a straight segment already give its exact length.
    if (t.pathType == PathType::Linear) t.resolution = 1;
    t.resolution = std::max(1, t.resolution);
    int segments = SegmentCount(t);
    if (segments == 0) return;
    int samples = segments * t.resolution;
    t.lengths.reserve(static_cast<size_t>(samples) + 1);
    t.lengths.push_back(0.0f);
    Vector3 prev = SamplePoint(t, 0, segments);
    for (int k = 1; k <= samples; ++k) {
        Vector3 p = SamplePoint(t, k, segments);
        t.lengths.push_back(t.lengths.back() + Vector3::Distance(prev, p));
        prev = p;
    }
}

Vector3 PathPoint(const TweenData& t, float fraction) {
    int segments = SegmentCount(t);
    if (segments == 0 || t.lengths.empty()) return t.curve.empty() ? Vector3::zero() : t.curve.front();
    fraction = Mathf::Clamp01(fraction);
    if (fraction >= 1.0f) return t.curve.back();
    float total = t.lengths.back();
    if (total <= 0.0f) return t.curve.back();
    float target = fraction * total;
    // The search skips the leading 0 so that k - 1 is valid. With lengths 0, 3, 4 on a linear
    // path, fraction 0.5 gives target 2, k = 1 and local 2/3: two thirds along segment 0.
    auto it = std::lower_bound(t.lengths.begin() + 1, t.lengths.end(), target);
    if (it == t.lengths.end()) return t.curve.back();
    int k = static_cast<int>(it - t.lengths.begin());
    float a = t.lengths[k - 1], b = t.lengths[k];
    float local = b > a ? (target - a) / (b - a) : 0.0f;
    float segF = (static_cast<float>(k - 1) + local) / static_cast<float>(t.resolution);
    int seg = std::min(static_cast<int>(segF), segments - 1);
    return SegmentPoint(t, seg, segF - static_cast<float>(seg));
}

}  // namespace plat::tween_detail
