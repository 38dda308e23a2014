// The shipped tables load and hold the rows other features rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/AssetGroup.h"
#include "app/BaseConfig.h"
#include "app/ConfigDefaults.h"
#include "app/configs/AllConfigs.h"
#include "app/configs/ConfigKeys.h"
#include "app/configs/DailyTaskBoxConfig.h"
#include "app/configs/GlobalConfig.h"
#include "app/configs/LanguageConfig.h"
#include "app/configs/ThemeConfig.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/store/Addressables.h"

namespace {

// The built-in rows that stand in for a broken level table are the shipped rows.
TEST(ShippedConfigTest, BuiltInLevelTablesMatchTheShippedFiles) {
    for (const char* table : {"GlobalConfig", "ThemeConfig"}) {
        std::ifstream in(std::string(GAME_DATA_DIR) + "/Configs/" + table + ".json");
        ASSERT_TRUE(in) << table;
        const char* builtIn = ConfigDefaults::RowsOf(table);
        ASSERT_NE(builtIn, nullptr) << table;
        EXPECT_EQ(nlohmann::json::parse(builtIn), nlohmann::json::parse(in)) << table;
    }
}

TEST(ShippedConfigTest, EveryTableLoadsWithoutErrors) {
    plat::Application::SetDataPath(GAME_DATA_DIR);
    ConfigRegistry::UnloadAll();
    std::vector<std::string> errors;
    plat::Debug::SetSink([&](plat::LogLevel level, const std::string& line) {
        if (level == plat::LogLevel::Error) errors.push_back(line);
    });
    int count = 0;
    AllConfigs::ForEach([&](const ConfigInfo& info) {
        ++count;
        EXPECT_TRUE(info.fileLoaded) << info.name;
        EXPECT_FALSE(info.ids.empty()) << info.name;
    });
    EXPECT_EQ(count, 55);
    // One text row per language key.
    EXPECT_EQ(LanguageConfig::Instance().dataArray.size(), static_cast<size_t>(kLanguageKeyCount));

    int levels = 0;
    for (const auto& t : ThemeConfig::Instance().dataArray) levels += t.maxLevel;
    EXPECT_EQ(GlobalConfig::GetData(Global_Key::Level_Count)->value_int, levels);
    // 100 coins and two hours of unlimited lives.
    const auto* box = DailyTaskBoxConfig::GetData(1);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->RewardId, (std::vector<int>{1, 0}));
    EXPECT_EQ(box->RewardCount, (std::vector<int>{100, 7200}));
    EXPECT_TRUE(errors.empty()) << errors.front();
    plat::Debug::SetSink(nullptr);
    ConfigRegistry::UnloadAll();
    plat::Application::SetDataPath("");
}

// The start-up address lists hold every address of their groups; the templates this game ships
// for them load, the shooter by its full address too.
TEST(ShippedConfigTest, TheStartUpTemplateListsNameShippedTemplates) {
    plat::Application::SetDataPath(GAME_DATA_DIR);
    EXPECT_EQ(AssetGroup::UIPrefabAddresses().size(), 20u);
    EXPECT_EQ(AssetGroup::UISpritesAddresses().size(), 55u);
    EXPECT_EQ(AssetGroup::ScenePrefabAddresses().size(), 31u);
    EXPECT_EQ(AssetGroup::SceneSpriteAddresses().size(), 32u);
    // The title picture, the coin of the showers, the prop card and the shooter are shipped.
    for (const char* address :
         {"Assets/Arts/Textures/BigBgPref/title_tab_0.prefab", "Assets/Arts/Prefabs/TmpPrefab/CoinsAn.prefab",
          "Assets/Arts/Prefabs/Utils/SkillDesc.prefab", "Assets/Arts/Prefabs/Scene/Tower/Tower_0.prefab"}) {
        auto in = [address](const std::vector<std::string>& list) {
            return std::find(list.begin(), list.end(), address) != list.end();
        };
        EXPECT_TRUE(in(AssetGroup::UIPrefabAddresses()) || in(AssetGroup::ScenePrefabAddresses())) << address;
        EXPECT_NE(plat::Addressables::LoadTemplate(address), nullptr) << address;
    }
    const auto full = plat::Addressables::LoadTemplate("Assets/Arts/Prefabs/Scene/Tower/Tower_0.prefab");
    const auto named = plat::Addressables::LoadTemplate("Scene/Tower/Tower_0");
    ASSERT_TRUE(full && named);
    EXPECT_EQ(*full, *named);
    EXPECT_EQ(plat::Addressables::ShortTemplateName("Assets/Arts/Prefabs/UI/GameWindow.prefab"),
              "UI/GameWindow");
    EXPECT_EQ(plat::Addressables::ShortTemplateName("Scene/Tower/Tower_0"), "");
    EXPECT_EQ(plat::Addressables::ShortTemplateName("Assets/Arts/Prefabs/.prefab"), "");
    plat::Addressables::Reset();
    plat::Application::SetDataPath("");
}

}  // namespace
