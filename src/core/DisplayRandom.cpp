/*
 * Draws integers from one generator, created and seeded from std::random_device on first use.
 */
#include "core/DisplayRandom.h"

#include <random>

namespace {
std::mt19937& Gen() {
    static std::mt19937 gen{std::random_device{}()};
    return gen;
}
}  // namespace

int DisplayRandom::Range(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(Gen());
}
