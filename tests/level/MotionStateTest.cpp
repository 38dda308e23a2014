// The track motion states on a small fixture: a straight track bound to a real level state, with
// the chain laid out by hand and no balls queued (unless a case queues some).
#include <gtest/gtest.h>

#include <functional>

#include "TrackFixture.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/elements/BallElement.h"
#include "level/track/FeelController.h"
#include "level/track/PathElement.h"
#include "level/track/states/StatePathPushing.h"

namespace {

class MotionStateTest : public TrackFixture {
protected:
    void SetUp() override {
        FeelController::ResetDefaults();
        LevelManager::ResetForTests();
        GameData::ResetAll();
        level.pathInfos.emplace_back();
        LevelManager::Instance().playingLevelConfig = &level;
        data = GameData::MyGameData();
        data->m_BallElement->InitData();
        data->m_BallElement->ballVoPool.assign(3, {});
    }
    void TearDown() override {
        balls.clear();
        paths.clear();
        GameData::ResetAll();
        LevelManager::ResetForTests();
    }
    // A straight track of the given length (its total distance is a little longer).
    Path* Track(float length, int startCount = 0, int dangerLength = 0) {
        PathInfo info;
        info.nodeGroups.push_back(StraightGroup(0, length));
        info.startCount = startCount;
        info.dangerLength = dangerLength;
        return MakePath(info, data);
    }
    // Riding balls, head first, one ball apart, tail at `tailProgress`.
    std::vector<TestBall*> Ride(Path* p, int n, float tailProgress) {
        std::vector<float> pr;
        for (int i = n - 1; i >= 0; --i) pr.push_back(tailProgress + 82.0f * i);
        auto c = MakeChain(p, pr);
        for (TestBall* b : c) b->TransitionState("going");
        return c;
    }
    void Frame(Path* p) {
        p->EarlyUpdateLogic();
        p->UpdateLogic();
        p->LateUpdateLogic();
    }
    std::string State(Path* p) { return p->GetStateMachine()->CurState()->type; }

