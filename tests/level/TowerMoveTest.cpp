// The shooter's linear move ping-pongs over the level's positions and never spins on bad lists.
#include <gtest/gtest.h>

#include <vector>

#include "core/ObjectPool.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "shooter/Tower.h"

using plat::Vector3;

namespace {
class TowerMove : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Debug::SetSink([](plat::LogLevel, const std::string&) {});
        tower = ObjectPool<Tower>::Get();
    }
    void TearDown() override {
        ObjectPool<Tower>::Clear();
        plat::Engine::Reset();
        plat::Debug::SetSink(nullptr);
    }
    // The positions headed for in order, over `frames` logic frames (a position counts as
    // reached within sqrt(10) units, so the shooter turns just before it).
    std::vector<int> Targets(int frames) {
        std::vector<int> seen;
        for (int f = 0; f < frames; ++f) {
            tower->UpdateLogic();
            if (seen.empty() || seen.back() != tower->curMoveIndex) seen.push_back(tower->curMoveIndex);
        }
        return seen;
    }
    Tower* tower = nullptr;
};

TEST_F(TowerMove, RunsThereAndBackOverThePositions) {
    tower->InitData(nullptr, {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}}, TowerMoveType::Linear, 0, 0, false);
    // 2 units per frame at speed 0: 50 frames per leg.
    std::vector<int> want = {1, 2, 1, 0, 1, 2};
    EXPECT_EQ(Targets(50 * 5 + 10), want);
}

TEST_F(TowerMove, SpeedScalesTheStep) {
    tower->InitData(nullptr, {{0, 0, 0}, {100, 0, 0}}, TowerMoveType::Linear, 150, 0, false);
    tower->UpdateLogic();
    EXPECT_FLOAT_EQ(tower->m_LogicPosition.x, 5);  // (150 / 100 + 1) × 2
    EXPECT_EQ(tower->m_LastPosition, Vector3(0, 0, 0));
}

TEST_F(TowerMove, TooFewUsablePositionsStandStill) {
    const std::vector<std::vector<Vector3>> lists = {
        {},
        {{10, 10, 0}},
        {{10, 10, 0}, {10, 10, 0}},
        {{10, 10, 0}, {11, 11, 0}, {10, 10, 0}},
    };
    for (const auto& list : lists) {
        tower->InitData(nullptr, list, TowerMoveType::Linear, 0, 0, false);
        Vector3 start = tower->m_LogicPosition;
        for (int f = 0; f < 20; ++f) tower->UpdateLogic();  // must return each time
        EXPECT_LE((tower->m_LogicPosition - start).SqrMagnitude(), 10.0f);
    }
}

TEST_F(TowerMove, OtherMoveTypesDoNotMove) {
    tower->InitData(nullptr, {{0, 0, 0}, {100, 0, 0}}, TowerMoveType::Default, 0, 0, false);
    for (int f = 0; f < 10; ++f) tower->UpdateLogic();
    EXPECT_EQ(tower->m_LogicPosition, Vector3(0, 0, 0));
}
}  // namespace
