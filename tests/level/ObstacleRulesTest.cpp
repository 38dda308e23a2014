// The rules of single obstacle kinds that go beyond one hit: rolling stones, the last spine stone,
// the hatching egg, wool unwrapping, crystal halves, ore rows, guards and crowns, joined pieces,
// colour changers, and the shots that end between joined pairs.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ObstacleBallFixture.h"
#include "fx/SoundManager.h"
#include "hud/SettingManager.h"
#include "level/balls/BaseBallStates.h"
#include "level/balls/kinds/CrystalBall.h"
#include "level/balls/kinds/DiscolourBall.h"
#include "level/balls/kinds/GlintBall.h"
#include "level/balls/kinds/GuardBall.h"
#include "level/balls/kinds/ShellBall.h"
#include "level/balls/kinds/SpineStoneBall.h"
#include "level/balls/kinds/WoolBall.h"
#include "platform/anim/Animator.h"

namespace {
using S = BallStyle;

// Adds two helpers to the shared track fixture: one dresses a chain ball as wool around a hidden
// ball, the other repaints a ball. The tests build short rows, swap in obstacle balls with Put,
// then drive them by Hit, RunAt or Step and read back the chain and the recorded clears.
class ObstacleRulesTest : public ObstacleBallFixture {
protected:
    // A wool ball at `index` wrapping a ball of `colour` with `cover` (frames left, if given).
    WoolBall* Wrap(Path* p, size_t index, S colour, ExtraObstacleType cover, std::vector<int> left = {}) {
        // Put first swaps a plain wool ball into the chain; the second InitData then feeds it its
        // own description with the wrapped ball's fields filled in. The ball stays in its place,
        // and just the data it was set up from changes.
        BaseBall* b = Put(p, index, S::WoolBall);
        BallVo vo = b->Vo();
        vo.variantStyle = colour;
        vo.variantClearStyle = colour;
        vo.extraObstacleType = cover;
        // An empty `left` becomes a null list, not an empty one, which makes the wool start with
        // its full wrapping time. Otherwise the first entry is the number of frames left.
        vo.variantExtraParams = left.empty() ? nullptr : std::make_shared<std::vector<int>>(left);
        b->InitData(vo);
        return static_cast<WoolBall*>(b);
    }
    // Sets the shown style and the clear style together, since runs are matched on colour and a
    // half-repainted ball would still count as red. Mostly used to make white ends that keep a run
    // at exactly three balls.
    void Colour(BaseBall* b, S colour) {
        b->SetStyleField(colour);
        b->SetClearStyle(colour);
    }
};

// Two checks: the rolling kinds own a "toend" state, and a stone sent into it ends by itself,
// reporting its style with clear type Stone.
TEST_F(ObstacleRulesTest, RollingKindsHaveTheirRollingStateAndAStoneRollsIntoTheHoleAndCounts) {
    for (S style : {S::Stone, S::DesertStone, S::OreoBall, S::OreoOneBall}) {
        BaseBall* b = UtilsCore::GetBallObj(style);
        EXPECT_TRUE(b->HasState("toend")) << static_cast<int>(style);
        b->Release();
    }
    // The head starts at 4900 on a track that Row builds with 5000, so the roll to the end is
    // short enough for the 20 rounds below.
    Path* p = Row(2, 4900);
    BaseBall* stone = Put(p, 0, S::Stone);
    // The stone leaves the chain before it rolls. From here on it is updated through the ball
    // element's loose balls, which is why the loop below does not use Step.
    p->GetChain()->DeleteNode(stone);
    stone->TransitionState("toend");
    ASSERT_TRUE(stone->StateEquals("toend"));
    clears.clear();
    // The bound of 20 rounds keeps a stone that never arrives from hanging the test; the kill flag
    // is then checked separately.
    for (int i = 0; i < 20 && !stone->m_IsKilled; ++i) {
        data->m_BallElement->EarlyUpdateLogic();
        data->m_BallElement->UpdateLogic();
    }
    EXPECT_TRUE(stone->m_IsKilled);
    EXPECT_EQ(clears, std::vector<S>{S::Stone});
    ASSERT_FALSE(clearTypes.empty());
    EXPECT_EQ(clearTypes.back(), ClearType::Stone);
    EXPECT_TRUE(data->m_BallElement->otherBalls.empty());
}

// Runs the same roll twice, once with looping sounds held by a pause. Leaving "toend" has to give
// up the sound in both cases, or the count of sounds in use would stay at 1.
TEST_F(ObstacleRulesTest, AStoneLeavingItsRollStopsTheRollingSoundEvenWhileTheGameIsPaused) {
    SettingManager::Instance().Init();
    SoundManager* sm = SoundManager::CreateInstance();
    ASSERT_NE(sm, nullptr);
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "playing");
        Path* p = Row(2, 4900);
        BaseBall* stone = Put(p, 0, S::Stone);
        p->GetChain()->DeleteNode(stone);
        stone->TransitionState("toend");
        ASSERT_EQ(sm->UsedCount("RockBallRolling"), 1);
        if (paused) sm->LoopAudioPause();  // the pause panel holds every looping sound
        stone->TransitionState("died");
        EXPECT_EQ(sm->UsedCount("RockBallRolling"), 0);
        // Counting again after the unpause catches a sound that was merely held when the stone
        // died and would start up again now.
        sm->LoopUnPauseMusic();
        EXPECT_EQ(sm->UsedCount("RockBallRolling"), 0);
    }
}

