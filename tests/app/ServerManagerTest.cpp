// The once-per-second tick: one tick per frame at most, and the timing of periodic requests.
#include <gtest/gtest.h>

#include <vector>

#include "DataMgrTest.h"
#include "app/QVCResUseTo.h"
#include "app/ServerManager.h"

namespace {
// Drives the server manager by hand and checks when its periodic requests run. SetUp replaces the
// shared instance, initialises it and counts RefreshPerSecond events in ticks. Seconds calls
// UpdateSecond directly and so bypasses the frame time that Update gathers. Callbacks that note a
// time read the test's own second variable, so it must be set before the tick; they capture locals
// by reference, so nothing may tick once the test body has returned.
class ServerManagerTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        ServerManager::ResetInstance();
        sm = &ServerManager::Instance();
        sm->Init();
        perSecond = TypeEventSystem::Register<EventType::RefreshPerSecond>(
            this, [this](const EventType::RefreshPerSecond&) { ++ticks; });
    }
    void TearDown() override {
        // The handler holds this fixture's address, so a registration left in place would count
        // into a destroyed object on a later test's tick.
        perSecond.Dispose();
        ServerManager::ResetInstance();
        DataFixture::TearDown();
    }
    // Runs n whole-second ticks.
    void Seconds(int n) {
        for (int i = 0; i < n; ++i) sm->UpdateSecond();
    }

    ServerManager* sm = nullptr;
    int ticks = 0;
    TypeEventUnregister<EventType::RefreshPerSecond> perSecond;
};
}  // namespace

TEST_F(ServerManagerTest, NothingTicksBeforeInitAndALongFrameIsWorkedOffOnePerFrame) {
    ServerManager::ResetInstance();
    ServerManager& fresh = ServerManager::Instance();
    // Time passed in before Init is dropped, not saved up: ten seconds here leave timeCount at 0.
    fresh.Update(5.0f);
    fresh.Update(5.0f);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(fresh.timeCount, 0.0f);

    fresh.Init();
    fresh.Update(2.5f);  // counted, ticks from the next frame on
    EXPECT_EQ(ticks, 0);
    // A frame spends at most one second of the 2.5 gathered, going to 1.5 and then 0.5, so even
    // zero-length frames tick until less than a second is left.
    fresh.Update(0.0f);
    EXPECT_EQ(ticks, 1);
    fresh.Update(0.0f);
    EXPECT_EQ(ticks, 2);
    fresh.Update(0.0f);  // 0.5 s left: no tick
    EXPECT_EQ(ticks, 2);
    EXPECT_FLOAT_EQ(fresh.timeCount, 0.5f);
}

TEST_F(ServerManagerTest, FirstRequestsRetryEveryNineSecondsAtMostFourTimes) {
    std::vector<int> runAt;
    int second = 0;
    sm->BindMicroService(
        "svc", 300,
        [&](ServerManager::Completion done) {
            runAt.push_back(second);
            if (done) done(false);
        },
        false);
    for (second = 1; second <= 60; ++second) Seconds(1);
    // Each run reports failure, so the next comes 9 seconds later. A fifth try would fall on
    // second 37, inside the 60 seconds, so its absence shows the limit.
    EXPECT_EQ(runAt, (std::vector<int>{1, 10, 19, 28}));

    // Rebinding with an instant update starts again at the next tick.
    runAt.clear();
    sm->BindMicroService(
        "svc", 300,
        [&](ServerManager::Completion done) {
            runAt.push_back(second);
            if (done) done(false);
        },
        true);
    // second is 61 after the loop, so runs are due at 61 and 70; the window closes at 72, before a
    // third at 79.
    int start = second;
    for (; second < start + 12; ++second) Seconds(1);
    EXPECT_EQ(runAt, (std::vector<int>{start, start + 9}));
}

TEST_F(ServerManagerTest, AfterASuccessTheRequestRunsEveryIntervalPlusOneWithoutCompletion) {
    struct Run {
        int second;
        bool hadCompletion;
    };
    std::vector<Run> runs;
    int second = 0;
    // "GetLumatraUserId" binds 5 s: its first request runs on the fourth tick.
    sm->BindMicroService(
        "GetLumatraUserId", 5,
        [&](ServerManager::Completion done) {
            runs.push_back({second, static_cast<bool>(done)});
            if (done) done(true);
        },
        true);
    for (second = 1; second <= 16; ++second) Seconds(1);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].second, 4);
    EXPECT_TRUE(runs[0].hadCompletion);
    // From here the gap is 5 + 1 = 6 ticks, and the callback gets an empty completion, which is
    // why it tests done before calling it.
    EXPECT_EQ(runs[1].second, 10);
    EXPECT_FALSE(runs[1].hadCompletion);
    EXPECT_EQ(runs[2].second, 16);
}

TEST_F(ServerManagerTest, BindingAnExistingNameWithoutInstantKeepsItsTiming) {
    std::vector<std::pair<char, int>> runs;
    int second = 0;
    sm->BindMicroService(
        "HallOfFame", 86400,
        [&](ServerManager::Completion done) {
            runs.push_back({'a', second});
            if (done) done(true);
        },
        true);
    second = 1;
    Seconds(1);
    ASSERT_EQ(runs.size(), 1u);  // the next tick
    // The rebind swaps callback and interval in place. With 3 seconds the gap is 3 + 1 = 4 ticks,
    // so b runs at 5 and 9.
    sm->BindMicroService(
        "HallOfFame", 3,
        [&](ServerManager::Completion) {
            runs.push_back({'b', second});
        },
        false);
    for (second = 2; second <= 9; ++second) Seconds(1);
    // Regular mode kept; the new interval counts from the last run at second 1.
    EXPECT_EQ(runs, (std::vector<std::pair<char, int>>{{'a', 1}, {'b', 5}, {'b', 9}}));
    EXPECT_EQ(sm->MicroServices().size(), 1u);
}

TEST_F(ServerManagerTest, UnbindRemovesOnlyAKnownNameAndALateCompletionFindsNothing) {
    ServerManager::Completion kept;
    sm->BindMicroService(
        "a", 8, [&](ServerManager::Completion done) { kept = done; }, false);
    EXPECT_TRUE(sm->IsHaveMicroService("a"));
    sm->UnbindMicroService("nobody");
    EXPECT_FALSE(sm->IsHaveMicroService("nobody"));
    EXPECT_TRUE(sm->IsHaveMicroService("a"));
    Seconds(1);
    ASSERT_TRUE(kept);
    sm->UnbindMicroService("a");
    EXPECT_FALSE(sm->IsHaveMicroService("a"));
    kept(true);  // arrives after the registration is gone
    EXPECT_TRUE(sm->MicroServices().empty());
}

TEST_F(ServerManagerTest, EachTickRefreshesLivesAndSendsThePerSecondEvent) {
    const int64_t now = AssetData::Now();
    // The clock is frozen before the lives are spent, so the refill counts from now and the two
    // periods added later give back exactly two.
    AssetData::SetNowForTests(now);
    AssetData& life = AssetDataMgr::GetAssetData(AssetType::Life);
    ASSERT_TRUE(life.Cost(2, QVCResUseTo::levels));
    const int before = life.count();
    AssetData::SetNowForTests(now + 3600);  // two refill periods later
    Seconds(1);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(AssetDataMgr::GetAssetData(AssetType::Life).count(), before + 2);
}
