// Covers over colour balls on fixed chains: which clears they absorb and how many layers they
// hold, which shots break them, their own behaviour (cobweb spreading, butterflies hopping, snow
// counted on a snowman), and that a reused ball or cover starts clean.
#include <gtest/gtest.h>

#include <any>

#include "SkillObjectFixture.h"
#include "actors/adornments/AdornmentKinds.h"
#include "core/ObjectPool.h"
#include "level/balls/NormalBall.h"
#include "level/balls/UtilsCore.h"
#include "level/balls/covers/ExtraObstacleButterfly.h"
#include "level/balls/covers/ExtraObstacleCobweb.h"
#include "level/balls/covers/ExtraObstacleVine.h"
#include "level/elements/AdornmentElement.h"
#include "level/elements/ClearElement.h"
#include "platform/anim/AnimComponents.h"
#include "shooter/skills/SceneButterFly.h"

namespace {
using T = ExtraObstacleType;

class BallCoverTest : public SkillObjectFixture {
protected:
    void SetUp() override {
        // Registered before the base set-up, so that templates made from then on carry their
        // picture components.
        plat::RegisterAnimComponents();
        SkillObjectFixture::SetUp();
    }
    // The chain ball at `index` becomes a red colour ball under `cover`.
    BaseBall* Covered(Path* p, size_t index, T cover, BallStyle colour = BallStyle::Red) {
        // Callers use the returned ball, the one now at `index`. It is put into "going" before the
        // cover goes on, the state the tests expect it to keep while the cover absorbs clears.
        BaseBall* b = Reward(p, index, colour);
        b->TransitionState("going");
        b->SetExtraObstacle(cover);
        return b;
    }
    void Clear(BaseBall* b, ClearType type = ClearType::Normal) {
        data->m_ClearElement->SingleClear(b, type, ClearAudioType::Normal);
    }
    // Steps every chain ball's own logic (covers tick with their ball) and the flights.
    void Frames(int n) {
        // Covers tick before the flights move. The walk reads `next` after a cover's update, so it
        // relies on that update leaving the ball linked in its chain.
        for (int i = 0; i < n; ++i) {
            for (Path* p : data->m_PathElement->m_Paths)
                for (BaseBall* b = p->GetChain()->Head(); b; b = b->next)
                    if (ExtraObstacleBase* c = b->GetExtraObstacle()) c->UpdateLogic();
            Frame();
        }
    }
};

TEST_F(BallCoverTest, EachCoverAbsorbsAsManyClearsAsItHasLayersAndJoinsRunsAsItsKindSays) {
    struct Case {
        T cover;
        int surplus;  // hits still needed, the ball's own included
        std::vector<T> afterEachClear;
        bool joinsRuns;
    } cases[] = {
        {T::VineTowLayer, 3, {T::VineOneLayer, T::None}, true},
        {T::ChainTowLayer, 3, {T::ChainOneLayer, T::None}, true},
        {T::VineOneLayer, 2, {T::None}, true},
        {T::ChainOneLayer, 2, {T::None}, true},
        {T::Ice, 2, {T::None}, false},
        {T::Snow, 2, {T::None}, false},
        {T::CandyPaper, 2, {T::None}, true},
        {T::Cobweb, 2, {T::None}, true},
        {T::Butterfly, 2, {}, false},  // shields nothing: the first clear takes the ball
    };
    // A two-layer vine traced: surplus 3, the first clear leaves one layer, the second leaves
    // none, the third takes the ball and the chain drops from 3 to 2. The butterfly has an empty
    // list, so the inner loop is skipped and the final clear removes the ball at once, although
    // its surplus is 2.
    for (const Case& c : cases) {
        // Each case gets a track of its own, 1000 further along y, so balls left from earlier
        // cases are out of touch.
        Path* p = Track(Evenly(2000, 3), 5000, 1000.0f * static_cast<float>(paths.size()));
        BaseBall* b = Covered(p, 1, c.cover);
        ASSERT_EQ(b->GetExtraObstacleType(), c.cover);
        EXPECT_EQ(b->SurplusClear(), c.surplus) << static_cast<int>(c.cover);
        EXPECT_EQ(b->IsCanClear(), c.joinsRuns) << static_cast<int>(c.cover);
        for (T left : c.afterEachClear) {
            Clear(b);
            ASSERT_EQ(Chain(p).size(), 3u) << static_cast<int>(c.cover);
            EXPECT_TRUE(b->StateEquals("going"));
            EXPECT_EQ(b->GetExtraObstacleType(), left) << static_cast<int>(c.cover);
        }
        Clear(b);
        EXPECT_EQ(Chain(p).size(), 2u) << static_cast<int>(c.cover);
    }
}

TEST_F(BallCoverTest, BlastsTakeOneLayerAndTheLevelEndSweepClearsCoveredBallsOutright) {
    Path* p = Track(Evenly(2000, 3));
    BaseBall* vine = Covered(p, 0, T::VineTowLayer);
    BaseBall* ice = Covered(p, 2, T::Ice);
    Clear(vine, ClearType::Prop);
    EXPECT_EQ(vine->GetExtraObstacleType(), T::VineOneLayer);
    EXPECT_EQ(Chain(p).size(), 3u);
    // The vine still has a layer and the ice is whole, yet one Result clear each is enough: of
    // three balls only the bare middle one remains.
    Clear(vine, ClearType::Result);
    Clear(ice, ClearType::Result);
    EXPECT_EQ(Chain(p).size(), 1u);
}

TEST_F(BallCoverTest, IceBreaksOnlyUnderAShotOfItsBallsColourAndSnowUnderAnyShot) {
    Path* p = Track(Evenly(2000, 3));
    BaseBall* ice = Covered(p, 0, T::Ice);
    BaseBall* snow = Covered(p, 1, T::Snow);
    BaseBall* vine = Covered(p, 2, T::VineOneLayer);
    ice->OnCollision(BallStyle::Blue);
    EXPECT_EQ(ice->GetExtraObstacleType(), T::Ice);
    ice->OnCollision(BallStyle::Red);
    EXPECT_EQ(ice->GetExtraObstacleType(), T::None);
    snow->OnCollision(BallStyle::Blue);
    EXPECT_EQ(snow->GetExtraObstacleType(), T::None);
    // The shot has the ball's own colour, which would break ice; a vine ignores shots and gives
    // way only to clears.
    vine->OnCollision(BallStyle::Red);
    EXPECT_EQ(vine->GetExtraObstacleType(), T::VineOneLayer);
    EXPECT_EQ(Chain(p).size(), 3u);  // a broken cover leaves its ball in place
}

TEST_F(BallCoverTest, ABrokenSnowLumpCountsOnTheFirstSnowmanNotYetComplete) {
    // These live on the stack and the element keeps plain pointers to them, so the list must be
    // emptied before the test returns.
    SceneSnow full, open;
    full.snowCount = SceneSnow::FullCount;
    open.snowCount = 4;
    data->m_AdornmentElement->m_SceneSnow = {&full, &open};
    Path* p = Track(Evenly(2000, 2));
    // One lump is broken by a clear and the other by a shot, and both ways count: 4 + 1 + 1 = 6.
    // The full snowman is passed over although it stands first.
    Clear(Covered(p, 0, T::Snow));
    Covered(p, 1, T::Snow)->OnCollision(BallStyle::Blue);
    EXPECT_EQ(full.snowCount, SceneSnow::FullCount);
    EXPECT_EQ(open.snowCount, 6);  // one per lump, however many flights each sends
    data->m_AdornmentElement->m_SceneSnow.clear();
}

TEST_F(BallCoverTest, ACobwebSpreadsToAnUncoveredTouchingNeighbourEveryEightSeconds) {
    Path* p = Track(Evenly(2000, 3));
    // Set before the web is placed, because its timer starts from the current frame: 100 + 400
    // means the first spread comes at frame 500.
    GameController::g_CurLogicFrame = 100;
    BaseBall* web = Covered(p, 1, T::Cobweb);
    Covered(p, 2, T::Ice);  // covered: never a candidate
    BaseBall* front = At(p, 0);
    Frames(400);  // frames 100..499
    EXPECT_EQ(Live(SkillObjectType::CobwebFly), 0);
    // Runs frame 500, the first on which the web may spread.
    Frames(1);
    ASSERT_EQ(Live(SkillObjectType::CobwebFly), 1);
    // The chosen ball is marked while the flight is in the air, and the mark is lifted when the
    // web lands.
    EXPECT_TRUE(front->isButterflySelect);
    Frames(40);
    EXPECT_EQ(Live(SkillObjectType::CobwebFly), 0);
    EXPECT_EQ(front->GetExtraObstacleType(), T::Cobweb);
    EXPECT_FALSE(front->isButterflySelect);
    // Spreading copies the web; the ball it came from keeps its own.
    EXPECT_EQ(web->GetExtraObstacleType(), T::Cobweb);
}

TEST_F(BallCoverTest, ALevelFileButterflyHopsTwiceAndThenLeaves) {
    Path* p = Track(Evenly(2000, 12));
    // All twelve become colour balls, the only kind that takes a cover, so the butterfly has
    // places to land.
    for (size_t i = 0; i < 12; ++i) Reward(p, i, BallStyle::Red)->TransitionState("going");
    BaseBall* first = At(p, 0);
    // Its pooled object last rested as a butterfly on its second hop.
    first->SetExtraObstacle(T::Butterfly, false, 0, StateArgs{std::any(2)});
    ASSERT_EQ(static_cast<ExtraObstacleButterfly*>(first->GetExtraObstacle())->targetNum, 2);
    // The old cover has to come off first, since a ball that still has one refuses another.
    first->GetExtraObstacle()->Release();
    first->SetExtraObstacle(T::Butterfly);
    // Set without an argument, the butterfly must start at hop 0 and not keep the 2 from its last
    // use.
    ASSERT_EQ(static_cast<ExtraObstacleButterfly*>(first->GetExtraObstacle())->targetNum, 0);
    int leaves = 0;
    auto reg = TypeEventSystem::Register<EventType::ButterflyValueChange>(
        this, std::function<void(const EventType::ButterflyValueChange&)>(
                  [&leaves](const EventType::ButterflyValueChange&) { ++leaves; }));
    // Counts butterflies sitting on balls. One in flight is on no ball, so the count is 0 between
    // two rests.
    auto resting = [&] {
        int n = 0;
        for (BaseBall* b = p->GetChain()->Head(); b; b = b->next)
            if (b->GetExtraObstacleType() == T::Butterfly) ++n;
        return n;
    };
    int landed = 0;
    for (int f = 0; f < 2000 && leaves == 0; ++f) {
        const int before = resting();
        Frames(1);
        // A landing is a change from 0 to 1 within one frame. The butterfly's first rest is
        // already there before the loop and is not counted.
        if (resting() == 1 && before == 0) ++landed;
    }
    EXPECT_EQ(landed, 2);
    EXPECT_EQ(leaves, 1);
    EXPECT_EQ(resting(), 0);
    EXPECT_EQ(Chain(p).size(), 12u);  // resting and leaving clear nothing
}

TEST_F(BallCoverTest, AReusedBallAndAReusedCoverStartWithoutTheirOldLayersAndTimers) {
    Path* p = Track(Evenly(2000, 2));
    BaseBall* b = Covered(p, 0, T::VineTowLayer);
    ExtraObstacleBase* vine = b->GetExtraObstacle();
    Clear(b);  // one layer gone
    // Losing a layer changes the type of the same cover object, so the pointer taken above stays
    // good.
    ASSERT_EQ(vine->type, T::VineOneLayer);
    b->TransitionState("died");  // released with its cover still on
    EXPECT_EQ(b->GetExtraObstacle(), nullptr);
    EXPECT_EQ(vine->type, T::None);

    // The same pooled objects come back for the next ball and the next two-layer vine.
    BaseBall* again = UtilsCore::GetBallObj(BallStyle::Red);
    // The equal pointer proves that the ball really came back from the pool; with a new object the
    // checks below would show nothing.
    EXPECT_EQ(again, b);
    again->Init(data, p, 0);
    again->InitData(BallStyle::Red, BallStyle::Red, T::None, SpecialCollectType::None, nullptr,
                    BallStyle::None, BallStyle::None, nullptr);
    EXPECT_EQ(again->GetExtraObstacleType(), T::None);
    // Just the ball's own hit, with nothing left of the vine.
    EXPECT_EQ(again->SurplusClear(), 1);
    again->SetExtraObstacle(T::VineTowLayer);
    EXPECT_EQ(again->GetExtraObstacle(), vine);
    // Two full layers and the ball, although this same vine object was released with one layer
    // left.
    EXPECT_EQ(again->SurplusClear(), 3);

    // A cobweb's spread timer starts over on its next ball.
    GameController::g_CurLogicFrame = 1000;
    BaseBall* other = Covered(p, 0, T::Cobweb);
    auto* web = static_cast<ExtraObstacleCobweb*>(other->GetExtraObstacle());
    // The current frame 1000 plus the wait of 400; the release below must set it back to 0.
    EXPECT_EQ(web->skillFrame, 1400);
    other->TransitionState("died");
    EXPECT_EQ(web->skillFrame, 0);
    again->TransitionState("died");
}

TEST_F(BallCoverTest, OnlyColourBallsTakeCoversAndACoverIsNeverReplaced) {
    Path* p = Track(Evenly(2000, 2));
    BaseBall* b = Covered(p, 0, T::Ice);
    // Refused while the ice is on: covers neither stack nor replace one another.
    b->SetExtraObstacle(T::VineTowLayer);
    EXPECT_EQ(b->GetExtraObstacleType(), T::Ice);
    BaseBall* special = Reward(p, 1, BallStyle::GainBomb);
    special->SetExtraObstacle(T::Ice);
    // A ball that is not a colour ball gets no cover object at all, so both the type and the
    // pointer stay empty.
    EXPECT_EQ(special->GetExtraObstacleType(), T::None);
    EXPECT_EQ(special->GetExtraObstacle(), nullptr);
}
}  // namespace
