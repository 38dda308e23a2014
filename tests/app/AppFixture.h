/*
 * Isolates tests that share the engine's and the tables' global state. SetUp resets that state,
 * builds the folder and then hooks the log; a test writes its files with WriteData and checks the
 * captured lines.
 */
#pragma once
// A fresh data folder per test, tables unloaded, and the engine's error lines captured.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/AssetLoader.h"
#include "app/BaseConfig.h"
#include "core/LanguageText.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Engine::Reset();
        ConfigRegistry::UnloadAll();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite and test name form the folder, so two tests never share one. Leftovers of an
        // earlier run are deleted first, since TearDown leaves the files in place.
        root =
            std::filesystem::path(TEST_TMP_DIR) / (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "data");
        plat::Application::SetDataPath((root / "data").string());
        plat::Debug::SetSink([this](plat::LogLevel level, const std::string& line) {
            if (level == plat::LogLevel::Error) errors.push_back(line);
        });
    }
    void TearDown() override {
        plat::Engine::Reset();
        ConfigRegistry::UnloadAll();
        LanguageText::SetCurrentLanguage(LangUageEnum::EN);
        plat::Application::SetDataPath("");
        // The sink captures this fixture, so it must be removed before the fixture is destroyed.
        plat::Debug::SetSink(nullptr);
    }

    // Binary mode keeps line ends exactly as given.
    void WriteData(const std::string& name, const std::string& text) {
        auto p = root / "data" / name;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    // Counts lines equal to the whole text, not lines that contain it.
    int CountErrors(const std::string& line) const {
        int n = 0;
        for (auto& e : errors) n += e == line;
        return n;
    }

    std::filesystem::path root;
    std::vector<std::string> errors;
};
