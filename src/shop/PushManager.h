#pragma once
// Local push notifications, scheduled through the publisher's SDK: the weekly come-back
// reminders (one per weekday at 19:55 local time, by the player's progress) and the reminder
// when the lives are full again. Other names are accepted and schedule nothing; the start-up
// cancels the list of older notifications.
#include <cstdint>
#include <string>

class PushManager {
public:
    // pushTime and loopTime are not used by either schedule.
    static void SetPush(const std::string& node, int pushTime, int loopTime);
    static void CancelPush(const std::string& node);
    static void CancleOldPush();
    // Seconds from time (a device stamp) to the next weekday day (1 Monday ... 7 Sunday) at
    // 19:55 local time; -1 for a time below 1.
    static int GetWeekintTimes(int64_t time, int day);
    // The passed main levels a weekday's reminder needs (1 Monday ... 7 Sunday).
    static int WeekNeed(int day);
};
