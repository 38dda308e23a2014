/*
 * Converts durations to logic frames, turns the device clock into stamps and dates, and writes
 * countdown texts. A stamp is a wall-clock reading minus the wall-clock reading of the Unix epoch,
 * so the conversions between stamp and date add or subtract the same LocalEpochOffset. Weekdays
 * and day ends are found by flooring that wall clock to whole days. The texts come from integer
 * division of whole seconds, some with unit words from the text table.
 */
#include "core/UtilsTime.h"

#include <cmath>
#include <ctime>

#include "core/UtilsString.h"
#include "platform/engine/DeviceClock.h"

namespace {

using namespace std::chrono;

// The device's wall-clock reading of a UTC instant.
UtilsTime::DateTime WallClock(int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    // tm counts years from 1900 and months from 0, hence the two shifts.
    auto day = local_days{year{tm.tm_year + 1900} / (tm.tm_mon + 1) / tm.tm_mday};
    return day + hours{tm.tm_hour} + minutes{tm.tm_min} + seconds{tm.tm_sec};
}

std::tm NowTm() {
    std::time_t t = static_cast<std::time_t>(plat::DeviceClock::Now());
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

// Pads to two digits: 5 gives "05", while 120 stays "120" and a negative number is not padded.
std::string D2(int64_t v) {
    std::string s = std::to_string(v);
    if (v >= 0 && s.size() < 2) s.insert(0, 1, '0');
    return s;
}

// A count with its unit ("5m", "2天"): the text table's unit texts carry the count as {0}.
std::string Unit(Language_Key key, int64_t n) {
    return UtilsString::LanguageText(key, static_cast<long long>(n));
}

// Unit words from the text table; the "Cap" forms are looked up by name.
std::string Word(std::string_view key) {
    if (key == "Time_Second") return UtilsString::LanguageText(Language_Key::Time_Second);
    if (key == "Time_min") return UtilsString::LanguageText(Language_Key::Time_min);
    if (key == "Time_hour") return UtilsString::LanguageText(Language_Key::Time_hour);
    if (key == "Time_day") return UtilsString::LanguageText(Language_Key::Time_day);
    return UtilsString::LanguageText(key);
}

// Callers pass less than a day, so the hours need no wrap: 3725 gives 1 hour and 2 minutes, and
// the last 5 seconds are dropped.
std::string HoursMinutes(int64_t s) {
    return Unit(Language_Key::Time_hour, s / 3600) + " " + Unit(Language_Key::Time_min, (s / 60) % 60);
}

std::string DaysHours(int64_t s) {
    return Unit(Language_Key::Time_day, s / 86400) + " " + Unit(Language_Key::Time_hour, (s / 3600) % 24);
}

}  // namespace

int UtilsTime::MilliSecond2Frame(int ms) {
    float frames = static_cast<float>(ms) / 1000.0f / 0.02f;
    // Rounds up, so a part of a frame counts as a whole one: 50 ms is 2.5 frames and gives 3.
    return static_cast<int>(std::ceil(frames));
}

int UtilsTime::Seconds2Frame(int seconds) {
    return static_cast<int>(static_cast<float>(seconds) / 0.02f);
}

int UtilsTime::Seconds2Frame(float seconds) {
    // Cuts the fraction off, unlike MilliSecond2Frame: 0.05 s gives 2 frames.
    return static_cast<int>(seconds / 0.02f);
}

int64_t UtilsTime::LocalEpochOffset() {
    // In a zone that was 8 hours ahead of UTC at the epoch this is 28800.
    return WallClock(0).time_since_epoch().count();
}

int64_t UtilsTime::GetNowStamp() {
    // Equals Unix time while the zone's offset is the same as at the epoch; otherwise it differs
    // by the change in offset.
    return WallClock(plat::DeviceClock::Now()).time_since_epoch().count() - LocalEpochOffset();
}

UtilsTime::DateTime UtilsTime::GetDateByStamp(int64_t stamp) {
    return DateTime{seconds{LocalEpochOffset() + stamp}};
}

int64_t UtilsTime::GetStampByDate(DateTime date) {
    return date.time_since_epoch().count() - LocalEpochOffset();
}

std::string UtilsTime::GetDateWeekDay(int64_t stamp) {
    // floor rounds towards the past, so dates before 1970 also land on their own day.
    weekday wd{floor<days>(GetDateByStamp(stamp))};
    return std::to_string(wd.c_encoding());
}

UtilsTime::DateTime UtilsTime::MinDate() {
    return local_days{year{1} / January / 1};
}

UtilsTime::DateTime UtilsTime::GetDateByString(std::string_view text) {
    // Length and digits are checked first because num reads fixed positions and does no checks
    // itself.
    if (text.size() != 8) return MinDate();
    for (char c : text)
        if (c < '0' || c > '9') return MinDate();
    auto num = [&](size_t from, size_t len) {
        int v = 0;
        for (size_t i = from; i < from + len; ++i) v = v * 10 + (text[i] - '0');
        return v;
    };
    year_month_day ymd{year{num(0, 4)}, month{static_cast<unsigned>(num(4, 2))},
                       day{static_cast<unsigned>(num(6, 2))}};
    // ok() refuses days that do not exist, such as "20230229"; year 0 passes it and needs its own
    // test.
    if (!ymd.ok() || num(0, 4) < 1) return MinDate();
    return local_days{ymd};
}

int64_t UtilsTime::GetStampByString(std::string_view text) {
    return GetStampByDate(GetDateByString(text));
}

int UtilsTime::GetNowHour() {
    return NowTm().tm_hour;
}

int UtilsTime::GetNowDay() {
    return NowTm().tm_mday;
}

int UtilsTime::GetNowToZeroSecend() {
    std::tm tm = NowTm();
    // At midnight exactly this is 86400, not 0.
    return 86400 - tm.tm_hour * 3600 - tm.tm_min * 60 - tm.tm_sec;
}

int64_t UtilsTime::GetEndTime(int64_t stamp) {
    // A stamp already on midnight gets the following midnight, so GetEndTimeToDay gives 1 to
    // 86400.
    auto next = floor<days>(GetDateByStamp(stamp)) + days{1};
    return GetStampByDate(DateTime{next});
}

int UtilsTime::GetEndTimeToDay(int64_t stamp) {
    return static_cast<int>(GetEndTime(stamp) - stamp);
}

std::string UtilsTime::GetTimeStr(int64_t s) {
    if (s < 0) s = 0;
    if (s < 3600) return D2(s / 60) + ":" + D2(s % 60);
    if (s < 86400) return HoursMinutes(s);
    return DaysHours(s);
}

std::string UtilsTime::GetTimeStr1(int64_t s) {
    if (s < 0) s = 0;
    if (s < 3600)
        return Unit(Language_Key::Time_min, s / 60) + " " + Unit(Language_Key::Time_Second, s % 60);
    if (s < 86400) return HoursMinutes(s);
    return DaysHours(s);
}

std::string UtilsTime::GetOneTimeStr(int64_t s) {
    if (s < 0) s = 0;
    // Keeps just the largest unit, rounded down: 7199 seconds are 119 minutes and give 1 hour; 59
    // seconds give 0 minutes.
    int64_t m = s / 60;
    if (m >= 1440) return Unit(Language_Key::Time_day, m / 1440);
    if (m >= 60) return Unit(Language_Key::Time_hour, m / 60);
    return Unit(Language_Key::Time_min, m);
}

void UtilsTime::FormatTimeSpan(int64_t span, int64_t& d, int64_t& h, int64_t& m, int64_t& s) {
    d = span / 86400;
    h = (span / 3600) % 24;
    m = (span / 60) % 60;
    s = span % 60;
}

std::string UtilsTime::FormatSpan2(int64_t seconds) {
    int64_t d, h, m, s;
    FormatTimeSpan(seconds, d, h, m, s);
    // Days and hours are folded into the minutes: 3725 gives "62:05".
    return D2(d * 1440 + h * 60 + m) + ":" + D2(s);
}

std::string UtilsTime::FormatSpan1(int64_t seconds) {
    int64_t d, h, m, s;
    FormatTimeSpan(seconds, d, h, m, s);
    return D2(d * 24 + h) + ":" + D2(s > 0 ? m + 1 : m);
}

// Units that are zero are left out: 3605 shows hours and seconds only, and less than one second
// gives an empty text.
std::string UtilsTime::DurationStr(float seconds) {
    int64_t whole = static_cast<int64_t>(seconds);
    int64_t h = static_cast<int64_t>(seconds / 3600.0f);
    int64_t m = (whole / 60) % 60;
    int64_t s = whole % 60;
    std::string out;
    if (h >= 1) out += std::to_string(h) + Word("Time_Caphour");
    if (m >= 1) out += std::to_string(m) + Word("Time_Capmin");
    if (s >= 1) out.append(" ").append(std::to_string(s)).append(Word("Time_Capsec"));
    return out;
}
