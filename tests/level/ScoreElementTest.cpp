// Score of cleared groups, pushes and boss hits, with worked values.
#include <algorithm>
#include <vector>

#include "ShooterFixture.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "level/elements/EnergyElement.h"
#include "level/elements/ScoreElement.h"

namespace {
// Drives a ScoreElement through the global event system and checks its two results together: the
// ScoreChange events it sends and the running total behind Score(). The fixture gives the element
// small hand-set scores and registers Changes as a listener, so each event sent by a test ends up
// in one list. That list keeps growing, which is why tests empty it before an event they want to
// see alone. The last test goes another way: it builds elements from a written table and checks
// the values they load.
struct Changes {
    std::vector<EventType::ScoreChange> list;
    void On(const EventType::ScoreChange& e) { list.push_back(e); }
};

class ScoreTest : public ShooterTables {
protected:
    void SetUp() override {
        ShooterTables::SetUp();
        // The scores are indexed by the hit points the boss has left: with 1 left the hit earns
        // 10, and 3 is already past the end.
        WriteTable("BossConfig", R"([{"id": 7, "attackScores": [5, 10, 15]}])");
        score = std::make_unique<ScoreElement>(nullptr);
        // These overwrite what the constructor read from GlobalConfig, so the worked values below
        // do not depend on that table.
        score->baseScore = 10;
        score->obstacleScore = 20;
        // A percentage: 150 turns a group worth 50 into 75.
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
    // Members are destroyed in reverse order, so this list goes before the changes object whose
    // address the registration holds.
    DisposableList reg;
};

// A group is worth 10 per ball plus 20 per obstacle, so 3 balls and 1 obstacle give 50. A Space
// clear adds its flat 40: 3 × 10 + 40 = 70.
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
    // None of these four kinds counts as a combo step.
    EXPECT_EQ(score->combo, 0);
}

TEST_F(ScoreTest, ComboGroupsEarnRisingBonusesUpToTheLastEntry) {
    // The bonus comes from the combo's position in {10, 20, 30}; the fourth and fifth groups are
    // past the end and keep earning the last entry, 30.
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
    // at() throws if no event came, which fails the test instead of reading past an empty list.
    EXPECT_EQ(changes.list.at(0).changeValue, 30);
}

TEST_F(ScoreTest, TheLevelEndSweepScoresNothing) {
    // Scores 30 + 10 and sets the combo to 1, so that "unchanged" can be told from "reset to zero"
    // below.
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
    // The push and the one valid hit; the ignored hits send no event, not even one with a zero
    // change.
    EXPECT_EQ(changes.list.size(), 2u);
    score->Release();
    EXPECT_EQ(score->Score(), 0);
}
}  // namespace

namespace {
// Table values that would overflow a level's sums are clamped into their range, with a log.
TEST_F(ScoreTest, ExtremeScoreAndEnergyValuesAreClampedWithALog) {
    // Drops the tables already loaded, so the elements built below read the rows written next.
    ConfigRegistry::UnloadAll();
    WriteTable("GlobalConfig", R"([{"id": 7, "value_int": 2147483647},
        {"id": 8, "value_int_array": [0, 2147483647, -5]}, {"id": 9, "value_int": -2147483648},
        {"id": 15, "value_int": 2147483647}, {"id": 16, "value_int": -2147483648},
        {"id": 18, "value_int_array": [2147483647]}])");
    std::vector<std::string> errors;
    plat::Debug::SetSink([&](plat::LogLevel level, const std::string& line) {
        if (level == plat::LogLevel::Error) errors.push_back(line);
    });
    {
        ScoreElement score(nullptr);
        EnergyElement energy(nullptr);
        EXPECT_EQ(score.baseScore, 10000);
        // Each entry is clamped on its own: 0 stays, the huge one becomes 10000 and -5 becomes 0,
        // so the array keeps its length.
        EXPECT_EQ(score.combeScores, (std::vector<int>{0, 10000, 0}));
        EXPECT_EQ(score.obstacleScore, 0);
        EXPECT_EQ(energy.baseValue, 10000);
        EXPECT_EQ(energy.comboValue, 0);
        EXPECT_EQ(energy.combesValue, std::vector<int>{10000});
        // The biggest group a level can clear scores without overflowing.
        EventType::ScoreChange out;
        // 5000 balls at 10000 make 50,000,000, well inside an int; the obstacles and the first
        // combo bonus were both clamped to 0 and add nothing.
        ASSERT_TRUE(score.GroupScore({ClearType::Combo, 5000, 5000, {0, 0}}, out));
        EXPECT_EQ(out.changeValue, 10000 * 5000);
    }
    EXPECT_NE(std::find(errors.begin(), errors.end(), "GlobalConfig Base_Score: 2147483647 outside 0..10000"),
              errors.end());
    EXPECT_GE(errors.size(), 6u);
}
}  // namespace
