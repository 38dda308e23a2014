// The event scheduler on a clock the test sets: opening, the window's end, moving a group on, a
// clock that is unknown or put back; and the run's results, checkpoints and re-challenge.
#include <ctime>

#include "../app/DataMgrTest.h"
#include "app/configs/ChallengeConfig.h"
#include "events/EventManager.h"
#include "level/LevelManager.h"

namespace {

constexpr int64_t kDay = 86400;
// 2026-06-01 12:00 on the local clock of the SDK stand-in.
constexpr int64_t kT0 = 1780315200;

class EventManagerTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        DataMgrBase<EventManager>::ReloadData();
        opened = TypeEventSystem::Register<EventType::EventActivityType>(
            this, std::function<void(const EventType::EventActivityType&)>([this](const auto& e) {
                states.push_back({e.id, e.m_open});
            }));
        moved = TypeEventSystem::Register<EventType::EventActivityNew>(
            this, std::function<void(const EventType::EventActivityNew&)>(
                      [this](const auto& e) { groups.push_back(e.group); }));
        SetNow(kT0);
    }
    void TearDown() override {
        opened.Dispose();
        moved.Dispose();
        DataMgrBase<EventManager>::ReloadData();
        DataFixture::TearDown();
    }
    void WriteTables() override {
        DataFixture::WriteTables();
        // temple: a three-day window; Boss: no window, two rows, the group moves on 60 min after
        // completion; GoldRush: no window.
        WriteData("Configs/EventConfig.json", R"([
            {"id": 1, "group": "old", "levelCount": 3, "unLock": 0},
            {"id": 6, "group": "temple", "levelCount": 10, "unLock": 15, "day": 3, "value": 3, "isOpen": true},
            {"id": 3, "group": "Boss", "levelCount": 2, "unLock": 5, "day": 0, "cd": 60, "value": 5, "isOpen": true},
            {"id": 8, "group": "Boss", "levelCount": 2, "unLock": 9, "day": 0, "cd": 60, "value": 5, "isOpen": true},
            {"id": 9, "group": "GoldRush", "levelCount": 0, "unLock": 1, "day": 0}])");
        WriteData("Configs/EventRewardsConfig.json", R"([
            {"id": 1, "eventId": 6, "level": 3, "eventRewardId": [30], "eventRewardBoxId": [1]},
            {"id": 2, "eventId": 6, "level": 6, "eventRewardId": [31], "eventRewardBoxId": [2]},
            {"id": 3, "eventId": 6, "level": 8, "eventRewardId": [1], "eventRewardBoxId": []}])");
        WriteData("Configs/ChallengeConfig.json", "[]");
        WriteData("Configs/ChallengeCompleteConfig.json", "[]");
    }
    // Puts the SDK's local clock at `t`.
    static void SetNow(int64_t t) {
        plat::PublisherSdk::SetTimeOffset(plat::PublisherSdk::TimeOffset() + t -
                                          plat::PublisherSdk::LocalTime());
    }
    static void PlayerLevel(int next) {
        LevelDataMgr::Instance()->data.ThemeData(LevelDataMgr::Instance()->currentTheme).passLevel = next - 1;
    }
    static void Passed(int id, int level) { LevelDataMgr::Instance()->data.EventData(id).passLevel = level; }
    static EventManager& M() { return *EventManager::Instance(); }
    // Analytics task events of the temple's task.
    static int Count(const std::string& name) {
        int n = 0;
        for (const auto& p : Events(name))
            n += p.value("task_id", "") == GameEventStatistics::QVCNameStr("temple");
        return n;
    }

    std::vector<std::pair<int, bool>> states;
    std::vector<std::string> groups;
    TypeEventUnregister<EventType::EventActivityType> opened;
    TypeEventUnregister<EventType::EventActivityNew> moved;
};

TEST_F(EventManagerTest, ANewGameHasOneRecordPerRowAndSavesOnlyItsOwnFields) {
    EventManager& m = M();
    ASSERT_EQ(m.data.eventDatas.size(), 5u);
    EXPECT_FALSE(m.GetEvent(1)->unShow);  // ids 0 and 1 are never scheduled
    EXPECT_TRUE(m.GetEvent(6)->unShow);
    EXPECT_EQ(m.GetEvent(3)->group, "Boss");
    // The group's rows come by unLock: the Boss group shows id 3 first.
    EXPECT_EQ(m.GetShowEvent("Boss"), m.GetEvent(3));
    EXPECT_EQ(m.GetShowEvent("nothing"), nullptr);
    nlohmann::json j = m;
    for (const char* field : {"data", "m_ChallengeList", "challengePassLevel", "isNewLevel", "BossCard"})
        EXPECT_TRUE(j.contains(field)) << field;
    EXPECT_FALSE(j.contains("challengeMaxLevel"));
    EXPECT_FALSE(j.contains("eventConfigs"));
}

