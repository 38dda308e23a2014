// The chomper and the dragon on fixed chains: which runs beside them open and remove them, how
// long they stay open, and their open state carried in their parameters.
#include <gtest/gtest.h>

#include <algorithm>

#include "ObstacleBallFixture.h"
#include "level/balls/BallKindTable.h"
#include "level/balls/kinds/ChomperBall.h"
#include "level/balls/kinds/DragonEyesBall.h"

namespace {
using S = BallStyle;

class OpenForAWhileTest : public ObstacleBallFixture {
protected:
    static bool IsOpen(BaseBall* b) {
        if (b->Style() == S::ChomperBall) return static_cast<ChomperBall*>(b)->isOpen;
        return static_cast<DragonEyesBall*>(b)->isOpen;
    }
};

TEST_F(OpenForAWhileTest, RunsBesideThemOpenAndThenRemoveThemByColour) {
    enum Outcome { Stays, Opens, Removed };
    struct Case {
        S style;
        bool startOpen;
        S runColour;  // the kind's own colour is blue
        Outcome outcome;
    } cases[] = {
        {S::ChomperBall, false, S::Green, Opens},  // closed: any colour
        {S::ChomperBall, false, S::Blue, Opens},   //
        {S::ChomperBall, true, S::Green, Stays},   // open: only its own
        {S::ChomperBall, true, S::Blue, Removed},  //
        {S::DragonEyes, false, S::Green, Stays},   // asleep or awake: only its own
        {S::DragonEyes, false, S::Blue, Opens},    //
        {S::DragonEyes, true, S::Green, Stays},    //
        {S::DragonEyes, true, S::Blue, Removed},   //
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(static_cast<int>(c.style)) +
                                 (c.startOpen ? " open " : " closed ") +
                                 std::to_string(static_cast<int>(c.runColour));
        Path* p = Row(5);
        // The run sits behind the ball (towards the tail), a red ball after it keeps it a run of three.
        BaseBall* kind = Put(p, 0, c.style, S::Blue);
        if (c.startOpen) Hit(kind);
        ASSERT_EQ(IsOpen(kind), c.startOpen) << what;
        clears.clear();
        RunAt(p, 1, c.runColour);
        if (c.outcome == Removed) {
            EXPECT_FALSE(InChain(p, kind)) << what;
            EXPECT_NE(std::find(clears.begin(), clears.end(), c.style), clears.end()) << what;
        } else {
            ASSERT_TRUE(InChain(p, kind)) << what;
            EXPECT_TRUE(kind->StateEquals("going")) << what;
            EXPECT_EQ(IsOpen(kind), c.outcome == Opens || c.startOpen) << what;
        }
    }
}

TEST_F(OpenForAWhileTest, TheyCloseAgainAfterTheirTimeAndOnlyAnOpenChomperJoinsARun) {
    struct Case {
        S style;
        int frames;
    } cases[] = {{S::ChomperBall, ChomperBall::kOpenFrames}, {S::DragonEyes, DragonEyesBall::kAwakeFrames}};
    for (const Case& c : cases) {
        Path* p = Row(3);
        BaseBall* kind = Put(p, 1, c.style, S::Blue);
        EXPECT_EQ(kind->SurplusClear(), 2);
        EXPECT_FALSE(kind->IsCanClear());
        Hit(kind);
        ASSERT_TRUE(IsOpen(kind));
        EXPECT_EQ(kind->SurplusClear(), 1);
        EXPECT_EQ(kind->IsCanClear(), c.style == S::ChomperBall);
        Step(c.frames - 1);
        EXPECT_TRUE(IsOpen(kind)) << static_cast<int>(c.style);
        Step(1);
        EXPECT_FALSE(IsOpen(kind)) << static_cast<int>(c.style);
        EXPECT_FALSE(kind->IsCanClear());
        EXPECT_EQ(kind->SurplusClear(), 2);
        // Closed again, the next hit opens it again rather than removing it.
        Hit(kind);
        EXPECT_TRUE(InChain(p, kind));
        EXPECT_TRUE(IsOpen(kind));
    }
}

TEST_F(OpenForAWhileTest, MadeAgainFromItsParametersItIsOpenOnlyWhileItsFrameIsAhead) {
    for (S style : {S::ChomperBall, S::DragonEyes}) {
        Path* p = Row(3);
        BaseBall* kind = Put(p, 1, style, S::Green);
        Hit(kind);
        kind->RefreshVo();
        const std::vector<int> saved = *kind->Vo().extraParams;
        ASSERT_EQ(saved.size(), 1u);
        Path* q = Row(3);
        EXPECT_TRUE(IsOpen(Put(q, 1, style, S::Green, saved))) << static_cast<int>(style);
        GameController::g_CurLogicFrame = saved[0];
        EXPECT_FALSE(IsOpen(Put(q, 2, style, S::Green, saved))) << static_cast<int>(style);
    }
}

TEST_F(OpenForAWhileTest, PlacedWithoutAColourTheyTakeALevelColour) {
    for (S style : {S::ChomperBall, S::DragonEyes}) {
        EXPECT_NE(BallKindTable::ClassName(style), std::string("NormalBall"));
        Path* p = Row(3);
        BaseBall* kind = Put(p, 1, style);
        EXPECT_TRUE(IsColourStyle(kind->ClearStyle())) << static_cast<int>(style);
    }
}
}  // namespace
