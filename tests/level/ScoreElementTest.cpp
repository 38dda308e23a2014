// Score of cleared groups, pushes and boss hits, with the worked values of the design.
#include <vector>

#include "ShooterFixture.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "level/elements/ScoreElement.h"

namespace {
struct Changes {
    std::vector<EventType::ScoreChange> list;
    void On(const EventType::ScoreChange& e) { list.push_back(e); }
};

class ScoreTest : public ShooterTables {
protected:
    void SetUp() override {
        ShooterTables::SetUp();
        WriteTable("BossConfig", R"([{"id": 7, "attackScores": [5, 10, 15]}])");
        score = std::make_unique<ScoreElement>(nullptr);
        score->baseScore = 10;
        score->obstacleScore = 20;
        score->propClearMultiple = 150;
        score->combeScores = {10, 20, 30};
        score->spaceClearScore = 40;
        score->pushScore = 25;
        reg.Add(TypeEventSystem::Register<EventType::ScoreChange>(&changes, &Changes::On));
    }
    void Clear(ClearType type, int base, int obstacle) {
        TypeEventSystem::Send(EventType::ClearGroupBall{type, base, obstacle, {100, -60}});
    }
    std::unique_ptr<ScoreElement> score;
    Changes changes;
    DisposableList reg;
};

TEST_F(ScoreTest, GroupScoresByClearKind) {
    struct Case {
        ClearType type;
        int base, obstacle, want;
        ScoreType wantType;
    } cases[] = {
        {ClearType::Normal, 3, 1, 50, ScoreType::Normal},
        {ClearType::Prop, 3, 1, 75, ScoreType::Normal},  // 1.5 × 50
        {ClearType::Space, 3, 0, 70, ScoreType::Space},
        {ClearType::Stone, 4, 0, 40, ScoreType::Normal},
    };
    int total = 0;
    for (const Case& c : cases) {
        changes.list.clear();
        Clear(c.type, c.base, c.obstacle);
        ASSERT_EQ(changes.list.size(), 1u);
        EXPECT_EQ(changes.list[0].changeValue, c.want);
        EXPECT_EQ(changes.list[0].type, c.wantType);
        EXPECT_EQ(changes.list[0].position, plat::Vector2(100, -60));
        total += c.want;
        EXPECT_EQ(score->Score(), total);
    }
    EXPECT_EQ(score->combo, 0);
}

TEST_F(ScoreTest, ComboGroupsEarnRisingBonusesUpToTheLastEntry) {
    int want[] = {30 + 10, 30 + 20, 30 + 30, 30 + 30, 30 + 30};
    for (int i = 0; i < 5; ++i) {
        changes.list.clear();
        Clear(ClearType::Combo, 3, 0);
        ASSERT_EQ(changes.list.size(), 1u);
        EXPECT_EQ(changes.list[0].changeValue, want[i]) << i;
        EXPECT_EQ(changes.list[0].comboCount, i + 1);
        EXPECT_EQ(changes.list[0].type, ScoreType::Combo);
    }
    EXPECT_EQ(score->m_comboPos, plat::Vector3(50, -30, 0));  // the text sits at half the position
    TypeEventSystem::Send(EventType::ComboBreak{});
    EXPECT_EQ(score->combo, 0);
    // A configuration without bonuses still scores the balls.
    score->combeScores.clear();
    changes.list.clear();
    Clear(ClearType::Combo, 3, 0);
    EXPECT_EQ(changes.list.at(0).changeValue, 30);
}

TEST_F(ScoreTest, TheLevelEndSweepScoresNothing) {
    Clear(ClearType::Combo, 3, 0);
    int before = score->Score();
    changes.list.clear();
    Clear(ClearType::Result, 5, 2);
    EXPECT_TRUE(changes.list.empty());
    EXPECT_EQ(score->Score(), before);
    EXPECT_EQ(score->combo, 1);
}

TEST_F(ScoreTest, PushesAndBossHits) {
    TypeEventSystem::Send(EventType::PathPush{{3, -300, 0}});
    ASSERT_EQ(changes.list.size(), 1u);
    EXPECT_EQ(changes.list[0].type, ScoreType::Push);
    EXPECT_EQ(changes.list[0].changeValue, 25);
    EXPECT_EQ(score->Score(), 25);
    TypeEventSystem::Send(EventType::BossHurt{7, 1, {0, 0}});
    EXPECT_EQ(score->Score(), 35);  // the score of the hit points left after it
    // Unknown boss, negative or out-of-table hit points: nothing.
    TypeEventSystem::Send(EventType::BossHurt{8, 1, {0, 0}});
    TypeEventSystem::Send(EventType::BossHurt{7, -1, {0, 0}});
    TypeEventSystem::Send(EventType::BossHurt{7, 3, {0, 0}});
    EXPECT_EQ(score->Score(), 35);
    EXPECT_EQ(changes.list.size(), 2u);
    score->Release();
    EXPECT_EQ(score->Score(), 0);
}
}  // namespace
