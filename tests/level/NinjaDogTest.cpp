// The ninja dog ball and the cyclone ninja dog on fixed tracks.
#include <gtest/gtest.h>

#include "ChainKindFixture.h"
#include "core/TimerManager.h"
#include "level/balls/kinds/CycloneNinjaDog.h"
#include "level/balls/kinds/NinjaDogBall.h"

namespace {
using NinjaDogTest = ChainKindFixture;

// Escapes the dog once: a clear, then the logic frames of its escape.
void Escape(NinjaDogBall* dog, ClearElement& clears) {
    clears.SingleClear(dog, ClearType::Normal, ClearAudioType::Normal);
    // The bound is inclusive, so the dog gets kEscapeFrames + 1 updates and its escape is over
    // when the helper returns.
    for (int i = 0; i <= NinjaDogBall::kEscapeFrames; ++i) {
        ++GameController::g_CurLogicFrame;
        dog->UpdateLogic();
    }
}

// Without parameters a dog has three layers. The chain length follows them: 4 balls, 5 after the
// first escape, 6 after the second, and 5 again once the last clear removes the dog.
TEST_F(NinjaDogTest, ADogTakesThreeClearsLeavingGrassAtTheFirstTwo) {
    Path* p = Track(Evenly(2000, 4));
    auto* dog = static_cast<NinjaDogBall*>(Kind(p, 3, BallStyle::NinjaDogBall));
    EXPECT_EQ(dog->SurplusClear(), 3);
    Escape(dog, *data->m_ClearElement);
    EXPECT_EQ(At(p, 4)->Style(), BallStyle::Grass);
    EXPECT_EQ(dog->layerNum, 2);
    EXPECT_STREQ(dog->Skin(), "2");
    EXPECT_EQ(Chain(p).size(), 5u);
    Escape(dog, *data->m_ClearElement);
    EXPECT_EQ(dog->layerNum, 1);
    // The last layer brings no escape, so no frames are run: the clear itself takes the dog out.
    Clear(dog);
    EXPECT_EQ(Chain(p).size(), 5u);  // the dog is gone, its two grass balls stay
    EXPECT_EQ(Cleared(BallStyle::NinjaDogBall), 1);

    Path* q = Track(Evenly(2000, 3), 5000, 500);
    BaseBall* one = Kind(q, 1, BallStyle::NinjaDogBall, {1});
    Clear(one);
    EXPECT_EQ(Chain(q).size(), 2u);
}

TEST_F(NinjaDogTest, AMatchBesideItIsAClearAndASecondDuringTheEscapeMisses) {
    Path* p = Track(Evenly(2000, 4));
    auto* dog = static_cast<NinjaDogBall*>(Kind(p, 2, BallStyle::NinjaDogBall));
    // The event carries two ball pointers. The dog is the first here and the second below, so a
    // match on either side of it is covered.
    TypeEventSystem::Send(EventType::MatchClear{BallStyle::Blue, dog, nullptr});
    EXPECT_EQ(dog->layerNum, 2);
    EXPECT_FALSE(dog->isClear);
    // No frame has run since the first match, so the dog is still escaping and keeps its two
    // layers.
    TypeEventSystem::Send(EventType::MatchClear{BallStyle::Red, nullptr, dog});
    EXPECT_EQ(dog->layerNum, 2);
    EXPECT_TRUE(dog->StateEquals("going"));
}

TEST_F(NinjaDogTest, ItLandsAheadOfOneOfTheBallsNotNearestTheHead) {
    // Balls ahead of the grass ball: 0 (the head), 1..3 nearest first, 4 or 5.
    for (int ahead : {0, 1, 3, 4, 5}) {
        Path* p = Track(Evenly(3000, ahead + 1), 5000, 500.0f * static_cast<float>(paths.size()));
        auto* dog = static_cast<NinjaDogBall*>(Kind(p, static_cast<size_t>(ahead), BallStyle::NinjaDogBall));
        Escape(dog, *data->m_ClearElement);
        BaseBall* grass = p->GetChain()->Head();
        while (grass && grass->Style() != BallStyle::Grass) grass = grass->next;
        ASSERT_TRUE(grass) << ahead;
        // The landing target is the ball right behind the dog; count it from the grass ball.
        int index = 0;
        // Following prev leads towards the head. If the dog landed right ahead of the grass ball
        // the count stays 0; the first ball beyond the grass gives 1.
        for (BaseBall* b = grass; b && b != dog->next; b = b->prev) ++index;
        if (ahead == 0) {
            EXPECT_EQ(dog->next, grass) << ahead;  // ahead of its own grass ball
        } else if (ahead <= 3) {
            EXPECT_EQ(index, 1) << ahead;  // the nearest
        } else {
            EXPECT_GE(index, 1) << ahead;
            // With 4 balls ahead the target may be 1 or 2, with 5 it may be 1 to 3.
            EXPECT_LE(index, ahead - 2) << ahead;  // never one of the two nearest the head
        }
        // 41 is half a link of 82: the dog lands partway, and its "insert" move is still under
        // way.
        EXPECT_FLOAT_EQ(dog->progress, dog->next->progress + 41);
        EXPECT_TRUE(dog->MoveStateEquals("insert"));
    }
}

TEST_F(NinjaDogTest, ADogWithoutATrackGivesTheBallItMadeBack) {
    auto* dog = static_cast<NinjaDogBall*>(UtilsCore::GetBallObj(BallStyle::NinjaDogBall));
    dog->Init(data, nullptr, 0);
    dog->InitData(BallStyle::NinjaDogBall, BallStyle::NinjaDogBall, ExtraObstacleType::None,
                  SpecialCollectType::None, nullptr, BallStyle::None, BallStyle::None, nullptr);
    BaseBall* made = UtilsCore::GetBallObj(BallStyle::Grass);
    // Taking a grass ball and returning it at once leaves a known object in the pool, so the one
    // the skill takes can be recognised.
    made->TransitionState("died");  // back to the pool: the dog gets this one
    dog->NinjaDogSkill(BallStyle::Grass);
    EXPECT_TRUE(made->m_IsKilled);
    // The dog has no chain to put the ball in; had the skill merely dropped it, this would be
    // another object.
    BaseBall* next = UtilsCore::GetBallObj(BallStyle::Grass);
    EXPECT_EQ(next, made);  // returned to its pool, not lost
    next->TransitionState("died");
    dog->TransitionState("died");
}

class CycloneTest : public ChainKindFixture {
protected:
    // Sets up a cyclone at the given progress. RefreshPosition must run before a test aims at it,
    // because shots and blasts are placed relative to m_LogicPosition.
    CycloneNinjaDog* Cyclone(Path* p, float progress) {
        auto* c = static_cast<CycloneNinjaDog*>(UtilsCore::GetBallObj(BallStyle::CycloneNinjaDog));
        c->Init(data, p, progress);
        c->InitData(BallStyle::CycloneNinjaDog, BallStyle::CycloneNinjaDog, ExtraObstacleType::None,
                    SpecialCollectType::None, nullptr, BallStyle::None, BallStyle::None, nullptr);
        c->RefreshPosition();
        c->TransitionState("grab");
        p->tempTotalDistance = progress;
        return c;
    }
    BaseBall* Shot(plat::Vector3 at) {
        BaseBall* s = UtilsCore::GetBallObj(BallStyle::Blue);
        s->Init(data, nullptr, 0);
        s->InitData(BallStyle::Blue, BallStyle::Blue, ExtraObstacleType::None, SpecialCollectType::None,
                    nullptr, BallStyle::None, BallStyle::None, nullptr);
        s->m_LogicPosition = at;
        s->TransitionState("idle");  // in flight as far as the cyclone can tell
        data->m_BallElement->shootBalls.push_back(s);
        return s;
    }
    int continues = 0;
    // The callback writes to continues through this. Members are destroyed in reverse order, so
    // declaring the handle after the counter makes it go first.
    TypeEventUnregister<EventType::SceneNinjaDogContinue> m_Continue =
        TypeEventSystem::Register<EventType::SceneNinjaDogContinue>(
            this, std::function<void(const EventType::SceneNinjaDogContinue&)>(
                      [this](const EventType::SceneNinjaDogContinue&) { ++continues; }));
};

TEST_F(CycloneTest, TwoShotsTouchingItAreBothSpentAndItLeavesAskingForTheNext) {
    TimerManager::Instance().Init();
    Path* p = Track({1000});
    CycloneNinjaDog* c = Cyclone(p, 3000);
    EXPECT_TRUE(p->isOpenTempTotalD);
    ASSERT_EQ(data->m_BallElement->otherBalls.size(), 1u);
    // Both shots, 100 and 90 away, are in reach before the single update, so stopping at the first
    // touch would leave one alive.
    BaseBall* a = Shot(c->m_LogicPosition + plat::Vector3{0, 100, 0});
    BaseBall* b = Shot(c->m_LogicPosition + plat::Vector3{-90, 0, 0});
    c->UpdateLogic();
    EXPECT_TRUE(a->m_IsKilled);
    EXPECT_TRUE(b->m_IsKilled);
    // The spent shots are taken off the list by hand before the ball element is updated below.
    data->m_BallElement->shootBalls.clear();
    EXPECT_FALSE(p->isOpenTempTotalD);
    EXPECT_EQ(continues, 0);
    // It stays among the loose balls, out of play, until its escape is over.
    for (int i = 0; i < CycloneNinjaDog::kEscapeFrames - 1; ++i) {
        ++GameController::g_CurLogicFrame;
        data->m_BallElement->UpdateLogic();
    }
    EXPECT_EQ(continues, 0);
    // This step completes kEscapeFrames; it must send the event exactly once and drop the cyclone
    // from otherBalls.
    ++GameController::g_CurLogicFrame;
    data->m_BallElement->UpdateLogic();
    EXPECT_EQ(continues, 1);
    EXPECT_TRUE(data->m_BallElement->otherBalls.empty());
}

TEST_F(CycloneTest, ABlastReachingItsCircleBreaksItAndTheSweepSendsNoContinue) {
    TimerManager::Instance().Init();
    struct Case {
        float offset;
        bool breaks;
    };
    // Both blasts have a radius of 127.1. A centre 168.1 + 59.9 = 228.0 away breaks the cyclone
    // and one 228.2 away does not, so the limit lies between them.
    for (Case k : {Case{168.1f + 59.9f, true}, Case{168.1f + 60.1f, false}}) {
        Path* p = Track({1000}, 5000, 500.0f * static_cast<float>(paths.size()));
        CycloneNinjaDog* c = Cyclone(p, 3000);
        const plat::Vector2 at{c->m_LogicPosition.x + k.offset, c->m_LogicPosition.y};
        data->m_ClearElement->CircleClear(at, 127.1f, ClearType::Prop, ClearAudioType::Normal,
                                          BallStyle::None, true);
        EXPECT_EQ(c->m_IsKilled, k.breaks) << k.offset;
        if (!k.breaks) {
            c->OnClear(ClearType::Result, 0, ClearAudioType::Normal);
            EXPECT_TRUE(c->m_IsKilled);
        }
    }
    // Both cyclones leave otherBalls within these 40 frames, so a continue sent at the end of the
    // swept one's stay would make the count 2.
    for (int i = 0; i < 40; ++i) {
        ++GameController::g_CurLogicFrame;
        data->m_BallElement->UpdateLogic();
    }
    EXPECT_EQ(continues, 1);  // the blast's; the sweep sends none
    EXPECT_TRUE(data->m_BallElement->otherBalls.empty());
}
}  // namespace
