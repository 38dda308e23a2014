/*
 * Holds two tables as JSON text compiled into the program and hands one out by table name.
 * BaseConfig::Load asks for such rows only when the table's file did not load or when at least one
 * of its rows failed to parse; a file that reads without a bad row is taken as it stands. Each row
 * goes through the same ReadRow as a row from the file, so both sources must keep one shape. Rows
 * already read from the file win, and a built-in row is added only for an id the file did not
 * give.
 */
#include "app/ConfigDefaults.h"

namespace {
// The shipped rows of the tables the game cannot start a level without (a test keeps them equal
// to data/Configs); used for every row the table file lacks or cannot give.
const char* const kGlobalConfig = R"json([
{"id": 0, "value_int": 3, "value_string": "", "value_int_array": []},
{"id": 1, "value_int": 60, "value_string": "", "value_int_array": []},
{"id": 2, "value_int": 10, "value_string": "", "value_int_array": []},
{"id": 3, "value_int": 0, "value_string": "", "value_int_array": []},
{"id": 4, "value_int": 250, "value_string": "", "value_int_array": []},
{"id": 5, "value_int": 0, "value_string": "", "value_int_array": []},
{"id": 6, "value_int": 0, "value_string": "", "value_int_array": [900, 1900, 2900]},
{"id": 7, "value_int": 10, "value_string": "", "value_int_array": []},
{"id": 8, "value_int": 0, "value_string": "", "value_int_array": [0, 20, 40, 60, 80, 100]},
{"id": 9, "value_int": 30, "value_string": "", "value_int_array": []},
{"id": 10, "value_int": 2, "value_string": "", "value_int_array": []},
{"id": 11, "value_int": 5, "value_string": "", "value_int_array": []},
{"id": 12, "value_int": 50, "value_string": "", "value_int_array": []},
{"id": 13, "value_int": 100, "value_string": "", "value_int_array": []},
{"id": 14, "value_int": 20, "value_string": "", "value_int_array": []},
{"id": 15, "value_int": 2, "value_string": "", "value_int_array": []},
{"id": 16, "value_int": 3, "value_string": "", "value_int_array": []},
{"id": 17, "value_int": 4, "value_string": "", "value_int_array": []},
{"id": 18, "value_int": 0, "value_string": "", "value_int_array": [0, 2, 4, 6, 8, 10]},
{"id": 19, "value_int": 5, "value_string": "", "value_int_array": []},
{"id": 20, "value_int": 5, "value_string": "", "value_int_array": []},
{"id": 21, "value_int": 0, "value_string": "", "value_int_array": []},
{"id": 22, "value_int": 5, "value_string": "", "value_int_array": []},
{"id": 23, "value_int": 1800, "value_string": "", "value_int_array": []},
{"id": 24, "value_int": 0, "value_string": "", "value_int_array": []},
{"id": 25, "value_int": 900, "value_string": "", "value_int_array": []},
{"id": 26, "value_int": 0, "value_string": "", "value_int_array": []},
{"id": 27, "value_int": 0, "value_string": "", "value_int_array": []},
{"id": 28, "value_int": 0, "value_string": "", "value_int_array": []},
{"id": 29, "value_int": 8, "value_string": "", "value_int_array": []},
{"id": 30, "value_int": 0, "value_string": "", "value_int_array": []},
{"id": 31, "value_int": 0, "value_string": "", "value_int_array": [30, 20, 15, 15, 10, 10]},
{"id": 32, "value_int": 6, "value_string": "", "value_int_array": []},
{"id": 33, "value_int": 0, "value_string": "", "value_int_array": []},
{"id": 34, "value_int": 0, "value_string": "", "value_int_array": []},
{"id": 35, "value_int": 4, "value_string": "", "value_int_array": []},
{"id": 36, "value_int": 500, "value_string": "", "value_int_array": []},
{"id": 37, "value_int": 2, "value_string": "", "value_int_array": []},
{"id": 38, "value_int": 5, "value_string": "", "value_int_array": []}
])json";
// Field names and value types must match what the table's ReadRow expects: Load drops a built-in
// row that fails to parse without logging the reason. Ids decide where a row lands. If the file
// gave rows 0 and 2 and its row 1 was broken, row 1 from here is inserted before the first row
// whose id is not below 1, so the order becomes 0, 1, 2.
const char* const kThemeConfig = R"json([
{"id": 0, "name": "Rainforest", "maxLevel": 20, "chests": [7, 14, 20], "chestGiftIds": [100, 101, 102], "chestIconId": [30, 31, 32], "coinIndex": [6, 13], "bossIndex": [10, 20], "prefabName": "Island_0", "rewardIds": [1, 0, 300], "museumId": [1, 2, 3], "extraReward_1": [0, 1, 3600], "extraReward_2": [], "boxLevel": [5, 15], "boxId": [1, 2]},
{"id": 1, "name": "Desert", "maxLevel": 20, "chests": [7, 14, 20], "chestGiftIds": [110, 111, 112], "chestIconId": [30, 31, 32], "coinIndex": [6, 13], "bossIndex": [10, 20], "prefabName": "Island_1", "rewardIds": [1, 0, 400], "museumId": [4, 5, 6], "extraReward_1": [0, 1, 3600], "extraReward_2": [], "boxLevel": [5, 15], "boxId": [1, 2]},
{"id": 2, "name": "Winter", "maxLevel": 20, "chests": [7, 14, 20], "chestGiftIds": [120, 121, 122], "chestIconId": [30, 31, 32], "coinIndex": [6, 13], "bossIndex": [10, 20], "prefabName": "Island_2", "rewardIds": [1, 0, 500], "museumId": [7, 8, 9], "extraReward_1": [0, 1, 3600], "extraReward_2": [], "boxLevel": [5, 15], "boxId": [1, 2]}
])json";
}  // namespace

namespace ConfigDefaults {

// The match is exact and case-sensitive, against the plain table name without the "Configs/"
// prefix. The returned text has static lifetime, so the caller neither frees it nor needs to copy
// it. Giving another table built-in rows takes both a new text constant and a new branch here.
const char* RowsOf(const std::string& table) {
    if (table == "GlobalConfig") return kGlobalConfig;
    if (table == "ThemeConfig") return kThemeConfig;
    // Null is the ordinary answer for a table without built-in rows, so a caller has to test for
    // it before parsing.
    return nullptr;
}

}  // namespace ConfigDefaults
