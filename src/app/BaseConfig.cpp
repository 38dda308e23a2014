#include "app/BaseConfig.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_map>

#include "app/ConfigDefaults.h"
#include "app/ConfigSource.h"
#include "platform/engine/Debug.h"

namespace ConfigDetail {

void LogDuplicateId(const std::string& table, int id) {
    plat::Debug::LogError(table + " 数据表id重复, id " + std::to_string(id));
}

void LogMissingId(const std::string& table, int id) {
    plat::Debug::LogError(table + " 数据表找不到id为 " + std::to_string(id) + " 的数据!");
}

namespace {
// The field a row of a table with built-in rows exists for: without it the row means nothing.
const char* EssentialField(const std::string& table) {
    if (table == "GlobalConfig") return "value_int";
    if (table == "ThemeConfig") return "maxLevel";
    return nullptr;
}

// For a table with built-in rows: the built-in row of the id of `row` when `row` lacks the
// table's essential field and the built-in row holds it with a value other than zero (the row
// would read it as zero: Level_Count 0, a chapter without levels), with the field's name;
// nullptr otherwise.
const nlohmann::json* BuiltInForShortRow(const std::string& table, const nlohmann::json& row,
                                         std::string& field) {
    // The built-in rows by id, parsed once per table.
    static std::unordered_map<std::string, std::unordered_map<int, nlohmann::json>> cache;
    auto [it, fresh] = cache.try_emplace(table);
    if (fresh)
        if (const char* text = ConfigDefaults::RowsOf(table)) {
            nlohmann::json rows = nlohmann::json::parse(text, nullptr, false);
            if (rows.is_array())
                for (const auto& r : rows)
                    if (r.is_object()) it->second.emplace(r.value("id", 0), r);
        }
    if (it->second.empty() || !row.is_object()) return nullptr;
    const auto id = row.find("id");
    if (id == row.end() || !id->is_number_integer()) return nullptr;
    const auto builtIn = it->second.find(id->get<int>());
    if (builtIn == it->second.end()) return nullptr;
    const char* key = EssentialField(table);
    if (!key || row.contains(key)) return nullptr;
    const auto value = builtIn->second.find(key);
    if (value == builtIn->second.end() || !value->is_number() || value->get<double>() == 0) return nullptr;
    field = key;
    return &builtIn->second;
}

}  // namespace

bool LoadRows(const std::string& table, const std::function<std::string(const nlohmann::json&)>& parseRow) {
    std::optional<std::string> text = ConfigSource::Read(table);
    if (!text) {
        plat::Debug::LogError(table + " 数据表加载失败: 找不到 " + ConfigSource::AssetName(table));
        return false;
    }
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        plat::Debug::LogError(table + " 数据表解析失败: " + ConfigSource::AssetName(table) +
                              " 不是合法的JSON");
        return false;
    }
    if (!doc.is_array()) {
        plat::Debug::LogError(table + " 数据表解析失败: " + ConfigSource::AssetName(table) + " 应为行数组");
        return false;
    }
    // A table the game cannot start a level without reads as missing when it has no rows.
    if (doc.empty() && ConfigDefaults::RowsOf(table)) {
        plat::Debug::LogError(table + " 数据表解析失败: " + ConfigSource::AssetName(table) + " 没有数据行");
        return false;
    }
    for (size_t i = 0; i < doc.size(); ++i) {
        std::string err;
        try {
            std::string field;
            if (const nlohmann::json* builtIn = BuiltInForShortRow(table, doc[i], field)) {
                plat::Debug::LogError(table + " 数据表使用内置默认值, id " +
                                      std::to_string(doc[i].value("id", 0)) + " (第" + std::to_string(i) +
                                      "行缺少字段 " + field + ")");
                err = parseRow(*builtIn);
            } else {
                err = parseRow(doc[i]);
            }
        } catch (const std::exception& e) {
            err = e.what();
        }
        if (!err.empty())
            plat::Debug::LogError(table + " 数据表第" + std::to_string(i) + "行解析失败: " + err);
    }
    return true;
}

void AddBuiltInRows(const std::string& table, const std::function<bool(int)>& has,
                    const std::function<void(const nlohmann::json&)>& addRow) {
    const char* text = ConfigDefaults::RowsOf(table);
    if (!text) return;
    nlohmann::json rows = nlohmann::json::parse(text, nullptr, false);
    if (!rows.is_array()) return;
    std::string ids;
    for (const auto& row : rows) {
        int id = row.value("id", 0);
        if (has(id)) continue;
        addRow(row);
        ids += (ids.empty() ? "" : ", ") + std::to_string(id);
    }
    if (!ids.empty()) plat::Debug::LogError(table + " 数据表使用内置默认值, id " + ids);
}

namespace {
std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> r;
    return r;
}
}  // namespace

void RegisterReset(void (*reset)()) {
    auto& r = Resets();
    if (std::find(r.begin(), r.end(), reset) == r.end()) r.push_back(reset);
}

}  // namespace ConfigDetail

namespace ConfigRegistry {
void UnloadAll() {
    for (auto reset : ConfigDetail::Resets()) reset();
}
}  // namespace ConfigRegistry
