#include "app/DataMgrBase.h"

#include "app/QuvaneSDK.h"
#include "core/Log.h"
#include "platform/engine/Debug.h"
#include "platform/store/KeyValueStore.h"

namespace DataMgrDetail {

std::optional<nlohmann::json> ReadStored(const std::string& key, const std::string& typeName) {
    using plat::KeyValueStore;
    const auto type = KeyValueStore::TypeOf(key);
    if (type == KeyValueStore::ValueType::None) return std::nullopt;
    if (type != KeyValueStore::ValueType::String) {
        KeepBroken(
            key, KeyValueStore::ValueText(key), typeName,
            type == KeyValueStore::ValueType::Int ? "an int value, not a text" : "a float value, not a text");
        return std::nullopt;
    }
    std::string text = KeyValueStore::GetString(key, "");
    if (text.empty()) return std::nullopt;
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        KeepBroken(key, text, typeName, j.is_discarded() ? "not JSON" : "not a JSON object");
        return std::nullopt;
    }
    return j;
}

void KeepBroken(const std::string& key, const std::string& text, const std::string& typeName,
                const std::string& why) {
    // Never overwrite an earlier backup: it may be the only copy of older progress.
    std::string backup = key + "_broken";
    for (int n = 2; plat::KeyValueStore::HasKey(backup); ++n) backup = key + "_broken" + std::to_string(n);
    plat::KeyValueStore::SetString(backup, text);
    // The broken record goes once it is kept: the next start must not keep it aside again.
    plat::KeyValueStore::DeleteKey(key);
    plat::KeyValueStore::Save();
    // Written in every build: a lost record must be visible in the field logs.
    plat::Debug::LogError("data manager " + typeName + ": saved record under " + key + " is unreadable (" +
                          why + "); kept under " + backup + ", starting from a fresh record");
}

void Write(const std::string& key, const nlohmann::json& record) {
    std::string text = record.dump();
    plat::KeyValueStore::SetString(key, text);
    QuvaneSDK::CASaveLocal(key, text);
}

void LogNoType(const std::string& typeName) {
    Log::E("没有查找到合适的DataMgrType值", typeName);
}

}  // namespace DataMgrDetail
