#pragma once
// The league: the player's ranking profile and the running league round (saved under "g1").
// TODO(RankingDataInfoMgr): rounds are never joined yet (the league refresh, its standings and
// rewards come with the league boards); isExpire stays as saved, 2 (no round) for a new player.
#include <cstdint>
#include <string>

#include "app/DataMgrBase.h"

class RankingDataInfoMgr : public DataMgrBase<RankingDataInfoMgr> {
public:
    std::string UseName;
    bool isClickHeadBtn = false;
    bool RankReward = true;
    std::string groupId;
    int64_t leagueEndTime = 0;
    int isExpire = 2;  // 0 running, 1 time over and results pending, 2 no round
    nlohmann::json leagueRankings = nlohmann::json::array();  // kept as saved until the boards exist
    int leagueCupTotalCount = 0;
    int leagueCupMaxCount = 0;
    int leagueWinCount = 0;
    int headIconId = 0;
    int headFrameId = 1;

    int animationFeather = 0;  // not saved: league wins since the home screen's last feather animation

    // True while a league round runs.
    static bool LeagueRuns();
    // Re-sorts the league table after the player's feathers changed.
    void SortLeagueRanking();

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(RankingDataInfoMgr, key, UseName, isClickHeadBtn, RankReward,
                                                groupId, leagueEndTime, isExpire, leagueRankings,
                                                leagueCupTotalCount, leagueCupMaxCount, leagueWinCount,
                                                headIconId, headFrameId)
};