// What holds a stone back is another spine stone in the chain: the red balls at both ends remain
// throughout and do not stop the shake.
TEST_F(ObstacleRulesTest, TheLastSpineStoneOfAnEmptyTrackShattersAfterItsShake) {
    Path* p = Row(4);
    BaseBall* a = Put(p, 1, S::SpineStone);
    BaseBall* b = Put(p, 2, S::SpineStone);
    clears.clear();
    // Runs past the whole shake time, so a stone that wrongly took itself for the last one would
    // already have shattered.
    Step(SpineStoneBall::kShakeFrames + 5);
    EXPECT_TRUE(InChain(p, a) && InChain(p, b));  // two stones: neither is the last
    EXPECT_FALSE(b->GetComponent<plat::Animator>()->enabled());
    Hit(a);
    Hit(a);  // broken through: the other one checks again
    ASSERT_FALSE(InChain(p, a));
    // Drops the report of the first stone, so that the single entry checked at the end belongs to
    // the second.
    clears.clear();
    // The countdown starts when the first stone goes. After kShakeFrames the second is still in
    // the chain and shaking; one more frame shatters it.
    Step(SpineStoneBall::kShakeFrames);
    EXPECT_TRUE(InChain(p, b));
    EXPECT_EQ(b->GetComponent<plat::Animator>()->currentStateName(), "SpineStoneBall_Shake");
    Step(1);
    EXPECT_FALSE(InChain(p, b));
    EXPECT_EQ(clears, std::vector<S>{S::SpineStone});
    EXPECT_EQ(clearTypes.back(), ClearType::Impact);
}

// The first hit wears the egg down in place. The second counts it and takes it out of the chain at
// once, while the ball itself lives on in "clearing" until its timer ends.
TEST_F(ObstacleRulesTest, AHatchingEggLeavesItsChainAndIsGoneWithin65Frames) {
    Path* p = Row(3);
    BaseBall* egg = Put(p, 1, S::DinosaurEgg, S::Red);
    Hit(egg);
    EXPECT_TRUE(InChain(p, egg));
    clears.clear();
    Hit(egg);
    EXPECT_FALSE(InChain(p, egg));
    EXPECT_EQ(clears, std::vector<S>{S::DinosaurEgg});
    EXPECT_TRUE(egg->StateEquals("clearing"));
    // Step still reaches the egg here, because besides the chains it updates the ball element,
    // which holds the loose balls. Frame 64 leaves it alive and frame 65 kills it.
    Step(64);
    EXPECT_FALSE(egg->m_IsKilled);
    Step(1);
    EXPECT_TRUE(egg->m_IsKilled);
    EXPECT_TRUE(data->m_BallElement->otherBalls.empty());
}

