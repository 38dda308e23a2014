// Cost of one whole level, replayed headless. Every main level is first played once in-process
// by the test bot with its shots recorded; the level that lasts the most logic frames (and ends)
// is kept. Its record is then replayed through the same classes the --replay flag uses
// (ActionManager, the level manager and clock): one warm-up replay, then kMeasuredRuns measured
// ones. Each replay must end exactly as the recorded run did, or the bench fails.
//
// Figures, one per line:
//   whole_level_ms        wall time of one replay from the load to the level's end (mean)
//   play_time_s           the replayed logic frames x 0.02 s
//   faster_than_real_time play time over wall time
//   us_per_logic_frame    engine frames in "playing" only, per logic frame they ran (mean of the
//                         measured replays)
//   us_per_logic_frame_best  the same for the fastest measured replay alone: on a shared machine
//                         the mean carries the other work's noise
//   allocations_per_logic_frame  heap allocations in the same frames: loading, the opening and the
//                         tick that ends the level (result screen) are not counted
// The same figures follow for a level with props in play (prefixed "props_"): the longest main
// level the bot ends holding one of each booster ball, so reward balls, their rockets,
// boomerangs and colour bombs, and the timed props on chain balls act in the replayed frames;
// props_reward_balls_fired counts the reward balls that went off in one replay. The authored
// levels of the chain-ball kinds follow, each with its own figures (prefixed "kinds_<level>_").
// The game window and its HUD run as in the game. Nothing is drawn, except in the last figure:
//   drawn_frame_us        the level with the most planned balls that the bot ends, replayed with
//                         the headless renderer installed (collect, sort and draw into nothing,
//                         HUD included): mean and worst engine frame in "playing" (target < 1 ms)
// The same figures follow for the authored level of obstacle balls the bot plays longest
// (prefixed "obstacles_"): stones and food rolling off, staged statues, pots and eggs, neighbour-run
// obstacles, wool, flowers and ore, joined pieces, guards and crowns act in the replayed frames.
// Then the same for the authored snowman and landmine levels ("snowman_", "landmine_"): snow
// covers sending snowflake flights to a snowman, and a mine blowing up near the track end.
// Then the same for the longest main boss level the bot ends (prefixed "boss_"): the boss fills
// its gauge, casts, is hurt and dies or escapes in the replayed frames.
// LEVELBENCH_ONLY=TEXT measures only the cases whose prefix contains TEXT ("main" names the
// first case, "drawn" the drawn one), e.g. LEVELBENCH_ONLY=boss_ or LEVELBENCH_ONLY=Snowman.
// LEVELBENCH_RUNS=N measures N replays per case instead of 5 (a longer sample for a profiler).
// LEVELBENCH_TRACE=1 also prints the call stack of each counted allocation (the
// first 4,096) to stderr, to find the code that allocates.
// The player data lives in a scratch folder of its own, empty at the start and removed at the
// end (unless GAME_USER_DIR names one): what the levels start with does not depend on the saved
// game of whoever runs the bench, and the bench writes nothing into it.
#include <execinfo.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "AllocationCounter.h"
#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "app/configs/GlobalConfig.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "devtools/AutoPlayer.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/LevelInfo.h"
#include "level/LevelManager.h"
#include "level/LevelRunner.h"
#include "level/action/ActionManager.h"
#include "level/elements/EnergyElement.h"
#include "level/elements/ResultElement.h"
#include "level/elements/ScoreElement.h"
#include "platform/anim/AnimComponents.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/render/Render.h"
#include "platform/ui/UISystem.h"
#include "progression/DailyTaskDataMgr.h"

namespace {
// Stacks are kept in fixed arrays so that tracing allocates nothing itself.
constexpr int kDepth = 14, kMaxStacks = 4096;
void* g_Stacks[kMaxStacks][kDepth];
int g_StackLen[kMaxStacks];
int g_StackCount = 0;
bool g_Trace = false;
thread_local bool t_InTrace = false;

void TraceAlloc() {
    if (!g_Trace || t_InTrace || g_StackCount >= kMaxStacks) return;
    t_InTrace = true;
    g_StackLen[g_StackCount] = backtrace(g_Stacks[g_StackCount], kDepth);
    ++g_StackCount;
    t_InTrace = false;
}
}  // namespace

