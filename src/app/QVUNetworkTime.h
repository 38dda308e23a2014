#pragma once
// Network time stamps laid on the calendar week, for weekly schedules.
#include <cstdint>

class QVUNetworkTime {
public:
    static QVUNetworkTime& Instance();

    // The UTC second at which this week's day `week` (1 Monday .. 7 Sunday) reaches `hour`
    // (0..24, 24 being the end of that day), the week and day taken in the player's time zone
    // when isLocalZone, else in UTC. 0 while the network time is not known or for a day or hour
    // out of range (logged).
    int64_t GetTimeStampByWeekAndHour(bool isLocalZone, int week, int hour) const;
    // The same for a given UTC second and time-zone offset (seconds east of UTC).
    static int64_t TimeStampByWeekAndHour(int64_t utcNow, int64_t zoneOffset, int week, int hour);
};
