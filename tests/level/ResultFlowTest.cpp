// The end of a level: each target kind won and lost through the result check, a multi-wave
// level bringing in its waves before it is won, and a revive pulling the chains back.
#include <gtest/gtest.h>

#include "TrackFixture.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/balls/BaseBallStates.h"
#include "level/elements/BallElement.h"
#include "level/elements/ResultElement.h"
#include "level/track/FeelController.h"
#include "level/track/PathElement.h"
#include "level/waves/BallWaves.h"
#include "platform/engine/Debug.h"

namespace {
// Drives the result code by hand, without loading a real level: Load installs a LevelInfo built in
// the test and enters "playing", Check steps the result check to its decision, and Frame runs one
// whole logic frame where the track has to move too.
class ResultFlowTest : public TrackFixture {
protected:
    void SetUp() override {
        plat::Debug::SetSink([](plat::LogLevel, const std::string&) {});
        LevelManager::ResetForTests();
        GameData::ResetAll();
        GameController::Reset();
        GameData::g_Random = SRandom(99);
        // Fetched after ResetAll, so the pointer belongs to the state this test starts with; a
        // pointer kept from before a reset must not be used.
        data = GameData::MyGameData();
    }
    void TearDown() override {
        // Tests put raw Path pointers into this list themselves, so it is emptied while data is
        // still valid, ahead of the ResetAll below.
        data->m_PathElement->m_Paths.clear();
        // The config points at a LevelInfo local to the test body, which is already destroyed when
        // gtest calls TearDown. It is dropped before the resets run.
        LevelManager::Instance().playingLevelConfig = nullptr;
        GameData::ResetAll();
        LevelManager::ResetForTests();
        GameController::Reset();
        plat::Debug::SetSink(nullptr);
    }
    // Keeps the address of `level`, not a copy, so the caller's object must outlive every step
    // that reads the config. The config is set before LevelLoaded goes out so that listeners can
    // already find it.
    void Load(LevelInfo& level) {
        LevelManager::Instance().playingLevelConfig = &level;
        TypeEventSystem::Send(EventType::LevelLoaded{});
        data->TransitionState("playing");
    }
    // Runs the result check of `fail` to its decision (or for a bounded number of frames).
    std::optional<bool> Check(FailType fail) {
        ResultElement* re = data->m_ResultElement.get();
        re->StartResultCheck(fail);
        // Ten steps are the bound. An empty return means no decision was made: either the check
        // ended by itself, as when another wave follows, or it was still running at the bound.
        for (int i = 0; i < 10 && re->IsCheckRunning() && !data->Result().has_value(); ++i)
            re->StepResultCheck();
        return data->Result();
    }
    void QueueBalls(int n) {
        auto& pool = data->m_BallElement->ballVoPool;
        if (pool.empty()) pool.emplace_back();
        for (int i = 0; i < n; ++i) {
            BallVo vo;
            vo.style = vo.clearStyle = BallStyle::Red;
            pool[0].push_back(vo);
        }
    }
    static void Frame() {
        GameController::EarlyLogicUpdate();
        GameController::LogicUpdate();
        GameController::LateLogicUpdate();
    }
    GameData* data = nullptr;
};

// One row of the table: type, subType and value become the level's only target, arrange runs after
// Load so its events and writes reach the loaded level, and expected is optional so that it
// compares directly with what Check returns.
struct TargetCase {
    const char* name;
    int type, subType, value;
    // What makes the level met (or not) before the check runs.
    void (*arrange)(GameData*);
    FailType fail;
    std::optional<bool> expected;
};

void Nothing(GameData*) {}
// Replaces the pool with one queue of five reds. No chain is on a track, yet the level does not
// count as cleared, because balls are still to come.
void BallsLeft(GameData* d) {
    BallVo vo;
    vo.style = vo.clearStyle = BallStyle::Red;
    d->m_BallElement->ballVoPool.assign(1, std::vector<BallVo>(5, vo));
}
void CollectAllRed(GameData*) {
    for (int i = 0; i < 3; ++i)
        TypeEventSystem::Send(
            EventType::ClearBall{ClearType::Normal, BallStyle::Red, BallStyle::Red, {}, 0, 0});
}
// One red against a target of three leaves it two short, and the queued balls keep the level from
// counting as cleared.
void CollectOneRed(GameData* d) {
    TypeEventSystem::Send(EventType::ClearBall{ClearType::Normal, BallStyle::Red, BallStyle::Red, {}, 0, 0});
    BallsLeft(d);
}
void LivedLongEnough(GameData* d) {
    d->m_ResultElement->playingTime = 31;
}
void LivedTooShort(GameData* d) {
    d->m_ResultElement->playingTime = 5;
}
// This target is met when currentValue is down to 0, so the case writes 0 although its target
// value is 2.
void BirdsFree(GameData* d) {
    d->m_ResultElement->currentValue = 0;
}

TEST_F(ResultFlowTest, EachTargetKindIsWonWhenMetAndLostAtTheEndOrOutOfSteps) {
    // A chain at the end does not decide alone: with ToEnd, three collected reds still win and so
    // does type 4, while the other kinds listed with it lose.
    const TargetCase cases[] = {
        {"clear all: everything cleared", 0, 0, 0, Nothing, FailType::None, true},
        {"clear all: balls left, no steps", 0, 0, 0, BallsLeft, FailType::None, false},
        {"clear all: a chain at the end", 0, 0, 0, BallsLeft, FailType::ToEnd, false},
        {"collect: all three reds", 3, 3, 3, CollectAllRed, FailType::None, true},
        {"collect: a chain at the end after collecting all", 3, 3, 3, CollectAllRed, FailType::ToEnd, true},
        {"collect: two reds short, no steps", 3, 3, 3, CollectOneRed, FailType::None, false},
        {"collect: two reds short at the end", 3, 3, 3, CollectOneRed, FailType::ToEnd, false},
        {"living: lived past the time", 1, 0, 30, LivedLongEnough, FailType::None, true},
        {"living: a chain at the end first", 1, 0, 30, LivedTooShort, FailType::ToEnd, false},
        {"reward: a chain at the end still wins", 4, 0, 30, BallsLeft, FailType::ToEnd, true},
        {"save the birds: all freed", 5, 0, 2, BirdsFree, FailType::None, true},
        {"save the birds: a chain at the end", 5, 0, 2, BallsLeft, FailType::ToEnd, false},
        {"boss: no boss left standing", 2, 0, 0, BallsLeft, FailType::None, true},
        {"boss: a chain at the end", 2, 0, 0, BallsLeft, FailType::ToEnd, false},
        {"multi-wave: a chain at the end", 6, 0, 1, BallsLeft, FailType::ToEnd, false},
    };
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.name);
        // gtest calls this pair once per test, not per row, so each row renews the state itself.
        // SetUp also replaces data, which is why arrange gets the pointer only afterwards.
        TearDown();
        SetUp();
        LevelInfo level;
        level.stepCount = 0;
        // False makes the step count apply (true means unlimited), so with stepCount 0 the level
        // is out of steps from the start.
        level.stepLimit = false;
        level.levelTargetInfos = {{c.type, c.subType, c.value}};
        Load(level);
        c.arrange(data);
        EXPECT_EQ(Check(c.fail), c.expected);
        // A loss without a given reason must be recorded as NoStep, while ToEnd must stay ToEnd.
        if (c.expected == std::optional<bool>(false)) {
            EXPECT_EQ(data->m_ResultElement->failType, c.fail == FailType::None ? FailType::NoStep : c.fail);
        }
        // `level` dies at the end of this iteration, before the next row's TearDown runs.
        LevelManager::Instance().playingLevelConfig = nullptr;
    }
}

