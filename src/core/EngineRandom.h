#pragma once
// The unseeded random generator for draws that need not replay (the engine's own random).
#include <cstdint>

class EngineRandom {
public:
    // Uniform integer in [min, max); min when the range is empty.
    static int Range(int min, int max);
    // Uniform float in [min, max].
    static float Range(float min, float max);
    // Makes the draws repeatable; tests only.
    static void InitState(uint32_t seed);
};
