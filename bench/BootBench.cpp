// Boot to the first frame of the main scene, headless, as `game --headless` starts: engine and
// components, boot scene, its one-frame hand-over, the main scene's build (level scene root,
// interface, GameStart) and its first frame. Tables are read cold every time. Target: < 150 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/AppScenes.h"
#include "app/BaseConfig.h"
#include "app/GameManager.h"
#include "app/Loading.h"
#include "app/ServerManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "platform/anim/AnimComponents.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/render/Render.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/UISystem.h"

using namespace plat;

namespace {
void FreshProcess(const std::filesystem::path& user) {
    Engine::Reset();
    ConfigRegistry::UnloadAll();
    LevelManager::ResetForTests();
    GameData::ResetAll();
    GameController::Reset();
    GameManager::ResetInstance();
    ServerManager::ResetInstance();
    Loading::Reset();
    std::filesystem::remove_all(user);
    std::filesystem::create_directories(user);
    Application::SetPersistentDataPath(user.string());
    KeyValueStore::SetFilePath((user / "prefs.json").string());
    PublisherSdk::Reset();
}

// Milliseconds from engine start to the end of the main scene's first frame.
double BootOnce() {
    auto start = std::chrono::steady_clock::now();
    Engine::Init({});
    RegisterUIComponents();
    RegisterAnimComponents();
    Render::Install(std::make_unique<HeadlessBackend>());
    AppScenes::Boot();
    for (int i = 0; i < 100 && SceneManager::ActiveScene().buildIndex() != AppScenes::MainScene; ++i)
        Engine::Tick();
    Engine::Tick();  // the main scene's first frame
    auto end = std::chrono::steady_clock::now();
    if (SceneManager::ActiveScene().buildIndex() != AppScenes::MainScene) return -1;
    return std::chrono::duration<double, std::milli>(end - start).count();
}

void BM_BootToMainScene(benchmark::State& state) {
    Application::SetDataPath(GAME_DATA_DIR);
    const auto user = std::filesystem::temp_directory_path() / "ballchain_bootbench";
    double worst = 0, sum = 0;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FreshProcess(user);
        state.ResumeTiming();
        double ms = BootOnce();
        state.PauseTiming();
        if (ms < 0) {
            state.SkipWithError("the main scene was never reached");
            break;
        }
        worst = std::max(worst, ms);
        sum += ms;
        ++n;
        Render::Uninstall();
        state.ResumeTiming();
    }
    if (n > 0) {
        state.counters["boot_ms"] = sum / n;
        state.counters["worst_ms"] = worst;
        std::printf(
            "boot to the main scene's first frame: %.2f ms on average, %.2f ms at worst (target 150 ms)\n",
            sum / n, worst);
    }
    FreshProcess(user);
    std::filesystem::remove_all(user);
}
BENCHMARK(BM_BootToMainScene)->Unit(benchmark::kMillisecond)->Iterations(20);
}  // namespace

BENCHMARK_MAIN();
