/*
 * Checks how config tables are read from JSON files, looked up by id and protected against bad
 * content. A table loads at its first use and stays in memory, so a test that changes a file has
 * to call ConfigRegistry::UnloadAll() before the next lookup. Problems are reported through the
 * fixture's errors list, whose exact texts and counts are part of what is tested. GlobalConfig and
 * ThemeConfig additionally fall back to built-in rows, and GlobalConfig integers can be read
 * clamped to a range.
 */
#include <algorithm>

#include "AppFixture.h"
#include "app/ConfigLimits.h"
#include "app/configs/BuffConfig.h"
#include "app/configs/GlobalConfig.h"
#include "app/configs/MapConfig.h"
#include "app/configs/ShopConfig.h"
#include "app/configs/ThemeConfig.h"

namespace {

class BaseConfigTest : public AppFixture {};

TEST_F(BaseConfigTest, DuplicateIdsLogOnceAndTheFirstRowWins) {
    WriteData(
        "Configs/BuffConfig.json",
        R"([{"id": 1, "value": 10}, {"id": 2, "value": 20}, {"id": 2, "value": 21}, {"id": 3, "value": 30}])");
    ASSERT_NE(BuffConfig::GetData(2), nullptr);
    EXPECT_EQ(BuffConfig::GetData(2)->value, 20);
    EXPECT_EQ(BuffConfig::GetData(3)->value, 30);
    // Comparing the whole list shows that the duplicate is reported once, at loading, and not
    // again by the three lookups above.
    EXPECT_EQ(errors, (std::vector<std::string>{"BuffConfig 数据表id重复, id 2"}));
    EXPECT_EQ(BuffConfig::Instance().dataArray.size(), 4u);  // rows stay in file order
}

TEST_F(BaseConfigTest, MissingIdLogsAtEveryLookup) {
    WriteData("Configs/BuffConfig.json", R"([{"id": 1}])");
    EXPECT_EQ(BuffConfig::GetData(99), nullptr);
    // A miss is not remembered: the second lookup logs its own line, which gives the count of 2.
    EXPECT_EQ(BuffConfig::GetData(99), nullptr);
    EXPECT_EQ(CountErrors("BuffConfig 数据表找不到id为 99 的数据!"), 2);
}

TEST_F(BaseConfigTest, KeyLookupOfAMissingRowBehavesAsAMissingId) {
    WriteData("Configs/GlobalConfig.json", R"([{"id": 6, "value_int_array": [100, 200, 400]}])");
    // The key's enum value is the row id: Revive_Cost reads row 6, and Life_MaxValue below looks
    // for row 22.
    ASSERT_NE(GlobalConfig::GetData(Global_Key::Revive_Cost), nullptr);
    EXPECT_EQ(GlobalConfig::GetData(Global_Key::Revive_Cost)->value_int_array,
              (std::vector<int>{100, 200, 400}));
    // A row absent from a file that has other rows is not filled in from the built-in ones; an
    // empty list is treated differently, as the fallback test further down shows.
    EXPECT_EQ(GlobalConfig::GetData(Global_Key::Life_MaxValue), nullptr);
    EXPECT_EQ(CountErrors("GlobalConfig 数据表找不到id为 22 的数据!"), 1);
}

TEST_F(BaseConfigTest, BrokenOrMissingFilesGiveAnEmptyTable) {
    struct Case {
        const char* text;  // nullptr: no file
        const char* logged;
    };
    const Case cases[] = {
        {nullptr, "BuffConfig 数据表加载失败: 找不到 Configs/BuffConfig"},
        {R"([{"id": 1,)", "BuffConfig 数据表解析失败: Configs/BuffConfig 不是合法的JSON"},
        {R"({"id": 1})", "BuffConfig 数据表解析失败: Configs/BuffConfig 应为行数组"},
    };
    for (const auto& c : cases) {
        // Forces the next Instance() call to read the file again; otherwise every case after the
        // first would see the table already in memory.
        ConfigRegistry::UnloadAll();
        errors.clear();
        // Clears the text of the previous case. Removing a file that does not exist just returns
        // false, so the first case passes through here too.
        std::filesystem::remove(root / "data/Configs/BuffConfig.json");
        if (c.text) WriteData("Configs/BuffConfig.json", c.text);
        EXPECT_TRUE(BuffConfig::Instance().dataArray.empty()) << c.logged;
        // A failed load leaves loaded() false, whereas a valid but empty list counts as loaded.
        EXPECT_FALSE(BuffConfig::Instance().loaded());
        EXPECT_EQ(BuffConfig::GetData(1), nullptr);
        // The GetData(1) call can log more lines, so only the first error is compared with the
        // reason for the failed load.
        ASSERT_GE(errors.size(), 1u);
        EXPECT_EQ(errors[0], c.logged);
    }
}

TEST_F(BaseConfigTest, RowsWithWrongFieldTypesAreSkippedAndOthersKept) {
    WriteData(
        "Configs/BuffConfig.json",
        R"([{"id": 1, "duration": "long"}, {"id": 2, "duration": 500, "extra": true}, "x", {"value": 3}])");
    // Only the row with id 2 survives, its unknown field ignored. Row 0 has text for an int, row 2
    // is not an object and row 3 has no id, which makes the three errors below.
    ASSERT_EQ(BuffConfig::Instance().dataArray.size(), 1u);
    EXPECT_EQ(BuffConfig::GetData(2)->duration, 500);
    EXPECT_EQ(BuffConfig::GetData(2)->depth, 0);  // missing fields keep defaults
    ASSERT_EQ(errors.size(), 3u);
    // Row numbers in messages count positions in the file from 0; they are not ids.
    EXPECT_EQ(errors[0], "BuffConfig 数据表第0行解析失败: field duration is not an int");
}

TEST_F(BaseConfigTest, VectorFieldsAndTableLoadOnFirstUseOnly) {
    WriteData(
        "Configs/MapConfig.json",
        R"([{"id": 3, "adornments": [4, 5], "positions": [[1, 2], [3.5, -4]], "isOverturn": [true, false]}])");
    WriteData("Configs/ShopConfig.json", R"([{"id": 1, "usd": 1.99, "assetList": [[0, 2, 1]]}])");
    // Writing the files loads nothing; the GetData call below does.
    EXPECT_FALSE(MapConfig::IsLoaded());
    const auto* map = MapConfig::GetData(3);
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->positions.size(), 2u);
    EXPECT_FLOAT_EQ(map->positions[1].x, 3.5f);
    EXPECT_EQ(map->isOverturn, (std::vector<bool>{true, false}));
    const auto* shop = ShopConfig::GetData(1);
    ASSERT_NE(shop, nullptr);
    EXPECT_FLOAT_EQ(shop->assetList[0].z, 1.0f);

