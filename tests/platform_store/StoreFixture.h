/*
 * Gives each test a directory tree of its own, points the engine's data path and the key-value
 * store into it, and collects error lines in memory. Set-up resets the engine before changing any
 * path, and tear-down detaches the store and the log sink again.
 */
#pragma once
// A fresh data folder and store file per test, and the engine's error lines captured.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/store/Addressables.h"
#include "platform/store/KeyValueStore.h"

class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Engine::Reset();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The folder is named suite.test, for example
        // SpritesTest.BordersComeFromThePictureOrTheSheet, so tests with different names never
        // share files.
        root =
            std::filesystem::path(TEST_TMP_DIR) / (std::string(info->test_suite_name()) + "." + info->name());
        // Tear-down leaves the folder on disk, so files from an earlier run must go before this
        // one starts.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "data");
        plat::Application::SetDataPath((root / "data").string());
        prefs = root / "user" / "prefs.json";
        std::filesystem::create_directories(prefs.parent_path());
        plat::KeyValueStore::SetFilePath(prefs.string());
        plat::Debug::SetSink([this](plat::LogLevel level, const std::string& line) {
            if (level == plat::LogLevel::Error) errors.push_back(line);
        });
    }
    void TearDown() override {
        plat::Engine::Reset();
        plat::KeyValueStore::SetFilePath("");
        // The sink holds a pointer to this fixture, so it must be removed before the fixture is
        // destroyed.
        plat::Debug::SetSink(nullptr);
    }

    void WriteFile(const std::filesystem::path& p, const std::string& text) {
        std::filesystem::create_directories(p.parent_path());
        // The temporary stream closes at the end of the statement, so the text is on file before
        // the caller reads it.
        std::ofstream(p, std::ios::binary) << text;
    }
    void WriteData(const std::string& name, const std::string& text) {
        WriteFile(root / "data" / name, text);
    }
    std::string ReadFile(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool ErrorMentions(const std::string& word) const {
        for (auto& e : errors)
            if (e.find(word) != std::string::npos) return true;
        return false;
    }

    std::filesystem::path root, prefs;
    std::vector<std::string> errors;
};
