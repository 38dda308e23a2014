/*
 * Holds one player's ranking entry, which the ranking client fills from a reply and hands to the
 * caller in a list; toString gives the text it logs.
 */
#pragma once
// One ranking entry handed to the callers of the ranking client.
#include <cstdint>
#include <string>
#include <vector>

class QVRankingInfo {
public:
    std::string user_id;
    std::vector<int32_t> scores;
    std::string extends_info;

    const std::string& getUser_id() const { return user_id; }
    void setUser_id(std::string v) { user_id = std::move(v); }
    void setScores(std::vector<int32_t> v) { scores = std::move(v); }
    const std::string& getExtends_info() const { return extends_info; }
    void setExtends_info(std::string v) { extends_info = std::move(v); }

    std::string toString() const {
        std::string list = "[";
        // The separator goes before each score but the first: 3 and 5 print as [3, 5], no scores
        // as [].
        for (size_t i = 0; i < scores.size(); ++i) list += (i ? ", " : "") + std::to_string(scores[i]);
        list += "]";
        return "RankingInfo{user_id='" + user_id + "', scores=" + list + ", extends_info='" + extends_info +
               "'}";
    }
};
