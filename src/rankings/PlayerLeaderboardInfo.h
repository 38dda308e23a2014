#pragma once
// The player's public ranking entry, as the services store it (the entry text of a ranking
// commit or a league room member), and a table row: an entry with the id the service keeps it
// under. The text lists its keys in a fixed order; reading fills absent or mistyped fields with
// their defaults.
#include <nlohmann/json.hpp>
#include <string>

struct PlayerLeaderboardInfo {
    std::string country;
    int headPortraitId = 0;
    std::string name;
    int featherCount = 0;
    int level = 0;
    int nameIndex = 0;
    int headFramId = 0;

    nlohmann::ordered_json ToJson() const {
        nlohmann::ordered_json j;
        j["country"] = country;
        j["headPortraitId"] = headPortraitId;
        j["name"] = name;
        j["featherCount"] = featherCount;
        j["level"] = level;
        j["nameIndex"] = nameIndex;
        j["headFramId"] = headFramId;
        return j;
    }
    std::string ToText() const { return ToJson().dump(); }
    // False (and `out` untouched) when the text is not a JSON object.
    static bool FromText(const std::string& text, PlayerLeaderboardInfo& out) {
        nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
        if (!j.is_object()) return false;
        out = FromJson(j);
        return true;
    }
    static PlayerLeaderboardInfo FromJson(const nlohmann::json& j) {
        PlayerLeaderboardInfo p;
        auto text = [&j](const char* k, std::string& v) {
            if (auto it = j.find(k); it != j.end() && it->is_string()) v = it->get<std::string>();
        };
        auto number = [&j](const char* k, int& v) {
            if (auto it = j.find(k); it != j.end() && it->is_number_integer()) v = it->get<int>();
        };
        text("country", p.country);
        number("headPortraitId", p.headPortraitId);
        text("name", p.name);
        number("featherCount", p.featherCount);
        number("level", p.level);
        number("nameIndex", p.nameIndex);
        number("headFramId", p.headFramId);
        return p;
    }
};

struct PlayerLeaderboardInfoAndId {
    PlayerLeaderboardInfo info;
    std::string playerId;
};

inline void to_json(nlohmann::json& j, const PlayerLeaderboardInfoAndId& r) {
    j = nlohmann::json{{"info", nlohmann::json::parse(r.info.ToText())}, {"playerId", r.playerId}};
}
inline void from_json(const nlohmann::json& j, PlayerLeaderboardInfoAndId& r) {
    r = {};
    if (!j.is_object()) return;
    if (auto it = j.find("info"); it != j.end() && it->is_object())
        r.info = PlayerLeaderboardInfo::FromJson(*it);
    if (auto it = j.find("playerId"); it != j.end() && it->is_string()) r.playerId = it->get<std::string>();
}
