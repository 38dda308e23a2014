/*
 * Reduces generator steps to bounded draws by remainder. An accepted call takes exactly one step,
 * even for an empty range, so the sequence of calls decides what later draws return.
 */
#include "core/SRandom.h"

#include <string>

#include "platform/engine/Debug.h"

namespace {

void ReportBadRange(const std::string& min, const std::string& max) {
    plat::Debug::LogError("'" + min + "' cannot be greater than " + max + ". (Parameter 'minValue')");
}

}  // namespace

uint32_t SRandom::Next(uint32_t max) {
    uint32_t out = Step();
    return max == 0 ? out : out % max;
}

int32_t SRandom::Next(int32_t max) {
    int64_t out = Step();
    if (max == 0) return static_cast<int32_t>(static_cast<uint32_t>(out));
    // In 64 bits the word stays non-negative, and the remainder takes its sign: 7 % -5 is 2.
    return static_cast<int32_t>(out % static_cast<int64_t>(max));
}

uint32_t SRandom::Range(uint32_t min, uint32_t max) {
    if (max < min) {
        ReportBadRange(std::to_string(min), std::to_string(max));
        return min;
    }
    uint32_t out = Step();
    uint32_t d = max - min;
    // An empty range gives its bound (the original added the raw word, leaving the range).
    return d == 0 ? min : min + out % d;
}

int32_t SRandom::Range(int32_t min, int32_t max) {
    // Counted before the check, so rejected ranges count too.
    ++count;
    if (max < min) {
        ReportBadRange(std::to_string(min), std::to_string(max));
        return min;
    }
    int64_t out = Step();
    int64_t d = static_cast<int32_t>(static_cast<uint32_t>(max) - static_cast<uint32_t>(min));
    if (d == 0) return min;
    int64_t r = out % d;
    // Unsigned addition wraps back correctly for negative bounds: with [-10, 10) and word 47, r is
    // 7 and the result -3.
    return static_cast<int32_t>(static_cast<uint32_t>(min) + static_cast<uint32_t>(r));
}
