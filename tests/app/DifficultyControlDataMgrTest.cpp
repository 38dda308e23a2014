// Difficulty control: skill changes on success and failure, booster reports.
#include "DataMgrTest.h"
#include "app/QVCResGetFrom.h"
#include "app/QuvaneSDK.h"

namespace {

class DifficultyControlDataMgrTest : public DataFixture {
protected:
    void WriteTables() override {
        DataFixture::WriteTables();
        // The rows behind the booster test: the value 1.5 is the hammer's weight, and 4 is the
        // level count expected at its end.
        WriteData("Configs/ToleranceStrategyInfoConfig.json", R"([
            {"id": 0, "value": 0, "levelCount": 4}, {"id": 1, "value": 0, "levelCount": 2},
            {"id": 5, "value": 1.5, "levelCount": 0}])");
    }
    DifficultyControl& Control() { return *DataMgrBase<DifficultyControl>::Instance(); }
};

TEST_F(DifficultyControlDataMgrTest, SkillChangesOnSuccessAndFailure) {
    using Gap = DifficultyControl::GoalGap;
    // The four numbers of a gap are, in order, the kind of goal, the amount still missing, the
    // total, and the boss's hit points.
    struct Case {
        const char* name;
        int skill;
        bool won;
        bool activeExit;
        Gap gap;
        int expected;
    };
    // A win counts up from at least 0, so 3 gives 4 and -2 gives 1. A near miss drops a positive
    // skill to 0, a clear miss to -1. Near means at most a tenth missing: 6 of 60 s passes, while
    // 21 of 200 is 10.5% and must not be rounded down to 10. For a boss the limit is 2 hit points.
    // A total of 0 counts as near, and so does kind 5 even with 99 of 100 missing.
    const Case cases[] = {
        {"win", 3, true, false, {}, 4},
        {"win from below zero", -2, true, false, {}, 1},
        {"5 of 100 balls left", 3, false, false, {0, 5, 100, 0}, 0},
        {"11 of 100 balls left", 3, false, false, {0, 11, 100, 0}, -1},
        {"21 of 200 balls left", 3, false, false, {0, 21, 200, 0}, -1},
        {"left the level", -1, false, true, {0, 90, 100, 0}, -1},
        {"survived 54 of 60 s", 3, false, false, {1, 6, 60, 0}, 0},
        {"survived 30 of 60 s", 3, false, false, {1, 30, 60, 0}, -1},
        {"boss at 2 hit points", 2, false, false, {2, 0, 0, 2}, 0},
        {"boss at 3 hit points", 2, false, false, {2, 0, 0, 3}, -1},
        {"collect goal of nothing", 2, false, false, {3, 0, 0, 0}, 0},
        {"other target", 2, false, false, {5, 99, 100, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Streak and skill are set anew for every case, so no row depends on the one before. The
        // streak starts at 4 so that the 0 after a loss means something.
        DataMgrBase<LevelDataMgr>::Instance()->SetStreakCount(4);
        QuvaneSDK::SetSkillLevel(c.skill);
        if (c.won)
            Control().Success();
        else
            Control().Fail(c.activeExit, c.gap);
        EXPECT_EQ(QuvaneSDK::GetSkillLevel(), c.expected);
        if (!c.won) {
            EXPECT_EQ(DataMgrBase<LevelDataMgr>::Instance()->streakCount(), 0);
        }
    }
}

TEST_F(DifficultyControlDataMgrTest, OlderSkillIsHandedToTheSdkOnce) {
    // Must be stored before the first Control() call, which loads the record. The count then sits
    // in the SDK, and the manager's own is 0.
    plat::KeyValueStore::SetString("g4", R"({"successCount": 7})");
    EXPECT_EQ(Control().successCount, 0);
    EXPECT_EQ(QuvaneSDK::GetSkillLevel(), 7);
}

TEST_F(DifficultyControlDataMgrTest, BoosterUseIsWeightedAndSilentWhileUnlimited) {
    // 2 hammers at weight 1.5 report 3. Coins carry no weight but still send an event, with value
    // 0.
    Control().UseAsset(AssetType::Hammer, 2);
    Control().UseAsset(AssetType::Coin, 5);
    auto uses = Events("level_use");
    ASSERT_EQ(uses.size(), 2u);
    EXPECT_EQ(uses[0]["value"], 3);
    EXPECT_EQ(uses[1]["value"], 0);
    AssetDataMgr::GetAssetData(AssetType::Hammer).AddUnlimitedTime(600, QVCResGetFrom::iap);
    Control().UseAsset(AssetType::Hammer, 2);
    EXPECT_EQ(Events("level_use").size(), 2u);
    Control().ReturningPlayers();
    Control().PaidPlayers();
    // The two calls do not add up to 6, nor does the smaller count of 2 win.
    EXPECT_EQ(Control().simpleLevelCount, 4);
}

}  // namespace

namespace {
class ToleranceRowLimitTest : public DifficultyControlDataMgrTest {
protected:
    void WriteTables() override {
        DifficultyControlDataMgrTest::WriteTables();
        // Row 1 breaks only the theme range and row 2 only the level range, so each check is
        // proved by itself. Row 3 is the one that stays.
        WriteData("Configs/ToleranceStrategyConfig.json", R"([
            {"id": 1, "theme": -2147483648, "level": 1, "tolerance": 9},
            {"id": 2, "theme": 1, "level": -2147483648, "tolerance": 8},
            {"id": 3, "theme": 1, "level": 1, "tolerance": 7}])");
    }
};

// Rows whose theme or level would overflow the level key are skipped with a log.
TEST_F(ToleranceRowLimitTest, RowsOutsideTheRangeAreSkipped) {
    auto& control = Control();
    EXPECT_EQ(control.levelStrategylConfigs.size(), 1u);
    ASSERT_NE(control.GetToleranceStrategyConfig(), nullptr);
    EXPECT_EQ(control.GetToleranceStrategyConfig()->tolerance, 7);
    EXPECT_EQ(
        CountErrors("ToleranceStrategyConfig id 1: theme -2147483648, level 1 outside 0..1000, 0..100000; "
                    "row skipped"),
        1);
}
}  // namespace
