#pragma once
// The weekly ranking: won main levels counted in a room that lasts one calendar week (Monday to
// Sunday, UTC), saved under "h2". The first refresh of a week joins its room; the standings are
// read every 300 s on the service tick until an answer came, and after each won level.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/DataMgrBase.h"
#include "rankings/WeeklyRankingInfo.h"

class WeeklyRankingDataMgr : public DataMgrBase<WeeklyRankingDataMgr> {
public:
    static constexpr const char* ServerName = "UpdateWeeklyRankingsData";
    // The weekly tab opens for passed-level counts above this: 9999, or BALLCHAIN_WEEKLY_OPEN_LEVEL
    // (from 0 to 9999) for trying the weekly ranking out.
    static constexpr int kDefaultOpenLevel = 9999;
    static int OpenLevel();

    std::string groupId;
    int64_t endTime = 0;
    bool isOpen = false;
    int _isExpire = 2;  // 0 joined and running, 1 week over and final, 2 no room
    int _count = 0;
    int64_t tempEndTime = 0;
    int tempCount = 0;  // levels won while the finished week waits to be closed
    int maxRank = -1;
    std::vector<WeeklyRankingInfoAndId> _severRankingInfos;  // the standings, best first
    bool isGuide = false;
    bool isRequesting = false;  // not saved

    // "gp_weekly_rank", with "_test" in a debug build.
    static std::string ActivityId();
    // The key a room member is listed under: the lower-case hex MD5 of its user id.
    static std::string MemberKey(const std::string& userId);
    // True for the player's own row.
    static bool IsOwn(const std::string& playerId);

    int isExpire() const { return _isExpire; }
    // Writing 2 (from another code) starts the week afresh: room, standings, score and best place.
    void SetIsExpire(int value);
    int count() const { return _count; }
    // Stores the score and moves the player's own row to its new place.
    void SetCount(int v);
    int curRank() const;
    const std::vector<WeeklyRankingInfoAndId>& severRankingInfos() const { return _severRankingInfos; }
    // The UTC clock is known, a room is held and its week has ended.
    bool IsFinished() const;
    // Binds the 300 s refresh on the service tick; with isInstantlyUpdate it asks at once.
    void ReflushService(bool isInstantlyUpdate);
    // One query of the week's room (joining it first when none is held), merged into the standings.
    void UpdateRankingsData(std::function<void(bool)> completeFunc);
    // Merges a room answer (member key -> entry text); an entry that is no JSON object is
    // skipped with a logged line.
    bool Merge(const std::map<std::string, std::string>& room);
    // Higher score first; equal scores keep the order of `oldInfos`, known rows before newcomers.
    static void Sort(std::vector<WeeklyRankingInfoAndId>& infos,
                     const std::vector<WeeklyRankingInfoAndId>& oldInfos);
    WeeklyRankingInfo GetMyData() const;
    // The end of the current UTC week (next Monday 00:00) for a UTC time in seconds.
    static int64_t WeekEnd(int64_t utcSeconds);

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(WeeklyRankingDataMgr, key, groupId, endTime, isOpen,
                                                _isExpire, _count, tempEndTime, tempCount, maxRank,
                                                _severRankingInfos, isGuide)
};
