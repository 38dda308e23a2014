#pragma once
// The shared easing of the level's curved flights: normalised flight time to progress along the
// flight's own path, from the keyframed curve authored in "Curves/FlyRocket" (the platform's
// curve template form). A missing or broken curve file falls back to the built-in keys.
#include "platform/anim/AnimationCurve.h"

class FlyRocket {
public:
    // The curve at t / time; flights pass their elapsed logic time and duration in seconds.
    static float GetEvaluate(float t, float time);
    static const plat::AnimationCurve& Curve();
    // Reads the curve again (tests switch data folders).
    static void Reload();
};
