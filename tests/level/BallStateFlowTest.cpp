// The life and move states of balls on a hand-laid straight track bound to a real level state:
// flight, hits, insertion timing, the gap marks and the gap closing.
#include <gtest/gtest.h>

#include "TrackFixture.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/balls/BaseBallStates.h"
#include "level/elements/BallElement.h"
#include "level/track/FeelController.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Tween.h"

namespace {

using S = BallStyle;

class ShotBall final : public BaseBall {
public:
    void OnShooted(ICollision* c) override { hit = static_cast<BaseBall*>(c); }
    BaseBall* hit = nullptr;

protected:
    void OnInit() override {}
};

class BallStateFlowTest : public TrackFixture {
protected:
    void SetUp() override {
        FeelController::ResetDefaults();
        LevelManager::ResetForTests();
        GameData::ResetAll();
        GameController::g_CurLogicFrame = 0;
        level.pathInfos.emplace_back();
        LevelManager::Instance().playingLevelConfig = &level;
        data = GameData::MyGameData();
        data->m_BallElement->InitData();
        data->m_BallElement->ballVoPool.assign(3, {});
        PathInfo info;
        info.nodeGroups.push_back(StraightGroup(0, 3000));
        path = MakePath(info, data);
    }
    void TearDown() override {
        data->m_BallElement->shootBalls.clear();
        balls.clear();
        shots.clear();
        paths.clear();
        GameData::ResetAll();
        LevelManager::ResetForTests();
    }
    std::vector<TestBall*> Ride(const std::vector<float>& progresses, S style = S::Red) {
        auto c = MakeChain(path, progresses, style);
        for (TestBall* b : c) {
            b->TransitionState("going");
            b->RefreshPosition();
        }
        return c;
    }
    ShotBall* Shoot(plat::Vector3 at, plat::Vector2 dir) {
        shots.push_back(VornObject::Create<ShotBall>());
        ShotBall* s = shots.back().get();
        s->OnLoadCompleted(plat::GameObject::Create("ShotBall"));
        s->Init(data, nullptr, 0);
        BallVo vo;
        vo.style = vo.clearStyle = S::Red;
        s->InitData(vo);
        s->m_LogicPosition = at;
        s->shootDirction = dir;
        s->TransitionState("shooting", StateArgs{1.0f});
        return s;
    }
    // One logic frame of the playing flow: flying balls first, then the chain head to tail.
    void Frame() {
        data->m_BallElement->EarlyUpdateLogic();
        path->AccessBallFromHead([](BaseBall* b) { b->EarlyUpdateLogic(); });
        data->m_BallElement->UpdateLogic();
        path->AccessBallFromHead([](BaseBall* b) { b->UpdateLogic(); });
        data->m_BallElement->LateUpdateLogic();
        path->AccessBallFromHead([](BaseBall* b) { b->LateUpdateLogic(); });
        ++GameController::g_CurLogicFrame;
    }

