#pragma once
// A headless engine with the level scene, for tests that load authored levels through the
// level manager and tick them frame by frame. Each test starts from a fresh process-like state.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "app/BaseConfig.h"
#include "core/EngineRandom.h"
#include "core/EventType.h"
#include "core/ObjectPool.h"
#include "core/TypeEventSystem.h"
#include "devtools/AutoPlayer.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/LevelRunner.h"
#include "level/action/ActionManager.h"
#include "level/balls/NormalBall.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/store/KeyValueStore.h"
#include "progression/DailyTaskDataMgr.h"
#include "shooter/Tower.h"
#include "ui/UIManager.h"

class LevelRun : public ::testing::Test {
protected:
    void SetUp() override { Start(); }
    void TearDown() override {
        // A bot left shooting or a replay left on would reach the next test.
        devtools::AutoPlayer::Uninstall();
        GameController::g_GameMode = GameMode::Single;
        Stop();
        // The next test plays as a fresh player, as in a process of its own: the levels this one
        // won stay out of it (a won main level is no longer new and plays differently).
        TypeEventSystem::Send(EventType::RefreshDataMgr{});
        plat::KeyValueStore::DeleteAll();
        plat::KeyValueStore::Save();
    }

    void Start() {
        plat::Debug::SetSink([](plat::LogLevel, const std::string&) {});
        plat::Application::SetDataPath(GAME_DATA_DIR);
        plat::Engine::Options eo;
        eo.headless = true;
        eo.virtualClock = true;
        plat::Engine::Init(eo);
        GameController::Reset();
        LevelRunner::Seed(1000);
        LevelRunner::Prepare();
    }
    void Stop() {
        // The level's scene first, as leaving a level does: its objects drop their event
        // subscriptions before the level state they point to goes.
        if (GameData::HasMyGameData()) GameData::MyGameData()->ReleaseScene();
        ObjectPool<Tower>::Clear();
        ObjectPool<NormalBall>::Clear();
        GameData::ResetAll();
        LevelManager::ResetForTests();
        ActionManager::ResetInstance();
        // The level opens its views through the view manager; its cached views die with the
        // engine, and a next test without an interface must not find one.
        UIManager::ResetInstance();
        plat::Engine::Reset();
        GameController::Reset();
        ConfigRegistry::UnloadAll();
        plat::Application::SetDataPath("");
        plat::Debug::SetSink(nullptr);
    }
    // The player's stock of each pre-level booster ball, and no daily win streak (which would
    // hand out its own balls at the start).
    static void Boosters(int n) {
        for (AssetType t :
             {AssetType::GainBomb, AssetType::GainRocket, AssetType::Boomerang, AssetType::ColoursBall})
            AssetDataMgr::GetAssetData(t).SetCount(n);
        if (DailyTaskDataMgr* tasks = DailyTaskDataMgr::Instance()) tasks->winningCount = 0;
    }
    // Fresh state between two runs inside one test.
    void Restart() {
        Stop();
        Start();
    }

    // A fresh state that replays `record` on the next run; false when the record is refused.
    bool PrepareReplay(const std::string& record) {
        Restart();
        ActionManager& am = ActionManager::Instance();
        if (!am.ReadRecordText(record) || !am.RestoreStart()) return false;
        GameController::g_GameMode = GameMode::Replay;
        return true;
    }
    // A replay ends as the recorded run did: the same result on the same frame, with the same
    // score, shots and cleared balls.
    static void ExpectSameRun(const LevelRunResult& replayed, const LevelRunResult& recorded) {
        EXPECT_EQ(replayed.result, recorded.result);
        EXPECT_EQ(replayed.frames, recorded.frames);
        EXPECT_EQ(replayed.score, recorded.score);
        EXPECT_EQ(replayed.shots, recorded.shots);
        EXPECT_EQ(replayed.cleared, recorded.cleared);
    }

    // Runs the loaded level to its end (at most 30000 frames), the bot shooting when `bot`.
    static LevelRunResult RunLoaded(bool bot) {
        if (bot) devtools::AutoPlayer::Install();
        LevelRunResult r = LevelRunner::Run(30000);
        devtools::AutoPlayer::Uninstall();
        return r;
    }

    GameData* Data() const { return GameData::MyGameData(); }
    // Ticks engine frames until pred holds; false when it did not within maxFrames.
    template <typename Pred>
    bool TickUntil(Pred pred, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            plat::Engine::Tick();
        }
        return pred();
    }
};
