#pragma once
// Easing curves of the tween library: normalised time in, normalised progress out. Every
// curve gives 0 at t = 0 and 1 at t = 1; Back and Elastic overshoot in between.
#include <functional>

namespace plat {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// A caller-supplied curve: normalised time in [0, 1] to progress.
using EaseFunction = std::function<float(float)>;

namespace Easing {
// Default overshoot of the Back curves and period of the Elastic curves (fraction of the duration).
constexpr float kDefaultOvershoot = 1.70158f;
constexpr float kDefaultPeriod = 0.0f;  // 0: 0.3 (In/Out) or 0.45 (InOut)

// overshootOrAmplitude: the Back overshoot, or the Elastic amplitude (values below 1 mean 1);
// period: the Elastic period as a fraction of the duration.
float Evaluate(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot,
               float period = kDefaultPeriod);
}  // namespace Easing

}  // namespace plat
