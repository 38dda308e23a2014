#include "rankings/WeeklyRankingDataMgr.h"

#include "app/QuvaneSDK.h"
#include "core/Log.h"

bool WeeklyRankingDataMgr::IsFinished() const {
    const int64_t now = QuvaneSDK::UTGetUtcTime();
    return now >= 1 && !groupId.empty() && endTime < now;
}

void WeeklyRankingDataMgr::ReflushService(bool isInstantlyUpdate) {
    // TODO(WeeklyRankingDataMgr): binds "UpdateWeeklyRankingsData" in the service tick (300 s)
    // once the weekly room query exists.
    Log::I("周榜刷新请求：", isInstantlyUpdate ? "立即" : "定时");
}

int64_t WeeklyRankingDataMgr::WeekEnd(int64_t utcSeconds) {
    constexpr int64_t kDay = 86400;
    const int64_t day = utcSeconds >= 0 ? utcSeconds / kDay : (utcSeconds - kDay + 1) / kDay;
    const int64_t weekday = ((day + 3) % 7 + 7) % 7;  // 1970-01-01 was a Thursday; Monday is 0
    return (day - weekday + 7) * kDay;
}