TEST_F(ResultFlowTest, AMultiwaveLevelBringsInEachWaveThenIsWon) {
    LevelInfo level;
    level.stepLimit = true;  // unlimited steps
    // Target value 3 is the opening balls plus the two entries of ballInfoList. Each entry's {2,
    // 4} shows up below as a PoolCount of 4.
    level.levelTargetInfos = {{6, 0, 3}};
    PathInfo p;
    p.ballInfos = {{3, 3}};
    BallInfoList w;
    w.ballInfos = {{2, 4}};
    p.ballInfoList = {w, w};
    level.pathInfos.push_back(p);
    Load(level);
    BallElement* balls = data->m_BallElement.get();
    ResultElement* re = data->m_ResultElement.get();
    for (int wave = 1; wave <= 2; ++wave) {
        SCOPED_TRACE(wave);
        balls->ClearBallPool();
        EXPECT_EQ(Check(FailType::None), std::nullopt);  // cleared, but another wave follows
        EXPECT_GT(re->nextWaveFrames, 0);
        // Exactly the delay's number of updates, so a wave arriving even one frame late fails the
        // test.
        for (int i = 0; i < BallWaves::NextWaveDelayFrames; ++i) re->UpdateLogic();
        EXPECT_EQ(balls->generateIndex, wave);
        EXPECT_EQ(balls->PoolCount(0), 4);
        EXPECT_FALSE(data->Result().has_value());
    }
    EXPECT_TRUE(balls->IsLastWave());
    balls->ClearBallPool();
    // Clearing the last wave does not win at once either; the same delay has to pass first.
    EXPECT_EQ(Check(FailType::None), std::nullopt);
    for (int i = 0; i < BallWaves::NextWaveDelayFrames; ++i) re->UpdateLogic();
    // After the last wave the step lets the check find every wave done.
    for (int i = 0; i < 10 && !data->Result().has_value(); ++i) re->StepResultCheck();
    EXPECT_EQ(data->Result(), std::optional<bool>(true));
}

