// The gingerbread man's spell on fixed chains: which ball it takes, how it follows a lost
// target, where it goes with none, and the magic ginger ball it leaves.
#include <gtest/gtest.h>

#include "ChainKindFixture.h"
#include "level/balls/kinds/GingerBall.h"
#include "shooter/skills/GingerMagicFly.h"

namespace {
class GingerMagicTest : public ChainKindFixture {
protected:
    // The cast to GingerMagicFly is unchecked, so it relies on Create returning that type for this
    // skill. The target is already chosen on return: the tests read targetBall before running a
    // frame.
    GingerMagicFly* Cast(plat::Vector3 from = {0, -400, 0}) {
        return static_cast<GingerMagicFly*>(
            data->m_SkillObjectElement->Create(SkillObjectType::GingerMagicFly, {from, BallStyle::Red}));
    }
    // Frames until the spell is gone (at most n).
    int RunOut(int n = 300) {
        // A result equal to n means the spell was still live when the limit ran out, or ended on
        // the very last frame.
        int i = 0;
        while (i < n && Live(SkillObjectType::GingerMagicFly)) {
            Frame();
            ++i;
        }
        return i;
    }
    static int Count(Path* p, BallStyle s) {
        int n = 0;
        for (BaseBall* b = p->GetChain()->Head(); b; b = b->next) n += b->Style() == s;
        return n;
    }
};

TEST_F(GingerMagicTest, TheSpellTakesOnlyBareColourBallsWhileAnyAreLeftAndLeavesAMagicGinger) {
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        data->m_PathElement->m_Paths.clear();  // the tracks of earlier seeds are out of play
        // Each track is shifted by 300 for every one already in paths, which keeps counting
        // although m_Paths was emptied.
        Path* p = Track(Evenly(1000, 5), 5000, 300.0f * static_cast<float>(paths.size()));
        // Covering balls 0, 2 and 4 leaves 1 and 3 as the only bare ones, so every seed must pick
        // one of these two.
        At(p, 0)->SetExtraObstacle(ExtraObstacleType::VineOneLayer);
        At(p, 2)->SetExtraObstacle(ExtraObstacleType::Ice);
        At(p, 4)->SetExtraObstacle(ExtraObstacleType::VineOneLayer);
        GameData::g_Random = SRandom(seed);
        clears.clear();
        GingerMagicFly* spell = Cast({500, p->GetChain()->Head()->m_LogicPosition.y - 400, 0});
        ASSERT_TRUE(spell);
        BaseBall* target = spell->targetBall;
        ASSERT_TRUE(target == At(p, 1) || target == At(p, 3));
        EXPECT_TRUE(target->isSpriteSelect);
        RunOut();
        EXPECT_EQ(Chain(p).size(), 5u);
        ASSERT_EQ(Count(p, BallStyle::GingerBall), 1);
        // Looked up again by position, because the spell puts another ball in the target's place.
        BaseBall* ginger = At(p, 1)->Style() == BallStyle::GingerBall ? At(p, 1) : At(p, 3);
        EXPECT_TRUE(static_cast<GingerBall*>(ginger)->isMagic);
        EXPECT_FALSE(ginger->isSpriteSelect);
        EXPECT_EQ(clears, std::vector<BallStyle>{BallStyle::Red});  // the replaced ball's clear
        for (size_t i : {0u, 2u, 4u}) EXPECT_EQ(At(p, i)->Style(), BallStyle::Red);
        for (size_t i : {0u, 2u, 4u}) At(p, i)->SetExtraObstacle(ExtraObstacleType::None);
    }
}

TEST_F(GingerMagicTest, ALostTargetIsExchangedInTheSameFrameAndItsReservationGoesBack) {
    Path* p = Track(Evenly(1000, 3));
    GameData::g_Random = SRandom(9);
    GingerMagicFly* spell = Cast();
    BaseBall* first = spell->targetBall;
    Frame();
    first->TransitionState("grab");  // out of play without being cleared
    Frame();
    EXPECT_FALSE(first->isSpriteSelect);
    ASSERT_TRUE(spell->targetBall);
    EXPECT_NE(spell->targetBall, first);
    EXPECT_TRUE(spell->targetBall->isSpriteSelect);
    EXPECT_FLOAT_EQ(spell->targetPosition.x, spell->targetBall->m_LogicPosition.x);
    // Back in play, the first ball could be hit again; the checks below show that the spell stays
    // with its second target.
    first->TransitionState("going");
    RunOut();
    EXPECT_EQ(Count(p, BallStyle::GingerBall), 1);
    EXPECT_NE(first->Style(), BallStyle::GingerBall);
}

TEST_F(GingerMagicTest, WithNoCandidateItFliesOffToASideAndEndsReplacingNothing) {
    Path* p = Track({1000, 918});
    // The reservation flag alone rules these bare red balls out as targets.
    for (BaseBall* b = p->GetChain()->Head(); b; b = b->next) b->isSpriteSelect = true;  // all taken
    GameData::g_Random = SRandom(4);
    const uint64_t before = GameData::g_Random.State();
    GingerMagicFly* spell = Cast({0, 0, 0});
    EXPECT_TRUE(spell->isNoTarget);
    // The way out is drawn from the level's shared generator, so even a spell without a target
    // advances it.
    EXPECT_NE(GameData::g_Random.State(), before);
    const plat::Vector3 goal = spell->targetPosition;
    // The goal lies on the edge of a square reaching 1000 each way: (1000, -250) passes, (600,
    // 400) does not.
    EXPECT_TRUE((std::abs(goal.x) == 1000 && std::abs(goal.y) <= 1000) ||
                (std::abs(goal.y) == 1000 && std::abs(goal.x) <= 1000));
    int frames = 0;
    while (!spell->finishFlyFrame && frames < 200) {
        Frame();
        ++frames;
    }
    ASSERT_TRUE(spell->finishFlyFrame);
    // The loop above stops on the frame the flight finishes, so this counts just the wait; one
    // extra frame there would make it one short.
    const int left = RunOut();
    EXPECT_EQ(left, GingerMagicFly::kWaitFrames);
    EXPECT_EQ(Count(p, BallStyle::GingerBall), 0);
    EXPECT_TRUE(clears.empty());
}
}  // namespace
