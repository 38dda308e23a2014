#pragma once
// A fresh player for tests that settle levels into the player's data: the game's data folder,
// an empty user folder of its own with its key-value store, analytics kept in memory, the data
// managers reloaded from that store, and a clean level state.
#include <filesystem>
#include <string>

#include "app/AssetDataMgr.h"
#include "app/DifficultyControl.h"
#include "app/LevelDataMgr.h"
#include "app/PlayerDataMgr.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/store/KeyValueStore.h"

class FreshPlayer {
public:
    void Open(const std::string& name) {
        plat::Debug::SetSink([](plat::LogLevel, const std::string&) {});
        dir = std::filesystem::path(TEST_TMP_DIR) / name;
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        plat::Application::SetDataPath(GAME_DATA_DIR);
        plat::Application::SetPersistentDataPath(dir.string());
        plat::KeyValueStore::SetFilePath((dir / "prefs.json").string());
        plat::PublisherSdk::Reset();
        plat::PublisherSdk::SetAnalyticsInMemory(true);
        Reload();
        LevelManager::ResetForTests();
        GameData::ResetAll();
        GameController::Reset();
    }
    void Close() {
        LevelManager::Instance().playingLevelConfig = nullptr;
        GameData::ResetAll();
        LevelManager::ResetForTests();
        GameController::Reset();
        Reload();
        plat::KeyValueStore::SetFilePath("");
        plat::PublisherSdk::Reset();
        plat::Application::SetPersistentDataPath("");
        plat::Application::SetDataPath("");
        plat::Debug::SetSink(nullptr);
    }
    // Drops what the data managers hold and reads them again from the store.
    static void Reload() {
        DataMgrBase<PlayerDataMgr>::ReloadData();
        DataMgrBase<AssetDataMgr>::ReloadData();
        DataMgrBase<LevelDataMgr>::ReloadData();
        DataMgrBase<DifficultyControl>::ReloadData();
    }

    std::filesystem::path dir;
};
