// Levels outside the chapters: the difficulty variants a skilled player gets, the event
// ladders and the ranking-event modes with their tiers of ball sets.
#include <vector>

#include "LevelRunFixture.h"
#include "app/configs/EventConfig.h"
#include "level/LevelInfo.h"
#include "level/waves/BallWaves.h"
#include "platform/sdk/PublisherSdk.h"

namespace {
// Overrides the user's skill level for one scope. The destructor puts the old value back even when
// a failed ASSERT returns early from the test, so no later test inherits it.
struct SkillLevel {
    // The member initializer reads the old level before the body overwrites it.
    explicit SkillLevel(int skill) : saved(plat::PublisherSdk::User().skillLevel) {
        plat::PublisherSdk::User().skillLevel = skill;
    }
    ~SkillLevel() { plat::PublisherSdk::User().skillLevel = saved; }
    int saved;
};

// Reads a chapter file's ball speed straight from its path, so the skill level has no say in which
// file is read. The path counts from 1 while LoadLevel counts from 0: ChapterSpeed(1, 5) belongs
// to LoadLevel's theme 0, level 4. A file that can't be read gives -1000.
int ChapterSpeed(int theme, int level) {
    std::string error;
    auto info = LevelManager::Instance().ReadLevelResource("LevelConfigs/Theme/" + std::to_string(theme) +
                                                           "/" + std::to_string(level));
    return info ? info->ballSpeed : -1000;
}
}  // namespace

using LevelModes = LevelRun;

TEST_F(LevelModes, TheSkillLevelChoosesTheVariantFileAndANewPlayerPlaysTheChapterFile) {
    struct Case {
        int skill;
        DifficultyControl::Difficulty difficulty;
        int addedSpeed;  // over the chapter file's
    };
    // The SDK stand-in answers mode 0 below skill 0 (a losing player: the AB file, 10 slower),
    // 1 up to skill 5 (the chapter file), 2 from skill 6 (the C file, 12 faster).
    const Case cases[] = {{-2, DifficultyControl::Difficulty::Simple, -10},
                          {0, DifficultyControl::Difficulty::Normal, 0},
                          {4, DifficultyControl::Difficulty::Normal, 0},
                          {6, DifficultyControl::Difficulty::Difficulty, 12}};
    const int base = ChapterSpeed(1, 5);
    // Rules out the -1000 of an unread file, against which the added speeds would mean nothing.
    ASSERT_GT(base, -1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        // Has to be in place before LoadLevel, which picks the variant while loading.
        SkillLevel skill(c.skill);
        LevelManager& lm = LevelManager::Instance();
        ASSERT_TRUE(lm.LoadLevel(LevelType::Theme, 0, 4, false)) << lm.LastError();
        EXPECT_EQ(lm.difficulty, c.difficulty);
        ASSERT_NE(lm.PlayingLevelConfig(), nullptr);
        EXPECT_EQ(lm.PlayingLevelConfig()->ballSpeed, base + c.addedSpeed);
        // Each case loads into a fresh level manager, so nothing from the previous variant carries
        // over.
        Restart();
    }
}

TEST_F(LevelModes, EventLaddersHoldTheirConfiguredLevelsAndRefuseOthers) {
    LevelManager& lm = LevelManager::Instance();
    for (const auto& row : EventConfig::Instance().dataArray) {
        SCOPED_TRACE(row.id);
        LevelInfo* first = lm.GetLevelInfo(LevelType::Event, row.id, 0);
        ASSERT_NE(first, nullptr) << lm.LastError();
        EXPECT_EQ(lm.GetLevelInfo(LevelType::Event, row.id, 0), first) << "the list is read once";
        // Ladder indices run from 0 to levelCount - 1: with 8 levels, 7 is the last one found and
        // 8 is the first refused.
        EXPECT_NE(lm.GetLevelInfo(LevelType::Event, row.id, row.levelCount - 1), nullptr);
        EXPECT_EQ(lm.GetLevelInfo(LevelType::Event, row.id, row.levelCount), nullptr);
        EXPECT_NE(lm.LastError().find("no level"), std::string::npos) << lm.LastError();
    }
    // An id without a row fails differently from an index past the end: the error names the table
    // instead of the level.
    EXPECT_EQ(lm.GetLevelInfo(LevelType::Event, 999, 0), nullptr);
    EXPECT_NE(lm.LastError().find("EventConfig"), std::string::npos) << lm.LastError();
}

