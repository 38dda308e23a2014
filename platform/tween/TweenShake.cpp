// Punch and shake offsets. Both rest at the start value at their ends; shakes draw their jolts
// from a small generator seeded by the tween, so a shake is the same on every run.
#include <algorithm>
#include <cmath>

#include "platform/tween/TweenRunner.h"

namespace plat::tween_detail {
namespace {
struct Lcg {
    uint32_t s;
    // 0..1
    float Next() {
        s = s * 1664525u + 1013904223u;
        return static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
    }
};
Vector3 Given(const TweenData& t) {
    return {t.given.v[0], t.given.v[1], t.given.v[2]};
}
}  // namespace

bool IsPunchOrShake(Kind k) {
    switch (k) {
        case Kind::PunchPosition:
        case Kind::PunchScale:
        case Kind::PunchRotation:
        case Kind::ShakePosition:
        case Kind::ShakeScale:
        case Kind::ShakeRotation:
            return true;
        default:
            return false;
    }
}

void BuildShake(TweenData& t) {
    t.curve.clear();
    if (t.kind != Kind::ShakePosition && t.kind != Kind::ShakeScale && t.kind != Kind::ShakeRotation) return;
    const int jolts = std::max(2, static_cast<int>(std::lround(static_cast<float>(t.vibrato) * t.duration)));
    const Vector3 strength = Given(t);
    Lcg rng{t.seed * 2654435761u + 1u};
    float angle = rng.Next() * 360.0f;
    t.curve.push_back({});
    for (int k = 0; k < jolts; ++k) {
        if (k > 0) angle += 180.0f + (rng.Next() * 2.0f - 1.0f) * t.randomness;
        float fade = t.fadeOut ? 1.0f - static_cast<float>(k) / static_cast<float>(jolts) : 1.0f;
        float rad = angle * Mathf::Deg2Rad;
        float c = std::cos(rad), s = std::sin(rad);
        if (t.kind == Kind::ShakeRotation)
            t.curve.push_back({c * strength.x * fade, 0, 0});
        else
            t.curve.push_back({c * strength.x * fade, s * strength.y * fade,
                               (rng.Next() * 2.0f - 1.0f) * strength.z * fade});
    }
    t.curve.push_back({});
}

Vector3 PunchOrShakeOffset(const TweenData& t, float e) {
    if (!(e > 0) || e >= 1) return {};
    if (t.kind == Kind::PunchPosition || t.kind == Kind::PunchScale || t.kind == Kind::PunchRotation) {
        // vibrato swings under a linearly falling envelope; swings back past the start shrink by elasticity.
        float swing = std::sin(Mathf::PI * static_cast<float>(t.vibrato) * e);
        if (swing < 0) swing *= t.elasticity;
        return Given(t) * (swing * (1.0f - e));
    }
    if (t.curve.size() < 2) return {};
    float pos = e * static_cast<float>(t.curve.size() - 1);
    size_t i = static_cast<size_t>(pos);
    if (i + 1 >= t.curve.size()) return t.curve.back();
    return Vector3::Lerp(t.curve[i], t.curve[i + 1], pos - static_cast<float>(i));
}

}  // namespace plat::tween_detail
