#pragma once
// The weekly ranking: won main levels counted in a room that lasts one calendar week (Monday to
// Sunday, UTC), saved under "h2".
// TODO(WeeklyRankingDataMgr): joining the week's room, merging its standings and the periodic
// refresh come with the weekly board; ReflushService only logs until then.
#include <cstdint>
#include <string>

#include "app/DataMgrBase.h"

class WeeklyRankingDataMgr : public DataMgrBase<WeeklyRankingDataMgr> {
public:
    std::string groupId;
    int64_t endTime = 0;
    bool isOpen = false;
    int _isExpire = 2;  // 0 joined and running, 1 week over and final, 2 no room
    int _count = 0;
    int64_t tempEndTime = 0;
    int tempCount = 0;  // levels won while the finished week waits to be closed
    int maxRank = -1;
    nlohmann::json _severRankingInfos = nlohmann::json::array();  // kept as saved until the board exists
    bool isGuide = false;

    int isExpire() const { return _isExpire; }
    int count() const { return _count; }
    void SetCount(int v) { _count = v; }
    // The UTC clock is known, a room is held and its week has ended.
    bool IsFinished() const;
    void ReflushService(bool isInstantlyUpdate);
    // The end of the current UTC week (next Monday 00:00) for a UTC time in seconds.
    static int64_t WeekEnd(int64_t utcSeconds);

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(WeeklyRankingDataMgr, key, groupId, endTime, isOpen,
                                                _isExpire, _count, tempEndTime, tempCount, maxRank,
                                                _severRankingInfos, isGuide)
};