// Wool shakes during its last 100 frames: 250 frames start shaking at 150, and 400 at 300. With 30
// left it shakes from the first frame and still unwraps at 100, so a shorter rest is stretched to
// the full shake.
TEST_F(ObstacleRulesTest, WoolUnwrapsOnItsTimerOrAtOnceWhenReachedAndTheWrappedBallComesBackWhole) {
    struct Case {
        std::vector<int> left;
        int shakeAfter, unwrapAfter;
    } cases[] = {{{}, 150, 250}, {{30}, 1, 100}, {{400}, 300, 400}};
    for (const Case& c : cases) {
        Path* p = Row(3);
        WoolBall* wool = Wrap(p, 1, S::Blue, ExtraObstacleType::Ice, c.left);
        Step(c.shakeAfter);
        EXPECT_TRUE(wool->isShaking);
        const plat::Animator* shake = wool->GetComponent<plat::Animator>();
        ASSERT_NE(shake, nullptr);
        EXPECT_TRUE(shake->enabled());
        EXPECT_EQ(shake->currentStateName(), "Woolball_Shake");
        // Stops one frame short of unwrapping. In the first case 150 frames have passed, so 250 -
        // 150 - 1 = 99 more bring it to frame 249, and the next single step swaps the ball.
        Step(c.unwrapAfter - c.shakeAfter - 1);
        EXPECT_EQ(At(p, 1), wool);
        Step(1);
        BaseBall* back = At(p, 1);
        ASSERT_NE(back, wool);
        EXPECT_EQ(back->Style(), S::Blue);
        // The cover belongs to the wrapped ball's description, so it has to come back along with
        // the colour.
        EXPECT_EQ(back->GetExtraObstacleType(), ExtraObstacleType::Ice);
        EXPECT_TRUE(back->StateEquals("going"));
    }
    // A clear reaching it unwraps at once; nothing is counted for the wool or the wrapped ball.
    Path* p = Row(3);
    WoolBall* wool = Wrap(p, 1, S::Green, ExtraObstacleType::None);
    clears.clear();
    Hit(wool);
    EXPECT_EQ(At(p, 1)->Style(), S::Green);
    EXPECT_TRUE(clears.empty());
    // A restart while shaking stops the shaking.
    Path* q = Row(3);
    WoolBall* again = Wrap(q, 1, S::Red, ExtraObstacleType::None);
    // Ten frames past the start of the shake at 150, and well before the unwrapping at 250.
    Step(160);
    ASSERT_TRUE(again->isShaking);
    // Restarts the wrapping time. The shake flag and animator are brought in line by the next
    // logic frame, hence the step before they are checked.
    again->UpdateVariantExtraParams();
    Step(1);
    EXPECT_FALSE(again->isShaking);
    EXPECT_FALSE(again->GetComponent<plat::Animator>()->enabled());
    // The description is not kept up to date by itself, so RefreshVo must run before Vo is read.
    // One frame has passed since the restart, which gives kWrapFrames - 1.
    again->RefreshVo();
    EXPECT_EQ((*again->Vo().variantExtraParams)[0], WoolBall::kWrapFrames - 1);
}

