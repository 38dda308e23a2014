/*
 * Loads a table of item positions from JSON and looks them up by row size and index. Deserialize
 * fills one entry per JSON row through ReadPoints and ReadPoint, and GetPos reads entry Count - 1.
 */
#include "hud/GameSetPos.h"

#include <nlohmann/json.hpp>

#include "core/Log.h"

plat::Vector3 GameSetPos::ReadPoint(const nlohmann::json& v) {
    plat::Vector3 p;
    if (!v.is_array()) return p;
    float* out[] = {&p.x, &p.y, &p.z};
    // Reads up to three numbers and leaves the rest at their defaults: [5, 7] gives (5, 7, 0), and
    // ["a", 2, 3] gives (0, 2, 3).
    for (size_t i = 0; i < 3 && i < v.size(); ++i)
        if (v[i].is_number()) *out[i] = v[i].get<float>();
    return p;
}

std::vector<plat::Vector3> GameSetPos::ReadPoints(const nlohmann::json& list) {
    std::vector<plat::Vector3> out;
    if (!list.is_array()) return out;
    for (const auto& v : list) {
        if (!v.is_array()) {
            Log::E("GameSetPos: a position is not a list of numbers");
            // Skipping closes the gap, so later points move down one index.
            continue;
        }
        out.push_back(ReadPoint(v));
    }
    return out;
}

void GameSetPos::Deserialize(const nlohmann::json& j) {
    ItemTransPosInfo.clear();
    auto it = j.find("ItemTransPosInfo");
    if (it == j.end() || !it->is_array()) return;
    for (const auto& row : *it) {
        ItemTransPos r;
        if (row.is_object())
            if (auto p = row.find("transPos"); p != row.end()) r.transPos = ReadPoints(*p);
        // Added even when the row is malformed, so that later rows keep their place for Count - 1.
        ItemTransPosInfo.push_back(std::move(r));
    }
}

plat::Vector3 GameSetPos::GetPos(int Count, int index) const {
    if (Count < 1 || Count > static_cast<int>(ItemTransPosInfo.size()) || index < 0) return {};
    const auto& row = ItemTransPosInfo[static_cast<size_t>(Count - 1)].transPos;
    if (index >= static_cast<int>(row.size())) return {};
    return row[static_cast<size_t>(index)];
}
