// A level's settlement reaching the subsystems around it: the daily tasks and the win streak of a
// main level, the win-streak balls handed out before play, and the battle-pass experience of a
// won level.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "FreshPlayer.h"
#include "TrackFixture.h"
#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "app/GameEventStatistics.h"
#include "app/LevelData.h"
#include "app/LevelDataMgr.h"
#include "app/TreasureDataMgr.h"
#include "core/EventType.h"
#include "core/TimerManager.h"
#include "core/TypeEventSystem.h"
#include "events/BalloonDataMgr.h"
#include "events/EventManager.h"
#include "events/HundredBattlesDataMgr.h"
#include "fx/FiveWinsAnimation.h"
#include "fx/WinStreakBallAnimation.h"
#include "home/GuideManager.h"
#include "home/MainExplorePanel.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/elements/ResultElement.h"
#include "level/flow/LevelPass.h"
#include "level/GameController.h"
#include "level/flow/StateGrant.h"
#include "level/flow/StateOver.h"
#include "level/track/PathElement.h"
#include "platform/sdk/PublisherSdk.h"
#include "progression/DailyTaskDataMgr.h"
#include "progression/TowerSkinDataMgr.h"
#include "rankings/FrogActivityDataMgr.h"
#include "rankings/MineMissoinDataMgr.h"
#include "rankings/RankingDataInfoMgr.h"
#include "rankings/SeaMissionDataMgr.h"
#include "rankings/StarRankingDataMgr.h"
#include "rankings/WeeklyRankingDataMgr.h"

namespace {
// The managers the settlement reaches beyond those FreshPlayer reloads.
void ReloadSettlementManagers() {
    // These managers are shared by the whole process. The fixture reloads them after opening the
    // player and again after closing it, so values set by one test do not reach the next.
    DataMgrBase<DailyTaskDataMgr>::ReloadData();
    DataMgrBase<TreasureDataMgr>::ReloadData();
    DataMgrBase<RankingDataInfoMgr>::ReloadData();
    DataMgrBase<EventManager>::ReloadData();
    DataMgrBase<TowerSkinDataMgr>::ReloadData();
    DataMgrBase<GuideManager>::ReloadData();
    DataMgrBase<StarRankingDataMgr>::ReloadData();
    DataMgrBase<WeeklyRankingDataMgr>::ReloadData();
    DataMgrBase<SeaMissionDataMgr>::ReloadData();
    DataMgrBase<MineMissoinDataMgr>::ReloadData();
    DataMgrBase<HundredBattlesDataMgr>::ReloadData();
    DataMgrBase<BalloonDataMgr>::ReloadData();
    DataMgrBase<FrogActivityDataMgr>::ReloadData();
    DataMgrBase<GameEventStatistics>::ReloadData();
    MainExplorePanel::Reset();
}

// Runs settlements without playing a level: SetPassLevel places the player's progress, Settle
// fills in the result and calls StateOver::Settlement directly, and the tests then read the
// managers. The grant tests instead enter the "grant" state on a small track and step its frames
// by hand.
class SettlementCallsTest : public TrackFixture {
protected:
    void SetUp() override {
        player.Open("SettlementCalls");
        ReloadSettlementManagers();
        plat::PublisherSdk::SetTimeKnown(true);
        TimerManager::Instance().Init();
        data = GameData::MyGameData();
        level.difficulty = 2;
        level.stepCount = 20;
        level.levelTargetInfos = {{0, 0, 0}};
        LevelManager& lm = LevelManager::Instance();
        lm.playingLevelType = LevelType::Theme;
        // The manager keeps a pointer to the fixture's own level, so a test that changes
        // level.difficulty later changes the level being settled.
        lm.playingLevelConfig = &level;
        // Sent only once the level's type and configuration are in place.
        TypeEventSystem::Send(EventType::LevelLoaded{});
        // With no boosters in stock, whatever a grant hands out comes from the streak, the event
        // cards or a count the test sets itself.
        for (AssetType t :
             {AssetType::GainBomb, AssetType::GainRocket, AssetType::Boomerang, AssetType::ColoursBall})
            AssetDataMgr::GetAssetData(t).SetCount(0);
        // Fetched after the reload, so the pointer belongs to the data this test works on.
        tasks = DailyTaskDataMgr::Instance();
    }
    void TearDown() override {
        // A test may end in the grant or in play; the state is left before the track under it is
        // cleared.
        data->TransitionState("ready");
        data->m_PathElement->m_Paths.clear();
        FiveWinsAnimation::Instance().StopAll(nullptr);
        TimerManager::Instance().Init();
        player.Close();
        ReloadSettlementManagers();
    }
    // The player's progress reads `plus` (counted over all chapters from 1); the playing level is
    // the next new one, or with `replay` the one just before it.
    void SetPassLevel(int plus, bool replay = false) {
        constexpr int kPerChapter = 20;  // every chapter of the authored data has 20 levels
        // The third chapter is the last one used. 60 gives chapter 2 with pass level 19, while 61
        // would give chapter 3 and is held at 2 with pass level 20, one past that chapter's last
        // index.
        const int theme = std::min((plus - 1) / kPerChapter, 2);
        LevelManager::SetCurrentTheme(theme);
        LevelManager::GetLevelThemeData(theme).passLevel = plus - 1 - theme * kPerChapter;
        // A fatal failure leaves only this helper: the test would go on with the old playing theme
        // and level.
        ASSERT_EQ(LevelManager::CurrentPlusPassLevel(), plus);
        LevelManager& lm = LevelManager::Instance();
        lm.playingTheme = theme;
        lm.playingLevel = LevelManager::CurrentPassLevel() - (replay ? 1 : 0);
    }
    void Settle(bool win, int remainStep = 0, std::map<BallStyle, int> balls = {}) {
        // Tests settle several times with the same ResultElement, so the mark of the previous
        // settlement has to go first.
        data->m_ResultElement->isSettled = false;
        data->m_ResultElement->recordRemainStep = remainStep;
        data->m_ResultElement->dailyTaskBallDict = std::move(balls);
        data->SetResult(win);
        StateOver::Settlement(data);
    }
    // Returns the value from the latest event of that name, since later matches overwrite earlier
    // ones. -1 means either no such event or an event without the key.
    static int LastTracked(const std::string& name, const std::string& key) {
        int v = -1;
        for (const auto& e : plat::PublisherSdk::Events())
            if (e.name == name) v = e.params.value(key, -1);
        return v;
    }

