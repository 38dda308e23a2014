/*
 * Reads GlobalConfig values and forces them into a fixed range per key, so that game arithmetic on
 * them cannot be upset by an extreme table entry. GlobalInt and GlobalInts fetch the row, look up
 * the key's range and pass values through Clamp, which logs what it changes. The table row itself
 * is never altered, so an out-of-range value is logged again on each read. GlobalRanges exposes
 * the same ranges, which lets a checking tool apply the limits the game uses.
 */
#include "app/ConfigLimits.h"

#include <algorithm>

#include "app/configs/GlobalConfig.h"
#include "platform/engine/Debug.h"

namespace ConfigLimits {
namespace {
constexpr int kMaxScore = 10000;
constexpr int kMaxEnergy = 10000;
// Shares the limit of the strategy table's themes, so raising that constant raises this one too;
// kMaxLevels and kMaxPrice are tied to theirs in the same way.
constexpr int kMaxThemes = MaxStrategyTheme;
constexpr int kMaxLevels = MaxStrategyLevel;
// At the limit this makes 3600 * 50 = 180000 frames, far inside an int.
constexpr int kMaxPropSeconds = 3600;         // a timed prop's life, times 50 logic frames
constexpr int kMaxSpaceMs = 60000;            // pauses between props and shots
constexpr int kMaxCount = 10000;              // revives, questions, lives, magnifiers
constexpr int kMaxSeconds = 366 * 86400;      // refill and unlimited times
constexpr int kMaxPrice = MaxAssetInitCount;  // coins and pieces
constexpr int kMaxWeight = 10000;             // each of the lost-level prop weights
// Bounds are inclusive, and one pair serves both the key's value_int and each entry of its
// value_int_array. Every lower bound is 0, so the 0 that stands for a missing row is itself in
// range.
constexpr GlobalRange kGlobalRanges[] = {
    {Global_Key::Base_Score, 0, kMaxScore},
    {Global_Key::Combo_Score, 0, kMaxScore},
    {Global_Key::Obstacle_Score, 0, kMaxScore},
    {Global_Key::PropClear_Multiple, 0, kMaxScore},
    {Global_Key::EndDis_Score, 0, kMaxScore},
    {Global_Key::SpaceClear_Score, 0, kMaxScore},
    {Global_Key::Step_Score, 0, kMaxScore},
    {Global_Key::PathPush_Score, 0, kMaxScore},
    {Global_Key::Base_Energy, 0, kMaxEnergy},
    {Global_Key::Combo_Energy, 0, kMaxEnergy},
    {Global_Key::Prop_Energy, 0, kMaxEnergy},
    {Global_Key::MaxCombo_Energy, 0, kMaxEnergy},
    {Global_Key::AceClear_Energy, 0, kMaxEnergy},
    {Global_Key::GapClear_Energy, 0, kMaxEnergy},
    // Counts, levels, times (seconds or milliseconds) and prices, each far beyond any use and far
    // below where the game's arithmetic on it would overflow.
    {Global_Key::Theme_Count, 0, kMaxThemes},
    {Global_Key::Level_Count, 0, kMaxLevels},
    {Global_Key::Prop_Duration, 0, kMaxPropSeconds},
    {Global_Key::Prop_Space, 0, kMaxSpaceMs},
    {Global_Key::Shoot_Space, 0, kMaxSpaceMs},
    {Global_Key::Revive_Count, 0, kMaxCount},
    {Global_Key::Revive_Cost, 0, kMaxPrice},
    {Global_Key::Question_Count, 0, kMaxCount},
    {Global_Key::Life_MaxValue, 0, kMaxCount},
    {Global_Key::Life_AddTime, 0, kMaxSeconds},
    {Global_Key::Life_UnlimiedTime, 0, kMaxSeconds},
    {Global_Key::Life_FillUpCoin, 0, kMaxPrice},
    {Global_Key::Magnifier_MaxValue, 0, kMaxCount},
    {Global_Key::Magnifier_AddTime, 0, kMaxSeconds},
    {Global_Key::Magnifier_FillUpCoin, 0, kMaxPrice},
    {Global_Key::UnlockTreasureLevel, 0, kMaxLevels},
    {Global_Key::ShopVideoCoins, 0, kMaxPrice},
    {Global_Key::GameLosePropWeight, 0, kMaxWeight},
    {Global_Key::GameLosePropUnlockLevel, 0, kMaxLevels},
    {Global_Key::ReturnReward, 0, kMaxPrice},
    {Global_Key::ChipConvertGainBall, 0, kMaxPrice},
    {Global_Key::SkinFreeBoxTime, 0, kMaxSeconds},
    {Global_Key::SkinCoinPrice, 0, kMaxPrice},
    {Global_Key::SkinFreeDebris, 0, kMaxPrice},
    {Global_Key::SkinCoinDebris, 0, kMaxPrice},
};

// A linear search, so the order of the ranges is free; if a key were listed twice, the first entry
// would count. Null means the key has no range and its value passes unchanged.
const GlobalRange* RangeOf(Global_Key key) {
    for (const auto& r : kGlobalRanges)
        if (r.key == key) return &r;
    return nullptr;
}

std::string KeyText(Global_Key key) {
    return "GlobalConfig " + std::string(EnumName(key));
}
}  // namespace

std::span<const GlobalRange> GlobalRanges() {
    return kGlobalRanges;
}

// Needs lo <= hi, as std::clamp does. For 0..10000, a value of 12000 logs one error and returns
// 10000, while 10000 itself returns silently.
int Clamp(const std::string& what, int value, int lo, int hi) {
    if (value >= lo && value <= hi) return value;
    plat::Debug::LogError(what + ": " + std::to_string(value) + " outside " + std::to_string(lo) + ".." +
                          std::to_string(hi));
    return std::clamp(value, lo, hi);
}

// The range is tested here before Clamp is called so that the common in-range read builds no text.
int GlobalInt(Global_Key key) {
    const GlobalConfigData* row = GlobalConfig::GetData(key);
    int v = row ? row->value_int : 0;
    const GlobalRange* r = RangeOf(key);
    // The key's text only for the log line of a value out of range.
    if (!r || (v >= r->lo && v <= r->hi)) return v;
    return Clamp(KeyText(key), v, r->lo, r->hi);
}

std::vector<int> GlobalInts(Global_Key key) {
    const GlobalConfigData* row = GlobalConfig::GetData(key);
    if (!row) return {};
    // Works on a copy, because the row belongs to the loaded table and other readers share it.
    std::vector<int> v = row->value_int_array;
    // Entries are clamped one by one: the array keeps its length and order, and each bad entry
    // logs its own line.
    if (const GlobalRange* r = RangeOf(key))
        for (int& x : v) x = Clamp(KeyText(key) + " entry", x, r->lo, r->hi);
    return v;
}

}  // namespace ConfigLimits