// A crystal carries two colours, the first parameter facing the head side and the second the tail
// side. A run breaks a half when it lies on that half's side and has its colour; the right colour
// on the wrong side does nothing.
TEST_F(ObstacleRulesTest, ACrystalHalfBreaksOnlyUnderARunOfItsColourOnItsOwnSide) {
    // Head side first: [white, crystal(prev red | next blue), run..., white].
    struct Case {
        bool runBehind;  // the run is on the crystal's tail side (facing its next half)
        S run;
        bool prevBroken, nextBroken;
    } cases[] = {
        {true, S::Blue, false, true},
        {true, S::Red, false, false},
        {false, S::Red, true, false},
        {false, S::Blue, false, false},
    };
    for (const Case& c : cases) {
        Path* p = Row(6);
        Colour(At(p, 0), S::White);
        Colour(At(p, 5), S::White);
        // With the run behind, the crystal sits at 1 and the run at 2 to 4; with the run in front,
        // the run takes 1 to 3 and the crystal 4. The crystal touches the run in both layouts.
        const size_t at = c.runBehind ? 1 : 4;
        auto* crystal =
            static_cast<CrystalBall*>(Put(p, at, S::Crystall, S::Crystall, {int(S::Red), int(S::Blue)}));
        RunAt(p, c.runBehind ? 2 : 1, c.run);
        EXPECT_EQ(crystal->prevIsCleared, c.prevBroken) << c.runBehind << static_cast<int>(c.run);
        EXPECT_EQ(crystal->nextIsCleared, c.nextBroken) << c.runBehind << static_cast<int>(c.run);
        EXPECT_TRUE(InChain(p, crystal));
        // The half facing a gap decides whether the gap closes.
        EXPECT_EQ(crystal->SuckStyle(0), S::Blue);
        // Side 0 is the tail side and answers with the next half, side 1 the head side with the
        // previous half. The answers stay the same after a half has broken, as the first and third
        // cases show.
        EXPECT_EQ(crystal->SuckStyle(1), S::Red);
    }
    // One restored with both halves broken goes at the next run anywhere.
    Path* p = Row(3);
    // The third and fourth parameters restore the broken flags of the previous and next half. Such
    // a crystal has nothing left to match, so a green run on a different track is enough to remove
    // it.
    BaseBall* broken = Put(p, 0, S::Crystall, S::Crystall, {int(S::Red), int(S::Blue), 1, 1});
    Path* q = Row(5);
    Colour(At(q, 0), S::White);
    Colour(At(q, 4), S::White);
    RunAt(q, 1, S::Green);
    EXPECT_FALSE(InChain(p, broken));
}

// The crystal is the sole ball on the track, so the drawn colours can come from nowhere but its
// halves. Purple is restored as broken and must drop out.
TEST_F(ObstacleRulesTest, TheShooterDrawsOnlyColoursOfWholeCrystalHalves) {
    Path* p = Row(1);
    auto* crystal =
        static_cast<CrystalBall*>(Put(p, 0, S::Crystall, S::Crystall, {int(S::Green), int(S::Purple), 0, 1}));
    std::set<S> drawn;
    // Draws are random, so thirty of them are collected in a set; a draw that yields no colour is
    // skipped.
    for (int i = 0; i < 30; ++i)
        if (std::optional<S> s = data->m_BallElement->RandomBallStyle(true)) drawn.insert(*s);
    EXPECT_EQ(drawn, std::set<S>{S::Green});
    EXPECT_TRUE(crystal->CarriesColour(S::Green));
    EXPECT_FALSE(crystal->CarriesColour(S::Purple));
}

// An ore broken by a run recolours the ore it touched after 2 frames, one broken by a blast after
// 5. The new colour spreads along touching ore and stops at a gap.
TEST_F(ObstacleRulesTest, ABrokenOreRecoloursItsTouchingRowTogetherAFewFramesLater) {
    struct Case {
        bool byBlast;
        int frames;
    } cases[] = {{false, 2}, {true, 5}};
    for (const Case& c : cases) {
        // [white, run x3, ore, ore, ore | gap | ore]
        Path* p = Row(9);
        Colour(At(p, 0), S::White);
        for (size_t i = 4; i < 9; ++i) Put(p, i, S::GemDiscolour, S::Red);
        // The break flag marks a gap behind this ball, which cuts the ore at index 8 off from
        // those at 4 to 7.
        At(p, 7)->SetIsBreak(true);
        BaseBall* lone = At(p, 8);
        if (c.byBlast)
            Hit(At(p, 4));
        else
            RunAt(p, 1, S::Red);
        // Both branches end on the ore that stood at 5. The blast removes one ball, moving it to
        // 4; the run removes three red balls and the ore at 4, moving it to 1.
        BaseBall* first = c.byBlast ? At(p, 4) : At(p, 1);
        BaseBall* second = first->next;
        ASSERT_EQ(first->Style(), S::GemDiscolour);
        Step(c.frames - 1);
        EXPECT_EQ(first->ClearStyle(), S::Red);
        Step(1);
        EXPECT_NE(first->ClearStyle(), S::Red) << c.byBlast;
        EXPECT_EQ(second->ClearStyle(), first->ClearStyle());
        EXPECT_EQ(lone->ClearStyle(), S::Red);  // beyond the gap
    }
}

