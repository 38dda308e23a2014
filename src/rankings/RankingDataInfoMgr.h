#pragma once
// The league: the player's ranking profile and the running league round (saved under "g1").
// A round joins a room of the activity-room service, refreshes its table every 300 s on the
// service tick and ends with LeagueEnd.
// Rounds are started by the home screen's league start. On first use a new profile gets its name
// and avatar, a record of the old kind is seeded once, and the player's own row follows renames.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/DataMgrBase.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "rankings/PlayerLeaderboardInfo.h"

class RankingDataInfoMgr : public DataMgrBase<RankingDataInfoMgr> {
public:
    static constexpr const char* ServerName = "UpdateLeagueRankingsData";

    std::string UseName;
    bool isClickHeadBtn = false;
    bool RankReward = true;
    std::string groupId;
    int64_t leagueEndTime = 0;
    int isExpire = 2;  // 0 running, 1 time over and results pending, 2 no round
    std::vector<PlayerLeaderboardInfoAndId> leagueRankings;
    int leagueCupTotalCount = 0;
    int leagueCupMaxCount = 0;
    int leagueWinCount = 0;
    int headIconId = 0;
    // Keeps id only when an avatar row has it (else the first avatar) and sends ChangeHead.
    void SetHeadIconId(int id);
    int headFrameId = 1;

    int animationFeather = 0;         // not saved: league wins since the home screen's last feather animation
    bool isLeagueRequesting = false;  // not saved

    // "all_leaderboard", with "_test" in a debug build.
    static std::string ActivityId();
    // True while a league round runs.
    static bool LeagueRuns();
    // One refresh of the table from the league room; reports whether a room came, nothing when
    // no round runs or a refresh is in flight.
    void UpdateLeagueRankingsData(std::function<void(bool)> completeFunc);
    // Binds the 300 s refresher while a round runs, unbinds it otherwise.
    void ReflushLeagueMicroService(bool isInstantlyUpdate);
    // Closes the round: the feathers are banked, the room, table, cups and round level reset.
    void LeagueEnd();
    // Refreshes the player's own row and sorts the table by feathers, highest first.
    void SortLeagueRanking();
    // 0-based place of the player's own row, -1 when absent.
    int GetLeagueRankingIndex() const;
    // A table row with only a name and a feather count (no player id).
    static PlayerLeaderboardInfoAndId GetLeaderboardInfoAndId(const std::string& name, int featherCount);
    // The fixed rivals an old record's table is seeded with, highest feathers first.
    static const std::vector<std::pair<const char*, int>>& SeedRivals();

protected:
    void OnEnter() override;
    void RegisterEvent() override;

private:
    // The player's own row, or none.
    PlayerLeaderboardInfoAndId* OwnRow();
    TypeEventUnregister<EventType::ChangeName> m_OnName;
    TypeEventUnregister<EventType::ChangePossPartState> m_OnPass;

public:
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(RankingDataInfoMgr, key, UseName, isClickHeadBtn, RankReward,
                                                groupId, leagueEndTime, isExpire, leagueRankings,
                                                leagueCupTotalCount, leagueCupMaxCount, leagueWinCount,
                                                headIconId, headFrameId)
};
