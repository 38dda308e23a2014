#pragma once
// Configuration tables: rows keyed by integer id, loaded by name from "Configs/<TableClass>" on
// first use and indexed by id on first lookup. Lookups never throw: a missing id logs and yields
// nothing; a missing or broken table file logs and yields an empty table.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/ConfigJson.h"

class BaseConfigData {
public:
    int id = 0;
};

namespace ConfigDetail {
// Engine error log lines of the table machinery (written in every build).
void LogDuplicateId(const std::string& table, int id);
void LogMissingId(const std::string& table, int id);
// Reads "Configs/<table>" as a JSON array of rows; logs and returns false when the file is
// missing or broken. `parseRow` returns an error text for a row it could not read (skipped).
bool LoadRows(const std::string& table, const std::function<std::string(const nlohmann::json&)>& parseRow);
// For a table with built-in rows (ConfigDefaults): hands each built-in row whose id `has` does
// not know to `addRow`, and logs one error naming the ids taken from the built-in rows.
void AddBuiltInRows(const std::string& table, const std::function<bool(int)>& has,
                    const std::function<void(const nlohmann::json&)>& addRow);
// Tables register a reset so tests (and the checker) can drop every loaded table.
void RegisterReset(void (*reset)());
}  // namespace ConfigDetail

namespace ConfigRegistry {
// Drops every loaded table; the next use loads it again from the data folder.
void UnloadAll();
}  // namespace ConfigRegistry

template <class T>
class BaseConfig {
public:
    using Row = T;
    // Rows in file order; rows are owned here and never replaced while the table lives.
    std::vector<T> dataArray;

    const std::unordered_map<int, const T*>& DataDic() {
        if (!m_DataDic.empty()) return m_DataDic;
        for (const T& row : dataArray) {
            if (m_DataDic.count(row.id) != 0) {
                ConfigDetail::LogDuplicateId(m_TableName, row.id);
                continue;
            }
            m_DataDic.emplace(row.id, &row);
        }
        return m_DataDic;
    }

    const T* GetDataByID(int id) {
        const auto& dic = DataDic();
        auto it = dic.find(id);
        if (it != dic.end()) return it->second;
        ConfigDetail::LogMissingId(m_TableName, id);
        return nullptr;
    }

    const std::string& TableName() const { return m_TableName; }
    bool loaded() const { return m_Loaded; }

protected:
    explicit BaseConfig(std::string tableName) : m_TableName(std::move(tableName)) {}

    // Fills dataArray from the table's file; false (and an empty table) when it is missing or broken.
    bool Load() {
        dataArray.clear();
        m_DataDic.clear();
        int badRows = 0;
        m_Loaded = ConfigDetail::LoadRows(m_TableName, [this, &badRows](const nlohmann::json& j) {
            T row;
            std::string err = ReadRow(j, row);
            if (err.empty())
                dataArray.push_back(std::move(row));
            else
                ++badRows;
            return err;
        });
        if (!m_Loaded) dataArray.clear();
        // A file that is missing, broken or has broken rows: the rows it could not give come from
        // the built-in rows (where the table has them), in id order among the others.
        if (!m_Loaded || badRows > 0)
            ConfigDetail::AddBuiltInRows(
                m_TableName,
                [this](int id) {
                    for (const T& r : dataArray)
                        if (r.id == id) return true;
                    return false;
                },
                [this](const nlohmann::json& j) {
                    T row;
                    if (!ReadRow(j, row).empty()) return;
                    auto at = dataArray.begin();
                    while (at != dataArray.end() && at->id < row.id) ++at;
                    dataArray.insert(at, std::move(row));
                });
        return m_Loaded;
    }

private:
    std::string m_TableName;
    std::unordered_map<int, const T*> m_DataDic;
    bool m_Loaded = false;
};

// The static face of one table class: Instance() loads on first use, GetData(id) looks up.
template <class Derived, class T>
class ConfigTable : public BaseConfig<T> {
public:
    static Derived& Instance() {
        auto& slot = Slot();
        if (!slot) {
            slot.reset(new Derived());
            slot->Load();
            ConfigDetail::RegisterReset(&Unload);
        }
        return *slot;
    }
    static const T* GetData(int id) { return Instance().GetDataByID(id); }
    static bool IsLoaded() { return Slot() != nullptr; }
    static void Unload() { Slot().reset(); }

protected:
    ConfigTable() : BaseConfig<T>(Derived::kTableName) {}

private:
    static std::unique_ptr<Derived>& Slot() {
        static std::unique_ptr<Derived> s;
        return s;
    }
};
