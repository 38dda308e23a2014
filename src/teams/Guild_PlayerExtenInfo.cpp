/*
 * Writes the record as compact JSON and reads it back; ordered_json keeps the keys in the order
 * they are assigned here.
 */
#include "teams/Guild_PlayerExtenInfo.h"

#include <nlohmann/json.hpp>

#include "teams/TeamTool.h"

std::string Guild_PlayerExtenInfo::ToJson() const {
    nlohmann::ordered_json j;
    j["nameIndex"] = nameIndex;
    j["featherCount"] = featherCount;
    j["headFrameId"] = headFrameId;
    return j.dump();
}

bool Guild_PlayerExtenInfo::FromJson(const std::string& text) {
    *this = {};
    // With exceptions switched off, malformed text gives a discarded value, which is no object, so
    // the next check returns false instead of throwing.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return false;
    TeamTool::ReadInt(j, "nameIndex", nameIndex);
    TeamTool::ReadInt(j, "featherCount", featherCount);
    TeamTool::ReadInt(j, "headFrameId", headFrameId);
    return true;
}