// Guards fall with a crown they adjoin, unless another crown still holds them from the far side.
// The four tracks cover the crown hit, a run beside a guard, guards between two crowns, and a
// guard on its own.
TEST_F(ObstacleRulesTest, ACrownTakesItsAdjoiningGuardsAlongButGuardsStayBetweenTwoCrowns) {
    // A blast at the crown of [white, guard, guard, crown, guard, white].
    Path* p = Row(6);
    Colour(At(p, 0), S::White);
    Colour(At(p, 5), S::White);
    for (size_t i : {1, 2, 4}) Put(p, i, S::GuardBall);
    BaseBall* crown = Put(p, 3, S::CrownBall);
    Hit(crown);
    EXPECT_EQ(Styles(p), (std::vector<S>{S::White, S::White}));
    // A run beside the outer guard only wears that guard down.
    Path* q = Row(8);
    Colour(At(q, 7), S::White);
    Put(q, 0, S::GuardBall);
    Put(q, 1, S::CrownBall);
    Put(q, 2, S::GuardBall);
    Put(q, 3, S::GuardBall);
    // The run touches the guard at index 3, which drops from two hits to one. The guard behind it
    // and the crown are out of reach and keep their place.
    RunAt(q, 4, S::Red);
    EXPECT_EQ(Styles(q), (std::vector<S>{S::GuardBall, S::CrownBall, S::GuardBall, S::GuardBall, S::White}));
    EXPECT_EQ(At(q, 3)->SurplusClear(), 1);
    // crown, guard, guard, crown: clearing either crown leaves the guards between them.
    Path* r = Row(5);
    Colour(At(r, 4), S::White);
    Put(r, 0, S::CrownBall);
    Put(r, 1, S::GuardBall);
    Put(r, 2, S::GuardBall);
    Put(r, 3, S::CrownBall);
    Hit(At(r, 3));
    EXPECT_EQ(Styles(r), (std::vector<S>{S::CrownBall, S::GuardBall, S::GuardBall, S::White}));
    // A guard left without guard or crown beside it clears itself once past 205.
    Path* s = Row(3, 300);
    // With the head at 300 and 82 between balls, this guard stands at 218, just past the limit of
    // 205. Further back it would be left waiting.
    BaseBall* alone = Put(s, 1, S::GuardBall);
    ASSERT_GT(alone->progress, GuardBall::kAloneProgress);
    Step(1);
    EXPECT_FALSE(InChain(s, alone));
    EXPECT_EQ(clearTypes.back(), ClearType::Crown);
}

// Partners are looked for in the balls' own frame logic, so placing them does nothing until a step
// runs. Order matters: bow before love joins, which is why love, bow, love leaves the first love
// behind, and two single Oreo pieces merge into one OreoBall.
TEST_F(ObstacleRulesTest, JoinedPiecesClearTogetherOnlyInTheirOrderAndTouching) {
    struct Case {
        std::vector<S> pieces;  // head first, 82 apart
        std::vector<S> left;
    } cases[] = {
        {{S::CupidBow, S::CupidLove}, {}},
        {{S::CupidLove, S::CupidBow, S::CupidLove}, {S::CupidLove}},
        {{S::MagnetRed, S::MagnetBlue}, {}},
        {{S::FishBall0, S::FishBall1, S::FishBall2}, {}},
        {{S::FishBall2, S::FishBall1, S::FishBall0}, {S::FishBall2, S::FishBall1, S::FishBall0}},
        {{S::OreoOneBall, S::OreoOneBall}, {S::OreoBall}},
        {{S::OreoBall, S::OreoOneBall}, {S::OreoBall, S::OreoOneBall}},
    };
    for (const Case& c : cases) {
        Path* p = Row(static_cast<int>(c.pieces.size()));
        for (size_t i = 0; i < c.pieces.size(); ++i) Put(p, i, c.pieces[i]);
        Step(1);
        EXPECT_EQ(Styles(p), c.left) << static_cast<int>(c.pieces[0]) << " x" << c.pieces.size();
    }
    // With a gap between them the fish stays.
    Path* p = Row(3);
    Put(p, 0, S::FishBall0);
    Put(p, 1, S::FishBall1);
    Put(p, 2, S::FishBall2);
    // Puts the gap between the second and third piece. Two touching pieces of the fish are not
    // enough to clear it.
    At(p, 1)->SetIsBreak(true);
    Step(1);
    EXPECT_EQ(Chain(p).size(), 3u);
}