namespace {
int kMeasuredRuns = 5;
// A level that has not ended after this many logic frames (20 minutes of play) is given up.
constexpr int kMaxLogicFrames = 60000;
constexpr int kMaxEngineFrames = kMaxLogicFrames * 4 + 2000;
// Engine frame times of the drawn replays (reserved before they start), for the percentile.
std::vector<double> g_TickTimes;
bool g_KeepTicks = false;
// The case filter (LEVELBENCH_ONLY); empty measures every case.
std::string g_Only;

// Whether the case printed under `prefix` is measured.
bool Wanted(const std::string& prefix) {
    if (g_Only.empty()) return true;
    return (prefix.empty() ? std::string("main") : prefix).find(g_Only) != std::string::npos;
}

// When set, the level file played instead of main level numbers.

int PlannedBalls(const LevelInfo& level) {
    int n = 0;
    for (const PathInfo& p : level.pathInfos) {
        for (const auto& b : p.ballInfos) n += b.count;
        for (const auto& s : p.seriesInfos) n += s.style * s.count;
        n += static_cast<int>(p.fixedBallInfos.size() + p.fixedBallInfos_2.size());
    }
    return n;
}

const LevelInfo* MainLevel(int n) {
    auto [theme, index] = LevelManager::GetThemeAndIndex(n);
    return LevelManager::Instance().GetThemeLevelConfig(theme, index);
}

// An engine frame the figures count; a function of its own so that a profiler can collect only
// the measured replays' frames (valgrind --tool=callgrind --toggle-collect='*PlayingTick*').
[[gnu::noinline]] void PlayingTick() { plat::Engine::Tick(); }

bool Playing() {
    return GameData::HasMyGameData() && GameData::MyGameData()->StateEquals("playing") &&
           GameController::g_GameState == GameState::Playing &&
           !LevelManager::Instance().IsLoadingRoutineRunning();
}

// The summary's figures (frames: logic frames from the load to the end, as the game counts them)
// and the measurements of one run.
struct Run : LevelRunResult {
    bool ended = false;
    long long playingFrames = 0;
    long long playingTicks = 0;  // engine frames
    long long allocations = 0;
    double playingSeconds = 0;
    double worstTickSeconds = 0;
    double wholeSeconds = 0;

