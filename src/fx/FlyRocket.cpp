/*
 * Paces curved flights with one easing curve kept in a function-local cache. The first Curve()
 * call fills the cache and later calls share it until Reload() empties it. GetEvaluate turns
 * elapsed time into progress through that curve, and Move uses this progress as the parameter of a
 * quadratic Bezier, one step per drawn frame.
 */
#include "fx/FlyRocket.h"

#include <optional>
#include <string>

#include "core/Log.h"
#include "core/VornObject.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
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
    // One key would give no slope to follow, so a parsed curve still needs two. Whatever Load
    // returns is cached, so a bad file is logged once per load and not on each frame.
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

// The reference points into the cache, so don't hold it across Reload().
const plat::AnimationCurve& FlyRocket::Curve() {
    if (!Cached()) Cached() = Load();
    return *Cached();
}

void FlyRocket::Reload() {
    Cached().reset();
}

float FlyRocket::GetEvaluate(float t, float time) {
    // Written as a negation so that NaN is caught along with zero and negative durations; all of
    // them count as a finished flight.
    if (!(time > 0)) return 1;
    return Curve().Evaluate(t / time);
}

plat::Routine FlyRocket::Move(plat::Transform* trans, plat::Vector2 kneePoint, plat::Vector3 targetPoint,
                              float targetScale) {
    plat::Handle<plat::Transform> t = MakeTransformHandle(trans);
    if (!trans) co_return;
    const plat::Vector3 start = trans->localPosition();
    const plat::Vector2 p0{start.x, start.y}, p2{targetPoint.x, targetPoint.y};
    trans->SetLocalScale({targetScale, targetScale, 1});
    float elapsed = 0;
    while (true) {
        // Looked up again after each wait, because the object may be destroyed between frames.
        plat::Transform* tr = t.Get();
        if (!tr) co_return;
        const float u = GetEvaluate(elapsed, kKneeFlightTime);
        const float a = 1 - u;
        const plat::Vector2 b = p0 * (a * a) + kneePoint * (2 * a * u) + p2 * (u * u);
        tr->SetLocalPosition({b.x, b.y, tr->localPosition().z});
        // Tested after the position is written, so the frame that passes the end still places the
        // object.
        if (elapsed > kKneeFlightTime) co_return;
        co_await plat::WaitFrames(1);
        elapsed += plat::Time::deltaTime();
    }
}