TEST_F(ObstacleRulesTest, ADiscolourBallChangesToANewColourEvery5SecondsUnlessAColourFlightChoseIt) {
    Path* p = Row(1);
    auto* ball = static_cast<DiscolourBall*>(Put(p, 0, S::Discolour));
    S last = ball->ClearStyle();
    ASSERT_TRUE(IsColourStyle(last));
    // Five changes in 1,260 frames, 5 s apart (give or take a frame of float counting), each to
    // another colour.
    std::vector<int> changedAt;
    // At 250 frames a change, 1,260 frames hold five changes with 10 frames to spare, far from a
    // sixth at about 1,500.
    for (int f = 1; f <= 1260; ++f) {
        Step(1);
        if (ball->ClearStyle() == last) continue;
        changedAt.push_back(f);
        last = ball->ClearStyle();
    }
    ASSERT_EQ(changedAt.size(), 5u);
    for (size_t i = 1; i < changedAt.size(); ++i) EXPECT_NEAR(changedAt[i] - changedAt[i - 1], 250, 1);
    // A colour chosen from outside freezes the ball: 600 frames would otherwise bring two changes,
    // yet neither the colour nor the counter moves.
    ball->isColorSelect = true;
    const float counted = ball->changeCount;
    Step(600);
    EXPECT_EQ(ball->ClearStyle(), last);
    EXPECT_EQ(ball->changeCount, counted);
    // A level whose colour list holds only its colour keeps it.
    data->m_BallElement->initStyleList = {last};
    // The flag is lifted again so that the one-colour list alone is what keeps the colour.
    ball->isColorSelect = false;
    Step(600);
    EXPECT_EQ(ball->ClearStyle(), last);
}

// The level list holds red, blue, green and yellow; with red and blue taken by the neighbours,
// green and yellow remain. The pick varies, so it is repeated on twelve tracks.
TEST_F(ObstacleRulesTest, AJokerSettlesIntoAColourItsColourNeighboursDoNotHave) {
    for (int i = 0; i < 12; ++i) {
        Path* p = Row(3);
        Colour(At(p, 0), S::Red);
        Colour(At(p, 2), S::Blue);
        Put(p, 1, S::JokerBall);
        Step(1);
        const S got = At(p, 1)->Style();
        EXPECT_TRUE(got == S::Green || got == S::Yellow) << static_cast<int>(got);
    }
}

// Pairs that belong together refuse a ball between them, and the shot is killed instead of
// inserted. Two crowns side by side do not count as such a pair, nor does ore beside a plain ball.
TEST_F(ObstacleRulesTest, AShotBetweenJoinedOreGemsOrGuardsEndsButBesideOneItIsInserted) {
    struct Case {
        S head, tail;
        bool inserted;
    } cases[] = {
        {S::GemDiscolour, S::GemDiscolour, false}, {S::GuardBall, S::CrownBall, false},
        {S::CrownBall, S::GuardBall, false},       {S::KingGuardBall, S::KingGuardBall2, false},
        {S::GemDiscolour, S::Red, true},           {S::CrownBall, S::CrownBall, true},
    };
    for (const Case& c : cases) {
        Path* p = Row(2);
        // Ore needs a real clear colour, and blue keeps it from matching the red shot. The other
        // kinds use their own style.
        Put(p, 0, c.head, c.head == S::GemDiscolour ? S::Blue : c.head);
        if (c.tail != S::Red) Put(p, 1, c.tail, c.tail == S::GemDiscolour ? S::Blue : c.tail);
        BaseBall* shot = UtilsCore::GetBallObj(S::Red);
        // The shot belongs to no track yet, so it is initialised with a null path and gets its
        // place in the chain from OnShooted.
        shot->Init(data, nullptr, 0);
        shot->InitData(S::Red, S::Red, ExtraObstacleType::None, SpecialCollectType::None, nullptr, S::None,
                       S::None, nullptr);
        shot->TransitionState("shooting");
        // Arriving from the front of the head ball, angled back: it goes behind the head ball.
        shot->m_LogicPosition = At(p, 0)->m_LogicPosition + plat::Vector3{-30, 60, 0};
        shot->OnShooted(At(p, 0));
        EXPECT_EQ(Chain(p).size(), c.inserted ? 3u : 2u)
            << static_cast<int>(c.head) << "/" << static_cast<int>(c.tail);
        EXPECT_EQ(shot->m_IsKilled, !c.inserted);
        if (c.inserted) shot->TransitionState("died");
    }
}
}  // namespace

