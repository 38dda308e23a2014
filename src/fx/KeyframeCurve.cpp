/*
 * Filters the keys on construction to strictly rising times, which Evaluate relies on to find the
 * surrounding pair and to divide by a non-zero time gap.
 */
#include "fx/KeyframeCurve.h"

#include "core/Log.h"

KeyframeCurve::KeyframeCurve(std::vector<CurveKey> keys) {
    m_Keys.reserve(keys.size());
    for (const CurveKey& k : keys) {
        // The negated test drops an equal time too, so of two keys at one time the first stays.
        if (!m_Keys.empty() && !(k.time > m_Keys.back().time)) {
            Log::E("曲线关键帧时间未递增：", k.time);
            continue;
        }
        m_Keys.push_back(k);
    }
}

float KeyframeCurve::Evaluate(float t) const {
    if (m_Keys.empty()) return 0;
    if (t <= m_Keys.front().time) return m_Keys.front().value;
    if (t >= m_Keys.back().time) return m_Keys.back().value;
    size_t i = 1;
    while (m_Keys[i].time < t) ++i;
    const CurveKey& a = m_Keys[i - 1];
    const CurveKey& b = m_Keys[i];
    const float dt = b.time - a.time;
    const float s = (t - a.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so dt scales them to the segment.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}
