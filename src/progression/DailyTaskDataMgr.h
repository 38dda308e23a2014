#pragma once
// Daily task progress of the player (saved under "f9").
// TODO(DailyTaskDataMgr): the daily tasks themselves (task ladder, streaks, rewards) are
// missing; only the index of today's task, which resource analytics append, is here.
#include "app/DataMgrBase.h"

class DailyTaskDataMgr : public DataMgrBase<DailyTaskDataMgr> {
public:
    int dailyTaskIndex = 0;  // the daily task the player is on today (0-based)
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(DailyTaskDataMgr, key, dailyTaskIndex)
};