    // Rows are never rebuilt: a reference taken earlier stays valid for the table's life.
    std::filesystem::remove(root / "data/Configs/MapConfig.json");
    // With the file gone, the same pointer can only come from the rows already in memory.
    EXPECT_EQ(MapConfig::GetData(3), map);
}

TEST_F(BaseConfigTest, EmptyTableIsWalkedAgainOnEveryLookup) {
    WriteData("Configs/BuffConfig.json", "[]");
    EXPECT_TRUE(BuffConfig::Instance().DataDic().empty());
    EXPECT_EQ(BuffConfig::GetData(1), nullptr);
    // An empty list is valid content, so the table counts as loaded even though each lookup
    // misses.
    EXPECT_TRUE(BuffConfig::Instance().loaded());
}

}  // namespace

namespace {
// No main level can start without these two tables: a broken file falls back to the built-in rows.
TEST_F(BaseConfigTest, UnreadableOrWrongTypedLevelTablesFallBackToTheBuiltInRows) {
    struct Case {
        const char* name;
        const char* global;  // nullptr: no file
        const char* theme;
        int levelCount;  // what Level_Count reads as
        int lives;       // Life_MaxValue
    } cases[] = {
        {"missing files", nullptr, nullptr, 60, 5},
        {"not JSON", R"([{"id": 1,)", "[{", 60, 5},
        {"not a list of rows", R"({"id": 1})", R"({"id": 0})", 60, 5},
        // A wrong-typed row is replaced by its built-in row; the file's good rows stay.
        {"wrong-typed rows", R"([{"id": 1, "value_int": "sixty"}, {"id": 22, "value_int": 7}])",
         R"([{"id": 0, "maxLevel": 20}, {"id": 1, "maxLevel": "twenty"}, {"id": 2, "maxLevel": 20}])", 60, 7},
        // A row without a field its built-in row holds would read it as zero (no levels at all).
        {"rows without a field", R"([{"id": 1, "value_string": ""}, {"id": 22, "value_int": 7}])",
         R"([{"id": 0, "maxLevel": 20}, {"id": 1}, {"id": 2, "maxLevel": 20}])", 60, 7},
        {"empty lists", "[]", "[]", 60, 5},
    };
    // In the wrong-typed case, row 1 of GlobalConfig holds "sixty", so the built-in 60 is read,
    // while the good row 22 keeps the file's 7 instead of the built-in 5. ThemeConfig's row 1 is
    // replaced in the same way between the file's rows 0 and 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigRegistry::UnloadAll();
        errors.clear();
        // Both files go before each case, because a null text means that no file may be there.
        std::filesystem::remove(root / "data/Configs/GlobalConfig.json");
        std::filesystem::remove(root / "data/Configs/ThemeConfig.json");
        if (c.global) WriteData("Configs/GlobalConfig.json", c.global);
        if (c.theme) WriteData("Configs/ThemeConfig.json", c.theme);
        ASSERT_NE(GlobalConfig::GetData(Global_Key::Level_Count), nullptr);
        EXPECT_EQ(GlobalConfig::GetData(Global_Key::Level_Count)->value_int, c.levelCount);
        EXPECT_EQ(GlobalConfig::GetData(Global_Key::Life_MaxValue)->value_int, c.lives);
        const auto& themes = ThemeConfig::Instance().dataArray;
        ASSERT_EQ(themes.size(), 3u);
        for (int t = 0; t < 3; ++t) {
            // A replaced row must take its proper place rather than be appended, so that index and
            // id stay equal.
            EXPECT_EQ(themes[static_cast<size_t>(t)].id, t);  // rows stay in id order
            EXPECT_EQ(themes[static_cast<size_t>(t)].maxLevel, 20);
        }
        for (const char* table : {"GlobalConfig", "ThemeConfig"}) {
            const std::string prefix = std::string(table) + " 数据表使用内置默认值, id ";
            // rfind with position 0 is a starts-with test, which leaves out the parse errors
            // logged beside the fallback. One line per table is expected, even when all three
            // theme rows are built in.
            EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                                    [&](const std::string& e) { return e.rfind(prefix, 0) == 0; }),
                      1)
                << "every fallback is logged: " << table;
        }
    }
}
}  // namespace