TEST_F(LevelModes, TheRunnerPlaysTheChapterFileWhateverTheSkillLevel) {
    // Through LoadLevel this skill would give the faster variant, so equal speeds below show that
    // the runner passes over the choice.
    SkillLevel skill(6);
    std::string error;
    ASSERT_TRUE(LevelRunner::LoadByNumber(5, error)) << error;
    EXPECT_EQ(LevelManager::Instance().difficulty, DifficultyControl::Difficulty::Normal);
    EXPECT_EQ(LevelManager::Instance().PlayingLevelConfig()->ballSpeed, ChapterSpeed(1, 5));
}

TEST_F(LevelModes, RankingDrawsClimbTheTiersThenAlternateBetweenTheTopTwo) {
    LevelManager& lm = LevelManager::Instance();
    std::string error;
    ASSERT_TRUE(LevelRunner::LoadByType("clown", 1, error)) << error;
    LevelManager::RankingMode* mode = lm.RankingModeOf(LevelType::Clown);
    ASSERT_NE(mode, nullptr);
    const auto& tiers = lm.RankingTiers(*mode);
    ASSERT_EQ(tiers.size(), 6u);
    ASSERT_EQ(lm.ClownRankingMapConfigs().size(), 3u);

    LevelInfo* map = lm.PlayingLevelConfig();
    ASSERT_NE(map, nullptr);
    // Tier and draw count go back to zero so that the first draw below comes from the lowest tier,
    // whatever loading the level left in them.
    lm.clownRankingDiffict = 0;
    lm.clownRankingCount = 0;
    std::vector<int> speeds;
    for (int i = 0; i < 9; ++i) {
        const LevelInfo* drawn = BallWaves::DrawRankingConfig(*map);
        // A refused draw returns the map itself, so a different pointer means that a ball set was
        // really drawn.
        ASSERT_NE(drawn, map);
        EXPECT_EQ(map->ballSpeed, drawn->ballSpeed) << "the map takes the drawn set's speed";
        speeds.push_back(drawn->ballSpeed);
    }
    EXPECT_EQ(lm.clownRankingCount, 9);
    // Draws 0 to 5 take one tier each, and every tier must be strictly faster than the one before.
    // Draws 6, 7 and 8 then repeat the speeds of tiers 4, 5 and 4.
    for (int i = 1; i < 6; ++i) EXPECT_GT(speeds[i], speeds[i - 1]) << "tier " << i;
    EXPECT_EQ(speeds[6], speeds[4]);
    EXPECT_EQ(speeds[7], speeds[5]);
    EXPECT_EQ(speeds[8], speeds[4]);
}

TEST_F(LevelModes, ABallSetForAnotherNumberOfTracksIsRefused) {
    LevelManager& lm = LevelManager::Instance();
    std::string error;
    ASSERT_TRUE(LevelRunner::LoadByType("christmas", 1, error)) << error;
    LevelManager::RankingMode* mode = lm.RankingModeOf(LevelType::Christmas);
    auto& tiers = lm.RankingTiers(*mode);
    ASSERT_FALSE(tiers.empty());
    // Every set of the lowest tier gets one extra track, because the draw may pick any of them.
    // The tiers are held by reference, so the change reaches the sets that the draw reads.
    for (auto& set : tiers[0]) set.pathInfos.push_back(set.pathInfos.front());
    LevelInfo* map = lm.PlayingLevelConfig();
    // Taken before the draw, since a successful draw writes its speed into the map.
    const int speed = map->ballSpeed;
    lm.christmasRankingDiffict = 0;
    EXPECT_EQ(BallWaves::DrawRankingConfig(*map), map);
    EXPECT_EQ(map->ballSpeed, speed);
}

TEST_F(LevelModes, EveryModeStartsAndEndsWithAResult) {
    struct Case {
        const char* type;
        int number;
    };
    const Case cases[] = {{"event:6", 1}, {"event:3", 8}, {"miner", 1},
                          {"clown", 2},   {"mole", 3},    {"christmas", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        std::string error;
        ASSERT_TRUE(LevelRunner::LoadByType(c.type, c.number, error)) << error;
        // No bot is installed, so the level has to reach its result without a shot within 30000
        // frames.
        LevelRunResult r = LevelRunner::Run(30000);
        EXPECT_NE(r.result, "none") << "frames " << r.frames;
        Restart();
    }
    std::string error;
    // Numbers count from 1 and map indices from 0, so number 4 asks for map 3, as the error says.
    EXPECT_FALSE(LevelRunner::LoadByType("miner", 4, error));
    EXPECT_NE(error.find("no map 3"), std::string::npos) << error;
}
