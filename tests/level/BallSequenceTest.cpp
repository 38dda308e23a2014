// The ball sequence builder: hand-out order of a track's sections, colour seams, combo layers,
// covers, guide names, endless passes and repeatability from the seeded generator.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "level/GameData.h"
#include "level/LevelInfo.h"
#include "level/elements/BallElement.h"
#include "level/strategy/StrategyManager.h"
#include "platform/engine/Debug.h"

namespace {
constexpr int R = static_cast<int>(BallStyle::Red), B = static_cast<int>(BallStyle::Blue),
              Y = static_cast<int>(BallStyle::Yellow), G = static_cast<int>(BallStyle::Green);

// The queue of each track in hand-out order (first handed out first), plus the reported counts.
struct Built {
    std::vector<std::vector<BallVo>> queues;
    std::map<BallStyle, int> reported;
    std::map<std::string, int> byOrigin;
};

Built Build(const LevelInfo& level, uint32_t seed, bool endless = false, int levelType = 0) {
    GameData::g_Random = SRandom(seed);
    std::vector<std::vector<BallVo>> stacks;
    std::vector<BallListIndex> cursors;
    Built out;
    StrategyManager::Instance().GenerateAllPathBallVo(
        level, stacks, cursors,
        [&](BallStyle s, int n, const char* origin) {
            out.reported[s] += n;
            out.byOrigin[origin] += n;
        },
        endless, 0, levelType);
    for (auto& s : stacks) out.queues.emplace_back(s.rbegin(), s.rend());
    return out;
}

std::vector<int> Styles(const std::vector<BallVo>& q) {
    std::vector<int> v;
    for (const BallVo& b : q) v.push_back(static_cast<int>(b.style));
    return v;
}

LevelInfo OneTrack(PathInfo p) {
    LevelInfo level;
    level.levelTargetInfos = {{0, 0, 0}};
    level.pathInfos.push_back(std::move(p));
    return level;
}

class BallSequence : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Debug::SetSink([](plat::LogLevel, const std::string&) {});
    }
    void TearDown() override {
        GameData::g_Random = SRandom(1000);
        plat::Debug::SetSink(nullptr);
    }
};
}  // namespace

TEST_F(BallSequence, SingleBallsAreChainedByTheSeededDraws) {
    // Worked by hand from the generator (seed 1000): the first pick of three equal weights takes
    // Yellow, the next two insertions in front of it take Red, then Blue.
    PathInfo p;
    p.ballInfos = {{R, 1}, {B, 1}, {Y, 1}};
    Built b = Build(OneTrack(p), 1000);
    ASSERT_EQ(b.queues.size(), 1u);
    EXPECT_EQ(Styles(b.queues[0]), (std::vector<int>{B, R, Y}));
    EXPECT_EQ(b.byOrigin["散球"], 3);
}

TEST_F(BallSequence, FixedListsFrameTheChainAndEverySectionIsCounted) {
    PathInfo p;
    p.fixedBallInfos = {{G, G, -1, 0}, {Y, Y, -1, 0}, {B, B, -1, 0}};
    p.ballInfos = {{R, 6}, {B, 6}, {Y, 6}};
    p.seriesInfos = {{4, 2}};  // two runs of four
    p.comboInfos = {{3, 1}};   // one block of three layers
    p.fixedBallInfos_2 = {{R, R, -1, 0}, {G, G, -1, 0}};
    Built b = Build(OneTrack(p), 77);
    const auto q = Styles(b.queues[0]);

    // Front fixed list from its last entry to its first; back fixed list the same way.
    ASSERT_GE(q.size(), 5u);
    EXPECT_EQ((std::vector<int>(q.begin(), q.begin() + 3)), (std::vector<int>{B, Y, G}));
    EXPECT_EQ((std::vector<int>(q.end() - 2, q.end())), (std::vector<int>{G, R}));

    // Every ball put into the queue is reported once per ball, by section.
    EXPECT_EQ(b.byOrigin["固定球列表"], 3);
    EXPECT_EQ(b.byOrigin["散球"], 18);
    EXPECT_EQ(b.byOrigin["连珠"], 8);
    EXPECT_EQ(b.byOrigin["固定球队尾列表"], 2);
    int total = 0;
    for (auto& [style, n] : b.reported) total += n;
    EXPECT_EQ(total, static_cast<int>(q.size()));
    std::map<BallStyle, int> counted;
    for (int s : q) ++counted[static_cast<BallStyle>(s)];
    EXPECT_EQ(counted, b.reported);
}

