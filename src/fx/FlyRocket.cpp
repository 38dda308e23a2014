#include "fx/FlyRocket.h"

#include <optional>
#include <string>

#include "core/Log.h"
#include "platform/store/Resources.h"

namespace {
// Slow off the mark, fastest into the target.
plat::AnimationCurve DefaultCurve() {
    return plat::AnimationCurve({{0, 0, 0, 0.15f}, {0.35f, 0.05f, 0.4f, 0.4f}, {1, 1, 2.6f, 0}});
}

plat::AnimationCurve Load() {
    std::optional<nlohmann::json> j = plat::Resources::LoadJson("Curves/FlyRocket");
    plat::AnimationCurve curve;
    std::string error = "file missing";
    if (j && plat::AnimationCurve::FromJson(*j, curve, error) && curve.length() >= 2) return curve;
    if (j && error.empty()) error = "fewer than two keys";
    Log::E("飞行曲线读取失败，使用默认曲线：Curves/FlyRocket ", error);
    return DefaultCurve();
}

std::optional<plat::AnimationCurve>& Cached() {
    static std::optional<plat::AnimationCurve> curve;
    return curve;
}
}  // namespace

const plat::AnimationCurve& FlyRocket::Curve() {
    if (!Cached()) Cached() = Load();
    return *Cached();
}

void FlyRocket::Reload() {
    Cached().reset();
}

float FlyRocket::GetEvaluate(float t, float time) {
    if (!(time > 0)) return 1;
    return Curve().Evaluate(t / time);
}
