#pragma once
// A type-free summary of one loaded table, for tools that check every table.
#include <string>
#include <vector>

struct ConfigInfo {
    std::string name;
    bool fileLoaded = false;  // false when the file was missing or broken (the table is empty)
    std::vector<int> ids;     // row ids in file order

    template <class Table>
    static ConfigInfo Of() {
        auto& t = Table::Instance();
        ConfigInfo info{t.TableName(), t.loaded(), {}};
        info.ids.reserve(t.dataArray.size());
        for (const auto& row : t.dataArray) info.ids.push_back(row.id);
        return info;
    }
};