    LevelInfo level;
    GameData* data = nullptr;
    Path* path = nullptr;
    std::vector<std::unique_ptr<ShotBall>> shots;
};

TEST_F(BallStateFlowTest, AFlyingBallMovesAgainstItsDirectionAndDiesOffTheArea) {
    ShotBall* s = Shoot({0, 990, 0}, {0, -1});
    ASSERT_EQ(data->m_BallElement->shootBalls.size(), 1u);
    Frame();
    EXPECT_FLOAT_EQ(s->m_LogicPosition.y, 1030);  // 2000 units per second
    Frame();
    EXPECT_TRUE(s->m_IsKilled);
    EXPECT_TRUE(data->m_BallElement->shootBalls.empty());
}

TEST_F(BallStateFlowTest, TheFirstRidingBallTouchedTakesTheHitAtTheContactPoint) {
    auto c = Ride({600, 518});
    const plat::Vector3 target = c[0]->m_LogicPosition;
    // Flying straight down onto the head ball, 100 above it: it touches during the first step.
    ShotBall* s = Shoot({target.x, target.y + 100, 0}, {0, 1});
    Frame();
    EXPECT_EQ(s->hit, c[0]);
    EXPECT_NEAR(s->m_LogicPosition.y, target.y + 82, 0.01f);

    // A masked riding ball lets it pass.
    ShotBall* t = Shoot({target.x, target.y + 100, 0}, {0, 1});
    c[0]->isMask = true;
    Frame();
    EXPECT_EQ(t->hit, nullptr);
}

TEST_F(BallStateFlowTest, AnInsertionSettlesNineFramesLaterAndClearsItsRun) {
    auto c = Ride({764, 682, 600});
    // The shot ball goes in front of the head ball, as an ordinary ball's hit does.
    TestBall* in = MakeBall(path, 0, S::Red);
    path->GetChain()->InsertBefore(c[0], in);
    in->TransitionState("going");
    in->TransitionMoveState("insert", StateArgs{c[0]->progress + 82, 5, false});
    // Entered before frame 0, settled on frame 9.
    for (int i = 0; i < 9; ++i) Frame();
    EXPECT_TRUE(in->MoveStateEquals("insert"));
    Frame();
    EXPECT_TRUE(in->m_IsKilled);
    for (TestBall* b : c) EXPECT_TRUE(b->m_IsKilled);
}

TEST_F(BallStateFlowTest, AShotBallIsDrawnEasingFromItsHitPointIntoItsPlace) {
    plat::Engine::Options eo;
    eo.headless = true;
    eo.virtualClock = true;
    plat::Engine::Init(eo);
    auto c = Ride({764, 682, 600});
    TestBall* in = MakeBall(path, 0, S::Blue);
    path->GetChain()->InsertAfter(c[0], in);
    in->TransitionState("going");
    // The shot struck 60 to the side of the ball it hit.
    const plat::Vector3 hit = path->GetPositionAtDis(c[0]->progress) + plat::Vector3{60, 0, 0};
    in->SetLogicPosition(hit);
    in->TransitionMoveState("insert", StateArgs{c[0]->progress, 5, true});
    plat::Transform* drawn = in->GetTransform();
    ASSERT_NE(drawn, nullptr);
    EXPECT_NEAR((drawn->localPosition() - hit).Magnitude(), 0, 1e-3f);
    Frame();
    const plat::Vector3 place = in->m_LogicPosition;
    ASSERT_GT((place - hit).Magnitude(), 50);
    // Each drawn frame brings it nearer, fast at first (ease-out), and the logic never moves for it.
    float last = (drawn->localPosition() - place).Magnitude();
    float firstStep = 0;
    for (int i = 0; i < 6; ++i) {
        plat::Engine::Tick();
        const float d = (drawn->localPosition() - place).Magnitude();
        EXPECT_LT(d, last) << i;
        if (i == 0) firstStep = last - d;
        if (i == 5) {
            EXPECT_LT(last - d, firstStep);
        }
        last = d;
        EXPECT_EQ(in->m_LogicPosition, place);
    }
    EXPECT_GT(last, 0.5f) << "still on its way after 0.1 s of 0.275 s";
    // Settling hands the ball back to the drawing of its logic position.
    for (int i = 0; i < 9; ++i) Frame();
    EXPECT_FALSE(in->MoveStateEquals("insert"));
    EXPECT_FALSE(in->m_IsTween);
    EXPECT_EQ(plat::Tweens::ActiveCount(), 0);
    data->m_BallElement->shootBalls.clear();
    balls.clear();
    paths.clear();
    plat::Engine::Reset();
}

TEST_F(BallStateFlowTest, AnInsertedBallOpensItsPlaceBetweenJoinedNeighbours) {
    auto c = Ride({682, 600});
    TestBall* in = MakeBall(path, 0, S::Blue);
    path->GetChain()->InsertAfter(c[0], in);
    in->TransitionState("going");
    in->TransitionMoveState("insert", StateArgs{c[0]->progress, 5, true});
    EXPECT_FLOAT_EQ(in->size(), 0);
    Frame();
    EXPECT_NEAR(in->size(), 82.0f / 9, 0.01f);
    // Neighbours already a gap apart: open at once.
    c[1]->progress = c[0]->progress - 82 * 3;
    EXPECT_FLOAT_EQ(in->size(), 82);
}

TEST_F(BallStateFlowTest, ShotsThroughAGapAreMarkedUpToTenBallsWide) {
    for (float gap : {820.0f, 820.01f}) {
        path->GetChain()->Release();
        data->m_BallElement->shootBalls.clear();
        auto c = Ride({1900, 1900 - gap});
        c[0]->SetIsBreak(true);
        const plat::Vector3 inGap = path->GetPositionAtDis(1900 - 82);
        ShotBall* s = Shoot({inGap.x, inGap.y, 0}, {0, 0});
        ASSERT_GT(path->TotalDistance(), 1900);
        c[0]->LateUpdateLogic();
        EXPECT_EQ(s->spaceProgress.has_value(), gap <= 820) << gap;
    }
}

TEST_F(BallStateFlowTest, AKickedPartSlowsByAFifthAndStopsAtFifty) {
    auto c = Ride({1500, 1418, 1000, 918});
    c[1]->SetIsBreak(true);
    c[0]->TransitionMoveState("kickback", StateArgs{100.0f});
    auto* kick = static_cast<StateMoveKickBack*>(c[0]->GetMoveState("kickback"));
    Frame();  // the first frame only settles in
    EXPECT_FLOAT_EQ(kick->suckSpeed, 100);
    Frame();
    EXPECT_FLOAT_EQ(kick->suckSpeed, 80);
    EXPECT_FLOAT_EQ(c[0]->progress, 1500 - 1.6f);
    EXPECT_FLOAT_EQ(c[1]->progress, c[0]->progress - 82);
    Frame();
    Frame();
    EXPECT_NEAR(kick->suckSpeed, 51.2f, 0.001f);
    Frame();  // 40.96: not the tail part, so it stops at once
    EXPECT_TRUE(c[0]->MoveStateEquals("normal"));
}

// A kick handed to a part head that is already kicking: a faster kick restarts it when it had
// slowed to 50 or less, anything else only replaces its speed and keeps its ease-in going.
TEST_F(BallStateFlowTest, AKickHandedToAKickingHeadRestartsOnlyWhenFaster) {
    struct Case {
        float handed;
        bool restarts;
        float speed;
    };
    for (Case k : {Case{40, false, 40}, Case{100, true, 100}}) {
        path->GetChain()->Release();
        auto c = Ride({1500, 1418, 1000, 918, 836});
        c[1]->SetIsBreak(true);
        c[2]->TransitionMoveState("kickback", StateArgs{30.0f});
        auto* kick = static_cast<StateMoveKickBack*>(c[2]->GetMoveState("kickback"));
        kick->isMarch = true;
        kick->t = 0.5f;
        c[0]->TransitionMoveState("suck", StateArgs{k.handed});
        auto* suck = static_cast<StateMoveSuck*>(c[0]->GetMoveState("suck"));
        suck->suckFactor = k.handed;
        suck->KickBackHandOver(c[2]);
        auto* now = static_cast<StateMoveKickBack*>(c[2]->GetMoveState("kickback"));
        ASSERT_NE(now, nullptr) << k.handed;
        EXPECT_FLOAT_EQ(now->suckSpeed, k.speed) << k.handed;
        EXPECT_EQ(now->isMarch, !k.restarts) << k.handed;
        EXPECT_FLOAT_EQ(now->t, k.restarts ? 0.0f : 0.5f) << k.handed;
        for (TestBall* b : {c[3], c[4]}) EXPECT_TRUE(b->MoveStateEquals("normal"));
    }
}

TEST_F(BallStateFlowTest, APullJoinsMatchingPartsAsACombo) {
    auto c = Ride({1200, 1118, 1000, 918}, S::Red);
    c[1]->SetIsBreak(true);
    c[0]->TransitionMoveState("suck");
    auto* suck = static_cast<StateMoveSuck*>(c[0]->GetMoveState("suck"));
    Frame();
    EXPECT_FLOAT_EQ(suck->suckFactor, 55);
    int frames = 1;
    while (!c[0]->m_IsKilled && frames < 100) {
        Frame();
        ++frames;
    }
    for (TestBall* b : c) EXPECT_TRUE(b->m_IsKilled);
}

TEST_F(BallStateFlowTest, APullJoiningOtherColoursBouncesBack) {
    auto c = MakeChain(path, {1200, 1118}, S::Red);
    auto d = MakeChain(path, {1000, 918}, S::Blue);
    for (TestBall* b : c) b->TransitionState("going");
    for (TestBall* b : d) b->TransitionState("going");
    c[1]->SetIsBreak(true);
    // The gap closes even without a suckable pair when the front ball pulls every kind.
    c[1]->isAllSuck = true;
    c[0]->TransitionMoveState("suck");
    for (int i = 0; i < 100 && c[0]->MoveStateEquals("suck"); ++i) Frame();
    EXPECT_TRUE(c[0]->MoveStateEquals("kickback"));
    EXPECT_FALSE(c[1]->isBreak);
    for (TestBall* b : d) EXPECT_FALSE(b->m_IsKilled);
}

}  // namespace