TEST_F(EventManagerTest, AWindowOpensAtTheUnlockLevelAndEndsThreeDaysLaterOnce) {
    EventManager& m = M();
    PlayerLevel(10);
    m.RefreshPerSecond();
    EventData& e = *m.GetEvent(6);
    EXPECT_EQ(e.unlock, 0);
    EXPECT_EQ(e.unStartEvent, 0);

    PlayerLevel(16);
    SetNow(kT0 + 100);
    m.RefreshPerSecond();
    EXPECT_EQ(e.unlock, 1);
    EXPECT_EQ(e.unStartEvent, kT0 + 100);  // the window starts at the first opening
    EXPECT_EQ(e.value, 3);
    EXPECT_TRUE(e.isNew);
    EXPECT_EQ(Count("task_begin"), 1);
    EXPECT_EQ(m.IsNewPopEvent(), &e);

    // Lives spent while the popup is still due are not handed back by the next seconds.
    e.value = 1;
    SetNow(kT0 + 2 * kDay);
    m.RefreshPerSecond();
    EXPECT_EQ(e.unlock, 1);
    EXPECT_EQ(e.value, 1);
    EXPECT_EQ(Count("task_begin"), 1);

    SetNow(kT0 + 100 + 3 * kDay);
    for (int i = 0; i < 3; ++i) m.RefreshPerSecond();
    EXPECT_EQ(e.unlock, 3);
    EXPECT_EQ(Count("task_end"), 1) << "the end of a run is settled once";
    EXPECT_EQ(std::count(states.begin(), states.end(), std::make_pair(6, true)), 2);
    // The last row of its group stays shown in its final state.
    EXPECT_TRUE(e.unShow);
}