    bool SameOutcome(const Run& o) const {
        return result == o.result && frames == o.frames && score == o.score && shots == o.shots &&
               cleared == o.cleared;
    }
};

// Brings the level clock back to its start, so that engine frames and logic frames fall in the
// same phase in every run of the process (the opening is timed in engine frames).
void FreshClock() {
    // A level that ran before is released first, as the retry button does.
    if (GameData::HasMyGameData()) GameController::GameAfresh();
    GameController::Reset();
}

// Loads main level `level` and ticks it to its end, with the bot when `bot`; `count` counts the
// allocations of the engine frames spent in "playing".
Run PlayLevel(int level, bool bot, bool count, const std::string& file = {}) {
    Run r;
    auto t0 = std::chrono::steady_clock::now();
    std::string error;
    if (!(file.empty() ? LevelRunner::LoadByNumber(level, error) : LevelRunner::LoadFile(file, error))) {
        std::fprintf(stderr, "level %d %s: %s\n", level, file.c_str(), error.c_str());
        std::exit(1);
    }
    // Installed after the load, as the game executable does: the bot's shot rhythm starts there.
    if (bot) devtools::AutoPlayer::Install();
    // The flow keeps its last state across the release, so the new opening is waited for first.
    bool opened = false, started = false;
    int startFrame = GameController::g_CurLogicFrame;
    for (int i = 0; i < kMaxEngineFrames; ++i) {
        if (!started) {
            opened = opened || GameData::MyGameData()->StateEquals("opening");
            if (opened && !GameData::MyGameData()->StateEquals("over") &&
                !LevelManager::Instance().IsLoadingRoutineRunning()) {
                started = true;
                startFrame = GameController::g_CurLogicFrame;
            }
        }
        const bool playing = Playing();
        const int before = GameController::g_CurLogicFrame;
        const long long allocBefore = g_Allocations.load();
        const int stacksBefore = g_StackCount;
        g_Counting = count && playing;
        auto a = std::chrono::steady_clock::now();
        if (playing && count)
            PlayingTick();
        else
            plat::Engine::Tick();
        auto b = std::chrono::steady_clock::now();
        g_Counting = false;
        // A tick that left "playing" ran the end of the level: not part of the loop's cost.
        if (playing && Playing()) {
            r.playingFrames += GameController::g_CurLogicFrame - before;
            r.allocations += g_Allocations.load() - allocBefore;
            const double tick = std::chrono::duration<double>(b - a).count();
            r.playingSeconds += tick;
            ++r.playingTicks;
            if (tick > r.worstTickSeconds) r.worstTickSeconds = tick;
            if (g_KeepTicks && g_TickTimes.size() < g_TickTimes.capacity()) g_TickTimes.push_back(tick);
        } else {
            g_StackCount = stacksBefore;
        }
        if (started && GameController::g_GameState == GameState::Over) {
            r.ended = true;
            break;
        }
        if (started && GameController::g_CurLogicFrame - startFrame >= kMaxLogicFrames) break;
    }
    r.wholeSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    r.frames = GameController::g_CurLogicFrame - startFrame;
    LevelRunner::ReadOutcome(r);
    return r;
}

// Plays the level with the bot while recording its shots; the record text is returned in `record`.
void GiveBoosters(int n) {
    for (AssetType t :
         {AssetType::GainBomb, AssetType::GainRocket, AssetType::Boomerang, AssetType::ColoursBall})
        AssetDataMgr::GetAssetData(t).SetCount(n);
    if (DailyTaskDataMgr* tasks = DailyTaskDataMgr::Instance()) tasks->winningCount = 0;
}

Run RecordLevel(int level, std::string& record, int boosters = 0, const std::string& file = {}) {
    FreshClock();
    LevelRunner::Seed(1000);
    GiveBoosters(boosters);
    ActionManager& am = ActionManager::Instance();
    am.BeginRecord(1000);
    Run r = PlayLevel(level, true, false, file);
    devtools::AutoPlayer::Uninstall();
    record = am.RecordText();
    return r;
}

Run ReplayLevel(int level, const std::string& record, bool count, const std::string& file = {}) {
    FreshClock();
    ActionManager& am = ActionManager::Instance();
    if (!am.ReadRecordText(record) || !am.RestoreStart()) {
        std::fprintf(stderr, "level %d: the record does not read back\n", level);
        std::exit(1);
    }
    GameController::g_GameMode = GameMode::Replay;
    Run r = PlayLevel(level, false, count, file);
    GameController::g_GameMode = GameMode::Single;
    return r;
}

void PrintRun(const char* what, const Run& r) {
    std::fprintf(stderr, "%s: result %s, frames %d, score %d, shots %d, cleared %d\n", what, r.result.c_str(),
                 r.frames, r.score, r.shots, r.cleared);
}
// Replays `record` once to warm up and kMeasuredRuns times measured, and prints the figures with
// `prefix`; non-zero when a replay does not repeat the recorded run. `fired` (when given) counts
// something during the replays; its mean per replay is printed.
int Measure(const char* prefix, int level, const std::string& record, const Run& recorded,
            int* fired = nullptr, const std::string& file = {}) {
    PrintRun("recorded", recorded);
    ReplayLevel(level, record, false, file);  // warm-up: pools, lists and caches reach their working size
    if (fired) *fired = 0;
    Run total;
    double bestUs = 0;
    for (int i = 0; i < kMeasuredRuns; ++i) {
        Run r = ReplayLevel(level, record, true, file);
        if (!r.SameOutcome(recorded)) {
            std::fprintf(stderr, "level %d: replay %d does not repeat the recorded run\n", level, i + 1);
            PrintRun("recorded", recorded);
            PrintRun("replayed", r);
            return 1;
        }
        total.playingFrames += r.playingFrames;
        total.allocations += r.allocations;
        total.playingSeconds += r.playingSeconds;
        total.wholeSeconds += r.wholeSeconds;
        if (r.playingFrames > 0) {
            const double us = r.playingSeconds * 1e6 / static_cast<double>(r.playingFrames);
            if (bestUs == 0 || us < bestUs) bestUs = us;
        }
    }

    const LevelInfo* info = file.empty() ? MainLevel(level) : LevelManager::Instance().PlayingLevelConfig();
    const int tracks = info ? static_cast<int>(info->pathInfos.size()) : 0;
    const int balls = info ? PlannedBalls(*info) : 0;
    const double wholeMs = total.wholeSeconds * 1000.0 / kMeasuredRuns;
    const double playS = recorded.frames * 0.02;
    const double frames = static_cast<double>(total.playingFrames);
    const double us = frames > 0 ? total.playingSeconds * 1e6 / frames : 0;
    const double allocs = frames > 0 ? static_cast<double>(total.allocations) / frames : 0;
    if (file.empty())
        std::printf("%slevel %d (%d tracks, %d planned balls), %d logic frames replayed, result %s\n", prefix,
                    level, tracks, balls, recorded.frames, recorded.result.c_str());
    else
        std::printf("%slevel %s (%d tracks, %d planned balls), %d logic frames replayed, result %s\n", prefix,
                    file.substr(file.find_last_of('/') + 1).c_str(), tracks, balls, recorded.frames,
                    recorded.result.c_str());
    std::printf("%swhole_level_ms %.2f\n", prefix, wholeMs);
    std::printf("%splay_time_s %.2f\n", prefix, playS);
    std::printf("%sfaster_than_real_time %.0f\n", prefix, wholeMs > 0 ? playS * 1000.0 / wholeMs : 0);
    std::printf("%sus_per_logic_frame %.2f (target < %s)\n", prefix, us, *prefix ? "10" : "50");
    std::printf("%sus_per_logic_frame_best %.2f\n", prefix, bestUs);
    std::printf("%sallocations_per_logic_frame %.3f (%lld in total; target 0)\n", prefix, allocs,
                total.allocations);
    if (fired)
        std::printf("%sreward_balls_fired %.1f\n", prefix, static_cast<double>(*fired) / kMeasuredRuns);
    return 0;
}
// Replays `record` with the headless renderer installed and prints the engine frame's cost.
int MeasureDrawn(int level, const std::string& record, const Run& recorded) {
    plat::Render::Install(std::make_unique<plat::HeadlessBackend>());
    ReplayLevel(level, record, false);
    Run total;
    g_TickTimes.reserve(static_cast<size_t>(kMaxEngineFrames) * kMeasuredRuns);
    g_KeepTicks = true;
    for (int i = 0; i < kMeasuredRuns; ++i) {
        Run r = ReplayLevel(level, record, false);
        if (!r.SameOutcome(recorded)) {
            std::fprintf(stderr, "level %d: a drawn replay does not repeat the recorded run\n", level);
            return 1;
        }
        total.playingTicks += r.playingTicks;
        total.playingSeconds += r.playingSeconds;
        if (r.worstTickSeconds > total.worstTickSeconds) total.worstTickSeconds = r.worstTickSeconds;
    }
    g_KeepTicks = false;
    plat::Render::Uninstall();
    std::sort(g_TickTimes.begin(), g_TickTimes.end());
    const double p99 = g_TickTimes.empty() ? 0 : g_TickTimes[g_TickTimes.size() * 99 / 100] * 1e6;
    const LevelInfo* info = MainLevel(level);
    const double mean = total.playingTicks > 0 ? total.playingSeconds * 1e6 / total.playingTicks : 0;
    std::printf("drawn_level %d (%d planned balls), %lld engine frames drawn\n", level,
                info ? PlannedBalls(*info) : 0, total.playingTicks / kMeasuredRuns);
    std::printf("drawn_frame_us %.2f mean, %.2f p99, %.2f worst (target < 1000)\n", mean, p99,
                total.worstTickSeconds * 1e6);
    return 0;
}
// The scratch player folder, made at the start (see the top) and removed when main returns.
struct ScratchUserDir {
    std::string path;
    ScratchUserDir() {
        if (const char* env = std::getenv("GAME_USER_DIR"); env && *env) return;
        char name[] = "/tmp/levelbench-user.XXXXXX";
        if (!mkdtemp(name)) return;
        path = name;
        ::setenv("GAME_USER_DIR", name, 1);
    }
    ~ScratchUserDir() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};
}  // namespace

