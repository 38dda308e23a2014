// The count after a won level: the balls left on the tracks are cleared from the tails, one ball
// of every chain per frame, then the distance left before each chain is counted and the flow
// moves to "over".
#include <gtest/gtest.h>

#include "FreshPlayer.h"
#include "TrackFixture.h"
#include "app/AssetDataMgr.h"
#include "app/DifficultyControl.h"
#include "app/LevelDataMgr.h"
#include "app/PlayerDataMgr.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/flow/StateResult.h"
#include "level/track/PathElement.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/store/KeyValueStore.h"

namespace {
class ResultSweepTest : public TrackFixture {
protected:
    void SetUp() override {
        player.Open("ResultSweep");
        data = GameData::MyGameData();
        LevelManager& lm = LevelManager::Instance();
        lm.playingLevelType = LevelType::Theme;
        lm.playingTheme = LevelManager::CurrentTheme();
        lm.playingLevel = LevelManager::CurrentPassLevel();
        lm.playingLevelConfig = &level;
        m_Clears = TypeEventSystem::Register<EventType::ClearGroupBall>(
            this, std::function<void(const EventType::ClearGroupBall&)>(
                      [this](const EventType::ClearGroupBall& e) { groups.push_back(e); }));
    }
    void TearDown() override {
        m_Clears.Dispose();
        data->m_PathElement->m_Paths.clear();
        player.Close();
    }
    StateResult* EnterWon(int targetType) {
        level.levelTargetInfos = {{targetType, 0, 30}};
        TypeEventSystem::Send(EventType::LevelLoaded{});
        data->TransitionState("playing");
        data->SetResult(true);
        data->TransitionState("result");
        return dynamic_cast<StateResult*>(data->GetStateMachine().CurState());
    }
    static int Count(Path* p) {
        int n = 0;
        for (BaseBall* b = p->GetChain()->Head(); b; b = b->next) ++n;
        return n;
    }
    FreshPlayer player;
    LevelInfo level;
    GameData* data = nullptr;
    std::vector<EventType::ClearGroupBall> groups;
    TypeEventUnregister<EventType::ClearGroupBall> m_Clears;
};

TEST_F(ResultSweepTest, AWonLevelClearsOneTailPerChainPerFrameThenCountsTheDistance) {
    PathInfo info;
    info.nodeGroups.push_back(StraightGroup(0, 200));
    Path* a = MakePath(info, data);
    Path* b = MakePath(info, data);
    Path* empty = MakePath(info, data);
    data->m_PathElement->m_Paths = {a, b, empty};
    std::vector<TestBall*> chainA = MakeChain(a, {800, 718, 636});
    MakeChain(b, {500, 418});

    StateResult* state = EnterWon(1);  // a living level keeps its balls when won
    ASSERT_NE(state, nullptr);
    // Banner delay, the settlement, the banner's tail (2.6 s): nothing is swept before.
    for (int i = 0; i < 125; ++i) state->Step(0.02f);
    EXPECT_EQ(state->sweptBalls, 0);
    EXPECT_EQ(Count(a), 3);

    // Then each frame takes the current last ball of every chain that still has one.
    std::vector<std::pair<int, int>> left;
    std::vector<int> at;
    for (int i = 0; i < 60 && state->sweptBalls < 5; ++i) {
        state->Step(0.02f);
        if (Count(a) + Count(b) == 5) continue;
        left.emplace_back(Count(a), Count(b));
        at.push_back(i);
    }
    const std::vector<std::pair<int, int>> expected = {{2, 1}, {1, 0}, {0, 0}};
    EXPECT_EQ(left, expected);
    ASSERT_EQ(at.size(), 3u);
    EXPECT_EQ(at[2] - at[0], 2);  // on consecutive frames
    EXPECT_EQ(state->sweptBalls, 5);
    EXPECT_GE(chainA[2]->releaseCount, 1);  // the tail went first and back to its pool
    ASSERT_EQ(groups.size(), 3u);
    for (const auto& g : groups) EXPECT_EQ(g.clearType, ClearType::Result);

    // Then the distance count runs out and the flow moves on.
    for (int i = 0; i < 400 && data->StateEquals("result"); ++i) state->Step(0.02f);
    EXPECT_TRUE(data->StateEquals("over"));
    EXPECT_GT(state->distanceEffects, 0);
}

TEST_F(ResultSweepTest, AClearedLevelHasNoSweepAndGoesStraightToTheDistanceCount) {
    PathInfo info;
    info.nodeGroups.push_back(StraightGroup(0, 200));
    Path* a = MakePath(info, data);
    data->m_PathElement->m_Paths = {a};
    MakeChain(a, {800, 718});  // left over only to show the clear-all count does not touch them

    StateResult* state = EnterWon(0);
    ASSERT_NE(state, nullptr);
    for (int i = 0; i < 600 && data->StateEquals("result"); ++i) state->Step(0.02f);
    EXPECT_TRUE(data->StateEquals("over"));
    EXPECT_EQ(state->sweptBalls, 0);
    EXPECT_EQ(Count(a), 2);
    EXPECT_TRUE(groups.empty());
}
}  // namespace
