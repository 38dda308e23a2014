/*
 * Finds the UTC second of a given weekday and hour in the current week by moving to wall time,
 * stepping back to Monday and removing the zone offset again.
 */
#include "app/QVUNetworkTime.h"

#include <string>

#include "app/QuvaneSDK.h"
#include "core/Log.h"

QVUNetworkTime& QVUNetworkTime::Instance() {
    static QVUNetworkTime t;
    return t;
}

int64_t QVUNetworkTime::TimeStampByWeekAndHour(int64_t utcNow, int64_t zoneOffset, int week, int hour) {
    if (utcNow < 1) return 0;
    if (week < 1 || week > 7 || hour < 0 || hour > 24) {
        Log::E(std::string("QVUNetworkTime: no week day ") + std::to_string(week) + " hour " +
               std::to_string(hour));
        return 0;
    }
    constexpr int64_t kDay = 86400;
    const int64_t wall = utcNow + zoneOffset;
    // Division truncates toward zero, so negative times are shifted first: wall -1 gives day -1,
    // not 0.
    const int64_t day = wall >= 0 ? wall / kDay : (wall - kDay + 1) / kDay;
    const int64_t weekday = ((day + 3) % 7 + 7) % 7;  // 1970-01-01 was a Thursday; Monday is 0
    const int64_t monday = (day - weekday) * kDay;
    // For utcNow 0 and offset 0, Monday is -259200, so week 5 at hour 12 gives 129600.
    return monday + (week - 1) * kDay + hour * int64_t{3600} - zoneOffset;
}

int64_t QVUNetworkTime::GetTimeStampByWeekAndHour(bool isLocalZone, int week, int hour) const {
    const int64_t utc = QuvaneSDK::UTGetUtcTime();
    const int64_t offset = isLocalZone && utc > 0 ? QuvaneSDK::GetLocalTime() - utc : 0;
    return TimeStampByWeekAndHour(utc, offset, week, hour);
}
