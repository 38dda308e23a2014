/*
 * Gives each test an emptied folder named after it, points the data path there and writes JSON
 * tables into it. SetUp has to run before WriteTable, because it creates the Configs folder.
 * Config tables are unloaded before and after a test, so rows loaded by one do not reach the next.
 */
#pragma once
// A data folder of the test's own tables, and the events the shooter's level elements send.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/BaseConfig.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

class ShooterTables : public ::testing::Test {
protected:
    void SetUp() override {
        ConfigRegistry::UnloadAll();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root =
            std::filesystem::path(TEST_TMP_DIR) / (std::string(info->test_suite_name()) + "." + info->name());
        // Clears what an earlier run of the same test left, as the folder name is the same every
        // time.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Configs");
        plat::Application::SetDataPath(root.string());
        plat::Debug::SetSink([](plat::LogLevel, const std::string&) {});
    }
    void TearDown() override {
        ConfigRegistry::UnloadAll();
        plat::Application::SetDataPath("");
        plat::Debug::SetSink(nullptr);
    }
    void WriteTable(const std::string& table, const std::string& json) {
        // The temporary stream closes at the end of the statement, so the table is written out
        // before the method returns.
        std::ofstream(root / "Configs" / (table + ".json"), std::ios::binary) << json;
    }

    std::filesystem::path root;
};