TEST_F(ResultFlowTest, OutOfStepsWithAChainStillKickedBackTheCheckStartsOverUntilItSettles) {
    LevelInfo level;
    level.stepCount = 0;
    level.levelTargetInfos = {{0, 0, 0}};
    Load(level);
    PathInfo info;
    info.nodeGroups.push_back(StraightGroup(0, 200));
    Path* path = MakePath(info, data);
    data->m_PathElement->m_Paths = {path};
    std::vector<TestBall*> chain = MakeChain(path, {3000, 2918, 2836});
    BallsLeft(data);  // more balls to come: the level is not cleared
    // The tail part is pushed back towards the head: it may still close a run.
    chain[2]->TransitionMoveState("kickback", BallArgs::One(1.0f));
    ASSERT_TRUE(chain[2]->MoveStateEquals("kickback"));
    ResultElement* re = data->m_ResultElement.get();
    ASSERT_TRUE(data->ResultWait());
    re->StartResultCheck(FailType::None);
    // Three times the bound the other tests decide within, so a check still running here has
    // started over and is not merely slow.
    for (int i = 0; i < 30; ++i) re->StepResultCheck();
    EXPECT_FALSE(data->Result().has_value()) << "lost while a chain was still kicked back";
    EXPECT_TRUE(re->IsCheckRunning()) << "the check ended instead of starting over";
    // Once the push-back is over, the next round of the same check decides: out of steps.
    chain[2]->TransitionMoveState("normal");
    // StartResultCheck is not called again: the check already running has to reach the decision.
    for (int i = 0; i < 10 && !data->Result().has_value(); ++i) re->StepResultCheck();
    EXPECT_EQ(data->Result(), std::optional<bool>(false));
    EXPECT_EQ(re->failType, FailType::NoStep);
}

TEST_F(ResultFlowTest, AReviveRollsEveryChainBackAndPlayResumesWithTheFirstTrackDone) {
    LevelInfo level;
    level.stepCount = 5;
    level.levelTargetInfos = {{0, 0, 0}};
    Load(level);
    PathInfo info;
    info.nodeGroups.push_back(StraightGroup(0, 200));
    Path* far = MakePath(info, data);
    Path* near = MakePath(info, data);
    data->m_PathElement->m_Paths = {far, near};
    MakeChain(far, {4000, 3918});
    MakeChain(near, {1000, 918});
    data->SetResult(false);
    data->m_ResultElement->Revive(FailType::ToEnd, ReviveWay::Free);
    EXPECT_FALSE(data->Result().has_value());
    // 15 is 10 more than the level's stepCount of 5.
    EXPECT_EQ(data->m_ResultElement->remainStep, 15);
    EXPECT_TRUE(data->StateEquals("revive"));
    EXPECT_TRUE(far->StateEquals("reset"));
    EXPECT_TRUE(near->StateEquals("reset"));
    int frames = 0;
    // The cap turns a revive that never finishes into a failed expectation instead of a hang.
    while (data->StateEquals("revive") && frames < 2000) {
        Frame();
        ++frames;
    }
    EXPECT_TRUE(data->StateEquals("playing"));
    // Play resumes once one chain is back at 500, here the near one, from 1000. The far one,
    // started at 4000, is still well up its track.
    EXPECT_LE(near->GetChain()->Head()->progress, 500.0f);
    EXPECT_GT(far->GetChain()->Head()->progress, 2000.0f);
    EXPECT_TRUE(far->StateEquals("reset"));  // keeps pulling back in "playing"
    const float step = FeelController::ResetSpeed() * 0.02f;
    // The near head covers 1000 - 500 = 500 at one step per frame, where a step is the reset speed
    // over 0.02 seconds; two frames of slack cover the state changes at either end.
    EXPECT_NEAR(static_cast<float>(frames), 500.0f / step, 2.0f);
}
}  // namespace
