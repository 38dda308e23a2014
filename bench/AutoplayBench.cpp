// The level loop under the autoplay bot: the heaviest authored main level, played headless by
// the bot; prints microseconds and heap allocations per logic frame after a warm-up.
//   bench_AutoplayBench [level-file] [logic-frames]
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>
#include <string>

#include "devtools/AutoPlayer.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/LevelInfo.h"
#include "level/LevelRunner.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

namespace {
// Counts from process start, so parsing, loading and warm-up are in it too; main takes the
// difference of two readings around the measured loop.
std::atomic<long long> g_Allocs{0};
}

// Replaces the global allocator for the whole program. malloc may return null for zero bytes,
// which would look like a failure here, so at least one byte is requested.
void* operator new(std::size_t n) {
    g_Allocs.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Forwards to the scalar form, so an array allocation is counted once.
void* operator new[](std::size_t n) {
    return operator new(n);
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
// The main level with the most balls planned over all its tracks (tracks break ties).
std::string HeaviestLevel() {
    std::string best;
    // Starts below zero so that even a level with no planned balls can be chosen.
    long long bestWeight = -1;
    std::filesystem::path dir = std::filesystem::path(GAME_DATA_DIR) / "levels" / "Theme";
    std::error_code ec;
    // If the folder can't be opened, ec takes the error and the loop has nothing to visit; the
    // empty result makes main stop with an error.
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir, ec)) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        std::ifstream in(e.path());
        std::stringstream ss;
        ss << in.rdbuf();
        std::string error;
        auto level = LevelInfoReader::ParseLevel(ss.str(), e.path().string(), error);
        if (!level) continue;
        long long weight = 0;
        for (const PathInfo& p : level->pathInfos) {
            for (const BallInfo& b : p.ballInfos) weight += b.count;
            weight += static_cast<long long>(p.fixedBallInfos.size());
        }
        // 100 balls on 2 tracks give 402, ahead of 100 on 1 track (401) but behind 101 on 1 track
        // (405). Balls decide as long as track counts differ by less than 4.
        weight = weight * 4 + static_cast<long long>(level->pathInfos.size());
        if (weight > bestWeight) {
            bestWeight = weight;
            best = e.path().string();
        }
    }
    return best;
}
}  // namespace

int main(int argc, char** argv) {
    std::string file = argc > 1 ? argv[1] : HeaviestLevel();
    // Text that is not a number gives 0: the measured loop then never runs and the averages print
    // as 0.
    int measureFrames = argc > 2 ? std::atoi(argv[2]) : 3000;
    const int warmFrames = 300;
    plat::Debug::SetSink([](plat::LogLevel, const std::string&) {});
    plat::Application::SetDataPath(GAME_DATA_DIR);
    plat::Engine::Options eo;
    eo.headless = true;
    eo.virtualClock = true;
    plat::Engine::Init(eo);
    LevelRunner::Prepare();
    std::string error;
    if (file.empty() || !LevelRunner::LoadFile(file, error)) {
        std::fprintf(stderr, "bench_AutoplayBench: cannot load %s: %s\n", file.c_str(), error.c_str());
        return 1;
    }
    bool bot = !(argc > 3 && std::string(argv[3]) == "nobot");
    if (bot) devtools::AutoPlayer::Install();
    auto playing = [] { return GameData::HasMyGameData() && GameData::MyGameData()->IsPlaying(); };
    // The cap lets the program finish when play never begins; both later loops then end at once.
    for (int i = 0; i < 20000 && !playing(); ++i) plat::Engine::Tick();
    int start = GameController::g_CurLogicFrame;
    while (playing() && GameController::g_CurLogicFrame - start < warmFrames) plat::Engine::Tick();

    // Read afresh, because warm-up may stop early when play ends.
    int from = GameController::g_CurLogicFrame;
    long long allocs0 = g_Allocs.load();
    auto t0 = std::chrono::steady_clock::now();
    while (playing() && GameController::g_CurLogicFrame - from < measureFrames) plat::Engine::Tick();
    auto t1 = std::chrono::steady_clock::now();
    long long allocs = g_Allocs.load() - allocs0;
    // The frames really run, which can be fewer than asked for if the level ends. 30000 us over
    // 1500 frames prints 20.00, whatever measureFrames was.
    int frames = GameController::g_CurLogicFrame - from;
    double us = std::chrono::duration<double, std::micro>(t1 - t0).count();
    std::printf(
        "{\"bench\":\"autoplay\",\"level\":\"%s\",\"logicFrames\":%d,\"shots\":%d,\"usPerLogicFrame\":%.2f,"
        "\"allocsPerLogicFrame\":%.3f}\n",
        std::filesystem::path(file).filename().string().c_str(), frames, devtools::AutoPlayer::Shots(),
        frames ? us / frames : 0.0, frames ? double(allocs) / frames : 0.0);
    devtools::AutoPlayer::Uninstall();
    plat::Engine::Reset();
    return 0;
}
