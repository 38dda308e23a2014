// The obstacle ball kinds on fixed chains: which class plays each style, how each reacts to a run
// cleared beside it and to clears that reach it (stages, what is counted, what is left behind),
// the level-end sweep, and a pooled ball of these kinds coming back fresh.
#include <gtest/gtest.h>

#include <algorithm>

#include "ObstacleBallFixture.h"
#include "level/balls/BallKindTable.h"
#include "level/balls/kinds/BallEventList.h"
#include "level/balls/kinds/CircleBall.h"
#include "level/balls/kinds/CrystalBall.h"
#include "level/balls/kinds/DinosaurEggBall.h"
#include "level/balls/kinds/DiscolourBall.h"
#include "level/balls/kinds/GemDiscolour.h"
#include "level/balls/kinds/GuardBall.h"
#include "level/balls/kinds/ShellBall.h"
#include "level/balls/kinds/SpineStoneBall.h"
#include "level/balls/kinds/WoolBall.h"

namespace {
using S = BallStyle;

class ObstacleBallTest : public ObstacleBallFixture {
protected:
    // Styles counted by ClearBall events, the run's own colour balls left out.
    std::vector<S> Counted(S runColour) const {
        std::vector<S> out;
        for (S s : clears)
            if (s != runColour) out.push_back(s);
        return out;
    }
};

TEST_F(ObstacleBallTest, EachObstacleStyleIsPlayedByItsOwnClass) {
    struct Case {
        S style;
        const char* className;
    } cases[] = {
        {S::Discolour, "DiscolourBall"},
        {S::JokerBall, "JokerBall"},
        {S::Barrel, "BarrelBall"},
        {S::Barrel2, "Barrel2Ball"},
        {S::Owl1, "Owl1Ball"},
        {S::Owl2, "Owl2Ball"},
        {S::Owl3, "Owl3Ball"},
        {S::DinosaurEgg, "DinosaurEggBall"},
        {S::CircleBall, "CircleBall"},
        {S::SpineStone, "SpineStoneBall"},
        {S::Lava, "LavaBall"},
        {S::Lava2, "Lava2Ball"},
        {S::Diamonds, "DiamondsBall"},
        {S::Shell, "ShellBall"},
        {S::Crystall, "CrystalBall"},
        {S::WoolBall, "WoolBall"},
        {S::Stone, "StoneBall"},
        {S::GoldBall, "GoldBall"},
        {S::DesertStone, "DesertStoneBall"},
        {S::ChristmasBox, "ChristmasBoxBall"},
        {S::FishBall, "FishMinerBall"},
        {S::Sky, "SkyBall"},
        {S::GemDiscolour, "GemDiscolour"},
        {S::CupidBow, "CupidBow"},
        {S::CupidLove, "CupidLove"},
        {S::MagnetBlue, "MagnetBlue"},
        {S::MagnetRed, "MagnetRed"},
        {S::OreoBall, "OreoBall"},
        {S::OreoOneBall, "OreoBall"},
        {S::FishBall0, "FishBall"},
        {S::FishBall1, "FishBall"},
        {S::FishBall2, "FishBall"},
        {S::GuardBall, "GuardBall"},
        {S::CrownBall, "CrownBall"},
        {S::KingGuardBall, "KingGuardBall"},
        {S::KingGuardBall2, "KingGuardBall"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(BallKindTable::ClassName(c.style), c.className) << static_cast<int>(c.style);
        BaseBall* b = UtilsCore::GetBallObj(c.style);
        ASSERT_NE(b, nullptr);
        // Released straight after creation, as the level loader warms its pools.
        b->Release();
        EXPECT_EQ(b->Name(), c.className) << static_cast<int>(c.style);
    }
}

// A red run cleared right behind the kind (the kind is the run's prevBall), or in front of it.
TEST_F(ObstacleBallTest, ARunBesideAKindBreaksItByItsOwnRule) {
    struct Case {
        S style, clear;
        S run;                   // colour of the run cleared beside it
        bool runBehind;          // the run is on the tail side of the kind
        S after;                 // style at the kind's place afterwards (None: gone from the chain)
        std::vector<S> counted;  // styles its ClearBall events reported
        int hitsLeft = 0;        // hits it still needs afterwards (0: not checked)
    } cases[] = {
        {S::Lava, S::Lava, S::Red, true, S::None, {S::Lava}},
        {S::Lava2, S::Lava2, S::Blue, false, S::Lava, {S::Lava2}, 1},
        {S::Diamonds, S::Red, S::Red, true, S::None, {S::Diamonds}},
        {S::Diamonds, S::Green, S::Red, true, S::Diamonds, {}},
        {S::Barrel, S::Blue, S::Red, true, S::Blue, {S::Barrel}},
        {S::Barrel2, S::Blue, S::Red, false, S::Barrel, {S::Barrel2}, 1},
        {S::CircleBall, S::CircleBall, S::Green, true, S::CircleBall, {}, 1},
        {S::DinosaurEgg, S::Red, S::Red, true, S::DinosaurEgg, {}, 1},
        {S::DinosaurEgg, S::Blue, S::Red, true, S::DinosaurEgg, {}, 2},
        {S::Shell, S::Shell, S::Red, true, S::Shell, {}, 1},
        {S::Sky, S::Blue, S::Blue, false, S::Sky, {}, 1},
        {S::GemDiscolour, S::Red, S::Red, true, S::None, {S::GemDiscolour}},
        {S::GemDiscolour, S::Blue, S::Red, true, S::GemDiscolour, {}},
        {S::KingGuardBall, S::KingGuardBall, S::Red, true, S::KingGuardBall2, {}, 1},
        {S::KingGuardBall2, S::KingGuardBall2, S::Red, false, S::None, {S::KingGuardBall2}},
        // Statues, spine stones, stones and the joined pieces take no notice of runs.
        {S::Owl1, S::Owl1, S::Red, true, S::Owl1, {}, 3},
        {S::SpineStone, S::SpineStone, S::Red, true, S::SpineStone, {}},
        {S::Stone, S::Stone, S::Red, true, S::Stone, {}},
        {S::CupidBow, S::CupidBow, S::Red, true, S::CupidBow, {}},
        {S::FishBall1, S::FishBall1, S::Red, true, S::FishBall1, {}},
    };
    for (const Case& c : cases) {
        const std::string what =
            std::to_string(static_cast<int>(c.style)) + "/" + std::to_string(static_cast<int>(c.clear));
        // Run behind: kind, run x3, white. Run in front: white, run x3, kind.
        Path* p = Row(5);
        const size_t at = c.runBehind ? 0 : 4;
        BaseBall* kind = Put(p, at, c.style, c.clear);
        BaseBall* end = At(p, c.runBehind ? 4 : 0);
        end->SetStyleField(S::White);
        end->SetClearStyle(S::White);
        clears.clear();
        RunAt(p, 1, c.run);
        const size_t kindAt = c.runBehind ? 0 : 1;
        if (c.after == S::None) {
            EXPECT_FALSE(InChain(p, kind)) << what;
            EXPECT_EQ(Chain(p).size(), 1u) << what;
        } else {
            ASSERT_EQ(Chain(p).size(), 2u) << what;
            BaseBall* now = At(p, kindAt);
            EXPECT_EQ(now->Style(), c.after) << what;
            EXPECT_TRUE(now->StateEquals("going")) << what;
            if (c.hitsLeft > 0) {
                EXPECT_EQ(now->SurplusClear(), c.hitsLeft) << what;
            }
        }
        EXPECT_EQ(Counted(c.run), c.counted) << what;
    }
}

// Clears that reach the ball directly (blasts, props): hits until it leaves, and what it counts.
TEST_F(ObstacleBallTest, DirectClearsWearAKindDownStageByStage) {
    struct Case {
        S style, clear;
        std::vector<int> params;
        int hits;                // hits until the ball has left its place (0: it never leaves)
        std::vector<S> counted;  // ClearBall styles over all the hits
        S leftBehind;            // what holds its place afterwards (None: nothing)
    } cases[] = {
        {S::Owl1, S::Owl1, {}, 3, {S::Owl3}, S::None},
        {S::Owl2, S::Owl2, {}, 2, {S::Owl3}, S::None},
        {S::Owl3, S::Owl3, {}, 1, {S::Owl3}, S::None},
        {S::CircleBall, S::CircleBall, {}, 2, {S::CircleBall}, S::None},
        {S::CircleBall, S::CircleBall, {1}, 1, {S::CircleBall}, S::None},
        {S::SpineStone, S::SpineStone, {}, 2, {S::SpineStone}, S::None},
        {S::Lava2, S::Lava2, {}, 2, {S::Lava2, S::Lava}, S::None},
        {S::Barrel2, S::Green, {}, 2, {S::Barrel2, S::Barrel}, S::Green},
        {S::Crystall, S::Crystall, {}, 2, {S::Crystall}, S::None},
        {S::Crystall, S::Crystall, {2, 3, 0, 1}, 1, {S::Crystall}, S::None},
        {S::Shell, S::Shell, {}, 2, {S::Shell}, S::None},
        {S::Sky, S::Red, {}, 2, {S::Sky}, S::None},
        {S::GuardBall, S::GuardBall, {}, 2, {S::GuardBall}, S::None},
        {S::GuardBall, S::GuardBall, {1}, 1, {S::GuardBall}, S::None},
        {S::KingGuardBall, S::KingGuardBall, {}, 2, {S::KingGuardBall2}, S::None},
        {S::GoldBall, S::GoldBall, {}, 1, {S::GoldBall}, S::None},
        {S::ChristmasBox, S::ChristmasBox, {}, 1, {S::ChristmasBox}, S::None},
        {S::FishBall, S::FishBall, {}, 1, {S::FishBall}, S::None},
        // Stones and the joined pieces stay whatever reaches them.
        {S::Stone, S::Stone, {}, 0, {}, S::Stone},
        {S::DesertStone, S::DesertStone, {}, 0, {}, S::DesertStone},
        {S::CupidLove, S::CupidLove, {}, 0, {}, S::CupidLove},
        {S::MagnetRed, S::MagnetRed, {}, 0, {}, S::MagnetRed},
        {S::FishBall0, S::FishBall0, {}, 0, {}, S::FishBall0},
        {S::OreoOneBall, S::OreoOneBall, {}, 0, {}, S::OreoOneBall},
    };
    for (const Case& c : cases) {
        const std::string what =
            std::to_string(static_cast<int>(c.style)) + " params " + std::to_string(c.params.size());
        Path* p = Row(3);
        BaseBall* kind = Put(p, 1, c.style, c.clear, c.params);
        clears.clear();
        const int tries = c.hits == 0 ? 3 : c.hits;
        for (int i = 1; i <= tries; ++i) {
            Hit(At(p, 1));
            if (i < c.hits) {
                ASSERT_EQ(Chain(p).size(), 3u) << what << " hit " << i;
                EXPECT_TRUE(At(p, 1)->StateEquals("going")) << what << " hit " << i;
            }
        }
        if (c.leftBehind == S::None) {
            EXPECT_EQ(Chain(p).size(), 2u) << what;
        } else {
            ASSERT_EQ(Chain(p).size(), 3u) << what;
            EXPECT_EQ(At(p, 1)->Style(), c.leftBehind) << what;
        }
        clears.erase(std::remove(clears.begin(), clears.end(), S::Red), clears.end());
        EXPECT_EQ(clears, c.counted) << what;
        (void)kind;
    }
}

TEST_F(ObstacleBallTest, TheLevelEndSweepTakesMostKindsAtOnceButOpensAShellAndStripsAFlower) {
    struct Case {
        S style, clear;
        int sweeps;  // sweeps until the ball has left
        S counted;   // the style its last sweep reports
    } cases[] = {
        {S::CircleBall, S::CircleBall, 1, S::CircleBall},
        {S::SpineStone, S::SpineStone, 1, S::SpineStone},
        {S::Owl1, S::Owl1, 1, S::Owl1},
        {S::Barrel2, S::Barrel2, 1, S::Barrel2},
        {S::Lava2, S::Lava2, 1, S::Lava2},
        {S::Crystall, S::Crystall, 1, S::Crystall},
        {S::GuardBall, S::GuardBall, 1, S::GuardBall},
        {S::WoolBall, S::WoolBall, 1, S::WoolBall},
        {S::Stone, S::Stone, 1, S::Stone},
        {S::CupidBow, S::CupidBow, 1, S::CupidBow},
        {S::Shell, S::Shell, 2, S::Shell},
        {S::Sky, S::Blue, 2, S::Sky},
    };
    for (const Case& c : cases) {
        Path* p = Row(3);
        BaseBall* kind = Put(p, 1, c.style, c.clear);
        clears.clear();
        for (int i = 1; i <= c.sweeps; ++i) {
            EXPECT_TRUE(InChain(p, kind)) << static_cast<int>(c.style) << " sweep " << i;
            Hit(kind, ClearType::Result);
        }
        EXPECT_EQ(Chain(p).size(), 2u) << static_cast<int>(c.style);
        ASSERT_EQ(clears.size(), 1u) << static_cast<int>(c.style);
        EXPECT_EQ(clears[0], c.counted) << static_cast<int>(c.style);
    }
}

// A pooled ball comes back from its pool as a fresh one, whatever stage and timers it had.
TEST_F(ObstacleBallTest, AReusedBallOfTheseKindsStartsFresh) {
    Path* p = Row(12);
    auto* pot = static_cast<CircleBall*>(Put(p, 1, S::CircleBall));
    auto* stone = static_cast<SpineStoneBall*>(Put(p, 2, S::SpineStone));
    auto* egg = static_cast<DinosaurEggBall*>(Put(p, 3, S::DinosaurEgg, S::Red));
    auto* shell = static_cast<ShellBall*>(Put(p, 4, S::Shell));
    auto* crystal = static_cast<CrystalBall*>(Put(p, 5, S::Crystall, S::Crystall, {1, 2, 0, 0}));
    auto* guard = static_cast<GuardBall*>(Put(p, 6, S::GuardBall));
    auto* wool = static_cast<WoolBall*>(Put(p, 7, S::WoolBall));
    auto* discolour = static_cast<DiscolourBall*>(Put(p, 8, S::Discolour));
    auto* ore = static_cast<GemDiscolour*>(Put(p, 9, S::GemDiscolour, S::Red));
    for (BaseBall* b :
         {static_cast<BaseBall*>(pot), static_cast<BaseBall*>(stone), static_cast<BaseBall*>(shell),
          static_cast<BaseBall*>(crystal), static_cast<BaseBall*>(guard)})
        Hit(b);
    Hit(egg);
    Hit(egg);  // hatching: out of the chain, on its 65-frame timer
    stone->delayDieFrame = GameController::g_CurLogicFrame + 10;
    discolour->changeCount = 3;
    ore->DiscolourAwait(ClearType::Prop);
    ASSERT_EQ(pot->layerNum, 1);
    ASSERT_TRUE(shell->isOpen);
    ASSERT_NE(egg->dideFrame, 0);
    ASSERT_TRUE(crystal->nextIsCleared);
    for (BaseBall* b : std::vector<BaseBall*>{pot, stone, egg, shell, crystal, guard, wool, discolour, ore}) {
        b->TransitionState("died");
        EXPECT_FALSE(BallEventList<EventType::MatchClear>::Contains(b)) << b->Name();
    }
    EXPECT_TRUE(std::find(data->m_BallElement->otherBalls.begin(), data->m_BallElement->otherBalls.end(),
                          static_cast<BaseBall*>(egg)) == data->m_BallElement->otherBalls.end());
    // Back from the pools (the last released of each class comes first).
    EXPECT_EQ(UtilsCore::GetBallObj(S::CircleBall), pot);
    EXPECT_EQ(pot->layerNum, 2);
    EXPECT_EQ(UtilsCore::GetBallObj(S::SpineStone), stone);
    EXPECT_EQ(stone->layerNum, 2);
    EXPECT_EQ(stone->delayDieFrame, 0);
    EXPECT_TRUE(stone->isCheck);
    EXPECT_EQ(UtilsCore::GetBallObj(S::DinosaurEgg), egg);
    EXPECT_EQ(egg->bullet, 0);
    EXPECT_EQ(egg->dideFrame, 0);
    EXPECT_EQ(UtilsCore::GetBallObj(S::Shell), shell);
    EXPECT_FALSE(shell->isOpen);
    EXPECT_EQ(shell->targetFrame, 0);
    EXPECT_EQ(UtilsCore::GetBallObj(S::Crystall), crystal);
    EXPECT_EQ(crystal->prevStyle, CrystalBall::kNone);
    EXPECT_FALSE(crystal->nextIsCleared);
    EXPECT_EQ(UtilsCore::GetBallObj(S::GuardBall), guard);
    EXPECT_EQ(guard->layerNum, 2);
    EXPECT_EQ(UtilsCore::GetBallObj(S::WoolBall), wool);
    EXPECT_EQ(wool->deidTargetFrame, 0);
    EXPECT_EQ(UtilsCore::GetBallObj(S::Discolour), discolour);
    EXPECT_EQ(discolour->changeCount, 0);
    EXPECT_FALSE(discolour->isInited);
    EXPECT_EQ(UtilsCore::GetBallObj(S::GemDiscolour), ore);
    EXPECT_FALSE(ore->isDiscolour);
    EXPECT_EQ(ore->discolourFrame, 0);
    for (BaseBall* b : std::vector<BaseBall*>{pot, stone, egg, shell, crystal, guard, wool, discolour, ore}) {
        EXPECT_EQ(b->surplusClear, 1);
        EXPECT_FALSE(b->isFirstTarget);
        b->Release();
    }
}
}  // namespace
