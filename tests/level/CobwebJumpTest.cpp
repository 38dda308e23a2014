// The spider's web jump on a fixed chain, on logic frames: it waits at its owner for the jump
// animation's event, moves to the neighbour, and wraps it only as the animation ends.
#include <gtest/gtest.h>

#include "ChainKindFixture.h"
#include "shooter/skills/CobwebFly.h"

namespace {
class CobwebJumpTest : public ChainKindFixture {
protected:
    CobwebFly* Jump(BaseBall* from, BaseBall* to) {
        to->isButterflySelect = true;
        data->m_SkillObjectElement->Create(SkillObjectType::CobwebFly, {from->m_LogicPosition, to, 7});
        return First<CobwebFly>(SkillObjectType::CobwebFly);
    }
};

TEST_F(CobwebJumpTest, TheWebLeavesAtTheEventRidesTheBallAndWrapsItAtTheEnd) {
    Path* p = Track(Evenly(2000, 3));
    BaseBall* owner = At(p, 1);
    BaseBall* target = At(p, 0);
    CobwebFly* web = Jump(owner, target);
    ASSERT_NE(web, nullptr);
    const float startX = owner->m_LogicPosition.x;
    for (int i = 1; i < CobwebFly::kEventFrame; ++i) {
        Frame();
        EXPECT_FALSE(web->isMove) << i;
        EXPECT_EQ(web->LogicPosition().x, startX) << i;
    }
    Frame();
    EXPECT_TRUE(web->isMove);
    // 0.43 s of straight move, then it sits on the ball until the animation ends.
    for (int i = 0; i < 23; ++i) Frame();
    EXPECT_EQ(web->LogicPosition().x, target->m_LogicPosition.x);
    EXPECT_EQ(target->GetExtraObstacleType(), ExtraObstacleType::None);
    while (Live(SkillObjectType::CobwebFly)) Frame();
    EXPECT_EQ(target->GetExtraObstacleType(), ExtraObstacleType::Cobweb);
    EXPECT_FALSE(target->isButterflySelect);
}

TEST_F(CobwebJumpTest, TheJumpTakesTheAnimationsLengthInLogicFrames) {
    Path* p = Track(Evenly(2000, 2));
    Jump(At(p, 1), At(p, 0));
    int frames = 0;
    while (Live(SkillObjectType::CobwebFly) && frames < 200) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, CobwebFly::kAnimFrames);
}

TEST_F(CobwebJumpTest, AWebWhoseBallIsClearedBeforeTheEndLeavesNoCobweb) {
    Path* p = Track(Evenly(2000, 3));
    BaseBall* target = At(p, 0);
    Jump(At(p, 1), target);
    for (int i = 0; i < 20; ++i) Frame();
    target->TransitionState("grab");
    Frame();
    EXPECT_EQ(Live(SkillObjectType::CobwebFly), 0);
    EXPECT_FALSE(target->isButterflySelect);
    EXPECT_EQ(target->GetExtraObstacleType(), ExtraObstacleType::None);
    target->TransitionState("going");
}
}  // namespace
