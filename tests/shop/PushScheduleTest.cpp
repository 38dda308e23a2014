// The local push schedule: the weekly reminders by progress and weekday at 19:55, the lives
// reminder when the lives are full again, and the names that schedule nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <map>

#include "../app/DataMgrTest.h"
#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "app/ConfigLimits.h"
#include "app/configs/ConfigKeys.h"
#include "core/UtilsTime.h"
#include "level/LevelManager.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/PublisherSdk.h"
#include "shop/PushManager.h"

namespace {
class PushSchedule : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        plat::Application::SetDataPath(GAME_DATA_DIR);
        LevelManager::ResetForTests();
    }
    void TearDown() override {
        // The pinned clock has to go, or a later test would go on reading the lives test's fixed
        // time. The base teardown runs last, mirroring SetUp.
        AssetData::SetNowForTests(std::nullopt);
        LevelManager::ResetForTests();
        DataFixture::TearDown();
    }
    // Keyed by node so a test can look a push up by name. Two pushes with one node would collapse
    // into the later one, so a size taken from this map counts distinct names.
    static std::map<std::string, plat::PublisherSdk::Push> Pushes() {
        std::map<std::string, plat::PublisherSdk::Push> m;
        for (const auto& p : plat::PublisherSdk::Pushes()) m[p.node] = p;
        return m;
    }
    // A device stamp of a local date and time (2026-12-23 is a Wednesday).
    static int64_t At(int day, int hour, int minute = 0) {
        using namespace std::chrono;
        // The date is built as local days, not as a UTC time point, because the 19:55 reminder
        // follows the device's own clock.
        const local_days d{year{2026} / December / day};
        return UtilsTime::GetStampByDate(UtilsTime::DateTime{d + hours{hour} + minutes{minute}});
    }
};
}  // namespace

TEST_F(PushSchedule, WeeklyRemindersFollowThePassedLevels) {
    struct Case {
        int passed;
        std::vector<int> days;
    };
    // The cases sit on both sides of the steps: 30 passed levels still schedule nothing, 31 brings
    // four days, 35 adds days 2 and 4, and 51 adds day 3 for the full week.
    const Case cases[] = {
        {20, {}}, {30, {}}, {31, {1, 5, 6, 7}}, {35, {1, 2, 4, 5, 6, 7}}, {51, {1, 2, 3, 4, 5, 6, 7}}};
    for (const Case& c : cases) {
        plat::PublisherSdk::Reset();
        // JumpToLevel takes one less than the passed count, so 31 passed is a jump to 30; the
        // assertion below guards that offset.
        LevelManager::JumpToLevel(c.passed - 1);
        ASSERT_EQ(LevelManager::CurrentPlusPassLevel(), c.passed);
        PushManager::SetPush("push_active_week", 0, 0);
        const auto pushes = Pushes();
        // Size and lookups work together: every expected day must be found, and an equal size
        // leaves no room for an extra one.
        EXPECT_EQ(pushes.size(), c.days.size()) << c.passed;
        for (int d : c.days) {
            auto it = pushes.find(std::string("push_active_week_") + std::to_string(d));
            ASSERT_NE(it, pushes.end()) << c.passed << " day " << d;
            EXPECT_EQ(it->second.intervalSeconds, 604800);
            EXPECT_EQ(it->second.startSeconds, PushManager::GetWeekintTimes(UtilsTime::GetNowStamp(), d))
                << "day " << d;
        }
    }
}

