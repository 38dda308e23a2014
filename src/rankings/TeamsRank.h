#pragma once
// The team boards of the leaderboard page: the world or country team ranking of the guild
// service, cached per board for the page's life and shown in the order the service gives.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "guild/GuildProto.h"

class TeamsRank {
public:
    std::map<std::string, std::vector<gp::GuildInfo>> guildInfoDict;
    std::vector<gp::GuildInfo> infos;

    // "world.guild.ranking" or "country.guild.ranking" (".test" in a debug build).
    static std::string GetKey(int subKind);
    // Shows the cached board at once (or the loading sign) and asks the guild service for a
    // fresh one; `showLoading` shows or hides the page's loading sign.
    // `onFailed` runs when the board cannot be fetched (no guild session, or a failed answer).
    void OnOpen(int subKind, std::function<void(int, int)> UpdateUIFunc,
                std::function<void(bool)> showLoading, std::function<void()> onFailed = {});
    // `infos` = the cached board of a sub-kind (empty when none came yet), so an answer for a
    // board no longer shown never stands in for the one shown.
    void Select(int subKind);

private:
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};