    FreshPlayer player;
    LevelInfo level;
    GameData* data = nullptr;
    DailyTaskDataMgr* tasks = nullptr;
};

TEST_F(SettlementCallsTest, AWonLevelReportsItsColoursStepsWinAndFirstTryToTheDailyTasks) {
    struct Case {
        int lose, remainStep;
        int shots, firstTry, loseAfter;
    };
    // The first case has no earlier loss, so its 7 remaining steps count as shots and the win as a
    // first try. The second comes after two losses: no first try, and the win sets the loss count
    // back to 0.
    for (const Case& c : {Case{0, 7, 7, 1, 0}, Case{2, 0, 0, 0, 0}}) {
        SCOPED_TRACE(c.lose);
        tasks->ClearTargetCount();
        tasks->Lose = c.lose;
        ResultElement& re = *data->m_ResultElement;
        re.recordRemainStep = c.remainStep;
        // Only the colour balls 0 to 6 are task kinds.
        re.dailyTaskBallDict = {{BallStyle::Red, 4}, {BallStyle::Purple, 2}, {BallStyle::GainBomb, 3}};
        StateOver::SetDailyTaskTargets(*tasks, re);
        EXPECT_EQ(tasks->GetTargetNum(DailyTaskType::Red), 4);
        EXPECT_EQ(tasks->GetTargetNum(DailyTaskType::Purple), 2);
        EXPECT_EQ(tasks->GetTargetNum(DailyTaskType::Blue), 0);
        EXPECT_EQ(tasks->GetTargetNum(DailyTaskType::Shots), c.shots);
        EXPECT_EQ(tasks->GetTargetNum(DailyTaskType::Victory), 1);
        EXPECT_EQ(tasks->GetTargetNum(DailyTaskType::FirstTry), c.firstTry);
        EXPECT_EQ(tasks->Lose, c.loseAfter);
    }
}

TEST_F(SettlementCallsTest, WonMainLevelsAdvanceTheDaysTaskAndTheStreakOncePerLevel) {
    SetPassLevel(60);
    // The cycle of the shipped "ps_mainTop" item starts at its first lookup, which clears the
    // counts of a level settled meanwhile; here it has started before.
    ASSERT_NE(tasks->GetDayDailyTask(), nullptr);
    tasks->winningCount = 3;
    // Entering the grant state leaves this flag set, and the settlement has to clear it.
    tasks->isBreakGame = true;
    // The day's task is the first of list 1: collect yellow balls.
    Settle(true, 5, {{BallStyle::Yellow, 4}, {BallStyle::Red, 9}});
    EXPECT_FALSE(tasks->isBreakGame);
    EXPECT_EQ(tasks->day, 1);
    // Only the 4 yellow balls count towards this task; the 9 red ones are ignored.
    EXPECT_EQ(tasks->tempCount, 4);
    EXPECT_EQ(tasks->progress, 4);
    EXPECT_EQ(tasks->winningCount, 4);
    // The streak is reported as it stood before this win, plus one.
    EXPECT_EQ(LastTracked("level_completed", "lv_times_winning_client"), 4);
    // The level's counts are gone after the settlement.
    EXPECT_EQ(tasks->GetTargetNum(DailyTaskType::Victory), 0);
    EXPECT_EQ(tasks->GetTargetNum(DailyTaskType::Yellow), 0);

    // A second win before the home page animated the first adds only its own count.
    SetPassLevel(61);
    Settle(true, 0, {{BallStyle::Yellow, 2}});
    // 4 + 2. Adding the stored count again on top of the new one would give 10.
    EXPECT_EQ(tasks->tempCount, 6);
    EXPECT_EQ(tasks->progress, 6);
    EXPECT_EQ(tasks->winningCount, 5);
}

TEST_F(SettlementCallsTest, AStreakSavedAtTheTopOfItsRangeStaysThereOnAWin) {
    SetPassLevel(60);
    // One more win would overflow a signed int, which is undefined behaviour. Both streak counters
    // and the reported "plus one" value must therefore stop at the maximum.
    constexpr int kTop = std::numeric_limits<int>::max();
    tasks->winningCount = kTop;
    LevelDataMgr::Instance()->SetStreakCount(kTop);
    Settle(true, 5, {{BallStyle::Yellow, 4}});
    EXPECT_EQ(tasks->winningCount, kTop);
    EXPECT_EQ(LevelDataMgr::Instance()->streakCount(), kTop);
    EXPECT_EQ(LastTracked("level_completed", "lv_times_winning_client"), kTop);
}

TEST_F(SettlementCallsTest, ALostMainLevelEndsTheStreakAndTheLeagueStreakOnlyWhileTheLeagueRuns) {
    // 0 means the league is running. With 2 the league streak must survive the loss, while the
    // daily-task streak ends either way.
    for (int isExpire : {2, 0}) {
        SCOPED_TRACE(isExpire);
        SetPassLevel(60);
        RankingDataInfoMgr::Instance()->isExpire = isExpire;
        // Not the same counter as tasks->winningCount below: this one is the league's streak, and
        // the two are reset under different conditions.
        LevelDataMgr::Instance()->winningCount = 3;
        tasks->winningCount = 6;
        tasks->Lose = 1;
        tasks->isBreakGame = true;
        Settle(false);
        EXPECT_FALSE(tasks->isBreakGame);
        // The streak that just ended is kept here before the counter goes to 0.
        EXPECT_EQ(tasks->winningLose, 6);
        EXPECT_EQ(tasks->winningCount, 0);
        EXPECT_EQ(tasks->Lose, 2);
        EXPECT_EQ(LevelDataMgr::Instance()->winningCount, isExpire == 0 ? 0 : 3);
    }
}

TEST_F(SettlementCallsTest, NoDailyTaskStepWhileThePassLevelIsTwoOrLess) {
    for (bool win : {true, false}) {
        SCOPED_TRACE(win);
        SetPassLevel(2, true);  // replaying the first level leaves the pass level at 2
        tasks->winningCount = 5;
        tasks->Lose = 0;
        tasks->isBreakGame = true;
        Settle(win, 3, {{BallStyle::Yellow, 4}});
        EXPECT_EQ(LevelManager::CurrentPlusPassLevel(), 2);
        // Even the flag stays set, so the whole daily-task step is skipped, not just its counting.
        EXPECT_TRUE(tasks->isBreakGame);
        EXPECT_EQ(tasks->winningCount, 5);
        EXPECT_EQ(tasks->Lose, 0);
        EXPECT_EQ(tasks->progress, 0);
    }
    // The win was still reported.
    EXPECT_EQ(LastTracked("level_completed", "lv_step"), 3);
}

TEST_F(SettlementCallsTest, AStreakOfNineHandsOutFiveBallsBeforeTheBoosters) {
    // The number of balls does not follow the streak one to one: no streak still gives 1 ball, 3
    // wins give 3, and 9 give 5.
    for (auto [streak, balls] : {std::pair{9, 5}, std::pair{0, 1}, std::pair{3, 3}})
        EXPECT_EQ(StateGrant::WinStreakCount(streak), balls) << streak;

    SetPassLevel(60);
    tasks->winningCount = 9;
    // One booster in stock on top of the five streak balls, which makes the six arrivals checked
    // at the end.
    AssetDataMgr::GetAssetData(AssetType::ColoursBall).SetCount(1);
    PathInfo info;
    info.nodeGroups.push_back(StraightGroup(0, 5000));
    Path* p = MakePath(info, data);
    data->m_PathElement->m_Paths.push_back(p);
    // Eight balls, so all six handed out find a ball of their own and two stay ordinary.
    MakeChain(p, {2000, 1918, 1836, 1754, 1672, 1590, 1508, 1426});
    data->TransitionState("grant");
    auto* grant = dynamic_cast<StateGrant*>(data->GetStateMachine().CurState());
    ASSERT_NE(grant, nullptr);
    EXPECT_TRUE(tasks->isBreakGame);
    EXPECT_EQ(grant->grantCount, 5);
    EXPECT_TRUE(FiveWinsAnimation::Instance().IsPlaying(grant));
    // The boosters wait for the chest.
    EXPECT_EQ(WinStreakBallAnimation::Instance().InFlight(), 0);

    // The chest and the flights run on the grant's logic frames.
    for (float t = 0; t < 6 && !data->StateEquals("playing"); t += 0.02f) {
        // The animations and timers move first and the state machine last, so it sees this frame's
        // arrivals when it decides whether to start play. The loop is bounded at about 300 frames
        // of 0.02 s: a grant that never finishes fails the check below instead of hanging the
        // test.
        FiveWinsAnimation::Instance().StepLogicFrame(grant);
        WinStreakBallAnimation::Instance().StepLogicFrame(grant);
        TimerManager::Instance().LogicUpdate();
        ++GameController::g_CurLogicFrame;
        data->GetStateMachine().EarlyUpdate();
    }
    EXPECT_TRUE(data->StateEquals("playing"));
    std::vector<BallStyle> styles;
    for (BaseBall* b = p->GetChain()->Head(); b; b = b->next) styles.push_back(b->Style());
    // Still eight: the balls on the chain change their style in place, and none is inserted.
    ASSERT_EQ(styles.size(), 8u);
    EXPECT_EQ(std::count(styles.begin(), styles.end(), BallStyle::GainBomb), 2);
    EXPECT_EQ(std::count(styles.begin(), styles.end(), BallStyle::GainRocket), 2);
    EXPECT_EQ(std::count(styles.begin(), styles.end(), BallStyle::Boomerang), 1);
    EXPECT_EQ(std::count(styles.begin(), styles.end(), BallStyle::ColoursBall), 1);
    // Read after play has begun, so the grant state object must outlive the transition out of it.
    EXPECT_EQ(grant->arrived, 6);
}

TEST_F(SettlementCallsTest, AWonLevelEarnsBattlePassExperienceWhileThePassIsShown) {
    // While the league is not running, difficulties 0, 1 and 2 earn 1, 3 and 5, and difficulty 3
    // earns nothing. A hidden pass or a player at level 5 earns 0. The last case differs from the
    // one before it only in the running league, and earns 1 even at level 5.
    struct Case {
        bool shown;
        int plus, difficulty, isExpire, exp;
    };
    // The pass unlocks above level 8; while the league runs every difficulty earns 1.
    const Case cases[] = {{true, 20, 2, 2, 5},  {true, 20, 1, 2, 3}, {true, 20, 0, 2, 1}, {true, 20, 3, 2, 0},
                          {false, 20, 2, 2, 0}, {true, 5, 2, 2, 0},  {true, 5, 2, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.shown << " " << c.plus << " " << c.difficulty << " " << c.isExpire);
        SetPassLevel(c.plus);
        TreasureDataMgr* pass = TreasureDataMgr::Instance();
        pass->isStart = c.shown;
        // Reset for each case, so the value read afterwards is this settlement's gain alone.
        pass->mainAniAddExp = 0;
        RankingDataInfoMgr::Instance()->isExpire = c.isExpire;
        level.difficulty = c.difficulty;
        Settle(true);
        EXPECT_EQ(pass->mainAniAddExp, c.exp);
    }
}

TEST_F(SettlementCallsTest, AnEventLevelRecordsItsResultInTheEventAndPaysNoMainCoins) {
    EventManager* events = EventManager::Instance();
    EventData e;
    e.id = 3;
    e.group = "streakBird";
    e.record = 2;
    e.passLevel = 4;
    events->data.eventDatas = {e};
    LevelManager& lm = LevelManager::Instance();
    lm.playingLevelType = LevelType::Event;
    // For an event level the playing theme holds the event's id, here 3, and not a chapter. The
    // playing level equals the event's pass level, so the win is on a new level and moves it from
    // 4 to 5.
    lm.playingTheme = 3;
    lm.playingLevel = 4;
    const int coins = AssetDataMgr::GetAssetData(AssetType::Coin).count();
    Settle(true);
    EXPECT_EQ(events->GetEvent(3)->passLevel, 5);
    EXPECT_TRUE(events->GetEvent(3)->win);
    // The saved level data must agree with the event manager's own entry.
    EXPECT_EQ(LevelDataMgr::Instance()->data.EventData(3).passLevel, 5);
    EXPECT_EQ(AssetDataMgr::GetAssetData(AssetType::Coin).count(), coins);
    // A lost bird level falls back to the level after its last box checkpoint.
    Settle(false);
    EXPECT_EQ(events->GetEvent(3)->passLevel, 3);
}
}  // namespace

