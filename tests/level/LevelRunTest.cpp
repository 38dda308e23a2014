// Authored levels loaded through the level manager and run headless: the flow from the opening
// to "playing", the ball supply of the tracks, and repeatability from the seed.
#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

#include "LevelRunFixture.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "level/LevelInfo.h"
#include "level/balls/BaseBall.h"
#include "level/chain/Chain.h"
#include "level/elements/BallElement.h"
#include "level/track/Path.h"
#include "level/track/PathElement.h"

namespace {
const char* const kFlowStates[] = {"opening", "grant", "ready",  "playing",
                                   "result",  "over",  "revive", "skill"};

// Gives the first listed name that matches, or an empty string, never null, when the state is none
// of them. Callers can therefore test the first character.
const char* CurrentState(GameData* d) {
    for (const char* s : kFlowStates)
        if (d->StateEquals(s)) return s;
    return "";
}

struct StageLog {
    std::vector<OpeningStage> stages;
    void On(const EventType::OpeningStageChange& e) { stages.push_back(e.stage); }
};

// Adds up what a track's plan will supply over the whole level. A series counts style times count,
// so style 3 with count 4 gives 12 balls; a centre group repeats its whole list count times; each
// entry of the two fixed lists is one ball.
int PlannedBalls(const PathInfo& p) {
    int n = 0;
    for (const auto& b : p.ballInfos) n += b.count;
    for (const auto& s : p.seriesInfos) n += s.style * s.count;
    for (const auto& g : p.centerFixedBallInfos) n += g.count * static_cast<int>(g.fixedBallInfos.size());
    return n + static_cast<int>(p.fixedBallInfos.size() + p.fixedBallInfos_2.size());
}

// Balls on a chain (its Count is the number of links between them).
int BallsOn(Chain* chain) {
    int n = 0;
    for (BaseBall* b = chain->Head(); b; b = b->next) ++n;
    return n;
}

// Every ball on every track: style and exact progress, head to tail.
struct BallState {
    int track;
    int style;
    // The float's raw bits, so that even a difference in the last place makes two runs unequal.
    uint32_t progressBits;
    bool operator==(const BallState&) const = default;
};
// Copies values instead of keeping ball pointers, so a snapshot stays usable after Restart has
// torn the level down.
std::vector<BallState> Snapshot(GameData* d) {
    std::vector<BallState> out;
    const auto& paths = d->m_PathElement->Paths();
    for (size_t t = 0; t < paths.size(); ++t)
        for (BaseBall* b = paths[t]->GetChain()->Head(); b; b = b->next) {
            uint32_t bits;
            // Copying the bytes is the defined way to read a float's bits; a pointer cast would
            // break the aliasing rules.
            std::memcpy(&bits, &b->progress, sizeof bits);
            out.push_back({static_cast<int>(t), static_cast<int>(b->Style()), bits});
        }
    return out;
}
}  // namespace

TEST_F(LevelRun, TheFlowGoesFromTheOpeningThroughReadyToPlaying) {
    StageLog log;
    // Registered before the level loads so that the first stage is not missed. The log is declared
    // ahead of the registration and so outlives it.
    auto reg = TypeEventSystem::Register<EventType::OpeningStageChange>(&log, &StageLog::On);
    std::string error;
    ASSERT_TRUE(LevelRunner::LoadByNumber(1, error)) << error;

    std::vector<std::string> seen;
    bool ballsDuringReady = false;
    // The predicate records as well as decides: it runs before each tick and once after the last,
    // over at most 1200 frames.
    bool reached = TickUntil(
        [&] {
            // The level data may not exist yet in the first frames, and the lines below
            // dereference it.
            if (!GameData::HasMyGameData()) return false;
            const char* s = CurrentState(Data());
            // Adds a name only when it changes, so a state lasting many frames appears once, while
            // one entered again later would appear again.
            if (*s && (seen.empty() || seen.back() != s)) seen.push_back(s);
            if (Data()->StateEquals("ready") && Data()->m_PathElement->Paths()[0]->GetChain()->Head())
                ballsDuringReady = true;
            return Data()->StateEquals("playing");
        },
        60 * 20);
    ASSERT_TRUE(reached) << "stuck in " << (seen.empty() ? "no state" : seen.back());
    EXPECT_EQ(seen, (std::vector<std::string>{"opening", "ready", "grant", "playing"}));
    EXPECT_TRUE(ballsDuringReady) << "the tracks push their balls in while ready";
    // No boosters and no boss: camera, interface, shooter.
    EXPECT_EQ(log.stages,
              (std::vector<OpeningStage>{OpeningStage::Camera, OpeningStage::UI, OpeningStage::TowerAnim}));
    EXPECT_EQ(GameController::g_GameState, GameState::Playing);

    // Playing keeps the chains rolling towards the end of the track.
    Path* path = Data()->m_PathElement->Paths()[0];
    // Progress grows towards the end of the track, so a rolling head must show a higher value
    // after the 120 ticks.
    float head = path->GetChain()->Head()->progress;
    for (int i = 0; i < 120; ++i) plat::Engine::Tick();
    EXPECT_GT(path->GetChain()->Head()->progress, head);
    EXPECT_TRUE(Data()->StateEquals("playing"));
}

