// Machine parts on fixed chains: completion, flips by hits, shots refused between parts, two
// machines merging, roles worked out without parameters, the flights' targets, the level-end
// sweep, and parameter lists cut short in a level file.
#include <gtest/gtest.h>

#include "FixedBallsFile.h"
#include "ObstacleBallFixture.h"
#include "core/TimerManager.h"
#include "level/LevelInfo.h"
#include "level/balls/BallKindTable.h"
#include "level/balls/kinds/MachineBall.h"

namespace {
using S = BallStyle;

class MachineBallTest : public ObstacleBallFixture {
protected:
    void SetUp() override {
        ObstacleBallFixture::SetUp();
        TimerManager::Instance().Init();
    }
    // Parts at [from, from + indices.size()) with the given part indices: first, middles, last.
    std::vector<MachineBall*> Machine(Path* p, size_t from, std::vector<int> indices) {
        std::vector<MachineBall*> out;
        for (size_t i = 0; i < indices.size(); ++i) {
            const int role = i == 0 ? 1 : i + 1 == indices.size() ? 2 : 0;
            out.push_back(
                static_cast<MachineBall*>(Put(p, from + i, S::Machine, S::Machine, {role, indices[i], 7})));
        }
        return out;
    }
    // Logic frames with the logic-frame timers.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Step();
            TimerManager::Instance().LogicUpdate();
        }
    }
    size_t PartsIn(Path* p) {
        size_t n = 0;
        for (S s : Styles(p)) n += s == S::Machine;
        return n;
    }
};

TEST_F(MachineBallTest, AMachineCompletesWhenEveryPartShowsTheFirstPartsIndex) {
    ASSERT_STREQ(BallKindTable::ClassName(S::Machine), "MachineBall");
    Path* p = Row(8);
    auto parts = Machine(p, 2, {2, 1, 2, 2});
    Frames(1);
    EXPECT_EQ(PartsIn(p), 4u) << "one part differs: the machine stays";
    // A hit flips the odd part; the next late update completes the machine.
    Hit(parts[1]);
    EXPECT_EQ(parts[1]->spriteIndex, 2);
    EXPECT_EQ(*parts[1]->Vo().extraParams, (std::vector<int>{0, 2, 7}));
    EXPECT_TRUE(parts[1]->StateEquals("going"));
    Frames(1);
    EXPECT_EQ(PartsIn(p), 0u) << "completed parts leave the chain at once";
    EXPECT_EQ(data->m_BallElement->flashCount, 4) << "the result waits while they show";
    clearTypes.clear();
    // A hit on a waiting part changes nothing.
    Hit(parts[0]);
    EXPECT_EQ(parts[0]->spriteIndex, 2);
    Frames(MachineBall::kCompleteMs / 20 + 1);
    EXPECT_EQ(data->m_BallElement->flashCount, 0);
    ASSERT_EQ(clearTypes.size(), 4u);
    for (ClearType t : clearTypes) EXPECT_EQ(t, ClearType::Machine);
    EXPECT_EQ(Styles(p).size(), 4u) << "the plain balls stay";
}

TEST_F(MachineBallTest, EnergyAndBombShotsDoNotFlipAPartOtherShotsDo) {
    Path* p = Row(6);
    auto parts = Machine(p, 1, {1, 2, 1});
    struct Case {
        S shot;
        int index;  // the hit part's index afterwards
    } cases[] = {{S::Energy, 2}, {S::Bomb, 2}, {S::Red, 1}, {S::Blue, 2}};
    for (const Case& c : cases) {
        parts[1]->OnCollision(c.shot);
        EXPECT_EQ(parts[1]->spriteIndex, c.index) << static_cast<int>(c.shot);
    }
}

