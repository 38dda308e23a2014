#include "app/LevelData.h"

#include <algorithm>

#include "app/configs/GlobalConfig.h"

namespace {
// Negative indexes are never passed; they are read as 0 rather than indexing out of range.
template <typename T>
T& At(std::vector<T>& list, int index) {
    size_t i = static_cast<size_t>(std::max(index, 0));
    if (list.size() <= i) list.resize(i + 1);
    return list[i];
}
}  // namespace

LevelItemData& LevelThemeData::GetItemData(int level) {
    return At(levels, level);
}

LevelData LevelData::CreateNew() {
    LevelData d;
    const auto* row = GlobalConfig::GetData(Global_Key::Theme_Count);
    int count = row ? std::max(row->value_int, 0) : 0;
    d.themeDatas.resize(static_cast<size_t>(count));
    return d;
}

LevelThemeData& LevelData::ThemeData(int theme) {
    return At(themeDatas, theme);
}
LevelThemeData& LevelData::EventData(int theme) {
    return At(eventDatas, theme);
}