int main() {
    const ScratchUserDir userDir;
    g_Trace = std::getenv("LEVELBENCH_TRACE") != nullptr;
    if (const char* only = std::getenv("LEVELBENCH_ONLY")) g_Only = only;
    if (const char* runs = std::getenv("LEVELBENCH_RUNS")) kMeasuredRuns = std::max(1, std::atoi(runs));
    g_OnCountedAlloc = TraceAlloc;
    void* warm[2];
    backtrace(warm, 2);  // loads the unwinder before anything is counted
    plat::Debug::SetSink([](plat::LogLevel, const std::string&) {});
    plat::Application::SetDataPath(GAME_DATA_DIR);
    plat::Engine::Options eo;
    eo.headless = true;
    eo.virtualClock = true;
    plat::Engine::Init(eo);
    // The same components as the game executable's level mode. No renderer is installed: the
    // figures are those of the level logic and the engine frames that run it.
    plat::RegisterUIComponents();
    plat::RegisterAnimComponents();
    LevelRunner::Prepare();

    // The longest-lasting main level with the bot: the most logic frames of play to replay.
    const auto* count = GlobalConfig::GetData(Global_Key::Level_Count);
    const int levels = count ? count->value_int : 0;
    int level = 0, heaviest = 0, heaviestBalls = -1;
    Run recorded, heaviestRecorded;
    std::string record, heaviestRecord;
    const bool wantMain = Wanted(""), wantDrawn = Wanted("drawn");
    for (int n = 1; n <= levels && (wantMain || wantDrawn); ++n) {
        if (!MainLevel(n)) continue;
        std::string text;
        Run r = RecordLevel(n, text);
        if (r.ended && PlannedBalls(*MainLevel(n)) > heaviestBalls) {
            heaviest = n;
            heaviestBalls = PlannedBalls(*MainLevel(n));
            heaviestRecorded = r;
            heaviestRecord = text;
        }
        if (r.ended && r.frames > recorded.frames) {
            level = n;
            recorded = r;
            record = std::move(text);
        }
    }
    if (level == 0 && (wantMain || wantDrawn)) {
        std::fprintf(stderr, "no main level ended with the bot\n");
        return 1;
    }

    if (wantMain && Measure("", level, record, recorded) != 0) return 1;

    // A level with props in play: the longest the bot ends holding one of each booster ball.
    int propLevel = 0;
    Run propRecorded;
    std::string propRecord;
    const bool wantProps = Wanted("props_");
    for (int n = 1; n <= levels && wantProps; ++n) {
        if (!MainLevel(n)) continue;
        std::string text;
        Run r = RecordLevel(n, text, 1);
        if (r.ended && r.frames > propRecorded.frames) {
            propLevel = n;
            propRecorded = r;
            propRecord = std::move(text);
        }
    }
    GiveBoosters(0);
    if (propLevel == 0 && wantProps) {
        std::fprintf(stderr, "no main level ended with the bot holding boosters\n");
        return 1;
    }
    int fired = 0;
    auto firedCount = TypeEventSystem::Register<EventType::ClearBall>(
        &fired, std::function<void(const EventType::ClearBall&)>([&fired](const EventType::ClearBall& e) {
            if (e.clearType != ClearType::Result &&
                (e.ballStyle == BallStyle::GainRocket || e.ballStyle == BallStyle::Boomerang ||
                 e.ballStyle == BallStyle::ColoursBall))
                ++fired;
        }));
    if (wantProps && Measure("props_", propLevel, propRecord, propRecorded, &fired) != 0) return 1;
    firedCount = {};

    // The authored obstacle-ball level the bot plays longest (and ends).
    std::string obstacleFile;
    Run obstacleRecorded;
    std::string obstacleRecord;
    const bool wantObstacles = Wanted("obstacles_");
    for (const char* name : {"ColourChange_1", "StagedObstacles_1", "NeighbourRun_1", "Wool_1",
                             "RollingStones_1", "ColourGated_1", "JoinedPieces_1", "Guards_1"}) {
        if (!wantObstacles) break;
        const std::string file = std::string(GAME_DATA_DIR) + "/levels/Authored/" + name + ".json";
        std::string text;
        Run r = RecordLevel(0, text, 0, file);
        if (r.ended && r.frames > obstacleRecorded.frames) {
            obstacleFile = file;
            obstacleRecorded = r;
            obstacleRecord = std::move(text);
        }
    }
    if (obstacleFile.empty() && wantObstacles) {
        std::fprintf(stderr, "no obstacle level ended with the bot\n");
        return 1;
    }
    if (wantObstacles) {
        std::printf("obstacles_file %s\n", obstacleFile.substr(obstacleFile.rfind('/') + 1).c_str());
        if (Measure("obstacles_", 0, obstacleRecord, obstacleRecorded, nullptr, obstacleFile) != 0) return 1;
    }

    // An authored level the bot must end, measured under its own prefix.
    auto authored = [](const std::string& prefix, const std::string& name) {
        if (!Wanted(prefix)) return 0;
        const std::string file = std::string(GAME_DATA_DIR) + "/levels/Authored/" + name + ".json";
        std::string text;
        // Alone in the process the level's first run would be its recording; a first run does
        // not start in the phase of the later ones, so one run goes before it.
        if (!g_Only.empty()) RecordLevel(0, text, 0, file);
        Run r = RecordLevel(0, text, 0, file);
        if (!r.ended) {
            std::fprintf(stderr, "%s did not end with the bot\n", name.c_str());
            return 1;
        }
        return Measure(prefix.c_str(), 0, text, r, nullptr, file);
    };
    // Each authored level under the prefix plus its name, or under a prefix of its own.
    auto named = [&](const char* group, std::initializer_list<const char*> names) {
        for (const char* name : names)
            if (authored(std::string(group) + name + "_", name) != 0) return 1;
        return 0;
    };
    auto prefixed = [&](std::initializer_list<std::pair<const char*, const char*>> cases) {
        for (const auto& [prefix, name] : cases)
            if (authored(prefix, name) != 0) return 1;
        return 0;
    };
    // Levels of the chain-ball kinds (moles, blasts, spirits, ninja dogs), machine parts and
    // festive balls, each its own figures.
    if (named("kinds_", {"Moles_1", "BlastBalls_1", "Spirits_1", "NinjaDogs_1", "Machines_1", "Bulbs_1"}) !=
        0)
        return 1;
    // The authored levels of covered balls and of balls that give way to shots.
    if (prefixed({{"covers_", "Covers_1"}, {"popped_", "ShotPoppedBalls_1"}}) != 0) return 1;
    // Adornments with logic in play: the snowman fed by snow covers, a landmine near the end.
    for (const auto& [name, leaf] :
         {std::pair{"snowman", "Snowman_1"}, std::pair{"landmine", "Landmine_1"}}) {
        if (!Wanted(std::string(name) + "_")) continue;
        std::printf("%s_file %s.json\n", name, leaf);
        if (authored(std::string(name) + "_", leaf) != 0) return 1;
    }
    // Rolling food riding to the food creature; chompers and dragons that open for a while; gun
    // balls and ginger balls.
    if (named("kinds_", {"Food_1", "OpenForAWhile_1", "GunGinger_1"}) != 0) return 1;
    // Shooter modes: the darts counter turning the queue into darts, the mirror shooter, the claw.
    if (prefixed({{"darts_", "Darts_1"}, {"mirror_", "Mirror_1"}, {"claw_", "Claw_1"}}) != 0) return 1;
    // Scene skills: butterflies flying in and a ninja dog standing ahead of the chain. Scene
    // collectors: the mole boss throwing elite moles into track 0, the stone tablet's faces
    // lighting and counting their sets, the track-side cat wrapping balls and the pot throwing.
    if (prefixed({{"sceneskills_", "SceneSkills_1"},
                  {"moleboss_", "MoleBoss_1"},
                  {"stele_", "Stele_1"},
                  {"trackside_", "TrackSide_1"}}) != 0)
        return 1;
    // Hats and cat boxes, octopuses and ginger men, stockings, potions and egg boxes.
    if (named("acting_", {"HatsAndBoxes_1", "OctopusGingerMen_1", "Stockings_1", "PotionsEggs_1"}) != 0)
        return 1;
    // The bosses whose skills unfold over logic frames: missiles, gun, cooking, juggled balls.
    if (named("sequenced_",
              {"Boss_MechanicalMonster", "Boss_CowboyMonster", "Boss_ChefMonster", "Boss_JokerMonster"}) != 0)
        return 1;
    // Scene blockers and collectors (tentacles, tree holes, logs, the trick box, the birdcage)
    // and the layered balls.
    if (named("scene_", {"Blockers_1", "Layered_1", "TrickBox_1", "Birdcage_1"}) != 0) return 1;
    // The collectors that turn cleared balls into new ones: the cauldron and the bread oven.
    if (authored("collectors_", "Cauldron_1") != 0) return 1;
    // Spider webs jumping to their neighbours beside gun balls.
    if (authored("webs_", "WebGun_1") != 0) return 1;
    // The lava boss spitting lava at the shooter among lava, fire ghosts and octopus ink; knives
    // flying into the pirate barrel.
    if (authored("lava_", "Lava_1") != 0) return 1;
    if (authored("pirate_", "PirateBarrel_1") != 0) return 1;
    if (authored("driftship_", "DriftShip_1") != 0) return 1;
    if (heaviest == 0 && wantDrawn) {
        std::fprintf(stderr, "no main level ended with the bot\n");
        return 1;
    }
    if (wantDrawn && MeasureDrawn(heaviest, heaviestRecord, heaviestRecorded) != 0) return 1;

    // A boss level: the longest the bot ends among the main levels that stand a boss.
    int bossLevel = 0;
    Run bossRecorded;
    std::string bossRecord;
    const bool wantBoss = Wanted("boss_");
    for (int n = 1; n <= levels && wantBoss; ++n) {
        const LevelInfo* info = MainLevel(n);
        if (!info || info->bossInfos.empty()) continue;
        std::string text;
        if (!g_Only.empty()) RecordLevel(n, text);  // see `authored`
        Run r = RecordLevel(n, text);
        if (r.ended && r.frames > bossRecorded.frames) {
            bossLevel = n;
            bossRecorded = r;
            bossRecord = std::move(text);
        }
    }
    if (bossLevel == 0 && wantBoss) {
        std::fprintf(stderr, "no boss level ended with the bot\n");
        return 1;
    }
    if (wantBoss && Measure("boss_", bossLevel, bossRecord, bossRecorded) != 0) return 1;
    if (g_Trace) {
        for (int i = 0; i < g_StackCount; ++i) {
            std::fprintf(stderr, "STACK\n");
            backtrace_symbols_fd(g_Stacks[i] + 2, g_StackLen[i] - 2, 2);
        }
    }
    plat::Engine::Reset();
    return 0;
}