TEST_F(EventManagerTest, AClockPutBackNeitherReopensNorRepaysAnEndedRun) {
    EventManager& m = M();
    PlayerLevel(16);
    m.RefreshPerSecond();
    EventData& e = *m.GetEvent(6);
    ASSERT_EQ(e.unlock, 1);
    e.value = 0;
    e.passLevel = 4;
    SetNow(kT0 + 3 * kDay + 5);
    m.RefreshPerSecond();
    ASSERT_EQ(e.unlock, 3);

    struct Case {
        const char* what;
        int64_t at;
        bool clockKnown;
    };
    const Case cases[] = {{"back into the window", kT0 + kDay, true},
                          {"back before the window", kT0 - kDay, true},
                          {"unknown for a while", 0, false},
                          {"known again inside the window", kT0 + 10, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plat::PublisherSdk::SetTimeKnown(c.clockKnown);
        if (c.clockKnown) SetNow(c.at);
        m.RefreshPerSecond();
        EXPECT_EQ(e.unlock, c.clockKnown ? 3 : kEventNoTime);
        EXPECT_EQ(e.value, 0);
        EXPECT_EQ(e.passLevel, 4);
        EXPECT_EQ(e.unStartEvent, kT0);
    }
    EXPECT_EQ(Count("task_begin"), 1);
    EXPECT_EQ(Count("task_end"), 1);

    // Only a re-challenge starts a new run: lives refilled, a new window from now.
    SetNow(kT0 + 4 * kDay);
    m.Rechallenge(6);
    EXPECT_EQ(e.unlock, 1);
    EXPECT_EQ(e.value, 3);
    EXPECT_EQ(e.passLevel, 0);
    EXPECT_EQ(e.unStartEvent, kT0 + 4 * kDay);
    m.RefreshPerSecond();
    EXPECT_EQ(e.unlock, 1);
    EXPECT_EQ(Count("task_begin"), 2);
}

TEST_F(EventManagerTest, ALevelThatOutlastsTheWindowSettlesItsResultAndTheEndOnce) {
    EventManager& m = M();
    PlayerLevel(16);
    m.RefreshPerSecond();
    EventData& e = *m.GetEvent(6);
    // The level starts inside the window: it takes a life and clears the win flag.
    e.value -= 1;
    e.win = false;
    SetNow(kT0 + 3 * kDay + 30);  // the window ends while it plays
    m.RefreshPerSecond();
    ASSERT_EQ(e.unlock, 3);
    LevelManager::Instance().playingLevel = 2;
    m.EventSetPassLevel(6, 3, true);
    for (int i = 0; i < 3; ++i) m.RefreshPerSecond();
    EXPECT_EQ(e.passLevel, 3);
    EXPECT_EQ(e.value, 3);
    EXPECT_TRUE(e.win);
    ASSERT_GE(e.eventLevel.size(), 3u);
    EXPECT_EQ(e.eventLevel[2].reward, 1);
    EXPECT_EQ(e.unlock, 3);
    EXPECT_EQ(Count("task_end"), 1);
}

TEST_F(EventManagerTest, AnEventWithoutWindowCompletesAndItsGroupMovesOnAfterTheCoolDown) {
    EventManager& m = M();
    PlayerLevel(10);
    m.RefreshPerSecond();
    EventData& first = *m.GetEvent(3);
    EventData& next = *m.GetEvent(8);
    EXPECT_EQ(first.unlock, 1);
    EXPECT_EQ(first.value, 5);
    EXPECT_EQ(next.unlock, 1);  // a later row is scheduled by its own row all along
    Passed(3, 2);
    m.RefreshPerSecond();
    EXPECT_EQ(first.unlock, 2);
    EXPECT_EQ(first.unEndEvent, kT0);
    EXPECT_TRUE(first.unShow);
    SetNow(kT0 + 60 * 60 - 1);
    m.RefreshPerSecond();
    EXPECT_TRUE(groups.empty());
    SetNow(kT0 + 60 * 60);
    m.RefreshPerSecond();
    EXPECT_FALSE(first.unShow);
    EXPECT_EQ(groups, std::vector<std::string>{"Boss"});
    EXPECT_EQ(m.GetShowEvent("Boss"), &next);
}

TEST_F(EventManagerTest, TheNewEventPopupSkipsNothingAfterAGoldRushRecord) {
    EventManager& m = M();
    PlayerLevel(16);
    // GoldRush (id 9) stands after the temple in the list: the temple is offered.
    m.RefreshPerSecond();
    EXPECT_EQ(m.IsNewPopEvent(), m.GetEvent(6));
    // With the GoldRush record first, nothing is offered.
    std::swap(m.data.eventDatas[0], m.data.eventDatas[4]);
    EXPECT_EQ(m.IsNewPopEvent(), nullptr);
    m.CliceNewEvent();
    for (const EventData& e : m.data.eventDatas) {
        if (e.unShow && e.unlock == 1 && m.GetShowEvent(e.group) == &e) EXPECT_FALSE(e.oneShow) << e.id;
    }
}

TEST_F(EventManagerTest, LevelResultsCheckpointsAndClaims) {
    EventManager& m = M();
    EventData& e = *m.GetEvent(6);
    struct Up {
        int level, want;
    };
    for (Up u : {Up{0, 0}, Up{2, 0}, Up{3, 3}, Up{5, 3}, Up{6, 6}, Up{8, 8}, Up{40, 8}})
        EXPECT_EQ(m.EventUpLevel(6, u.level), u.want) << u.level;
    EXPECT_EQ(m.EventUpLevel(99, 5), 0);
    EXPECT_EQ(m.GetEventReward(99), nullptr);

    LevelManager& lm = LevelManager::Instance();
    lm.playingLevel = 2;
    m.EventSetPassLevel(6, 3, true);
    EXPECT_EQ(e.record, 2);
    EXPECT_EQ(e.eventLevel[2].reward, 1);
    m.GetReward(6, 3);
    EXPECT_EQ(e.eventLevel[2].reward, 2);
    m.EventSetPassLevel(6, 3, true);  // won again: the claim stays
    EXPECT_EQ(e.eventLevel[2].reward, 2);
    lm.playingLevel = 7;
    m.EventSetPassLevel(6, 8, true);  // a row without a box is no checkpoint
    EXPECT_EQ(e.record, 2);

    // A bird ladder falls back to the level after its last box checkpoint, unless protected.
    e.group = "streakBird";
    e.passLevel = 7;
    m.EventSetPassLevel(6, 8, false);
    EXPECT_EQ(e.passLevel, 3);
    e.isBuy = true;
    e.passLevel = 7;
    m.EventSetPassLevel(6, 8, false);
    EXPECT_EQ(e.passLevel, 7);

    // Results for an id without a record change nothing.
    m.EventSetPassLevel(42, 1, true);
    m.GetReward(42, 1);
    m.Rechallenge(42);
    EXPECT_EQ(m.GetEvent(42), nullptr);

    EXPECT_EQ(EventManager::GetCardBallStyle(0), BallStyle::GainBomb);
    EXPECT_EQ(EventManager::GetCardBallStyle(7), BallStyle::GainBomb);
    EXPECT_EQ(EventManager::GetCardBallStyle(1), BallStyle::Boomerang);
    EXPECT_EQ(EventManager::GetCardBallStyle(2), BallStyle::GainRocket);
    m.SetCardNum(BallStyle::GainRocket);
    m.Rechallenge(3);  // a Boss re-challenge clears its cards
    EXPECT_EQ(m.GetBossCards(), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(EventManagerTest, ARecordStoredWithOnlyItsEndGetsItsStartBack) {
    EventManager& m = M();
    PlayerLevel(16);
    EventData& e = *m.GetEvent(6);
    e.unEndEvent = kT0 + kDay;
    m.RefreshPerSecond();
    EXPECT_EQ(e.unStartEvent, kT0 + kDay - 3 * kDay);
    EXPECT_EQ(e.unlock, 1);
}

}  // namespace
