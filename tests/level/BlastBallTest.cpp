// The mini bomb, the lightning ball and the surprise box on fixed chains.
#include <gtest/gtest.h>

#include "ChainKindFixture.h"
#include "level/balls/kinds/BlindBoxBall.h"
#include "level/balls/kinds/FlashBall.h"
#include "level/balls/kinds/MiniBomb.h"
#include "level/track/Path.h"

namespace {
using BlastBallTest = ChainKindFixture;

// Puts one special ball into a chain of plain ones, hits it or steps its logic at chosen frame
// numbers, and checks what is left in the chain and which clear events were counted. The mini bomb
// reacts to the break flags around it, the lightning ball hands its work to a bolt that outlives
// it, and the surprise box moves through stages against a deadline. Frame numbers are set directly
// where a deadline matters, so the frames on both sides of it can be tried.
TEST_F(BlastBallTest, AMiniBombWaitsForTheChainToCloseThenClearsTwoEachSideUpToGaps) {
    // Head first: 0 1 2 | gap | 3 4 5 6, the bomb at 3 with the gap in front of it.
    Path* p = Track({2000, 1918, 1836, 1700, 1618, 1536, 1454, 1372});
    // The flag sits on the ball ahead of the gap, here the one at 1836, with the bomb at 1700
    // behind it.
    At(p, 2)->SetIsBreak(true);
    auto* bomb = static_cast<MiniBomb*>(Kind(p, 3, BallStyle::MiniBomb));
    EXPECT_TRUE(bomb->isAllSuck);  // the gap always closes
    GameController::g_CurLogicFrame = 10;
    bomb->LateUpdateLogic();
    EXPECT_FALSE(bomb->isBooming);
    // The gap closes; a gap further back stops the blast on that side.
    At(p, 2)->SetIsBreak(false);
    At(p, 4)->SetIsBreak(true);
    bomb->LateUpdateLogic();
    ASSERT_TRUE(bomb->isBooming);
    EXPECT_STREQ(bomb->CurrentAnim(), "boom");
    EXPECT_EQ(Chain(p).size(), 8u);
    // The blast started in frame 10 and takes the balls kBoomFrames later; until then all eight
    // stay in the chain.
    GameController::g_CurLogicFrame = 10 + MiniBomb::kBoomFrames;
    bomb->LateUpdateLogic();
    // Cleared: 1 and 2 ahead, the bomb, and 4 behind (the gap after 4 stops it).
    EXPECT_EQ(Chain(p), (std::vector<float>{2000, 1536, 1454, 1372}));
    EXPECT_EQ(Cleared(BallStyle::MiniBomb), 0);  // it counts towards nothing
}

TEST_F(BlastBallTest, AMiniBombAtAChainEndBlowsUpOnceItsOneNeighbourTouches) {
    Path* p = Track(Evenly(2000, 3));
    auto* bomb = static_cast<MiniBomb*>(Kind(p, 2, BallStyle::MiniBomb));
    // The bomb is the last of three, so it has no ball behind it to wait for.
    bomb->LateUpdateLogic();
    EXPECT_TRUE(bomb->isBooming);
    // The level-end sweep clears it quietly too: no clear event.
    Path* q = Track(Evenly(2000, 3), 5000, 500);
    BaseBall* other = Kind(q, 1, BallStyle::MiniBomb);
    other->TransitionState("clearing", BallArgs::Three(ClearType::Result, 0, ClearAudioType::Normal));
    // Only the bomb itself goes: a sweep with the Result type does not take its neighbours along.
    EXPECT_EQ(Chain(q).size(), 2u);
    EXPECT_EQ(Cleared(BallStyle::MiniBomb), 0);
}

TEST_F(BlastBallTest, ALightningBallHoldsTheResultUntilItsBoltHasClearedABall) {
    Path* p = Track(Evenly(2000, 6));
    BaseBall* flash = Kind(p, 2, BallStyle::FlashBall, {}, BallStyle::Blue);
    EXPECT_EQ(flash->ClearStyle(), BallStyle::Blue);
    Clear(flash);
    // The count goes up as the ball is cleared and comes down only when its bolt is done, which is
    // what holds the result back in between.
    EXPECT_EQ(data->m_BallElement->flashCount, 1);
    EXPECT_EQ(Cleared(BallStyle::FlashBall), 1);
    EXPECT_EQ(Chain(p).size(), 5u);
    EXPECT_EQ(Live(SkillObjectType::LightningBolt), 1);
    // The bolt fires within 300 ms (15 logic frames) and takes one ball.
    for (int i = 0; i < 16; ++i) Frame();
    EXPECT_EQ(Live(SkillObjectType::LightningBolt), 0);
    EXPECT_EQ(data->m_BallElement->flashCount, 0);
    EXPECT_EQ(Chain(p).size(), 4u);

    // A bolt still waiting when its level ends gives the count back without striking.
    BaseBall* late = Kind(p, 1, BallStyle::FlashBall, {}, BallStyle::Blue);
    Clear(late);
    ASSERT_EQ(data->m_BallElement->flashCount, 1);
    // Taken after the lightning ball itself has left the chain, so any further loss would be the
    // bolt's doing.
    const size_t left = Chain(p).size();
    data->m_SkillObjectElement->Release();
    EXPECT_EQ(data->m_BallElement->flashCount, 0);
    EXPECT_EQ(Chain(p).size(), left);
}

TEST_F(BlastBallTest, ALightningBallWithoutAColourDrawsOne) {
    Path* p = Track(Evenly(2000, 3));
    auto* flash = static_cast<FlashBall*>(Kind(p, 1, BallStyle::FlashBall));
    const int c = static_cast<int>(flash->ClearStyle());
    // Any colour from 0 to 99 will do, as long as it has a picture to show.
    EXPECT_TRUE(c >= 0 && c < 100) << c;
    EXPECT_STRNE(flash->SpriteName(), "");
}

TEST_F(BlastBallTest, ASurpriseBoxOpensShowsItsClownAndBecomesABombWhenHitInTime) {
    Path* p = Track(Evenly(2000, 5));
    auto* box = static_cast<BlindBoxBall*>(Kind(p, 2, BallStyle::BlindBox));
    EXPECT_EQ(box->SurplusClear(), 3);
    GameController::g_CurLogicFrame = 100;
    Clear(box);
    EXPECT_EQ(box->m_Type, BlindBoxBall::BlindType::Box);
    EXPECT_EQ(box->SurplusClear(), 2);
    // A run ending next to it is a hit too.
    TypeEventSystem::Send(EventType::MatchClear{BallStyle::Red, nullptr, box});
    EXPECT_EQ(box->m_Type, BlindBoxBall::BlindType::Clown);
    // The clown's deadline is 400 frames after the hit that brings it out: 100 + 400 = 500.
    EXPECT_EQ(box->targetFrame, 500);
    EXPECT_EQ(box->SurplusClear(), 1);
    EXPECT_EQ(Chain(p).size(), 5u);
    // Opening the box and bringing out the clown are hits, not clears, so neither sends a clear
    // event.
    EXPECT_TRUE(clears.empty());
    // The last frame before the deadline still counts as in time.
    GameController::g_CurLogicFrame = 499;
    Clear(box);
    EXPECT_EQ(At(p, 2)->Style(), BallStyle::GainBomb);
    // A clown hit in time counts as TargetBlindBox and one that runs out as BlindBox; the two are
    // never counted together.
    EXPECT_EQ(Cleared(BallStyle::TargetBlindBox), 1);
    EXPECT_EQ(Cleared(BallStyle::BlindBox), 0);
}

TEST_F(BlastBallTest, AClownLeftAloneWarnsThenClearsItselfAsAPlainBall) {
    Path* p = Track(Evenly(2000, 5));
    auto* box = static_cast<BlindBoxBall*>(Kind(p, 2, BallStyle::BlindBox));
    GameController::g_CurLogicFrame = 0;
    Clear(box);
    Clear(box);
    ASSERT_EQ(box->targetFrame, 400);
    // The warning starts 125 frames before the deadline: 400 - 125 = 275, so frame 274 must still
    // be quiet.
    GameController::g_CurLogicFrame = 274;
    box->UpdateLogic();
    EXPECT_FALSE(box->isAnim);
    GameController::g_CurLogicFrame = 275;
    box->UpdateLogic();
    EXPECT_TRUE(box->isAnim);
    EXPECT_STREQ(box->CurrentAnim(), "box_jokerboom");
    GameController::g_CurLogicFrame = 400;
    box->UpdateLogic();
    EXPECT_EQ(Chain(p).size(), 4u);
    EXPECT_EQ(Cleared(BallStyle::BlindBox), 1);
    EXPECT_EQ(Cleared(BallStyle::TargetBlindBox), 0);
    // The clown leaves no bomb behind: the plain ball that followed it has moved up to its index.
    EXPECT_EQ(At(p, 2)->Style(), BallStyle::Red);
}

TEST_F(BlastBallTest, ABoxMadeAgainKeepsItsStageAndDeadline) {
    struct Case {
        int now;
        bool timedOut;
    };
    for (Case c : {Case{300, false}, Case{450, true}}) {
        // Tracks from earlier rounds stay in the fixture, so each round's track gets its own
        // offset.
        Path* p = Track(Evenly(2000, 4), 5000, 500.0f * static_cast<float>(paths.size()));
        auto* box = static_cast<BlindBoxBall*>(Kind(p, 1, BallStyle::BlindBox));
        GameController::g_CurLogicFrame = 0;
        Clear(box);
        Clear(box);
        box->RefreshVo();
        // The saved values are the stage (2, the clown) and the deadline as an absolute frame
        // number, not as the time left. Made again at frame 300 the clown can still be hit in
        // time; at 450 the deadline of 400 has passed.
        EXPECT_EQ(*box->Vo().extraParams, (std::vector<int>{2, 400}));
        const std::vector<int> saved = *box->Vo().extraParams;
        GameController::g_CurLogicFrame = c.now;
        auto* again = static_cast<BlindBoxBall*>(Kind(p, 2, BallStyle::BlindBox, {saved[0], saved[1]}));
        EXPECT_EQ(again->m_Type, BlindBoxBall::BlindType::Clown);
        EXPECT_EQ(again->targetFrame, 400);
        EXPECT_EQ(again->isTimeEnd, c.timedOut);
        // Drops the events of the first box, so only the clear of the box made again is counted.
        clears.clear();
        Clear(again);
        EXPECT_EQ(Cleared(BallStyle::BlindBox), c.timedOut ? 1 : 0) << c.now;
        EXPECT_EQ(Cleared(BallStyle::TargetBlindBox), c.timedOut ? 0 : 1) << c.now;
    }
}

TEST_F(BlastBallTest, AReusedBoxStartsClosed) {
    Path* p = Track(Evenly(2000, 3));
    auto* box = static_cast<BlindBoxBall*>(Kind(p, 1, BallStyle::BlindBox));
    Clear(box);
    Clear(box);
    box->TransitionState("died");
    auto* again = static_cast<BlindBoxBall*>(Kind(p, 1, BallStyle::BlindBox));
    // The checks below mean something only if the pool hands back the very same object, still
    // carrying what its first life left in it.
    ASSERT_EQ(again, box);
    EXPECT_EQ(again->m_Type, BlindBoxBall::BlindType::None);
    EXPECT_EQ(again->SurplusClear(), 3);
    // Its old match handler is gone with its old life: one match is one hit.
    TypeEventSystem::Send(EventType::MatchClear{BallStyle::Red, again, nullptr});
    // If the old handler were still registered, this one match would count twice and the box would
    // already be at Clown.
    EXPECT_EQ(again->m_Type, BlindBoxBall::BlindType::Box);
}
}  // namespace