namespace {
// Every GlobalConfig key has a range; a value outside it (up to the ends of int) is read clamped
// with a logged error, so arithmetic on it (a timed prop's life times 50 frames) cannot overflow.
TEST_F(BaseConfigTest, EveryGlobalKeyIsReadInsideItsRange) {
    for (int k = 0; k < kGlobalKeyCount; ++k) {
        const auto key = static_cast<Global_Key>(k);
        const auto ranges = ConfigLimits::GlobalRanges();
        // Exactly one range per key: a key added without a range would count 0, a doubled entry 2.
        EXPECT_EQ(std::count_if(ranges.begin(), ranges.end(), [&](const auto& r) { return r.key == key; }), 1)
            << EnumName(key);
    }
    struct Case {
        int value;
        int read;
    } cases[] = {{2147483647, 3600}, {-2147483647 - 1, 0}, {-1, 0}, {10, 10}};
    // The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int
    // literal. With the limit of 3600, a duration times 50 is at most 180000, whereas the
    // unclamped maximum would overflow.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        ConfigRegistry::UnloadAll();
        errors.clear();
        // Row 2 is the one Prop_Duration reads. It carries the other value fields as well, since a
        // row lacking a field that its built-in row holds would be replaced and the tested number
        // lost.
        WriteData("Configs/GlobalConfig.json", R"([{"id": 2, "value_int": )" + std::to_string(c.value) +
                                                   R"(, "value_string": "", "value_int_array": []}])");
        EXPECT_EQ(ConfigLimits::GlobalInt(Global_Key::Prop_Duration), c.read);
        // An error is due only when the value was changed: 10 lies inside 0..3600 and must log
        // nothing.
        EXPECT_EQ(CountErrors("GlobalConfig Prop_Duration: " + std::to_string(c.value) + " outside 0..3600"),
                  c.read == c.value ? 0 : 1);
    }
}
}  // namespace
