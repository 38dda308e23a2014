/*
 * Serves integer and float draws from one shared generator, so both kinds advance the same
 * sequence and InitState restarts it.
 */
#include "core/EngineRandom.h"

#include <random>

namespace {

std::mt19937& Gen() {
    static std::mt19937 gen{std::random_device{}()};
    return gen;
}

}  // namespace

int EngineRandom::Range(int min, int max) {
    // An empty range returns without drawing, so the sequence does not advance.
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(Gen());
}

float EngineRandom::Range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(Gen());
}

void EngineRandom::InitState(uint32_t seed) {
    Gen().seed(seed);
}
