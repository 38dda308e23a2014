// The octopus on fixed chains: a shot touching it squirts ink and takes it away 25 logic frames
// later (a second touch starts the wait again), a run beside it removes it at once without ink,
// and its ink blots go after their 3 s.
#include <gtest/gtest.h>

#include <algorithm>

#include "ObstacleBallFixture.h"
#include "level/balls/kinds/OctopusBall.h"
#include "level/elements/ResultElement.h"
#include "shooter/skills/OctopusInk.h"

namespace {
using S = BallStyle;

class OctopusBallTest : public ObstacleBallFixture {
protected:
    // Logic frames of the balls and of the skill objects.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Step();
            data->m_SkillObjectElement->UpdateLogic();
            data->m_SkillObjectElement->LateUpdateLogic();
        }
    }
    int Inks() const { return Live(SkillObjectType::OctopusInk); }
};

TEST_F(OctopusBallTest, AShotTouchInksItAndItGoes25FramesLaterWithOneMoreBlot) {
    Path* p = Row(5);
    auto* octopus = static_cast<OctopusBall*>(Put(p, 2, S::OctopusBall));
    const int touched = GameController::g_CurLogicFrame;
    octopus->OnCollision(S::Red);
    EXPECT_TRUE(octopus->isSpriteSelect);  // no flight picks it any more
    EXPECT_EQ(Inks(), 1);
    EXPECT_GE(data->m_ResultElement->m_AnimTime, touched + OctopusBall::kDiedFrames + 1);
    Frames(10);
    // A second touch starts its wait again.
    octopus->OnCollision(S::Red);
    const int again = GameController::g_CurLogicFrame;
    EXPECT_EQ(Inks(), 2);
    Frames(OctopusBall::kDiedFrames - 1);
    ASSERT_TRUE(InChain(p, octopus));
    Frames(1);
    EXPECT_FALSE(InChain(p, octopus));
    EXPECT_EQ(GameController::g_CurLogicFrame, again + OctopusBall::kDiedFrames);
    EXPECT_EQ(std::count(clears.begin(), clears.end(), S::OctopusBall), 1);
    EXPECT_EQ(Inks(), 3);
    // Each blot goes 150 frames after its own splash.
    Frames(OctopusInk::kDurationFrames - OctopusBall::kDiedFrames - 10);
    EXPECT_EQ(Inks(), 2);
    Frames(10);
    EXPECT_EQ(Inks(), 1);
    Frames(OctopusBall::kDiedFrames);
    EXPECT_EQ(Inks(), 0);
}

TEST_F(OctopusBallTest, ARunBesideItOrABlastRemovesItAtOnceWithoutInk) {
    for (bool blast : {false, true}) {
        for (S run : {S::Green, S::Blue}) {
            Path* p = Row(5);
            BaseBall* octopus = Put(p, 0, S::OctopusBall);
            if (blast)
                Hit(octopus);
            else
                RunAt(p, 1, run);
            EXPECT_FALSE(InChain(p, octopus)) << blast;
            EXPECT_EQ(Inks(), 0) << blast;
        }
    }
}
}  // namespace
