#pragma once
// Durations in logic frames (0.02 s, computed in single precision as the level does), time
// stamps on the device's local clock, and count-down texts.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

class UtilsTime {
public:
    // A local date-time (wall clock of the device's time zone).
    using DateTime = std::chrono::local_seconds;

    static int MilliSecond2Frame(int ms);
    static int Seconds2Frame(int seconds);
    static int Seconds2Frame(float seconds);

    // Seconds from the local epoch (1970-01-01 00:00 UTC as local wall time) to now.
    static int64_t GetNowStamp();
    static DateTime GetDateByStamp(int64_t stamp);
    static int64_t GetStampByDate(DateTime date);
    // "0" for Sunday to "6" for Saturday.
    static std::string GetDateWeekDay(int64_t stamp);
    // Exact "yyyyMMdd"; an unreadable text gives MinDate().
    static DateTime GetDateByString(std::string_view text);
    static int64_t GetStampByString(std::string_view text);
    static int GetNowHour();
    static int GetNowDay();
    // Seconds left until the next local midnight.
    static int GetNowToZeroSecend();
    // The stamp of the local midnight that ends the stamp's day.
    static int64_t GetEndTime(int64_t stamp);
    static int GetEndTimeToDay(int64_t stamp);
    static DateTime MinDate();

    // Count-down texts; negative seconds count as 0.
    static std::string GetTimeStr(int64_t seconds);
    static std::string GetTimeStr1(int64_t seconds);
    static std::string GetOneTimeStr(int64_t seconds);
    static std::string FormatSpan2(int64_t seconds);
    static std::string FormatSpan1(int64_t seconds);
    static void FormatTimeSpan(int64_t span, int64_t& days, int64_t& hours, int64_t& minutes,
                               int64_t& seconds);
    static std::string DurationStr(float seconds);

private:
    static int64_t LocalEpochOffset();
};
