#pragma once
// Ranges of table values whose arithmetic in the game would overflow (or make no sense) outside
// them. The game clamps such a value into its range with a logged error; tools/datacheck reports
// it as a problem.
#include <span>
#include <string>
#include <vector>

#include "app/configs/ConfigKeys.h"

namespace ConfigLimits {

struct GlobalRange {
    Global_Key key;
    int lo;
    int hi;  // also for every entry of the row's value_int_array
};
// The score and energy values a level adds up per clear.
std::span<const GlobalRange> GlobalRanges();

constexpr int MaxAssetInitCount = 1'000'000'000;  // AssetConfig.initCount
constexpr int MaxStrategyTheme = 1000;            // ToleranceStrategyConfig.theme, from 0
constexpr int MaxStrategyLevel = 100000;          // ToleranceStrategyConfig.level, from 0
constexpr int MaxThemeLevels = 10000;             // ThemeConfig.maxLevel, from 0

// value clamped into lo..hi; outside it, an error "<what>: <value> outside lo..hi" is logged.
int Clamp(const std::string& what, int value, int lo, int hi);
// GlobalConfig's value_int (0 without a row) and value_int_array of key, clamped into the key's
// range when it has one.
int GlobalInt(Global_Key key);
std::vector<int> GlobalInts(Global_Key key);

}  // namespace ConfigLimits