namespace {
// Put without a clear colour passes the barrel's own style, which is no colour to release. The
// barrel then takes one from the level list, and with that list empty it leaves nothing behind.
TEST_F(ObstacleRulesTest, ABarrelWithoutAColourReleasesALevelColourOrIsSimplyCleared) {
    Path* p = Row(3);
    Hit(Put(p, 1, S::Barrel));
    const S got = At(p, 1)->Style();
    EXPECT_TRUE(got == S::Red || got == S::Blue || got == S::Green || got == S::Yellow)
        << static_cast<int>(got);
    data->m_BallElement->initStyleList.clear();
    Path* q = Row(3);
    clears.clear();
    Hit(Put(q, 1, S::Barrel));
    EXPECT_EQ(Styles(q), (std::vector<S>{S::Red, S::Red}));
    EXPECT_EQ(clears, std::vector<S>{S::Barrel});
}

// Opening lowers the hits needed from 2 to 1. If no second hit comes within kOpenFrames, the shell
// closes and the first hit is lost.
TEST_F(ObstacleRulesTest, AShellClosesAgain300FramesAfterOpeningAndThenNeedsTwoHits) {
    Path* p = Row(3);
    BaseBall* shell = Put(p, 1, S::Shell);
    Hit(shell);
    EXPECT_EQ(shell->SurplusClear(), 1);
    Step(ShellBall::kOpenFrames - 1);
    EXPECT_EQ(shell->SurplusClear(), 1);
    Step(1);
    EXPECT_EQ(shell->SurplusClear(), 2);
    Hit(shell);
    EXPECT_TRUE(InChain(p, shell));
    Hit(shell);
    EXPECT_FALSE(InChain(p, shell));
}

// Each guard has one hit left, so a single blast finishes it. Unlike a direct hit on the crown,
// which clears crown and guards together, a circle over the group spends itself on the guards.
TEST_F(ObstacleRulesTest, ABlastOverAGuardedCrownTakesTheGuardsButLeavesTheCrown) {
    Path* p = Row(5);
    Put(p, 1, S::GuardBall, S::GuardBall, {1});
    BaseBall* crown = Put(p, 2, S::CrownBall);
    Put(p, 3, S::GuardBall, S::GuardBall, {1});
    data->m_ClearElement->CircleClear({crown->m_LogicPosition.x, crown->m_LogicPosition.y}, 60,
                                      ClearType::Prop, ClearAudioType::Normal, S::None, false);
    EXPECT_EQ(Styles(p), (std::vector<S>{S::Red, S::CrownBall, S::Red}));
}

// A ball that backs out of its track is queued again as its description: the stage it reached
// comes back with the ball made from that description.
TEST_F(ObstacleRulesTest, AStageSurvivesTheBallBeingMadeAgainFromItsDescription) {
    struct Case {
        S style, clear;
        int hits;
        int hitsLeft;  // of the ball made again
    } cases[] = {
        {S::CircleBall, S::CircleBall, 1, 1}, {S::DinosaurEgg, S::Red, 1, 1},
        {S::Crystall, S::Crystall, 1, 1},     {S::GuardBall, S::GuardBall, 1, 1},
        {S::Shell, S::Shell, 1, 1},
    };
    for (const Case& c : cases) {
        Path* p = Row(3);
        BaseBall* ball = Put(p, 1, c.style, c.clear);
        for (int i = 0; i < c.hits; ++i) Hit(ball);
        // Writes the stage reached into the description; without it the copy taken next would
        // still describe the ball as first placed.
        ball->RefreshVo();
        const BallVo vo = ball->Vo();
        Path* q = Row(3);
        // Put takes a plain list, so a null parameter list is passed as an empty one, which Put
        // turns back into null.
        BaseBall* again =
            Put(q, 1, vo.style, vo.clearStyle, vo.extraParams ? *vo.extraParams : std::vector<int>{});
        EXPECT_EQ(again->SurplusClear(), c.hitsLeft) << static_cast<int>(c.style);
        EXPECT_EQ(again->ClearStyle(), ball->ClearStyle()) << static_cast<int>(c.style);
    }
    // The spine stone keeps its layer too (its hits-left answer is the plain one).
    Path* p = Row(3);
    auto* stone = static_cast<SpineStoneBall*>(Put(p, 1, S::SpineStone));
    Hit(stone);
    stone->RefreshVo();
    Path* q = Row(3);
    auto* again =
        static_cast<SpineStoneBall*>(Put(q, 1, S::SpineStone, S::SpineStone, *stone->Vo().extraParams));
    // One of the two layers is gone, so the remade stone must start at 1 and remember that it has
    // already been hit.
    EXPECT_EQ(again->layerNum, 1);
    EXPECT_TRUE(again->isFirstTarget);
}
}  // namespace

