// The debug command registry: nothing registers outside debug mode, the window scope belongs to
// one window type at a time, removal by name takes one command of the window scope, default
// quick keys never replace a developer's key, and one quick key runs one command per frame.
#include <gtest/gtest.h>

#include <filesystem>

#include "devtools/GM.h"
#include "platform/store/KeyValueStore.h"

namespace {
// Empty tags: the registry sees only their type, which it keeps in GM::type as the owner of the
// window scope.
struct HomeWindow {};
struct LevelWindow {};

class GMRegistry : public ::testing::Test {
protected:
    // The registry and the store are reached through static calls, so state would carry from one
    // test to the next. Each test also gets its own emptied directory, named after it, so quick
    // keys saved by an earlier run can't be read back.
    void SetUp() override {
        GM::ResetForTests();
        GM::Initialized();
        GM::SetDebugActiveOverride(true);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::path(TEST_TMP_DIR) / (std::string("GM.") + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        plat::KeyValueStore::Unload();
        plat::KeyValueStore::SetFilePath((dir / "store.json").string());
    }
    void TearDown() override {
        GM::ResetForTests();
        plat::KeyValueStore::Unload();
    }
    std::filesystem::path dir;
};

TEST_F(GMRegistry, WindowScopeBelongsToOneWindowTypeAndNothingRegistersOutsideDebugMode) {
    GM::AddCommand<HomeWindow>("生命值", [] {});
    GM::AddCommand<HomeWindow>(
        "周榜分数", [] { return std::string("3"); }, [](int) {});
    // Index 1 is the window scope and index 0 the global one. The callbacks pick the dictionary: a
    // plain action goes to actionDict, a string getter with an int setter to intActionDict.
    EXPECT_EQ(GM::actionDict[1].size(), 1u);
    EXPECT_EQ(GM::intActionDict[1].size(), 1u);
    GM::SetDebugActiveOverride(false);
    // With debug off, this call must not take over the scope either: the owner stays HomeWindow
    // and its command survives.
    GM::AddCommand<LevelWindow>("关卡成功", [] {});
    GM::AddGlobalCommand("金币", [] {});
    EXPECT_EQ(GM::actionDict[1].size(), 1u);
    EXPECT_EQ(*GM::type, std::type_index(typeid(HomeWindow)));
    EXPECT_EQ(GM::actionDict[0].size(), 0u);
    GM::SetDebugActiveOverride(true);
    // The first accepted command of another window type empties the whole window scope, not just
    // the dictionary it lands in: actionDict[1] holds 1 entry rather than 2, and intActionDict[1]
    // drops to 0.
    GM::AddCommand<LevelWindow>("关卡成功", [] {});
    EXPECT_EQ(GM::actionDict[1].size(), 1u);
    EXPECT_NE(GM::actionDict[1].Find("关卡成功"), nullptr);
    EXPECT_EQ(GM::intActionDict[1].size(), 0u);
    EXPECT_EQ(*GM::type, std::type_index(typeid(LevelWindow)));
}

TEST_F(GMRegistry, RemoveCommandTakesOneWindowCommandByName) {
    GM::AddGlobalCommand("动画", [] {});
    GM::AddCommand<HomeWindow>("动画", [] {});
    GM::AddCommand<HomeWindow>(
        "动画", [] { return std::string(); }, [](int) {});
    GM::AddCommand<HomeWindow>(
        "时间", {"a", "b"}, [] { return 0; }, [](int) {});
    // Two window commands share this name, so each call takes one: first the plain action, then
    // the int command.
    GM::RemoveCommand("动画");
    EXPECT_EQ(GM::actionDict[1].size(), 0u);
    EXPECT_EQ(GM::intActionDict[1].size(), 1u);
    GM::RemoveCommand("动画");
    EXPECT_EQ(GM::intActionDict[1].size(), 0u);
    EXPECT_EQ(GM::单选参数Dict[1].size(), 1u);
    GM::RemoveCommand("动画");  // only in the global scope now: untouched
    EXPECT_EQ(GM::actionDict[0].size(), 1u);
    EXPECT_EQ(GM::单选参数Dict[1].size(), 1u);
    EXPECT_EQ(*GM::type, std::type_index(typeid(HomeWindow)));
}

TEST_F(GMRegistry, QuickKeysRunOneCommandPerFrameAndDefaultsKeepTheDevelopersKey) {
    // GetQuickInstructions gives the store key, "GM_" plus the command name, as the literal keys
    // below confirm. The stored "5" outlasts the default "2", while 关卡失败 has no key yet and takes
    // "1".
    plat::KeyValueStore::SetString(GM::GetQuickInstructions("关卡成功"), "5");
    GM::SetDefaultCommand("关卡成功", "2");
    GM::SetDefaultCommand("关卡失败", "1");
    EXPECT_EQ(plat::KeyValueStore::GetString("GM_关卡成功"), "5");
    EXPECT_EQ(plat::KeyValueStore::GetString("GM_关卡失败"), "1");
    // The commands capture this local by reference and stay registered until TearDown, so they may
    // run only within this test body.
    std::vector<std::string> ran;
    GM::AddCommand<LevelWindow>("关卡失败", [&] { ran.push_back("lose"); });
    GM::AddCommand<LevelWindow>("关卡成功", [&] { ran.push_back("win"); });
    GM::AddCommand<LevelWindow>("游戏信息", [&] { ran.push_back("info"); });
    // Now 关卡失败 and 游戏信息 share key "1"; only the one registered earlier runs.
    plat::KeyValueStore::SetString("GM_游戏信息", "1");
    GM::InputQuickInstructions([](const std::string& key) { return key == "1"; });
    EXPECT_EQ(ran, (std::vector<std::string>{"lose"}));
    // A global button on the same key wins.
    GM::AddGlobalCommand("SDK GM面板", [&] { ran.push_back("sdk"); });
    plat::KeyValueStore::SetString("GM_SDK GM面板", "1");
    GM::InputQuickInstructions([](const std::string& key) { return key == "1"; });
    EXPECT_EQ(ran.back(), "sdk");
    // Two entries after two calls: "lose" did not run again beside "sdk".
    EXPECT_EQ(ran.size(), 2u);
}
}  // namespace