TEST_F(LevelRun, EveryPlannedBallIsEitherOnItsTrackOrStillQueued) {
    std::string error;
    // Three tracks and a finite ball plan with special balls shuffled in (a boss level such as
    // 10 is fed without end).
    ASSERT_TRUE(LevelRunner::LoadByNumber(45, error)) << error;
    ASSERT_TRUE(
        TickUntil([&] { return GameData::HasMyGameData() && Data()->StateEquals("playing"); }, 60 * 20));
    const LevelInfo* level = LevelManager::Instance().PlayingLevelConfig();
    ASSERT_NE(level, nullptr);
    BallElement& supply = *Data()->m_BallElement;
    const auto& paths = Data()->m_PathElement->Paths();
    ASSERT_EQ(paths.size(), 3u);
    // Looks at three moments 100 frames apart. Balls move from the queue to the track in between,
    // but as nothing shoots, their sum has to stay equal to the plan.
    for (int frame = 0; frame < 3; ++frame) {
        for (size_t t = 0; t < paths.size(); ++t) {
            const PathInfo& info = level->pathInfos[t];
            Chain* chain = paths[t]->GetChain();
            EXPECT_EQ(BallsOn(chain) + supply.PoolCount(static_cast<int>(t)), PlannedBalls(info))
                << "track " << t;
            // Count holds links, so a chain of 30 balls reports 29.
            EXPECT_EQ(chain->Count(), BallsOn(chain) - 1);
            EXPECT_GE(BallsOn(chain), info.startCount) << "track " << t;
            // Gathers styles from the plain and centre lists only. A level whose series or other
            // fixed lists bring further styles onto the track would fail the check below.
            std::set<int> colours;
            for (const auto& b : info.ballInfos) colours.insert(b.style);
            for (const auto& g : info.centerFixedBallInfos)
                for (const auto& f : g.fixedBallInfos) colours.insert(f.style);
            for (BaseBall* b = chain->Head(); b; b = b->next) {
                EXPECT_TRUE(colours.count(static_cast<int>(b->Style()))) << static_cast<int>(b->Style());
                EXPECT_EQ(b->OwnerPath(), paths[t]);
                if (b->next) {
                    // Head to tail, progress may stay equal but must not rise.
                    EXPECT_GE(b->progress, b->next->progress);
                }
            }
        }
        for (int i = 0; i < 100; ++i) plat::Engine::Tick();
    }
    // The colour counters follow what is queued and rolling.
    int counted = 0;
    for (int n : supply.styleCountList) counted += n;
    int present = 0;
    for (size_t t = 0; t < paths.size(); ++t)
        present += BallsOn(paths[t]->GetChain()) + supply.PoolCount(static_cast<int>(t));
    // Only a lower bound: the counters may hold more than the balls found, but never fewer.
    EXPECT_GE(counted, present);
}

TEST_F(LevelRun, TheSameLevelAndSeedGiveTheSameBallsFrameForFrame) {
    auto run = [&](uint32_t seed) {
        // Seeding comes before loading, so draws made while the level is set up follow the seed
        // too.
        LevelRunner::Seed(seed);
        std::string error;
        // EXPECT rather than ASSERT, because a fatal assertion returns nothing and can't be used
        // in a lambda that returns a value.
        EXPECT_TRUE(LevelRunner::LoadByNumber(20, error)) << error;
        LevelRunResult r = LevelRunner::Run(400);
        // The level must not end early, or the snapshots would not be of the same frame.
        EXPECT_EQ(r.frames, 400);
        return Snapshot(Data());
    };
    std::vector<BallState> a = run(77);
    // Two empty snapshots would also compare equal, so the run must have put more than 20 balls on
    // the tracks.
    ASSERT_GT(a.size(), 20u);
    Restart();
    std::vector<BallState> b = run(77);
    EXPECT_TRUE(a == b) << a.size() << " vs " << b.size() << " balls";
    Restart();
    std::vector<BallState> c = run(78);
    EXPECT_FALSE(a == c) << "another seed draws other colours";
}

TEST_F(LevelRun, ABrokenLevelFileIsReportedWithoutStartingALevel) {
    std::string error;
    EXPECT_FALSE(LevelRunner::LoadFile(std::string(TEST_TMP_DIR) + "/no-such-level.json", error));
    EXPECT_NE(error.find("no-such-level.json"), std::string::npos) << error;
    // Main levels count from 1, so 0 is refused for its number, before 100000 is tried as one far
    // too high.
    EXPECT_FALSE(LevelRunner::LoadByNumber(0, error));
    EXPECT_NE(error.find("main levels are numbered"), std::string::npos) << error;
    EXPECT_FALSE(LevelRunner::LoadByNumber(100000, error));
}
