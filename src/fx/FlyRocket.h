#pragma once
// The shared easing of the level's curved flights: normalised flight time to progress along the
// flight's own path, from the keyframed curve authored in "Curves/FlyRocket" (time, value, in
// and out tangents per key). A missing or broken curve file falls back to the built-in keys.
#include "fx/KeyframeCurve.h"

class FlyRocket {
public:
    // The curve at t / time; flights pass their elapsed logic time and duration in seconds.
    static float GetEvaluate(float t, float time);
    static const KeyframeCurve& Curve();
    // Reads the curve again (tests switch data folders).
    static void Reload();
};