TEST_F(PushSchedule, TheWeekdayReminderIsDueAtFiveToEight) {
    struct Case {
        int64_t time;
        int day;
        int expect;
    };
    // Days run from 1 for Monday to 7 for Sunday. Wednesday 18:00 to Friday is two days plus the 1
    // h 55 min left until 19:55, or 179700 seconds.
    const Case cases[] = {
        {At(23, 18), 3, 1 * 3600 + 55 * 60},               // Wednesday 18:00, Wednesday
        {At(23, 20), 3, 6 * 86400 + 23 * 3600 + 55 * 60},  // Wednesday 20:00, Wednesday
        {At(27, 10), 7, 7 * 86400 + 9 * 3600 + 55 * 60},   // Sunday 10:00, Sunday: next week
        {At(23, 18), 5, 2 * 86400 + 1 * 3600 + 55 * 60},   // Wednesday to Friday
        {At(23, 18), 1, 5 * 86400 + 1 * 3600 + 55 * 60},   // Wednesday to Monday
        {At(23, 19, 55), 3, 7 * 86400},                    // exactly at the time: a week on
    };
    for (const Case& c : cases) EXPECT_EQ(PushManager::GetWeekintTimes(c.time, c.day), c.expect) << c.day;
    // A stamp of zero counts as no time at all and gives -1 instead of a delay.
    EXPECT_EQ(PushManager::GetWeekintTimes(0, 3), -1);
}

TEST_F(PushSchedule, TheLivesReminderIsDueWhenTheLivesAreFull) {
    const int refill = ConfigLimits::GlobalInt(Global_Key::Life_AddTime);
    AssetData& lives = AssetDataMgr::GetAssetData(AssetType::Life);
    const int missing = lives.GetMaxCount() - 3;
    ASSERT_GT(missing, 0);
    const int64_t now = 1'000'000;
    AssetData::SetNowForTests(now);
    lives.SetCount(3);
    // The running refill began 600 seconds ago, so that much is taken off the whole wait. With a
    // refill of 1800 seconds and two lives missing, the reminder would be due in 3000 seconds.
    lives.freeGetStartTime = now - 600;
    // Lives and clock stay the same in both rounds, so only progress decides: 10 passed levels
    // schedule nothing, 11 do.
    for (int passed : {10, 11}) {
        plat::PublisherSdk::Reset();
        LevelManager::JumpToLevel(passed - 1);
        PushManager::SetPush("push_liveFull", 0, 0);
        const auto pushes = Pushes();
        if (passed < 11) {
            EXPECT_TRUE(pushes.empty());
            continue;
        }
        ASSERT_EQ(pushes.count("push_liveFull"), 1u);
        EXPECT_EQ(pushes.at("push_liveFull").startSeconds, int64_t(refill) * missing - 600);
        EXPECT_EQ(pushes.at("push_liveFull").intervalSeconds, 0);
    }
    // Already full (the refill time passed): nothing is scheduled.
    plat::PublisherSdk::Reset();
    // The start moves back by exactly the whole wait, leaving zero seconds. The level is still the
    // one from the loop's last round, so progress cannot be why nothing is scheduled.
    lives.freeGetStartTime = now - int64_t(refill) * missing;
    PushManager::SetPush("push_liveFull", 0, 0);
    EXPECT_TRUE(Pushes().empty());
}

TEST_F(PushSchedule, OtherNamesScheduleNothingAndCancelByTheirTable) {
    plat::PublisherSdk::Reset();
    // This is beyond the last weekly step, so low progress cannot explain the empty list.
    LevelManager::JumpToLevel(60);
    for (const char* name : {"push_limitTask", "push_goldRush", "push_brindoPass", "temple"})
        PushManager::SetPush(name, 3600, 0);
    EXPECT_TRUE(Pushes().empty());
    plat::PublisherSdk::PushSend("push_templeRise", 10, 0);
    plat::PublisherSdk::PushSend("push_liveFull", 10, 0);
    plat::PublisherSdk::PushSend("push_sundayNight", 10, 0);
    PushManager::CancelPush("temple");
    PushManager::CancelPush("push_liveFull");
    // The Sunday push must outlive the two cancels by name. The check at the end wants all three
    // gone once CancleOldPush has run.
    EXPECT_TRUE(Pushes().count("push_sundayNight"));
    PushManager::CancleOldPush();
    EXPECT_TRUE(Pushes().empty());
}
