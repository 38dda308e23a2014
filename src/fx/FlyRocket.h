#pragma once
// The shared easing of the level's curved flights: normalised flight time to progress along the
// flight's own path, from the keyframed curve authored in "Curves/FlyRocket" (the platform's
// curve template form). A missing or broken curve file falls back to the built-in keys.
#include "platform/anim/AnimationCurve.h"
#include "platform/engine/Math.h"
#include "platform/routines/Routine.h"

namespace plat {
class Transform;
}

class FlyRocket {
public:
    // The curve at t / time; flights pass their elapsed logic time and duration in seconds.
    static float GetEvaluate(float t, float time);
    static const plat::AnimationCurve& Curve();
    // Reads the curve again (tests switch data folders).
    static void Reload();

    // Seconds of the knee-point flight.
    static constexpr float kKneeFlightTime = 2;
    // The knee-point flight of a boss changing place: from the object's local position over
    // `kneePoint` to `targetPoint` (local space) on the quadratic Bezier, paced by the curve over
    // kKneeFlightTime of drawn-frame time; the scale becomes targetScale at once. Start it on a
    // host that lives as long as the object.
    static plat::Routine Move(plat::Transform* trans, plat::Vector2 kneePoint, plat::Vector3 targetPoint,
                              float targetScale);
};
