// Cost of the level loop: the heaviest authored main level (most planned balls) played headless
// by the test bot for 3,000 logic frames in "playing". Prints microseconds per logic frame and
// heap allocations per logic frame after a warm-up play-through. Nothing is drawn: the figures
// are those of the engine frames that run the level logic. A level that ends before the
// count is reached is loaded again; loading, the opening and the result are not measured.
// LEVELBENCH_TRACE=1 also prints the call stack of each counted allocation (the first 4,096)
// to stderr, to find the code that allocates.
#include <execinfo.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "app/configs/GlobalConfig.h"
#include "devtools/AutoPlayer.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/LevelInfo.h"
#include "level/LevelManager.h"
#include "level/LevelRunner.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

namespace {
std::atomic<bool> g_Counting{false};
std::atomic<long long> g_Allocations{0};

// Stacks are kept in fixed arrays so that tracing allocates nothing itself.
constexpr int kDepth = 14, kMaxStacks = 4096;
void* g_Stacks[kMaxStacks][kDepth];
int g_StackLen[kMaxStacks];
int g_StackCount = 0;
bool g_Trace = false;
thread_local bool t_InTrace = false;

void* CountedAlloc(std::size_t n) {
    if (g_Counting.load(std::memory_order_relaxed)) {
        g_Allocations.fetch_add(1, std::memory_order_relaxed);
        if (g_Trace && !t_InTrace && g_StackCount < kMaxStacks) {
            t_InTrace = true;
            g_StackLen[g_StackCount] = backtrace(g_Stacks[g_StackCount], kDepth);
            ++g_StackCount;
            t_InTrace = false;
        }
    }
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t n) {
    return CountedAlloc(n);
}
void* operator new[](std::size_t n) {
    return CountedAlloc(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return CountedAlloc(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return CountedAlloc(n);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {
int PlannedBalls(const LevelInfo& level) {
    int n = 0;
    for (const PathInfo& p : level.pathInfos) {
        for (const auto& b : p.ballInfos) n += b.count;
        for (const auto& s : p.seriesInfos) n += s.style * s.count;
        n += static_cast<int>(p.fixedBallInfos.size() + p.fixedBallInfos_2.size());
    }
    return n;
}

// The main level with the most planned balls (more tracks break ties).
int HeaviestLevel(int& balls, int& tracks) {
    const auto* count = GlobalConfig::GetData(Global_Key::Level_Count);
    int levels = count ? count->value_int : 0;
    int best = 1;
    balls = tracks = 0;
    LevelManager& lm = LevelManager::Instance();
    for (int n = 1; n <= levels; ++n) {
        auto [theme, index] = LevelManager::GetThemeAndIndex(n);
        const LevelInfo* level = lm.GetThemeLevelConfig(theme, index);
        if (!level) continue;
        int b = PlannedBalls(*level), t = static_cast<int>(level->pathInfos.size());
        if (b > balls || (b == balls && t > tracks)) {
            best = n;
            balls = b;
            tracks = t;
        }
    }
    return best;
}

bool Playing() {
    return GameData::HasMyGameData() && GameData::MyGameData()->StateEquals("playing") &&
           GameController::g_GameState == GameState::Playing &&
           !LevelManager::Instance().IsLoadingRoutineRunning();
}

// Ticks until the level is in "playing" (after loading and the opening); false if it ended first.
bool StartLevel(int level) {
    // A level that ran before is released first, as the retry button does.
    if (GameData::HasMyGameData()) GameController::GameAfresh();
    std::string error;
    if (!LevelRunner::LoadByNumber(level, error)) {
        std::fprintf(stderr, "level %d: %s\n", level, error.c_str());
        std::exit(1);
    }
    // The flow keeps its last state across the release, so wait for the new opening first.
    bool opened = false;
    for (int i = 0; i < 60 * 30; ++i) {
        opened = opened || GameData::MyGameData()->StateEquals("opening");
        if (opened && Playing()) return true;
        plat::Engine::Tick();
    }
    return false;
}

struct Measure {
    long long logicFrames = 0;
    long long allocations = 0;
    double seconds = 0;
};

// Plays `frames` logic frames of "playing", reloading the level whenever it ends.
Measure Play(int level, long long frames, bool count) {
    Measure m;
    while (m.logicFrames < frames) {
        if (!StartLevel(level)) continue;
        while (m.logicFrames < frames && Playing()) {
            int before = GameController::g_CurLogicFrame;
            long long allocBefore = g_Allocations.load();
            int stacksBefore = g_StackCount;
            g_Counting = count;
            auto t0 = std::chrono::steady_clock::now();
            plat::Engine::Tick();
            auto t1 = std::chrono::steady_clock::now();
            g_Counting = false;
            // A tick that left "playing" ran the end of the level: not part of the loop's cost.
            if (!Playing()) {
                g_StackCount = stacksBefore;
                break;
            }
            m.logicFrames += GameController::g_CurLogicFrame - before;
            m.allocations += g_Allocations.load() - allocBefore;
            m.seconds += std::chrono::duration<double>(t1 - t0).count();
        }
    }
    return m;
}
}  // namespace

int main() {
    g_Trace = std::getenv("LEVELBENCH_TRACE") != nullptr;
    void* warm[2];
    backtrace(warm, 2);  // loads the unwinder before anything is counted
    plat::Debug::SetSink([](plat::LogLevel, const std::string&) {});
    plat::Application::SetDataPath(GAME_DATA_DIR);
    plat::Engine::Options eo;
    eo.headless = true;
    eo.virtualClock = true;
    plat::Engine::Init(eo);
    LevelRunner::Prepare();

    int balls = 0, tracks = 0;
    int level = HeaviestLevel(balls, tracks);
    devtools::AutoPlayer::Install();
    Play(level, 3000, false);  // warm-up: pools, lists and caches reach their working size
    Measure m = Play(level, 3000, true);
    devtools::AutoPlayer::Uninstall();

    double us = m.logicFrames ? m.seconds * 1e6 / static_cast<double>(m.logicFrames) : 0;
    double allocs =
        m.logicFrames ? static_cast<double>(m.allocations) / static_cast<double>(m.logicFrames) : 0;
    std::printf("level %d (%d tracks, %d planned balls), %lld logic frames with the bot\n", level, tracks,
                balls, m.logicFrames);
    std::printf("us_per_logic_frame %.2f (target < 50)\n", us);
    std::printf("allocations_per_logic_frame %.3f (%lld in total; target 0)\n", allocs, m.allocations);
    if (g_Trace) {
        for (int i = 0; i < g_StackCount; ++i) {
            std::fprintf(stderr, "STACK\n");
            backtrace_symbols_fd(g_Stacks[i] + 2, g_StackLen[i] - 2, 2);
        }
    }
    plat::Engine::Reset();
    return 0;
}
