#include "app/ConfigLimits.h"

#include <algorithm>

#include "app/configs/GlobalConfig.h"
#include "platform/engine/Debug.h"

namespace ConfigLimits {
namespace {
constexpr int kMaxScore = 10000;
constexpr int kMaxEnergy = 10000;
constexpr GlobalRange kGlobalRanges[] = {
    {Global_Key::Base_Score, 0, kMaxScore},       {Global_Key::Combo_Score, 0, kMaxScore},
    {Global_Key::Obstacle_Score, 0, kMaxScore},   {Global_Key::PropClear_Multiple, 0, kMaxScore},
    {Global_Key::EndDis_Score, 0, kMaxScore},     {Global_Key::SpaceClear_Score, 0, kMaxScore},
    {Global_Key::Step_Score, 0, kMaxScore},       {Global_Key::PathPush_Score, 0, kMaxScore},
    {Global_Key::Base_Energy, 0, kMaxEnergy},     {Global_Key::Combo_Energy, 0, kMaxEnergy},
    {Global_Key::Prop_Energy, 0, kMaxEnergy},     {Global_Key::MaxCombo_Energy, 0, kMaxEnergy},
    {Global_Key::AceClear_Energy, 0, kMaxEnergy}, {Global_Key::GapClear_Energy, 0, kMaxEnergy},
};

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

int Clamp(const std::string& what, int value, int lo, int hi) {
    if (value >= lo && value <= hi) return value;
    plat::Debug::LogError(what + ": " + std::to_string(value) + " outside " + std::to_string(lo) + ".." +
                          std::to_string(hi));
    return std::clamp(value, lo, hi);
}

int GlobalInt(Global_Key key) {
    const GlobalConfigData* row = GlobalConfig::GetData(key);
    int v = row ? row->value_int : 0;
    const GlobalRange* r = RangeOf(key);
    return r ? Clamp(KeyText(key), v, r->lo, r->hi) : v;
}

std::vector<int> GlobalInts(Global_Key key) {
    const GlobalConfigData* row = GlobalConfig::GetData(key);
    if (!row) return {};
    std::vector<int> v = row->value_int_array;
    if (const GlobalRange* r = RangeOf(key))
        for (int& x : v) x = Clamp(KeyText(key) + " entry", x, r->lo, r->hi);
    return v;
}

}  // namespace ConfigLimits
