// Level progress: the league pools and their picks with a seeded generator, streaks, old records.
#include "DataMgrTest.h"
#include "core/EngineRandom.h"
#include "core/SRandom.h"

namespace {

class LevelDataMgrTest : public DataFixture {
protected:
    void WriteTables() override {
        DataFixture::WriteTables();
        // Theme 0 has a boss level 103 (index 102) and a coin level 107; level 105 is a tutorial.
        WriteData("Configs/ThemeConfig.json", R"([
            {"id": 1, "maxLevel": 200, "bossIndex": [103], "coinIndex": [107]},
            {"id": 2, "maxLevel": 100}, {"id": 3, "maxLevel": 100}])");
        WriteData("Configs/GuidePanelConfig.json", R"([{"id": 1, "level": 105}])");
    }
    LevelDataMgr& Level(int passed) {
        auto* l = DataMgrBase<LevelDataMgr>::Instance();
        l->currentTheme = 0;
        l->data.ThemeData(0).passLevel = passed;
        return *l;
    }
};

TEST_F(LevelDataMgrTest, PoolsHoldOnlyLongPassedLevels) {
    auto& level = Level(150);  // next level 151: pools may hold 100 only
    SRandom random(7);
    auto pick = level.RandomEndless(random);
    ASSERT_TRUE(pick);
    EXPECT_EQ(*pick, RandomLevel(0, 99));
    EXPECT_EQ(level.currentRandomLevel, RandomLevel(0, 99));
    EXPECT_TRUE(level.OtherLevel.empty());
    // A level stays chosen until the league win clears it.
    EXPECT_FALSE(level.RandomEndless(random));
    EXPECT_EQ(level.currentRandomLevel, RandomLevel(0, 99));
}

TEST_F(LevelDataMgrTest, BelowTheLeagueThereIsNothingToPick) {
    auto& level = Level(140);
    SRandom random(7);
    EXPECT_FALSE(level.RandomEndless(random));
    EXPECT_EQ(level.currentRandomLevel.theme, -1);
}

TEST_F(LevelDataMgrTest, PicksDrawEachPoolLevelOnceAndSkipBossCoinAndTutorialLevels) {
    auto& level = Level(170);  // qualifying 100..120 minus 103, 105 and 107
    EngineRandom::InitState(3);
    SRandom random(42);
    std::vector<int> numbers;
    for (int i = 0; i < 18; ++i) {
        auto pick = level.RandomEndless(random);
        ASSERT_TRUE(pick) << i;
        numbers.push_back(pick->LevelIndex + 1);
        level.currentRandomLevel.theme = -1;  // as a league win does
    }
    std::vector<int> sorted = numbers;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{100, 101, 102, 104, 106, 108, 109, 110, 111, 112, 113, 114, 115, 116,
                                        117, 118, 119, 120}));
    // The same seeds give the same order.
    level.ClearLevel();
    EngineRandom::InitState(3);
    SRandom again(42);
    std::vector<int> replay;
    for (int i = 0; i < 18; ++i) {
        replay.push_back(level.RandomEndless(again)->LevelIndex + 1);
        level.currentRandomLevel.theme = -1;
    }
    EXPECT_EQ(replay, numbers);
}

TEST_F(LevelDataMgrTest, AnEmptyDrawnPoolFallsBackInPoolOrder) {
    auto& level = Level(0);
    level.NineLevel.clear();
    level.FiveLevel = {{0, 4}};
    level.OtherLevel = {{0, 1}};
    SRandom random(1);
    // Whatever the weight drawn, an empty pool gives way: five first.
    for (uint32_t seed = 0; seed < 20 && level.FiveLevel.size() == 1; ++seed) {
        EngineRandom::InitState(seed);
        level.currentRandomLevel.theme = -1;
        auto pick = level.RandomEndless(random);
        ASSERT_TRUE(pick);
        if (level.FiveLevel.empty()) {
            EXPECT_EQ(*pick, RandomLevel(0, 4));
        }
    }
}

TEST_F(LevelDataMgrTest, StreakKeepsItsBestAndOldRecordsGetCups) {
    auto* level = DataMgrBase<LevelDataMgr>::Instance();
    level->SetStreakCount(5);
    level->SetStreakCount(3);
    EXPECT_EQ(level->maxStreakCount, 5);
    plat::KeyValueStore::SetString("f7", R"({"RoundLevel": 6, "cupCount": 1})");
    DataMgrBase<LevelDataMgr>::ReloadData();
    EXPECT_EQ(DataMgrBase<LevelDataMgr>::Instance()->cupCount, 6);
}

}  // namespace
