// The elf, honeycomb, gravestone, fire ghost and vine spirit on fixed chains: what each releases,
// when, and what a back-out or a reused ball keeps.
#include <gtest/gtest.h>

#include "ChainKindFixture.h"
#include "level/balls/kinds/FireBall.h"
#include "level/balls/kinds/HoneycombBall.h"
#include "level/balls/kinds/Lava2Ball.h"
#include "level/balls/kinds/SpriteBall.h"
#include "level/balls/kinds/VineSpriteBall.h"
#include "shooter/skills/SpriteFly.h"

namespace {
using SpiritBallTest = ChainKindFixture;

TEST_F(SpiritBallTest, AnElfKeepsAGivenColourAndItsSpriteClearsOneBall) {
    Path* p = Track(Evenly(2000, 6));
    auto* elf = static_cast<SpriteBall*>(Kind(p, 2, BallStyle::Sprite, {}, BallStyle::Red));
    EXPECT_EQ(elf->ClearStyle(), BallStyle::Red);
    EXPECT_STREQ(elf->Skin(), "red");
    auto* drawn = static_cast<SpriteBall*>(Kind(p, 4, BallStyle::Sprite));
    EXPECT_TRUE(IsColourStyle(drawn->ClearStyle()));
    Clear(elf);
    ASSERT_EQ(Live(SkillObjectType::SpriteFly), 1);
    EXPECT_EQ(Cleared(BallStyle::Sprite), 1);
    const size_t before = Chain(p).size();
    for (int i = 0; i < 200 && Live(SkillObjectType::SpriteFly); ++i) Frame();
    EXPECT_EQ(Live(SkillObjectType::SpriteFly), 0);
    EXPECT_EQ(Chain(p).size(), before - 1);
    // The level-end sweep sends nothing.
    drawn->TransitionState("clearing", BallArgs::Three(ClearType::Result, 0, ClearAudioType::Normal));
    EXPECT_EQ(Live(SkillObjectType::SpriteFly), 0);
}

TEST_F(SpiritBallTest, ASpriteWithNothingToTakeEndsAtOnce) {
    Path* p = Track({2000});
    BaseBall* elf = Kind(p, 0, BallStyle::Sprite, {}, BallStyle::Blue);
    Clear(elf);
    EXPECT_EQ(Live(SkillObjectType::SpriteFly), 0);
}

TEST_F(SpiritBallTest, OnlyADirectHitMakesTheHoneycombAndGravestoneRelease) {
    struct Case {
        BallStyle style;
        SkillObjectType release;
    };
    for (Case c : {Case{BallStyle::Honeycomb, SkillObjectType::BeeFly},
                   Case{BallStyle::ReverseBall, SkillObjectType::ReverseSkill}}) {
        Path* p = Track(Evenly(2000, 5), 5000, 500.0f * static_cast<float>(paths.size()));
        BaseBall* byRun = Kind(p, 1, c.style);
        BaseBall* byShot = Kind(p, 3, c.style);
        TypeEventSystem::Send(EventType::MatchClear{BallStyle::Red, byRun, nullptr});
        EXPECT_EQ(Chain(p).size(), 4u);
        EXPECT_EQ(Live(c.release), 0);
        byShot->OnCollision(BallStyle::Red);
        EXPECT_EQ(Chain(p).size(), 3u);
        EXPECT_EQ(Live(c.release), 1);
        EXPECT_EQ(Cleared(c.style), 2);
        data->m_SkillObjectElement->Release();
    }
}

TEST_F(SpiritBallTest, AFireGhostBurnsItsTouchingNeighboursWhenItsTimeIsUp) {
    // Head first: red, ghost, ghost, then a ball 200 behind (a gap).
    Path* p = Track({2000, 1918, 1836, 1636});
    GameController::g_CurLogicFrame = 0;
    auto* ghost = static_cast<FireBall*>(Kind(p, 1, BallStyle::FireBall));
    auto* other = static_cast<FireBall*>(Kind(p, 2, BallStyle::FireBall));
    At(p, 2)->SetIsBreak(true);
    EXPECT_EQ(ghost->targetFrame, 650);
    GameController::g_CurLogicFrame = 549;
    ghost->UpdateLogic();
    EXPECT_FALSE(ghost->isAnim);
    GameController::g_CurLogicFrame = 550;
    ghost->UpdateLogic();
    EXPECT_TRUE(ghost->isAnim);
    // The other ghost is still calm, its own time further off.
    other->targetFrame = 900;
    GameController::g_CurLogicFrame = 650;
    ghost->UpdateLogic();
    ASSERT_EQ(At(p, 0)->Style(), BallStyle::Lava2);
    // The double lava carries the burn effect along, and forgets it when it goes.
    auto* lava = static_cast<Lava2Ball*>(At(p, 0));
    EXPECT_NE(lava->effect.Get(), nullptr);
    EXPECT_EQ(At(p, 1), other);
    EXPECT_EQ(other->targetFrame, 750);  // angry at once, burning 2 s later
    EXPECT_EQ(Cleared(BallStyle::FireBall), 1);
    // The other's burn does not reach the ball 200 behind it.
    GameController::g_CurLogicFrame = 750;
    other->UpdateLogic();
    EXPECT_EQ(Chain(p), (std::vector<float>{2000, 1636}));
    lava->Release();
    EXPECT_EQ(lava->effect.Get(), nullptr);
}

TEST_F(SpiritBallTest, TimersSurviveABackOutAsTimeLeft) {
    struct Case {
        BallStyle style;
        int expectLeft;
    };
    // 50 frames left: the ghost keeps 50, the vine spirit gets at least 100.
    for (Case c : {Case{BallStyle::FireBall, 50}, Case{BallStyle::VineSprite, 100}}) {
        Path* p = Track(Evenly(2000, 3), 5000, 500.0f * static_cast<float>(paths.size()));
        GameController::g_CurLogicFrame = 0;
        BaseBall* b = Kind(p, 1, c.style);
        GameController::g_CurLogicFrame = c.style == BallStyle::FireBall ? 600 : 550;
        b->RefreshVo();
        ASSERT_TRUE(b->Vo().extraParams);
        EXPECT_EQ((*b->Vo().extraParams)[0], 50);
        GameController::g_CurLogicFrame = 1000;
        BaseBall* again = Kind(p, 2, c.style, {50});
        const int deadline = c.style == BallStyle::FireBall
                                 ? static_cast<FireBall*>(again)->targetFrame
                                 : static_cast<VineSpriteBall*>(again)->deidTargetFrame;
        EXPECT_EQ(deadline, 1000 + c.expectLeft);
    }
}

TEST_F(SpiritBallTest, AVineSpiritBurstsOverPlainBallsFirstAndSendsAsManyVinesAsItFinds) {
    // Two plain balls, one under a chain cover (a later group), the spirit at the tail.
    Path* p = Track({2000, 1918, 1836, 1754});
    At(p, 1)->SetExtraObstacle(ExtraObstacleType::ChainTowLayer);
    GameController::g_CurLogicFrame = 0;
    auto* vine = static_cast<VineSpriteBall*>(Kind(p, 3, BallStyle::VineSprite));
    GameController::g_CurLogicFrame = 600;
    vine->UpdateLogic();
    ASSERT_EQ(Live(SkillObjectType::VineSpriteFly), 3);
    EXPECT_EQ(Cleared(BallStyle::VineSprite), 1);
    const auto& flights = data->m_SkillObjectElement->SkillObjects();
    // The plain balls go first; the covered one last.
    EXPECT_EQ(flights[2]->args.Get<BaseBall*>(1), At(p, 1));
    for (int i = 0; i < 40 && Live(SkillObjectType::VineSpriteFly); ++i) Frame();
    EXPECT_EQ(At(p, 0)->GetExtraObstacleType(), ExtraObstacleType::VineOneLayer);
    EXPECT_EQ(At(p, 2)->GetExtraObstacleType(), ExtraObstacleType::VineOneLayer);
    EXPECT_EQ(At(p, 1)->GetExtraObstacleType(), ExtraObstacleType::VineOneLayer);  // the chain gives way

    Path* q = Track({2000, 1918, 1836}, 5000, 500);
    GameController::g_CurLogicFrame = 0;
    auto* lonely = static_cast<VineSpriteBall*>(Kind(q, 2, BallStyle::VineSprite));
    data->m_SkillObjectElement->Release();
    for (BaseBall* b : {At(p, 0), At(p, 1), At(p, 2)}) b->isButterflySelect = true;  // taken
    GameController::g_CurLogicFrame = 600;
    lonely->UpdateLogic();
    EXPECT_EQ(Live(SkillObjectType::VineSpriteFly), 2);
}

TEST_F(SpiritBallTest, AVineSpiritClearedInTimeOnlyBreaks) {
    Path* p = Track(Evenly(2000, 3));
    BaseBall* vine = Kind(p, 1, BallStyle::VineSprite);
    TypeEventSystem::Send(EventType::MatchClear{BallStyle::Red, nullptr, vine});
    EXPECT_EQ(Chain(p).size(), 2u);
    EXPECT_EQ(Live(SkillObjectType::VineSpriteFly), 0);
}
}  // namespace
