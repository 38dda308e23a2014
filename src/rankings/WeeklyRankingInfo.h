/*
 * Converts a player's entry to and from JSON, both as the room's entry text and inside saved
 * standings rows. Reading is tolerant: whatever is absent or of the wrong type keeps its default,
 * so one odd field does not cost the rest of the entry.
 */
#pragma once
// One player's entry in the weekly room (the room member's entry text), and a standings row:
// the entry with the member key it was delivered under.
#include <nlohmann/json.hpp>
#include <string>

struct WeeklyRankingInfo {
    int count = 0;
    std::string name;
    int headPortraitId = 0;
    int nameIndex = 0;
    bool isBuyPassPort = false;

    std::string ToText() const {
        // ordered_json writes the fields in the order set here; plain json would sort them by
        // name.
        nlohmann::ordered_json j;
        j["count"] = count;
        j["name"] = name;
        j["headPortraitId"] = headPortraitId;
        j["nameIndex"] = nameIndex;
        j["isBuyPassPort"] = isBuyPassPort;
        return j.dump();
    }
    static WeeklyRankingInfo FromJson(const nlohmann::json& j) {
        WeeklyRankingInfo w;
        if (!j.is_object()) return w;
        // Only whole-number JSON values count: 12 is taken, while 12.0 or "12" leaves 0.
        if (auto it = j.find("count"); it != j.end() && it->is_number_integer()) w.count = it->get<int>();
        if (auto it = j.find("name"); it != j.end() && it->is_string()) w.name = it->get<std::string>();
        if (auto it = j.find("headPortraitId"); it != j.end() && it->is_number_integer())
            w.headPortraitId = it->get<int>();
        if (auto it = j.find("nameIndex"); it != j.end() && it->is_number_integer())
            w.nameIndex = it->get<int>();
        if (auto it = j.find("isBuyPassPort"); it != j.end() && it->is_boolean())
            w.isBuyPassPort = it->get<bool>();
        return w;
    }
};

struct WeeklyRankingInfoAndId {
    WeeklyRankingInfo info;
    std::string playerId;
};

inline void to_json(nlohmann::json& j, const WeeklyRankingInfoAndId& r) {
    // Parsing the text back nests the entry as an object, not a quoted string, and keeps ToText
    // the single list of written fields.
    j = nlohmann::json{{"info", nlohmann::json::parse(r.info.ToText())}, {"playerId", r.playerId}};
}
inline void from_json(const nlohmann::json& j, WeeklyRankingInfoAndId& r) {
    // Cleared first, so a reused row carries nothing over when the input is incomplete or no
    // object.
    r = {};
    if (!j.is_object()) return;
    if (auto it = j.find("info"); it != j.end()) r.info = WeeklyRankingInfo::FromJson(*it);
    if (auto it = j.find("playerId"); it != j.end() && it->is_string()) r.playerId = it->get<std::string>();
}
