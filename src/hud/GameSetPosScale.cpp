/*
 * Loads the same kind of position table as GameSetPos, reusing its point readers, with a scale and
 * a text position for each row size. The getters fall back to neutral values outside the table.
 */
#include "hud/GameSetPosScale.h"

#include <nlohmann/json.hpp>

#include "hud/GameSetPos.h"

void GameSetPosScale::Deserialize(const nlohmann::json& j) {
    ItemTransPosInfo.clear();
    auto it = j.find("ItemTransPosInfo");
    if (it == j.end() || !it->is_array()) return;
    for (const auto& row : *it) {
        ItemTransPos r;
        if (row.is_object()) {
            if (auto p = row.find("transPos"); p != row.end()) r.transPos = GameSetPos::ReadPoints(*p);
            // A missing or non-numeric scale keeps the default of 1, so the row is still drawn at
            // normal size.
            if (auto s = row.find("scale"); s != row.end() && s->is_number()) r.scale = s->get<float>();
            if (auto t = row.find("textPos"); t != row.end()) r.textPos = GameSetPos::ReadPoint(*t);
        }
        // An unusable row is stored with defaults, because dropping it would shift the counts of
        // the rows after it.
        ItemTransPosInfo.push_back(std::move(r));
    }
}

plat::Vector3 GameSetPosScale::GetPos(int Count, int index) const {
    // For example, Count 3 with index 2 reads the third point of the third row.
    if (Count < 1 || Count > static_cast<int>(ItemTransPosInfo.size()) || index < 0) return {};
    const auto& row = ItemTransPosInfo[static_cast<size_t>(Count - 1)].transPos;
    if (index >= static_cast<int>(row.size())) return {};
    return row[static_cast<size_t>(index)];
}

float GameSetPosScale::GetScale(int Count) const {
    if (Count < 1 || Count > static_cast<int>(ItemTransPosInfo.size())) return 1;
    return ItemTransPosInfo[static_cast<size_t>(Count - 1)].scale;
}

plat::Vector3 GameSetPosScale::GetTextPos(int Count) const {
    if (Count < 1 || Count > static_cast<int>(ItemTransPosInfo.size())) return {};
    return ItemTransPosInfo[static_cast<size_t>(Count - 1)].textPos;
}
