#pragma once
// The entry records the room and group events exchange with the services (a room member's entry
// text) and keep in their standings, and a standings row: an entry with the id of the player it
// belongs to. Texts are written with their keys in a fixed order; reading is lenient (absent or
// mistyped fields keep their defaults) and never throws.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace RankingJson {
inline void Int(const nlohmann::json& j, const char* k, int& v) {
    if (auto it = j.find(k); it != j.end() && it->is_number_integer()) v = it->get<int>();
}
inline void Int64(const nlohmann::json& j, const char* k, int64_t& v) {
    if (auto it = j.find(k); it != j.end() && it->is_number_integer()) v = it->get<int64_t>();
}
inline void Text(const nlohmann::json& j, const char* k, std::string& v) {
    if (auto it = j.find(k); it != j.end() && it->is_string()) v = it->get<std::string>();
}
// The player's look every entry carries, read from any entry kind.
template <class Info>
void ReadLook(const nlohmann::json& j, Info& r) {
    Text(j, "name", r.name);
    Int(j, "headPortraitId", r.headPortraitId);
    Int(j, "nameIndex", r.nameIndex);
    Int(j, "headFrameId", r.headFrameId);
}
// An entry's first keys: its score under `scoreKey`, then the name, portrait and name index
// (the frame comes last, after any field of the kind's own).
template <class Info>
nlohmann::ordered_json Head(const char* scoreKey, int score, const Info& r) {
    nlohmann::ordered_json j;
    j[scoreKey] = score;
    j["name"] = r.name;
    j["headPortraitId"] = r.headPortraitId;
    j["nameIndex"] = r.nameIndex;
    return j;
}
}  // namespace RankingJson

// The Christmas, circus, gold and mole races: one score (gold, seconds or moles).
struct MinerRankingInfo {
    int goldCount = 0;
    std::string name;
    int headPortraitId = 0;
    int nameIndex = 0;
    int headFrameId = 0;

    int Score() const { return goldCount; }
    void SetScore(int v) { goldCount = v; }
    nlohmann::ordered_json ToJson() const {
        nlohmann::ordered_json j = RankingJson::Head("goldCount", goldCount, *this);
        j["headFrameId"] = headFrameId;
        return j;
    }
    static MinerRankingInfo FromJson(const nlohmann::json& j) {
        MinerRankingInfo r;
        RankingJson::Int(j, "goldCount", r.goldCount);
        RankingJson::ReadLook(j, r);
        return r;
    }
};

// The sailing race, the mining race and the frog derby: levels (or a streak) and when the
// player got there.
struct SeaMissionRankingInfo {
    int levelCount = 0;
    std::string name;
    int headPortraitId = 0;
    int nameIndex = 0;
    int64_t time = 0;
    int headFrameId = 0;

    int Score() const { return levelCount; }
    void SetScore(int v) { levelCount = v; }
    nlohmann::ordered_json ToJson() const {
        nlohmann::ordered_json j = RankingJson::Head("levelCount", levelCount, *this);
        j["time"] = time;
        j["headFrameId"] = headFrameId;
        return j;
    }
    static SeaMissionRankingInfo FromJson(const nlohmann::json& j) {
        SeaMissionRankingInfo r;
        RankingJson::Int(j, "levelCount", r.levelCount);
        RankingJson::ReadLook(j, r);
        RankingJson::Int64(j, "time", r.time);
        return r;
    }
};

// The star race: stars.
struct StarRankingInfo {
    int count = 0;
    std::string name;
    int headPortraitId = 0;
    int nameIndex = 0;
    int headFrameId = 0;

    int Score() const { return count; }
    void SetScore(int v) { count = v; }
    nlohmann::ordered_json ToJson() const {
        nlohmann::ordered_json j = RankingJson::Head("count", count, *this);
        j["headFrameId"] = headFrameId;
        return j;
    }
    static StarRankingInfo FromJson(const nlohmann::json& j) {
        StarRankingInfo r;
        RankingJson::Int(j, "count", r.count);
        RankingJson::ReadLook(j, r);
        return r;
    }
};

// A standings row: {"info": {...}, "playerId": "..."}.
template <class Info>
struct RankingRow {
    Info info;
    std::string playerId;

    nlohmann::ordered_json ToJson() const {
        nlohmann::ordered_json j;
        j["info"] = info.ToJson();
        j["playerId"] = playerId;
        return j;
    }
    std::string ToText() const { return ToJson().dump(); }
    // A member's entry text as a row; none when it is blank, not JSON, has no "info" object or
    // no player id.
    static std::optional<RankingRow> Parse(const std::string& text) {
        if (text.empty() || text == " ") return std::nullopt;
        nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
        if (!j.is_object()) return std::nullopt;
        auto it = j.find("info");
        if (it == j.end() || !it->is_object()) return std::nullopt;
        RankingRow r;
        r.info = Info::FromJson(*it);
        RankingJson::Text(j, "playerId", r.playerId);
        if (r.playerId.empty()) return std::nullopt;
        return r;
    }
};

template <class Info>
void to_json(nlohmann::json& j, const RankingRow<Info>& r) {
    j = nlohmann::json::parse(r.ToText());
}
template <class Info>
void from_json(const nlohmann::json& j, RankingRow<Info>& r) {
    r = {};
    if (!j.is_object()) return;
    if (auto it = j.find("info"); it != j.end() && it->is_object()) r.info = Info::FromJson(*it);
    RankingJson::Text(j, "playerId", r.playerId);
}

using MinerRankingInfoAndId = RankingRow<MinerRankingInfo>;
using SeaMissionRankingInfoAndId = RankingRow<SeaMissionRankingInfo>;
using StarRankingInfoAndId = RankingRow<StarRankingInfo>;
