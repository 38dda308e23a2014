#pragma once
// Counters kept in the player's data (streaks, cups) grow by one per level; a saved value at the
// top of the range stays there instead of overflowing.
#include <limits>

namespace UtilsCount {

// a + b, held inside the range of int.
constexpr int AddCapped(int a, int b) {
    if (b > 0 && a > std::numeric_limits<int>::max() - b) return std::numeric_limits<int>::max();
    if (b < 0 && a < std::numeric_limits<int>::min() - b) return std::numeric_limits<int>::min();
    return a + b;
}

}  // namespace UtilsCount
