#pragma once
// The game's seeded generator: a 64-bit linear congruential generator whose every draw is
// determined by its state, so a level replays identically from the same seed.
#include <cstdint>

class SRandom {
public:
    explicit SRandom(uint32_t seed) : randSeed(seed) {}

    // Calls of the signed Range since start or the last Reset; diagnostic only.
    static inline int32_t count = 0;
    static void Reset() { count = 0; }

    uint32_t Next() { return Step(); }
    // max 0 returns the output word unreduced.
    uint32_t Next(uint32_t max);
    // A positive max gives [0, max), a negative one [0, |max|); max 0 gives the raw word as signed.
    int32_t Next(int32_t max);
    // [min, max). min == max returns min (still one step). max < min logs an error and returns
    // min without a step.
    uint32_t Range(uint32_t min, uint32_t max);
    int32_t Range(int32_t min, int32_t max);

    uint64_t State() const { return randSeed; }

private:
    uint32_t Step() {
        randSeed = randSeed * 1103515245ull + 12345ull;
        return static_cast<uint32_t>(randSeed >> 16);
    }

    uint64_t randSeed;
};