TEST_F(MachineBallTest, AShotBallBetweenTwoPartsVanishesEvenAcrossAGap) {
    for (bool gap : {false, true}) {
        Path* p = Row(6);
        auto parts = Machine(p, 1, {1, 2, 1});
        if (gap) parts[0]->SetIsBreak(true);
        BaseBall* shot = UtilsCore::GetBallObj(S::Red);
        shot->Init(data, nullptr, 0);
        shot->InitData(S::Red, S::Red, ExtraObstacleType::None, SpecialCollectType::None, nullptr, S::None,
                       S::None, nullptr);
        shot->TransitionState("shooting");
        // From just behind the first part: the shot would go in between it and the second.
        shot->m_LogicPosition = parts[0]->m_LogicPosition - plat::Vector3{30, 0, 0};
        shot->m_LastPosition = shot->m_LogicPosition - plat::Vector3{0, 40, 0};
        const size_t before = Styles(p).size();
        shot->OnShooted(parts[0]);
        EXPECT_TRUE(shot->m_IsKilled) << "gap " << gap;
        EXPECT_EQ(Styles(p).size(), before) << "gap " << gap;
    }
}

TEST_F(MachineBallTest, TwoTouchingMachinesMergeAndTheFrontFirstPartWalksThroughBoth) {
    Path* p = Row(9);
    auto front = Machine(p, 1, {1, 2, 1});
    auto rear = Machine(p, 4, {2, 1, 2});
    Frames(1);
    EXPECT_EQ(front[2]->role, 0);
    EXPECT_EQ(rear[0]->role, 0);
    for (MachineBall* m : {front[0], front[1], front[2], rear[0], rear[1], rear[2]}) {
        EXPECT_EQ(m->m_ClearType, ClearType::MachineMerge);
        EXPECT_TRUE(m->steamShown);
        EXPECT_TRUE(m->StateEquals("going"));
    }
    // Flip the front's odd part and the rear's two 2s to 1: all six show 1 and go together.
    EXPECT_EQ(PartsIn(p), 6u);
    Hit(front[1]);
    Hit(rear[0]);
    Frames(1);
    EXPECT_EQ(PartsIn(p), 6u) << "rear[2] still shows 2";
    Hit(rear[2]);
    Frames(1);
    EXPECT_EQ(PartsIn(p), 0u);
}

TEST_F(MachineBallTest, PartsWithoutParametersTakeTheirRolesFromTheirNeighbours) {
    Path* p = Row(7);
    std::vector<MachineBall*> parts;
    for (size_t i : {1u, 2u, 3u, 5u}) parts.push_back(static_cast<MachineBall*>(Put(p, i, S::Machine)));
    for (MachineBall* m : parts) m->spriteIndex = 2;
    parts[1]->spriteIndex = 1;
    Frames(1);
    EXPECT_EQ(parts[0]->role, 1);
    EXPECT_EQ(parts[1]->role, 0);
    EXPECT_EQ(parts[2]->role, 2);
    EXPECT_EQ(parts[3]->role, 2) << "a lone part is a last part";
    // The last part marks the minority index as the flights' target.
    EXPECT_FALSE(parts[0]->isFirstTarget);
    EXPECT_TRUE(parts[1]->isFirstTarget);
    EXPECT_EQ(parts[1]->SurplusClear(), 1);
    EXPECT_EQ(parts[0]->SurplusClear(), 0);
}

TEST_F(MachineBallTest, NothingRunsInTheLevelEndSweepAndTheSweepClearsAPartAtOnce) {
    Path* p = Row(5);
    auto parts = Machine(p, 1, {1, 1});
    data->TransitionState("playing");
    data->SetResult(true);
    data->TransitionState("result");
    ASSERT_TRUE(data->StateEquals("result"));
    Frames(1);
    EXPECT_EQ(PartsIn(p), 2u);
    Hit(parts[0], ClearType::Result);
    EXPECT_EQ(PartsIn(p), 1u);
    EXPECT_EQ(parts[1]->spriteIndex, 1);
}

TEST_F(MachineBallTest, LevelFilesGivingAPartFewerThanThreeParametersAreRefused) {
    struct Case {
        std::string fixed;
        bool accepted;
    } cases[] = {
        {R"({"style":129,"extraParams":[1,2]})", false},
        {R"({"style":129,"extraParams":[1]})", false},
        {R"({"style":129,"extraParams":[1,2,0]})", true},
        {R"({"style":129})", true},
    };
    for (const Case& c : cases) ExpectFixedBallsRead("machines.json", c.fixed, c.accepted);
}
}  // namespace
