// Node actions: firing limits (times and cool-down) and the prop action's stretch and picks.
#include <gtest/gtest.h>

#include "TrackFixture.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/track/NodeAction.h"

namespace {

// The tests fire a NodeAction by hand on a straight path and check when DoAction takes effect and
// which balls it marks. SetUp builds the path and a playing level, Action prepares an action ready
// to fire, and the tests then read remainTimes, remainCD and the props on the chain. The random
// generator and LevelManager are global, so TearDown puts both back.
class TrackNodeActionTest : public TrackFixture {
protected:
    void SetUp() override {
        savedRandom = GameData::g_Random;  // the shared generator: give it back as it was
        LevelManager::ResetForTests();
        // The manager holds a pointer to the fixture's member, so a test can still change the
        // level after this and the action sees it.
        LevelManager::Instance().playingLevelConfig = &level;
        // Six anchor nodes 300 apart: entries 0..5 of the node progress list.
        PathInfo info;
        // Every third point is an anchor: x = 0, 300, 600 and so on to 1500, which makes six from
        // sixteen points.
        info.nodeGroups.push_back(MakeGroup({{0, 0},
                                             {100, 0},
                                             {200, 0},
                                             {300, 0},
                                             {400, 0},
                                             {500, 0},
                                             {600, 0},
                                             {700, 0},
                                             {800, 0},
                                             {900, 0},
                                             {1000, 0},
                                             {1100, 0},
                                             {1200, 0},
                                             {1300, 0},
                                             {1400, 0},
                                             {1500, 0}}));
        path = MakePath(info);
        ASSERT_EQ(path->NodeProgressList().size(), 6u);
    }
    void TearDown() override {
        LevelManager::ResetForTests();
        GameData::g_Random = savedRandom;
    }
    NodeAction* Action(int type, int cd, int times, int param1 = 0, int param2 = 0, int param3 = 0) {
        NodeAction* a = NodeAction::Get();
        a->InitData(path, 0, type, cd, times, param1, param2, param3, 0);
        // Zeroed so that the first DoAction is never held back by a cool-down.
        a->remainCD = 0;
        return a;
    }
    int PropBalls() {
        int n = 0;
        for (BaseBall* b = path->GetChain()->Head(); b; b = b->next) n += b->IsHasExtraProp() ? 1 : 0;
        return n;
    }

    LevelInfo level;
    Path* path = nullptr;
    SRandom savedRandom{0};
};

TEST_F(TrackNodeActionTest, AnActionWithoutEffectUsesItsTimesAndRestartsItsCooldown) {
    NodeAction* a = Action(2, 1, 2);
    a->DoAction();
    EXPECT_FLOAT_EQ(a->remainTimes, 1);
    EXPECT_FLOAT_EQ(a->remainCD, 1);
    a->DoAction();  // cooling down: nothing
    EXPECT_FLOAT_EQ(a->remainTimes, 1);
    // 50 logic frames of 0.02 s make up the one-second cool-down; the check below leaves room for
    // float rounding.
    for (int i = 0; i < 50; ++i) a->UpdateLogic();
    EXPECT_LE(a->remainCD, 0.0001f);
    // Drops any rounding rest, which could otherwise still block the next call.
    a->remainCD = 0;
    a->DoAction();
    a->remainCD = 0;
    a->DoAction();  // no times left
    EXPECT_FLOAT_EQ(a->remainTimes, 0);
    NodeAction::Release(a);
    EXPECT_EQ(a->ownerLine, nullptr);
}

TEST_F(TrackNodeActionTest, ThePropActionCountsOnlyBallsStrictlyInsideItsStretch) {
    const auto& n = path->NodeProgressList();
    // 205: anchor nodes 2 to 5, entries 1 and 4. Balls on the bounds are not counted.
    MakeChain(path, {n[4], n[4] - 82, n[1] + 82, n[1]});
    // 205 splits into first node 2 and last node 5, counted from 1. The 3 is the number of balls
    // the stretch must hold.
    NodeAction* a = Action(1, 0, 5, 205, 3, 2);
    a->DoAction();
    EXPECT_FLOAT_EQ(a->remainTimes, 5);  // two inside, three needed: keeps its times
    EXPECT_EQ(PropBalls(), 0);
    // Two balls inside now meet a minimum of two, so equality is enough, and one firing marks a
    // single ball.
    a->param2 = 2;
    a->DoAction();
    EXPECT_FLOAT_EQ(a->remainTimes, 4);
    ASSERT_EQ(PropBalls(), 1);
    for (BaseBall* b = path->GetChain()->Head(); b; b = b->next)
        if (b->IsHasExtraProp()) {
            EXPECT_EQ(b->GetExtraPropType(), ExtraPropType::Stop);  // param3 2 = kind 1
            EXPECT_GT(b->progress, n[1]);
            EXPECT_LT(b->progress, n[4]);
        }
    NodeAction::Release(a);
}

TEST_F(TrackNodeActionTest, WithoutAChosenKindThePropComesFromTheLevelOrIsStopOrBack) {
    MakeChain(path, {600, 518, 436});
    // 106 spans nodes 1 to 6, the whole path, and param3 0 leaves the kind open.
    NodeAction* a = Action(1, 0, 10, 106, 1, 0);
    // Each firing picks a ball without a prop, so three firings cover all three balls and take the
    // times from 10 to 7.
    for (int i = 0; i < 3; ++i) a->DoAction();
    for (BaseBall* b = path->GetChain()->Head(); b; b = b->next) {
        ExtraPropType t = b->GetExtraPropType();
        EXPECT_TRUE(t == ExtraPropType::Stop || t == ExtraPropType::Back) << static_cast<int>(t);
    }
    EXPECT_EQ(PropBalls(), 3);
    a->DoAction();  // every ball already carries one: no candidate, no firing
    EXPECT_FLOAT_EQ(a->remainTimes, 7);
    NodeAction::Release(a);

    path->GetChain()->Release();
    MakeChain(path, {600, 518});
    // With a single weighted entry each draw gives a bomb, whatever the generator returns.
    level.extraPropInfos = {{3, 5}};  // only bombs weigh anything
    NodeAction* b = Action(1, 0, 10, 106, 1, 0);
    b->DoAction();
    b->DoAction();
    for (BaseBall* x = path->GetChain()->Head(); x; x = x->next)
        EXPECT_EQ(x->GetExtraPropType(), ExtraPropType::Bomb);
    NodeAction::Release(b);
}

TEST_F(TrackNodeActionTest, AStretchNamingMissingNodesSelectsNothing) {
    MakeChain(path, {600, 518});
    // 0 names no node, 109 ends at a ninth node, 901 starts at one, and 7 has no first node. The
    // path has six. The minimum is 0 here, so a low ball count is not what stops the firing.
    for (int param1 : {0, 109, 901, 7}) {
        NodeAction* a = Action(1, 0, 3, param1, 0, 1);
        a->DoAction();
        EXPECT_FLOAT_EQ(a->remainTimes, 3) << param1;
        NodeAction::Release(a);
    }
    EXPECT_EQ(PropBalls(), 0);
}

}  // namespace
