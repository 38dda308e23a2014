/*
 * Moves a transform along a curved path over t seconds. IE_ParabolaMove advances the time once per
 * frame and asks PointAt and ScaleAt for the place and size at that moment; both turn seconds into
 * a fraction of the flight and read the curves with it.
 */
#include "fx/EnergySphereAniamtion.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"

EnergySphereAniamtion::EnergySphereAniamtion() {
    // The arc: straight in x, y rising a third above the way in the middle, a brief swell.
    xCurve = plat::AnimationCurve::Linear(0, 0, 1, 1);
    // The middle key at 1.3 makes the overshoot: on a way from y 0 to 100 the sphere is at 130
    // half-way.
    yCurve = plat::AnimationCurve({{0, 0, 2.6f, 2.6f}, {0.5f, 1.3f, 0, 0}, {1, 1, -0.6f, -0.6f}});
    scaleCurve = plat::AnimationCurve({{0, 0, 1, 1}, {0.5f, 0.3f, 0, 0}, {1, 0, -0.6f, -0.6f}});
}

plat::Vector3 EnergySphereAniamtion::PointAt(plat::Vector3 s, plat::Vector3 target, float u) const {
    // A zero flight time counts as arrived, which also avoids the division.
    const float f = t > 0 ? u / t : 1;
    return {s.x + (target.x - s.x) * std::clamp(xCurve.Evaluate(f), 0.0f, 1.0f),
            s.y + (target.y - s.y) * yCurve.Evaluate(f), 0};
}

float EnergySphereAniamtion::ScaleAt(float u) const {
    return 1 + scaleCurve.Evaluate(t > 0 ? u / t : 1);
}

plat::Routine EnergySphereAniamtion::IE_ParabolaMove(plat::Transform* trans, plat::Vector3 targetPosition,
                                                     std::function<void()> completeFunc) {
    if (!trans) co_return;
    auto handle = trans->gameObject()->handle();
    const plat::Vector3 s = trans->localPosition();
    float u = 0;
    while (true) {
        // Capped at t so that the last step lands exactly on the curves' end.
        u = std::min(u + plat::Time::deltaTime(), t);
        plat::GameObject* go = handle.Get();
        // The handle is read anew after each wait; if the object is gone, completeFunc does not
        // run.
        if (!go) co_return;
        plat::Transform* tr = go->transform();
        tr->SetLocalPosition(PointAt(s, targetPosition, u));
        const float k = ScaleAt(u);
        tr->SetLocalScale({k, k, k});
        if (u >= t) break;
        co_await plat::WaitFrames(1);
    }
    if (completeFunc) completeFunc();
}
