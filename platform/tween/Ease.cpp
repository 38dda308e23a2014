/*
 * Maps normalised time to progress with one switch over the curve kind, helped by three small
 * functions for the bounce and elastic shapes. Evaluate settles both ends before the switch, so
 * the formulas only have to hold strictly between 0 and 1. The In, Out and InOut forms of a curve
 * are the same shape: Out mirrors In, and InOut plays a half-size In followed by a half-size Out.
 * Nothing is stored between calls, so the result depends on the arguments alone.
 */
#include "platform/tween/Ease.h"

#include <cmath>

namespace plat::Easing {
namespace {
constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kTwoPi = 6.2831853f;

// Four parabolas of equal curvature, 7.5625 being 2.75 squared. Each offset makes neighbouring
// pieces meet at 1: at t = 2 / 2.75 the second gives 0.5 * 0.5 + 0.75 = 1. Change a constant alone
// and the curve jumps there.
float OutBounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
// Mirrors OutBounce in both time and value: t = 0.5 gives 1 - 0.765625 = 0.234375.
float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}

// Amplitude below 1 cannot reach the end value; it becomes 1 with a quarter-period shift.
float ElasticShift(float& a, float p) {
    // The raised amplitude goes back through the reference, so callers must call this before they
    // use a.
    if (a < 1.0f) {
        a = 1.0f;
        return p / 4.0f;
    }
    // Picks the shift at which the sine times the amplitude equals 1, so the wave meets the
    // curve's end. The amplitude is at least 1 here, which keeps asin in its domain.
    return p / kTwoPi * std::asin(1.0f / a);
}
}  // namespace

float Evaluate(Ease ease, float t, float overshoot, float period) {
    // The ends are exact for every curve, so a finished tween lands on its end value.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return t >= 1.0f ? 1.0f : 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2.0f);
        case Ease::InOutQuad:
            if (t < 0.5f) return 2.0f * t * t;
            // Stretches the second half to 0..1. Both halves give 0.5 at the joint, and t = 0.75
            // becomes 0.5 and yields 0.875.
            t = t * 2.0f - 1.0f;
            return -0.5f * (t * (t - 2.0f) - 1.0f);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            // Moves t to -1..0, where the cube plus 1 climbs from 0 to 1.
            t -= 1.0f;
            return t * t * t + 1.0f;
        case Ease::InOutCubic:
            if (t < 0.5f) return 4.0f * t * t * t;
            t = t * 2.0f - 2.0f;
            return 0.5f * (t * t * t + 2.0f);
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            // An even power loses the sign of the shifted t, hence the negation that the odd
            // powers do not need.
            t -= 1.0f;
            return -(t * t * t * t - 1.0f);
        case Ease::InOutQuart:
            if (t < 0.5f) return 8.0f * t * t * t * t;
            t = t * 2.0f - 2.0f;
            return -0.5f * (t * t * t * t - 2.0f);
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            t -= 1.0f;
            return t * t * t * t * t + 1.0f;
        case Ease::InOutQuint:
            if (t < 0.5f) return 16.0f * t * t * t * t * t;
            t = t * 2.0f - 2.0f;
            return 0.5f * (t * t * t * t * t + 2.0f);
        case Ease::InExpo:
            // The power is about 0.001 just after t = 0, so the curve leaves its exact 0 with a
            // tiny step.
            return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            if (t < 0.5f) return 0.5f * std::pow(2.0f, 10.0f * (t * 2.0f - 1.0f));
            return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t * 2.0f - 1.0f)));
        case Ease::InCirc:
            return -(std::sqrt(1.0f - t * t) - 1.0f);
        case Ease::OutCirc:
            t -= 1.0f;
            return std::sqrt(1.0f - t * t);
        case Ease::InOutCirc:
            if (t < 0.5f) return -0.5f * (std::sqrt(1.0f - 4.0f * t * t) - 1.0f);
            t = t * 2.0f - 2.0f;
            return 0.5f * (std::sqrt(1.0f - t * t) + 1.0f);
        case Ease::InElastic: {
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            // A period of 0 or less selects 0.3, which also keeps the divisions by p away from
            // zero. The overshoot argument serves as the amplitude here.
            float p = period > 0.0f ? period : 0.3f, a = overshoot;
            float s = ElasticShift(a, p);
            t -= 1.0f;
            return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p));
        }
        case Ease::OutElastic: {
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            float p = period > 0.0f ? period : 0.3f, a = overshoot;
            float s = ElasticShift(a, p);
            return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
        }
        case Ease::InOutElastic: {
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            float p = period > 0.0f ? period : 0.45f, a = overshoot;
            float s = ElasticShift(a, p);
            // Moves t to -1..1: the wave grows while t is negative and decays afterwards, and both
            // branches give 0.5 at t = 0.
            t = t * 2.0f - 1.0f;
            if (t < 0.0f) return -0.5f * (a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p));
            return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) * 0.5f + 1.0f;
        }
        case Ease::InBack:
            // Negative until t passes overshoot / (overshoot + 1), about 0.63 for the default,
            // which is the pull back before the move.
            return t * t * ((overshoot + 1.0f) * t - overshoot);
        case Ease::OutBack:
            t -= 1.0f;
            return t * t * ((overshoot + 1.0f) * t + overshoot) + 1.0f;
        case Ease::InOutBack: {
            // Each half spans only half the value range, so the overshoot is enlarged: 1.70158
            // becomes about 2.595.
            float s = overshoot * 1.525f;
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
            t -= 2.0f;
            return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
        }
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return InBounce(t * 2.0f) * 0.5f;
            return OutBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
    }
    // Reached only when ease holds none of the listed values; it then acts as Linear.
    return t;
}

}  // namespace plat::Easing
