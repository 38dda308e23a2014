#pragma once
// A curve of keyframes (time, value, in and out tangents) evaluated by cubic Hermite
// interpolation between neighbouring keys and held flat outside the first and last key. Plain
// float arithmetic in a fixed order, so level logic that reads it stays deterministic.
#include <vector>

struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class KeyframeCurve {
public:
    KeyframeCurve() = default;
    // Keys in increasing time; keys out of order are dropped (logged).
    explicit KeyframeCurve(std::vector<CurveKey> keys);
    float Evaluate(float t) const;
    const std::vector<CurveKey>& Keys() const { return m_Keys; }

private:
    std::vector<CurveKey> m_Keys;
};
