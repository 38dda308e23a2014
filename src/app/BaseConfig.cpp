#include "app/BaseConfig.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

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
    for (size_t i = 0; i < doc.size(); ++i) {
        std::string err;
        try {
            err = parseRow(doc[i]);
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