namespace {
// A gap closes when the balls at its two ends give the same key. Partner pieces therefore share
// one despite their different styles, and so do two Christmas boxes of different colours.
TEST_F(ObstacleRulesTest, PartnerPiecesShareOneGapKeySoAGapBetweenThemCloses) {
    struct Case {
        S front, frontClear, back, backClear;
    } cases[] = {
        {S::CupidBow, S::CupidBow, S::CupidLove, S::CupidLove},
        {S::MagnetRed, S::MagnetRed, S::MagnetBlue, S::MagnetBlue},
        {S::FishBall0, S::FishBall0, S::FishBall2, S::FishBall2},
        {S::KingGuardBall, S::KingGuardBall, S::KingGuardBall2, S::KingGuardBall2},
        {S::ChristmasBox, S::Red, S::ChristmasBox, S::Blue},
    };
    for (const Case& c : cases) {
        Path* p = Row(2);
        BaseBall* front = Put(p, 0, c.front, c.frontClear);
        BaseBall* back = Put(p, 1, c.back, c.backClear);
        // The ball before a gap answers for side 0, the one after it for side 1.
        EXPECT_EQ(front->SuckStyle(0), back->SuckStyle(1)) << static_cast<int>(c.front);
    }
    // A Christmas box never pulls a ball of its own colour.
    Path* p = Row(2);
    // The box is red and so is the plain ball behind it, yet their keys differ and the gap between
    // them would stay open.
    BaseBall* box = Put(p, 0, S::ChristmasBox, S::Red);
    EXPECT_NE(box->SuckStyle(0), At(p, 1)->SuckStyle(1));
}

// Put without a colour passes the box's own style, which the box replaces with a random one from 1
// to 4. A colour given to it, such as orange, is kept.
TEST_F(ObstacleRulesTest, AChristmasBoxShowsAColourFrom1To4UnlessItWasGivenOne) {
    for (int i = 0; i < 10; ++i) {
        Path* p = Row(2);
        const S got = Put(p, 0, S::ChristmasBox)->ClearStyle();
        EXPECT_GE(static_cast<int>(got), 1);
        EXPECT_LE(static_cast<int>(got), 4);
        EXPECT_EQ(Put(p, 1, S::ChristmasBox, S::Orange)->ClearStyle(), S::Orange);
    }
}

// An event with false starts no glint. The second true restarts the countdown: at 50 + 99 = 149
// frames after the first the ball still glints, and it stops one frame later, 100 after the
// second.
TEST_F(ObstacleRulesTest, AGlintEnds100FramesAfterTheLatestClawEvent) {
    Path* p = Row(1);
    auto* gold = static_cast<GlintBall*>(Put(p, 0, S::GoldBall));
    TypeEventSystem::Send(EventType::MinerGoldLight{false});
    EXPECT_FALSE(gold->isGlinting);
    TypeEventSystem::Send(EventType::MinerGoldLight{true});
    Step(50);
    TypeEventSystem::Send(EventType::MinerGoldLight{true});
    Step(99);
    EXPECT_TRUE(gold->isGlinting);
    Step(1);
    EXPECT_FALSE(gold->isGlinting);
}
}  // namespace
