// The grant flight, the homing rocket and the ghost flight on fixed chains: what each does to
// its ball, and what it does when the ball is gone before it arrives.
#include <gtest/gtest.h>

#include "ChainKindFixture.h"
#include "shooter/skills/GhostFly.h"
#include "shooter/skills/GrantFly.h"
#include "shooter/skills/Rocket.h"

namespace {
// Adds frame stepping to the chain fixture. The tests create a flight straight through the skill
// element and then advance it frame by frame, so they can change the target between two chosen
// frames.
class GrantRocketGhostTest : public ChainKindFixture {
protected:
    // Gives the number of frames run until nothing of this type is live, or n if the limit came
    // first. A flight that never ends therefore returns 400 by default, which fails the callers'
    // tighter bounds of 200 and 300.
    int RunOut(SkillObjectType t, int n = 400) {
        int i = 0;
        for (; i < n && Live(t); ++i) Frame();
        return i;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    static int Length(Path* p) { return static_cast<int>(Chain(p).size()); }
};

TEST_F(GrantRocketGhostTest, AGrantWaitsATenthThenReplacesItsBallByTheKindItCarries) {
    Path* p = Track(Evenly(1500, 4));
    BaseBall* target = At(p, 2);
    // Set by hand because no other code here reserves the ball; the flight has to drop the mark
    // again by the time it ends.
    target->isSpriteSelect = true;
    const float progress = target->progress;
    const plat::Vector3 start{0, -600, 0};
    data->m_SkillObjectElement->Create(SkillObjectType::GrantFly,
                                       {start, target, static_cast<int>(BallStyle::Blue)});
    auto* fly = First<GrantFly>(SkillObjectType::GrantFly);
    ASSERT_NE(fly, nullptr);
    // Stops one frame short of the delay, so that the next single frame is the one that starts the
    // movement.
    for (int i = 0; i < GrantFly::kDelayFrames - 1; ++i) Frame();
    EXPECT_EQ(fly->LogicPosition().y, start.y);  // still waiting
    Frame();
    EXPECT_GT(fly->LogicPosition().y, start.y);  // off, straight up at first
    const int frames = RunOut(SkillObjectType::GrantFly);
    EXPECT_LT(frames, 200);
    BaseBall* made = At(p, 2);
    // The kind changes by putting a new ball object in the slot, not by restyling the old one, so
    // anything that held the old pointer no longer points into the chain.
    ASSERT_NE(made, target);
    EXPECT_EQ(made->Style(), BallStyle::Blue);
    EXPECT_EQ(made->ClearStyle(), BallStyle::Blue);
    EXPECT_TRUE(made->StateEquals("going"));
    EXPECT_FALSE(made->isSpriteSelect);
    EXPECT_FALSE(target->isSpriteSelect);
    EXPECT_EQ(made->progress, progress);
    EXPECT_EQ(Length(p), 4);
    // Both neighbours must link to the new ball; a length of 4 alone would not show a link still
    // leading to the old one.
    EXPECT_EQ(At(p, 1)->next, made);
    EXPECT_EQ(At(p, 3)->prev, made);
}

TEST_F(GrantRocketGhostTest, AGrantWhoseBallLeftFliesToWhereItWasAndChangesNothing) {
    Path* p = Track(Evenly(1500, 3));
    BaseBall* target = At(p, 1);
    data->m_SkillObjectElement->Create(
        SkillObjectType::GrantFly, {plat::Vector3{0, -600, 0}, target, static_cast<int>(BallStyle::Blue)});
    Frames(8);
    // Only the state changes here. The ball stays linked in the chain, which is why it can still
    // be found at index 1 afterwards.
    target->TransitionState("grab");  // out of play on the way
    RunOut(SkillObjectType::GrantFly);
    EXPECT_EQ(Live(SkillObjectType::GrantFly), 0);
    EXPECT_EQ(At(p, 1), target);
    EXPECT_EQ(target->Style(), BallStyle::Red);
    target->TransitionState("going");
}

TEST_F(GrantRocketGhostTest, ARocketMarksItsBallClearsItAndTakesTheMarkAway) {
    Path* p = Track(Evenly(1500, 5));
    BaseBall* target = At(p, 2);
    data->m_SkillObjectElement->Create(SkillObjectType::Rocket, {target});
    auto* rocket = First<Rocket>(SkillObjectType::Rocket);
    ASSERT_NE(rocket, nullptr);
    EXPECT_EQ(rocket->LogicPosition().x, Rocket::kStart.x);
    EXPECT_EQ(rocket->LogicPosition().y, Rocket::kStart.y);
    // The mark is there as soon as the rocket is created, before any frame has run.
    EXPECT_EQ(target->GetBallMarkType(), BallMarkType::Aim);
    const int frames = RunOut(SkillObjectType::Rocket);
    EXPECT_LT(frames, 300);
    // One clear out of five balls: the rocket takes its target alone and leaves the neighbours.
    EXPECT_EQ(Cleared(BallStyle::Red), 1);
    EXPECT_EQ(Length(p), 4);
    // Looks for the pointer itself, since a length of 4 would also result from losing the wrong
    // ball.
    for (BaseBall* b = p->GetChain()->Head(); b; b = b->next) EXPECT_NE(b, target);
}

TEST_F(GrantRocketGhostTest, ARocketWhoseBallWasClearedElsewhereEndsAtTheLastPointWithoutClearing) {
    Path* p = Track(Evenly(1500, 5));
    BaseBall* target = At(p, 2);
    const plat::Vector3 last = target->m_LogicPosition;
    data->m_SkillObjectElement->Create(SkillObjectType::Rocket, {target});
    auto* rocket = First<Rocket>(SkillObjectType::Rocket);
    Frames(3);
    Clear(target);
    // Forgets the clear made by the test itself, so that a later entry can come only from the
    // frames that follow.
    clears.clear();
    Frames(1);
    EXPECT_TRUE(rocket->isMiss);
    EXPECT_EQ(rocket->targetPosition.x, last.x);
    RunOut(SkillObjectType::Rocket);
    EXPECT_EQ(Live(SkillObjectType::Rocket), 0);
    const float dx = rocket->LogicPosition().x - last.x, dy = rocket->LogicPosition().y - last.y;
    // Within 60 units of the point, compared as squares: offsets of 36 and 48 give 1296 + 2304 =
    // 3600 and just pass.
    EXPECT_LE(dx * dx + dy * dy, 3600.0f);
    EXPECT_TRUE(clears.empty());
    EXPECT_EQ(Length(p), 4);
}

TEST_F(GrantRocketGhostTest, TwoRocketsFromTheSameSeedFlyTheSamePath) {
    Path* p = Track(Evenly(1500, 5));
    auto path = [&] {
        // Seeded again before each creation, so both flights draw from the same start of the
        // random sequence.
        GameData::g_Random = SRandom(77);
        data->m_SkillObjectElement->Create(SkillObjectType::Rocket, {At(p, 4)});
        auto* r = First<Rocket>(SkillObjectType::Rocket);
        Frames(6);
        const plat::Vector3 at = r->LogicPosition();
        // Ends the rocket in mid-flight, so the second call finds its own rocket and not the first
        // one.
        data->m_SkillObjectElement->Release();
        return at;
    };
    const plat::Vector3 a = path(), b = path();
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(At(p, 4)->GetBallMarkType(), BallMarkType::None);  // a rocket ended early unmarks
}

TEST_F(GrantRocketGhostTest, AGhostCountsItsBallFromTheTailAndEndsAfterHalfASecond) {
    Path* p = Track(Evenly(1500, 4));
    struct Case {
        int ballIndex;
        // With four balls, index 1 from the tail is 4 - 1 - 1 = 2 from the head. Indices 4 and 40
        // lie beyond the chain and give the tail ball, at 3.
        size_t fromHead;
    } cases[] = {{0, 3}, {1, 2}, {3, 0}, {4, 3}, {40, 3}};
    for (const Case& c : cases) {
        data->m_SkillObjectElement->Create(SkillObjectType::GhostFly,
                                           {plat::Vector3{0, -500, 0}, 0, c.ballIndex});
        auto* ghost = First<GhostFly>(SkillObjectType::GhostFly);
        ASSERT_NE(ghost, nullptr);
        EXPECT_EQ(ghost->targetBall, At(p, c.fromHead)) << c.ballIndex;
        // Running until the ghost is gone also leaves none live for the next case to pick up by
        // mistake.
        EXPECT_EQ(RunOut(SkillObjectType::GhostFly), GhostFly::kDelayFrames) << c.ballIndex;
    }
    EXPECT_EQ(Length(p), 4);
    EXPECT_TRUE(clears.empty());
    // A track the level lacks gives no target, and the ghost still ends.
    data->m_SkillObjectElement->Create(SkillObjectType::GhostFly, {plat::Vector3{0, -500, 0}, 3, 0});
    EXPECT_EQ(First<GhostFly>(SkillObjectType::GhostFly)->targetBall, nullptr);
    EXPECT_EQ(RunOut(SkillObjectType::GhostFly), GhostFly::kDelayFrames);
}
}  // namespace