    LevelInfo level;
    GameData* data = nullptr;
};

TEST_F(MotionStateTest, FirstPushRunsFastThenSlowsAndHandsOverToTheStateCheck) {
    Path* p = Track(3000, 5);
    EXPECT_EQ(State(p), "push");
    auto c = Ride(p, 3, 0);
    std::vector<float> steps;
    for (int i = 0; i < 70 && p->StateEquals("push"); ++i) {
        float before = c.back()->progress;
        Frame(p);
        steps.push_back(c.back()->progress - before);
    }
    // 60 per frame until the part head passes 5 balls (410), then 36, then easing towards 3.
    ASSERT_GT(steps.size(), 10u);
    EXPECT_NEAR(steps[0], 60.0f, 1e-4f);
    size_t firstSlow = 0;
    while (firstSlow < steps.size() && std::abs(steps[firstSlow] - 60.0f) < 1e-3f) ++firstSlow;
    ASSERT_LT(firstSlow, steps.size());
    EXPECT_NEAR(steps[firstSlow], 36.0f, 1e-4f);
    EXPECT_NEAR(steps.back(), 3.0f, 1e-4f);
    // The easing reaches 1 at the latest on the 51st frame (in single precision a little earlier).
    EXPECT_LE(steps.size() - firstSlow, 51u);
    EXPECT_GT(steps.size() - firstSlow, 30u);
    EXPECT_EQ(State(p), "going");
    // The balls ahead of the tail followed one ball apart.
    EXPECT_FLOAT_EQ(c[0]->progress - c[1]->progress, 82.0f);
    EXPECT_FLOAT_EQ(c[1]->progress - c[2]->progress, 82.0f);
}

TEST_F(MotionStateTest, WithoutAStartCountTheFirstPushFillsThirtyPercentOfTheTrack) {
    Path* p = Track(3000, 0);
    auto* push = static_cast<StatePathPushing*>(p->GetStateMachine()->CurState());
    EXPECT_FLOAT_EQ(push->pushProgress, p->TotalDistance() * 0.3f);
    Path* counted = Track(3000, 4);
    push = static_cast<StatePathPushing*>(counted->GetStateMachine()->CurState());
    EXPECT_FLOAT_EQ(push->pushProgress, 328.0f);
}

TEST_F(MotionStateTest, GoingRollsAtTheTrackSpeedAndBallsFollowTheTrack) {
    Path* p = Track(3000);
    p->TransitionState("going");
    auto c = Ride(p, 4, 200);
    Frame(p);
    EXPECT_FLOAT_EQ(c[3]->progress, 202.8f);
    EXPECT_FLOAT_EQ(c[0]->progress, 202.8f + 3 * 82);
    Frame(p);
    // Positions follow the progress of the previous stay (the ball moves after the drive).
    EXPECT_NEAR(c[0]->m_LogicPosition.x, 202.8f + 2.8f + 3 * 82, 1e-3f);
    level.ballSpeed = 50;  // +50 %
    float before = c[3]->progress;
    Frame(p);
    EXPECT_NEAR(c[3]->progress - before, 4.2f, 1e-4f);
}

TEST_F(MotionStateTest, NearTheEndTheChainCrawlsAndLeavesAgainWhenPulledBack) {
    Path* p = Track(2000, 0, 3);
    p->TransitionState("going");
    const float total = p->TotalDistance();
    auto c = Ride(p, 3, total - 246 - 100);
    Frame(p);
    EXPECT_EQ(State(p), "neardeath");
    float before = c[2]->progress;
    Frame(p);
    EXPECT_NEAR(c[2]->progress - before, 2.8f * (1 - 0.53f), 1e-4f);
    level.nearSpeed = 100;
    before = c[2]->progress;
    Frame(p);
    EXPECT_NEAR(c[2]->progress - before, 2.8f * (1 - 0.53f) * 2, 1e-4f);
    // Pulled away from the end, the check sends it back to "going".
    for (TestBall* b : c) b->progress -= 600;
    Frame(p);
    EXPECT_EQ(State(p), "going");
}

TEST_F(MotionStateTest, TheHeadAtTheEndReportsTheLossFromTheFourthFrame) {
    Path* p = Track(1000);
    p->TransitionState("neardeath");
    data->SetGoingSpeed(0);  // keep the chain where it is
    int sent = 0;
    auto reg = TypeEventSystem::Register<EventType::BallToEnd>(
        this, std::function<void(const EventType::BallToEnd&)>([&](const EventType::BallToEnd& e) {
            EXPECT_EQ(e.failType, FailType::ToEnd);
            ++sent;
        }));
    auto c = Ride(p, 2, p->TotalDistance() - 5 - 82);
    data->m_PathElement->m_Paths = {p};
    for (int i = 0; i < 3; ++i) Frame(p);
    EXPECT_EQ(sent, 0);
    Frame(p);
    EXPECT_EQ(sent, 1);
    Frame(p);
    EXPECT_EQ(sent, 2);
    // While any ball is being inserted nothing is reported.
    c[1]->TransitionMoveState("insert");
    Frame(p);
    EXPECT_EQ(sent, 2);
    c[1]->TransitionMoveState("normal");
    Frame(p);
    EXPECT_EQ(sent, 3);
    data->m_PathElement->m_Paths.clear();
}

TEST_F(MotionStateTest, NegativeSpeedRunsBackwardDrivingTheHeadAndPullingTheRestBehind) {
    Path* p = Track(3000);
    p->TransitionState("going");
    auto c = Ride(p, 3, 1000);
    data->SetGoingSpeed(-10);
    Frame(p);
    EXPECT_EQ(State(p), "back");
    float head = c[0]->progress;
    Frame(p);
    EXPECT_NEAR(c[0]->progress, head - 2.8f, 1e-4f);
    EXPECT_FLOAT_EQ(c[0]->progress - c[1]->progress, 82.0f);
    EXPECT_FLOAT_EQ(c[1]->progress - c[2]->progress, 82.0f);
    // An inserting ball in the head part drives instead of the head.
    c[1]->TransitionMoveState("insert");
    head = c[0]->progress;
    float mid = c[1]->progress;
    Frame(p);
    EXPECT_FLOAT_EQ(c[0]->progress, head);
    EXPECT_NEAR(c[1]->progress, mid - 2.8f, 1e-4f);
    // An inserting tail drives too: with nobody behind it nothing is re-laid (the balls in front
    // are not pulled onto it, which would undo its move).
    c[1]->TransitionMoveState("normal");
    c[2]->TransitionMoveState("insert");
    for (TestBall* b : {c[0], c[1]}) b->progress = c[2]->progress + 82 * (b == c[0] ? 2 : 1);
    float tail = c[2]->progress;
    head = c[0]->progress;
    Frame(p);
    EXPECT_NEAR(c[2]->progress, tail - 2.8f, 1e-4f);
    EXPECT_FLOAT_EQ(c[0]->progress, head);
}

TEST_F(MotionStateTest, PauseHoldsTheChainUntilNoSkillObjectKeepsIt) {
    Path* p = Track(3000);
    auto c = Ride(p, 2, 500);
    p->TransitionState("pause");
    float tail = c[1]->progress;
    p->EarlyUpdateLogic();
    EXPECT_FLOAT_EQ(c[1]->progress, tail);
    p->UpdateLogic();  // nothing holds it: back to "going"
    EXPECT_EQ(State(p), "going");
}

TEST_F(MotionStateTest, ResetPullsTheHeadBackToHalfItsDistanceThenResumesPlay) {
    Path* p = Track(3000);
    p->TransitionState("going");
    auto c = Ride(p, 3, 836);  // head at 1000
    data->SetGoingSpeed(0);
    p->TransitionState("reset");
    int frames = 0;
    while (p->StateEquals("reset") && frames < 100) {
        Frame(p);
        ++frames;
    }
    EXPECT_EQ(frames, 25);  // 20 units a frame from 1000 to 500
    EXPECT_NEAR(c[0]->progress, 500.0f, 1e-3f);
    EXPECT_FLOAT_EQ(c[0]->progress - c[2]->progress, 164.0f);
    EXPECT_EQ(State(p), "going");
    EXPECT_TRUE(data->StateEquals("playing"));

    // An empty chain leaves "reset" at once.
    Path* empty = Track(1000);
    empty->TransitionState("reset");
    EXPECT_EQ(State(empty), "going");
}

TEST_F(MotionStateTest, AShortChainNearTheStartIsPushedWhileBallsAreQueued) {
    Path* p = Track(3000);
    p->TransitionState("going");
    data->m_BallElement->ballVoPool[0].assign(4, BallVo{});
    infos.back()->accelerateCount = 20;  // quick length 1640
    struct Case {
        int balls;
        float tail;
        const char* expect;
    };
    // Push length is 30 % of the total (limit 5 links), quick length 1640 here (limit 10 links).
    const float pushLength = p->TotalDistance() * 0.3f;
    for (const Case& k :
         {Case{6, 0, "push"}, Case{6, pushLength - 415, "push"}, Case{6, pushLength - 405, "quick"},
          Case{7, 0, "quick"}, Case{12, 0, "going"}, Case{7, 1640, "going"}}) {
        p->GetChain()->Release();
        p->TransitionState("going");
        Ride(p, k.balls, k.tail);
        p->StateChecking();
        EXPECT_EQ(State(p), k.expect) << k.balls << " balls, tail at " << k.tail;
    }
}

TEST_F(MotionStateTest, ToEndRunsTheChainOutThenEndsTheLevelFromTheLastTrack) {
    Path* a = Track(600);
    Path* b = Track(600);
    data->m_PathElement->m_Paths = {a, b};
    a->TransitionState("going");
    b->TransitionState("going");
    auto ca = Ride(a, 2, 300);
    a->TransitionState("toend");
    float tail = ca[1]->progress;
    Frame(a);
    EXPECT_FLOAT_EQ(ca[1]->progress, tail + 20);
    a->GetChain()->Release();
    Frame(a);
    EXPECT_EQ(State(a), "going");  // b is "going": this was the last track
    EXPECT_TRUE(data->StateEquals("over"));
    data->m_PathElement->m_Paths.clear();
}

TEST_F(MotionStateTest, PushWithoutArgumentsEndsTheComboAndAnnouncesThePush) {
    Path* p = Track(3000);
    p->TransitionState("going");
    auto c = Ride(p, 2, 100);
    c[0]->TransitionMoveState("suck", {5.0f});
    int combo = 0, pushed = 0;
    auto r1 = TypeEventSystem::Register<EventType::ComboBreak>(
        this,
        std::function<void(const EventType::ComboBreak&)>([&](const EventType::ComboBreak&) { ++combo; }));
    auto r2 = TypeEventSystem::Register<EventType::PathPush>(
        this, std::function<void(const EventType::PathPush&)>([&](const EventType::PathPush&) { ++pushed; }));
    data->m_PathElement->m_Paths = {p};
    p->TransitionState("push");
    data->m_PathElement->m_Paths.clear();
    EXPECT_EQ(combo, 1);
    EXPECT_EQ(pushed, 1);
    EXPECT_TRUE(c[0]->MoveStateEquals("normal"));
    auto* push = static_cast<StatePathPushing*>(p->GetStateMachine()->CurState());
    EXPECT_FLOAT_EQ(push->pushProgress, p->TotalDistance() * 0.3f);
}

}  // namespace
