/*
 * Checks the time helpers: milliseconds and seconds to logic frames at 50 per second, countdown
 * texts, and calendar functions that depend on the local time zone. The calendar tests share a
 * fixture that sets TZ for the process and puts the former value back afterwards, so their
 * expected stamps do not depend on the machine's zone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "app/configs/ConfigKeys.h"
#include "core/UtilsString.h"
#include "core/UtilsTime.h"

TEST(UtilsTime, FrameConversionsInSinglePrecision) {
    struct Case {
        int ms;
        int frames;
    };
    // A fraction is rounded up here, so 300 ms gives 16 through single-precision error, while 0.3
    // s below gives 15.
    for (auto c : {Case{20, 1}, Case{100, 5}, Case{1000, 50}, Case{300, 16}, Case{0, 0}})
        EXPECT_EQ(UtilsTime::MilliSecond2Frame(c.ms), c.frames) << c.ms << " ms";
    EXPECT_EQ(UtilsTime::Seconds2Frame(3), 150);
    struct FCase {
        float s;
        int frames;
    };
    // Here the fraction is dropped: 0.15 s is 7.5 frames and gives 7, 0.367 s is 18.35 and gives
    // 18.
    for (auto c : {FCase{0.3f, 15}, FCase{2.5f, 125}, FCase{0.1f, 5}, FCase{0.15f, 7}, FCase{0.25f, 12},
                   FCase{0.367f, 18}, FCase{1.1f, 55}, FCase{1.3f, 65}, FCase{0.8f, 40}, FCase{6.0f, 300}})
        EXPECT_EQ(UtilsTime::Seconds2Frame(c.s), c.frames) << c.s << " s";
}

TEST(UtilsTime, CountDownTexts) {
    // Counts read "5m 3s", "1h 0m", "1d 1h": each unit text carries its count.
    struct Case {
        int64_t seconds;
        std::string timeStr, timeStr1;
    };
    // The two texts differ only below one hour. 90000 s is 86400 + 3600, hence 1d 1h, and a
    // negative count reads as zero.
    for (const auto& c : {Case{59, "00:59", "0m 59s"}, Case{3599, "59:59", "59m 59s"}, Case{3600, "1h 0m", "1h 0m"},
                          Case{90000, "1d 1h", "1d 1h"}, Case{-5, "00:00", "0m 0s"}}) {
        EXPECT_EQ(UtilsTime::GetTimeStr(c.seconds), c.timeStr) << c.seconds;
        EXPECT_EQ(UtilsTime::GetTimeStr1(c.seconds), c.timeStr1) << c.seconds;
    }
    EXPECT_EQ(UtilsTime::GetOneTimeStr(30), "0m");
    EXPECT_EQ(UtilsTime::GetOneTimeStr(7200), "2h");
    EXPECT_EQ(UtilsTime::GetOneTimeStr(200000), "2d");
    EXPECT_EQ(UtilsTime::FormatSpan1(3599), "00:60");
    // Minutes are not carried into hours: 3725 = 62 * 60 + 5 and 90061 = 1501 * 60 + 1.
    EXPECT_EQ(UtilsTime::FormatSpan2(3725), "62:05");
    EXPECT_EQ(UtilsTime::FormatSpan2(90061), "1501:01");
}

class LocalClock : public ::testing::Test {
protected:
    void SetTz(const char* tz) {
        setenv("TZ", tz, 1);
        // Makes the C library read the changed TZ before the next local time conversion.
        tzset();
    }
    void TearDown() override {
        if (saved)
            setenv("TZ", saved->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    void SetUp() override {
        if (const char* t = std::getenv("TZ")) saved = t;
    }
    // Empty when TZ was not set at all, in which case TearDown removes the variable instead of
    // assigning it.
    std::optional<std::string> saved;
};

// Stamp 0 is Thursday 00:00 UTC. Eight hours east it is still Thursday, "4"; five hours west it is
// Wednesday evening, "3".
TEST_F(LocalClock, WeekdayOfTheLocalEpoch) {
    SetTz("UTC-8");  // east of UTC (POSIX sign)
    EXPECT_EQ(UtilsTime::GetDateWeekDay(0), "4");
    SetTz("UTC+5");  // west
    EXPECT_EQ(UtilsTime::GetDateWeekDay(0), "3");
}

TEST_F(LocalClock, MidnightsAndDates) {
    SetTz("UTC-8");
    // The local epoch is 1970-01-01 08:00 here, so local midnight of 1970-01-03 is stamp 144000
    // and 1970-01-02 23:59:30 is 30 s before it.
    const int64_t midnight = 2 * 86400 - 8 * 3600;
    EXPECT_EQ(UtilsTime::GetEndTimeToDay(midnight - 30), 30);
    EXPECT_EQ(UtilsTime::GetEndTime(midnight - 30), midnight);
    // At midnight itself the end is the following midnight, a full day later.
    EXPECT_EQ(UtilsTime::GetEndTime(midnight), midnight + 86400);
    EXPECT_EQ(UtilsTime::GetStampByString("19700103"), midnight);
    EXPECT_EQ(UtilsTime::GetStampByDate(UtilsTime::GetDateByStamp(12345)), 12345);
    // Separators or a month of 13 do not parse, and the result is the minimum date rather than an
    // exception.
    EXPECT_EQ(UtilsTime::GetDateByString("2024-1-1"), UtilsTime::MinDate());
    EXPECT_EQ(UtilsTime::GetDateByString("20241301"), UtilsTime::MinDate());
    // The stamp of now agrees with the UTC clock when the zone has no daylight saving.
    EXPECT_NEAR(static_cast<double>(UtilsTime::GetNowStamp()), static_cast<double>(std::time(nullptr)), 2.0);
    int left = UtilsTime::GetNowToZeroSecend();
    EXPECT_GT(left, 0);
    EXPECT_LE(left, 86400);
}
