#pragma once
// One finished period of an activity with the entry texts of its top players.
#include <cstdint>
#include <string>
#include <vector>

class QVHistoryRankingInfo {
public:
    int64_t end_time = 0;
    std::vector<std::string> player_list;

    void setEnd_time(int64_t v) { end_time = v; }
    const std::vector<std::string>& getPlayer_list() const { return player_list; }
    void setPlayer_list(std::vector<std::string> v) { player_list = std::move(v); }

    std::string toString() const {
        std::string list = "[";
        for (size_t i = 0; i < player_list.size(); ++i) list += (i ? ", " : "") + player_list[i];
        list += "]";
        return "RankingInfo{end_time='" + std::to_string(end_time) + "', player_list=" + list + "}";
    }
};