TEST_F(BallSequence, ComboLayersWrapTheCoreInOtherColours) {
    PathInfo p;
    p.ballInfos = {{R, 0}, {B, 0}};      // colours only: the combo is the whole track
    p.fixedBallInfos = {{Y, Y, -1, 0}};  // keeps the track from counting as empty
    p.comboInfos = {{3, 1}};
    for (uint32_t seed : {1u, 2u, 3u, 99u, 4242u}) {
        Built b = Build(OneTrack(p), seed);
        auto q = Styles(b.queues[0]);
        q.erase(q.begin());  // the fixed Yellow
        // Runs of one colour from the outside in: layer 3, layer 2, core, layer 2, layer 3.
        std::vector<std::pair<int, int>> runs;
        for (int s : q) {
            if (runs.empty() || runs.back().first != s)
                runs.push_back({s, 1});
            else
                ++runs.back().second;
        }
        ASSERT_EQ(runs.size(), 5u) << "seed " << seed;
        EXPECT_GE(runs[2].second, 2);
        EXPECT_LE(runs[2].second, 4);
        EXPECT_EQ(runs[1].first, runs[3].first);
        EXPECT_EQ(runs[0].first, runs[4].first);
        EXPECT_NE(runs[1].first, runs[2].first);
        EXPECT_NE(runs[0].first, runs[1].first);
        // A layer is a pair plus three or four more balls on either side.
        EXPECT_GE(runs[1].second + runs[3].second, 5);
        EXPECT_LE(runs[1].second + runs[3].second, 6);
        EXPECT_EQ(b.byOrigin["combo"], static_cast<int>(q.size()));
    }
}

TEST_F(BallSequence, SeamsAvoidEqualColoursWhileTheGroupsAllowIt) {
    // Six single balls of each of two colours can always be chained alternately, and the builder
    // must find that order whatever the draws.
    PathInfo p;
    p.ballInfos = {{R, 6}, {B, 6}};
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        const auto q = Styles(Build(OneTrack(p), seed).queues[0]);
        ASSERT_EQ(q.size(), 12u);
        for (size_t i = 1; i < q.size(); ++i) EXPECT_NE(q[i], q[i - 1]) << "seed " << seed << " at " << i;
    }
}

TEST_F(BallSequence, SameSeedSameQueuesAndExtraCoversDrawNothing) {
    PathInfo p;
    p.ballInfos = {{R, 5}, {B, 5}, {Y, 5}};
    p.seriesInfos = {{3, 2}};
    p.extraObstacleInfos = {{2, 21}};  // one cover for each of the 21 random colour balls
    LevelInfo level = OneTrack(p);
    level.pathInfos.push_back(p);

    Built a = Build(level, 5150);
    uint64_t stateA = GameData::g_Random.State();
    Built again = Build(level, 5150);
    ASSERT_EQ(a.queues.size(), 2u);
    for (size_t t = 0; t < 2; ++t) {
        ASSERT_EQ(Styles(a.queues[t]), Styles(again.queues[t]));
        for (const BallVo& v : a.queues[t]) EXPECT_EQ(v.extraObstacleType, static_cast<ExtraObstacleType>(2));
    }
    EXPECT_NE(Styles(a.queues[0]), Styles(Build(level, 5151).queues[0]));

    // Covers beyond the random balls are dropped without a draw.
    level.pathInfos[0].extraObstacleInfos[0].count = 40;
    level.pathInfos[1].extraObstacleInfos[0].count = 40;
    Built more = Build(level, 5150);
    EXPECT_EQ(GameData::g_Random.State(), stateA);
    EXPECT_EQ(Styles(more.queues[1]), Styles(a.queues[1]));
}

TEST_F(BallSequence, AnEmptyFirstTrackLeavesTheLaterTracksEmptyToo) {
    PathInfo empty, full;
    full.ballInfos = {{R, 4}, {B, 4}};
    LevelInfo level = OneTrack(empty);
    level.pathInfos.push_back(full);
    Built b = Build(level, 3);
    for (const auto& q : b.queues) EXPECT_TRUE(q.empty());
}

TEST_F(BallSequence, GuideBallsAreNamedFromTheLastEntryBackwards) {
    PathInfo p;
    p.fixedBallInfos = {{R, R, -1, 0}, {B, B, -1, 1}, {Y, Y, -1, 0}, {R, R, -1, 0}, {G, G, -1, 1}};
    p.ballInfos = {{R, 1}};
    p.fixedBallInfos_2 = {{B, B, -1, 1}};
    Built b = Build(OneTrack(p), 8);
    const auto& q = b.queues[0];
    ASSERT_EQ(q.size(), 7u);
    EXPECT_EQ(q[0].name, "GuideBall_1");  // the 5th entry, taken first
    EXPECT_EQ(q[3].name, "GuideBall_2");  // the 2nd entry
    EXPECT_EQ(q[1].name, "");
    EXPECT_EQ(q[6].name, "GuideBall2__1");
}

TEST_F(BallSequence, EndlessTracksRepeatPassesUntilOverNinetyNineBalls) {
    PathInfo p;
    p.ballInfos = {{R, 10}, {B, 10}, {Y, 10}};
    EXPECT_EQ(Build(OneTrack(p), 1, true).queues[0].size(), 120u);
    EXPECT_EQ(Build(OneTrack(p), 1, true, static_cast<int>(LevelType::MinerChallenge)).queues[0].size(), 30u);
    EXPECT_EQ(Build(OneTrack(p), 1, false).queues[0].size(), 30u);

    // Only front fixed balls that do not loop: the passes after the first add nothing and the
    // endless build stops instead of spinning.
    PathInfo fixedOnly;
    fixedOnly.fixedBallInfos = {{R, R, -1, 0}, {B, B, -1, 0}};
    EXPECT_EQ(Build(OneTrack(fixedOnly), 1, true).queues[0].size(), 2u);
}
