// Daily missions: the day's renewal at the boundary on the SDK's clock, novices, the ladder.
#include <chrono>

#include "DataMgrTest.h"

namespace {

using namespace std::chrono;

// Two tables feed these tests: a ladder of 3 then 6 stars, and a default list whose only mission
// is id 9.
class DailyMissionDataMgrTest : public DataFixture {
protected:
    // The base call must come first. It writes an empty list to both mission files, so running it
    // last would wipe these rows.
    void WriteTables() override {
        DataFixture::WriteTables();
        WriteData("Configs/DailyMissionConfig.json", R"([
            {"id": 1, "starCount": 3, "assetList": [1, 0, 50]}, {"id": 2, "starCount": 6, "assetList": [0, 1, 900]}])");
        WriteData("Configs/DefaultDailyMissionConfig.json",
                  R"([{"id": 9, "starCount": 1, "assetList": [1, 0, 5]}])");
    }
    // Points the SDK's clock at a local date and time.
    static void SetSdkTime(int y, unsigned m, unsigned d, int hour, int minute = 0) {
        UtilsTime::DateTime local = local_days{year{y} / m / d} + hours{hour} + minutes{minute};
        int64_t stamp = UtilsTime::GetStampByDate(local);
        // Takes the present offset out again, so that a second call replaces the first instead of
        // adding to it. With UtcTime 1200, an offset of 200 and a target stamp of 5000, now is
        // 1000 and the new offset 4000.
        int64_t now = plat::PublisherSdk::UtcTime() - plat::PublisherSdk::TimeOffset();
        plat::PublisherSdk::SetTimeOffset(stamp - now);
    }
    // Clears the novice flag on each call, since a novice has no mission day and GetEndTime would
    // give -1.
    DailyMissionDataMgr& Daily() {
        auto* d = DataMgrBase<DailyMissionDataMgr>::Instance();
        d->dailyMissionData.isNovicePlayer = false;
        return *d;
    }
    int renewals = 0;
    TypeEventUnregister<EventType::DailyMissionRenew> h;
};

TEST_F(DailyMissionDataMgrTest, DayRenewsAtTheFirstTickAfterMidnight) {
    h = TypeEventSystem::Register<EventType::DailyMissionRenew>(
        this, std::function<void(const EventType::DailyMissionRenew&)>([this](const auto&) { ++renewals; }));
    auto& d = Daily();
    d.dailyMissionData.y = 2025;
    d.dailyMissionData.m = 3;
    d.dailyMissionData.d = 1;
    // A step other than 0, so that the 0 expected after midnight proves that the renewal restarts
    // the ladder.
    d.dailyMissionData.missionIndex = 1;
    SetSdkTime(2025, 3, 1, 23);
    ASSERT_TRUE(d.InitDailyMissionData());
    EXPECT_EQ(d.GetEndTime(), 3600);
    EXPECT_EQ(renewals, 0);
    SetSdkTime(2025, 3, 1, 23, 59);
    d.UpdateMission();
    EXPECT_EQ(renewals, 0);
    SetSdkTime(2025, 3, 2, 0, 0);
    // The first update renews and stores March 2. The second finds the stored day equal to the
    // clock's day and sends no further event.
    d.UpdateMission();
    d.UpdateMission();
    EXPECT_EQ(renewals, 1);
    EXPECT_EQ(d.dailyMissionData.d, 2);
    EXPECT_EQ(d.dailyMissionData.missionIndex, 0);
    EXPECT_EQ(d.GetEndTime(), 86400);
}

TEST_F(DailyMissionDataMgrTest, WaitsForTheSdkClockAndForStarsBeingAwarded) {
    auto& d = Daily();
    plat::PublisherSdk::SetTimeKnown(false);
    EXPECT_FALSE(d.InitDailyMissionData());
    plat::PublisherSdk::SetTimeKnown(true);
    SetSdkTime(2025, 3, 5, 10);
    d.SetGetStar(5);
    // The setter was given 5, yet 3 is read back: the value is capped.
    EXPECT_EQ(d.getStar(), 3);
    // Initialising succeeds even though the renewal is held back, so true does not mean that a day
    // has been stored.
    EXPECT_TRUE(d.InitDailyMissionData());
    EXPECT_EQ(d.dailyMissionData.y, 0) << "an over day is not renewed while stars are awarded";
    d.SetGetStar(0);
    d.UpdateMission();
    EXPECT_EQ(d.dailyMissionData.d, 5);
    // A clock earlier than the day's start counts as a finished day.
    SetSdkTime(2025, 3, 4, 10);
    EXPECT_EQ(d.GetEndTime(), 0);
}

TEST_F(DailyMissionDataMgrTest, NovicesHaveNoDayAndLaterThemesUseTheDefaultList) {
    auto* d = DataMgrBase<DailyMissionDataMgr>::Instance();
    // Uses the instance directly instead of Daily(), because a fresh record starts as a novice and
    // that state is under test here.
    EXPECT_TRUE(d->InitDailyMissionData());
    EXPECT_EQ(d->GetEndTime(), -1);
    d->dailyMissionData.isNovicePlayer = false;
    DataMgrBase<LevelDataMgr>::Instance()->currentTheme = 1;
    SetSdkTime(2025, 6, 1, 8);
    d->UpdateMission();
    EXPECT_TRUE(d->dailyMissionData.noDefaultConfig);
    ASSERT_TRUE(d->GetCurMission());
    EXPECT_EQ(d->GetCurMission()->id, 9);
}

TEST_F(DailyMissionDataMgrTest, SurplusStarsCarryOverAndTheLadderEnds) {
    auto& d = Daily();
    SetSdkTime(2025, 6, 1, 8);
    d.UpdateMission();
    // 5 stars against the 3 needed leave 2, which is short of the 6 the next mission asks for.
    d.dailyMissionData.starCount = 5;
    EXPECT_TRUE(d.IsCompleteCurMission());
    auto reward = d.CompleteCurMission();
    ASSERT_TRUE(reward);
    EXPECT_EQ(*reward, (std::vector<int>{1, 0, 50}));
    EXPECT_EQ(d.dailyMissionData.starCount, 2);
    EXPECT_FALSE(d.IsCompleteCurMission());
    // Exactly 6 is enough. After the last row there is no current mission, and completing again
    // returns nothing.
    d.dailyMissionData.starCount = 6;
    EXPECT_TRUE(d.CompleteCurMission());
    EXPECT_FALSE(d.GetCurMission());
    EXPECT_FALSE(d.CompleteCurMission());
}

}  // namespace
