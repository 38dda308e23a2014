#pragma once
// A fresh store, SDK stand-in and table set per test for the player-data managers.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "AppFixture.h"
#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/DailyMissionDataMgr.h"
#include "app/DifficultyControl.h"
#include "app/GameEventStatistics.h"
#include "app/LevelDataMgr.h"
#include "app/PlayerDataMgr.h"
#include "app/TeamDataMgr.h"
#include "app/TreasureDataMgr.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/store/KeyValueStore.h"
#include "progression/DailyTaskDataMgr.h"

class DataFixture : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        DropAll();
        TypeEventSystem::Global().Clear();
        userDir = root / "user";
        std::filesystem::create_directories(userDir);
        plat::Application::SetPersistentDataPath(userDir.string());
        plat::KeyValueStore::SetFilePath((userDir / "prefs.json").string());
        plat::PublisherSdk::Reset();
        plat::PublisherSdk::SetAnalyticsInMemory(true);
        plat::PublisherSdk::SetAdDelay(0);
        AssetData::SetNowForTests(std::nullopt);
        WriteTables();
    }
    void TearDown() override {
        DropAll();
        TypeEventSystem::Global().Clear();
        plat::KeyValueStore::SetFilePath("");
        plat::PublisherSdk::Reset();
        AssetData::SetNowForTests(std::nullopt);
        plat::Application::SetPersistentDataPath("");
        AppFixture::TearDown();
    }

    // Every live manager is dropped, also those a test reached only through the app (tutorials,
    // events, rankings): a manager kept alive would carry its state into the next test, and once
    // the event registrations are cleared it would no longer hear the reload event either.
    static void DropAll() {
        TypeEventSystem::Send(EventType::RefreshDataMgr{});
        DataMgrBase<PlayerDataMgr>::ReloadData();
        DataMgrBase<AssetDataMgr>::ReloadData();
        DataMgrBase<TreasureDataMgr>::ReloadData();
        DataMgrBase<DailyMissionDataMgr>::ReloadData();
        DataMgrBase<LevelDataMgr>::ReloadData();
        DataMgrBase<DifficultyControl>::ReloadData();
        DataMgrBase<GameEventStatistics>::ReloadData();
        DataMgrBase<TeamDataMgr>::ReloadData();
        DataMgrBase<DailyTaskDataMgr>::ReloadData();
    }

    // A restart as far as the player data can tell: managers dropped, the store read again.
    void Restart() {
        plat::KeyValueStore::Save();
        DropAll();
        plat::KeyValueStore::Unload();
    }

    // Tables: 3 themes of 100 levels, lives capped at 5 with one life per 1800 s.
    virtual void WriteTables() {
        for (const char* t :
             {"TreasureExpConfig", "TreasureBoxConfigConfig", "ToleranceStrategyConfig",
              "ToleranceStrategyInfoConfig", "GuidePanelConfig", "GuideCompelConfig", "DailyMissionConfig",
              "DefaultDailyMissionConfig", "ShopConfig", "AvatarConfig", "GiftConfig", "EventConfig"})
            WriteData(std::string("Configs/") + t + ".json", "[]");
        WriteData("Configs/GlobalConfig.json", R"([
            {"id": 0, "value_int": 3}, {"id": 1, "value_int": 300},
            {"id": 22, "value_int": 5}, {"id": 23, "value_int": 1800}])");
        WriteData("Configs/AssetConfig.json", R"([
            {"id": 0, "initCount": 5}, {"id": 1, "initCount": 500}, {"id": 12, "initCount": 2}])");
        WriteData("Configs/ThemeConfig.json", R"([
            {"id": 1, "maxLevel": 100}, {"id": 2, "maxLevel": 100}, {"id": 3, "maxLevel": 100}])");
    }

    // The analytics events of one name, in order.
    static std::vector<nlohmann::json> Events(const std::string& name) {
        std::vector<nlohmann::json> out;
        for (const auto& e : plat::PublisherSdk::Events())
            if (e.name == name) out.push_back(e.params);
        return out;
    }

    std::filesystem::path userDir;
};