namespace {
// Entering the grant spends one of the event's value, 4 to 3. The cards are counts by kind, handed
// out from the last index down: {2, 0, 1} gives one rocket (index 2), nothing for index 1, then
// two bombs (index 0).
TEST_F(SettlementCallsTest, ABossEventLevelHandsOutItsCardsHighestKindFirst) {
    EventManager* events = EventManager::Instance();
    EventData e;
    e.id = 3;
    e.group = "Boss";
    e.value = 4;
    events->data.eventDatas = {e};
    events->BossCard = {2, 0, 1};
    LevelManager& lm = LevelManager::Instance();
    lm.playingLevelType = LevelType::Event;
    lm.playingTheme = 3;
    lm.playingLevel = 0;
    PathInfo info;
    info.nodeGroups.push_back(StraightGroup(0, 5000));
    Path* p = MakePath(info, data);
    data->m_PathElement->m_Paths.push_back(p);
    MakeChain(p, {2000, 1918, 1836, 1754, 1672});
    data->TransitionState("grant");
    EXPECT_FALSE(events->GetEvent(3)->win);
    EXPECT_EQ(events->GetEvent(3)->value, 3);
    const auto& flights = WinStreakBallAnimation::Instance().Flights();
    ASSERT_EQ(flights.size(), 3u);
    const BallStyle styles[] = {BallStyle::GainRocket, BallStyle::GainBomb, BallStyle::GainBomb};
    // The first card waits 1 s and each further one 0.3 s more. The waits are compared before the
    // first logic frame, while they still hold their starting values.
    const float delays[] = {1.0f, 1.3f, 1.6f};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(flights[i].style, styles[i]);
        EXPECT_FLOAT_EQ(flights[i].wait, delays[i]);
    }
    // The cards stay the player's.
    EXPECT_EQ(events->BossCard, (std::array<int, 3>{2, 0, 1}));
    auto* grant = dynamic_cast<StateGrant*>(data->GetStateMachine().CurState());
    ASSERT_NE(grant, nullptr);
    // The cards fly on the grant's logic frames.
    for (float t = 0; t < 6 && !data->StateEquals("playing"); t += 0.02f) {
        // Only the ball flights are stepped here, with no chest animation as in the win-streak
        // test: play must start once the cards have landed.
        WinStreakBallAnimation::Instance().StepLogicFrame(grant);
        TimerManager::Instance().LogicUpdate();
        ++GameController::g_CurLogicFrame;
        data->GetStateMachine().EarlyUpdate();
    }
    EXPECT_TRUE(data->StateEquals("playing"));
}
}  // namespace
