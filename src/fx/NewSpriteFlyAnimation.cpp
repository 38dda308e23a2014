/*
 * Moves a point along a curve bowed between start and target, one step per Fly call. The first
 * call after Reset builds the control points; later ones replace just the last, so the curve bends
 * after a moving target. Each step resamples the whole curve and keeps its progress as a fraction
 * for the next.
 */
#include "fx/NewSpriteFlyAnimation.h"

#include <cmath>

#include "fx/FlyXinXinAnimation.h"
#include "platform/engine/Engine.h"

namespace {
float Dist(plat::Vector2 a, plat::Vector2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}
}  // namespace

void NewSpriteFlyAnimation::Reset() {
    controlPoints.clear();
    moveProgress = 0;
    curSpeed = 2000;
}

std::vector<plat::Vector2> NewSpriteFlyAnimation::GetBesierControlPoints(plat::Vector2 s, plat::Vector2 t,
                                                                         float heightDir) {
    // The path first swings away from the target, then overshoots it sideways. From (0, 0) to
    // (300, 0) with heightDir 1 the points are (0, 0), (-150, 200), (150, 400), (300, 400), (450,
    // 200), (300, 0).
    const float a = t.x >= s.x ? 150.0f : -150.0f;
    const float h = 400 * heightDir;
    return {s,
            {s.x - a, s.y + 0.5f * h},
            {s.x + 0.5f * (t.x - s.x), s.y + h},
            {t.x, s.y + h},
            {t.x + a, ((s.y + h) + t.y) / 2},
            t};
}

std::vector<plat::Vector2> NewSpriteFlyAnimation::GetNextBesierControlPoints(
    plat::Vector2 s, plat::Vector2 t, const std::vector<plat::Vector2>& pre) {
    plat::Vector2 d{0, 0}, last = s;
    if (pre.size() >= 2) {
        last = pre.back();
        const plat::Vector2 prev = pre[pre.size() - 2];
        const float len = Dist(last, prev);
        // Without a usable last direction d stays zero, and the middle point falls on `last`.
        if (len >= 0.00001f) d = {(last.x - prev.x) / len, (last.y - prev.y) / len};
    }
    return {s, {last.x + 400 * d.x, last.y + 400 * d.y}, t};
}

plat::Vector2 NewSpriteFlyAnimation::Fly(plat::Vector2 s, plat::Vector2 t, float heightDir, float deltaTime) {
    if (controlPoints.empty())
        controlPoints = GetBesierControlPoints(s, t, heightDir);
    else
        controlPoints.back() = t;
    curSpeed += accSpeed * deltaTime;
    return SampleBesierPoint(controlPoints, t, plat::Time::deltaTime());
}

plat::Vector2 NewSpriteFlyAnimation::SampleBesierPoint(const std::vector<plat::Vector2>& points,
                                                       plat::Vector2 t, float frameDelta) {
    if (m_Row.size() != points.size())
        m_Row = FlyXinXinAnimation::CountPascalTriangle(static_cast<int>(points.size()));
    float total = 0;
    for (int i = 0; i < kSamples; ++i) {
        const size_t k = static_cast<size_t>(i);
        samplePositions[k] = FlyXinXinAnimation::GetBesierPoint(&m_Row, points, static_cast<float>(i) / 100);
        if (i > 0) total += Dist(samplePositions[k], samplePositions[k - 1]);
        lengths[k] = total;
    }
    // The fraction is applied to the current length, as a moving target changes it. With 0.25 done
    // of 1000 units, speed 2000 and a 0.02 s frame, distance is 250 + 40 = 290 and progress 0.29.
    const float distance = moveProgress * total + curSpeed * frameDelta;
    moveProgress = total > 0 ? distance / total : 1;
    if (distance >= total) return t;
    for (int i = 1; i < kSamples; ++i) {
        const size_t k = static_cast<size_t>(i);
        // Finds the first sample at or past the distance, then interpolates from the one before
        // it.
        if (distance > lengths[k]) continue;
        const float seg = lengths[k] - lengths[k - 1];
        const float f = seg > 0 ? (distance - lengths[k - 1]) / seg : 0;
        const plat::Vector2 a = samplePositions[k - 1], b = samplePositions[k];
        return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
    }
    return t;
}
