/*
 * Turns numeric data ids into store keys and reads or writes the value behind each one. The enum
 * overloads cast to int and pass through the int versions, so DataKey decides the key text for all
 * of them. JSON records go through ReadJson, except the asset records, which are parsed field by
 * field. The same ids also map to short server keys, which GetUsingServerKeys joins into one list.
 * The treasure and chest methods do not touch the store here: they change fields of live data
 * managers. InitAllData runs the start-up steps and sets dataIsInited last.
 */
#include "app/DataManager.h"

#include <nlohmann/json.hpp>

#include "app/AssetType.h"
#include "app/DailyMissionDataMgr.h"
#include "app/PlayerDataMgr.h"
#include "app/QuvaneSDK.h"
#include "app/ServerManager.h"
#include "app/TreasureDataMgr.h"
#include "app/TreasureSeason.h"
#include "app/configs/TreasureExpConfig.h"
#include "core/Log.h"
#include "level/LevelManager.h"
#include "platform/engine/Debug.h"
#include "platform/store/KeyValueStore.h"
#include "progression/TreasureManager.h"

using plat::KeyValueStore;

namespace {
// A legacy JSON record: none when absent or empty; an unreadable text is logged and left in
// the store untouched.
template <typename T>
std::optional<T> ReadJson(DataJson key) {
    std::string text = DataManager::GetStringData(static_cast<int>(key), "");
    if (text.empty()) return std::nullopt;
    try {
        // Both steps can throw: parse on text that is not JSON, get on JSON whose fields do not
        // fit T. The catch below treats them alike, so a caller sees none in either case.
        return nlohmann::json::parse(text).get<T>();
    } catch (const std::exception& e) {
        plat::Debug::LogError("legacy record " + DataManager::DataKey(static_cast<int>(key)) +
                              " is unreadable and was not carried over: " + e.what());
        return std::nullopt;
    }
}
}  // namespace

std::string DataManager::DataKey(int typeValue, const std::string& subKey) {
    std::string k = "ZandroData_" + std::to_string(typeValue);
    if (!subKey.empty()) k += "_" + subKey;
    return k;
}
std::string DataManager::LevelKey(int theme) {
    return "ZandroLevelData_" + std::to_string(theme);
}

int DataManager::GetIntData(DataInt dataType, int defaultValue, const std::string& subKey) {
    return GetIntData(static_cast<int>(dataType), defaultValue, subKey);
}
int DataManager::GetIntData(int dataType, int defaultValue, const std::string& subKey) {
    // The store is asked with a sentinel as its default, so a missing key can be told from a
    // stored 0. The smallest int is therefore reserved: saving it reads back as the caller's
    // default.
    int v = KeyValueStore::GetInt(DataKey(dataType, subKey), kAbsentInt);
    return v == kAbsentInt ? defaultValue : v;
}
void DataManager::SaveIntData(DataInt dataType, int value, const std::string& subKey) {
    SaveIntData(static_cast<int>(dataType), value, subKey);
}
void DataManager::SaveIntData(int dataType, int value, const std::string& subKey) {
    KeyValueStore::SetInt(DataKey(dataType, subKey), value);
}
void DataManager::AddValueIntData(DataInt dataType, int addValue, const std::string& subKey) {
    // A missing value counts as 0, so the first add stores addValue itself.
    SaveIntData(dataType, GetIntData(dataType, 0, subKey) + addValue, subKey);
}
float DataManager::GetFloatData(DataFloat dataType, float defaultValue) {
    float v = KeyValueStore::GetFloat(DataKey(static_cast<int>(dataType)), kAbsentFloat);
    return v == kAbsentFloat ? defaultValue : v;
}
void DataManager::SaveFloatData(DataFloat dataType, float value) {
    KeyValueStore::SetFloat(DataKey(static_cast<int>(dataType)), value);
}
std::string DataManager::GetStringData(DataString dataType, const std::string& defaultValue) {
    return GetStringData(static_cast<int>(dataType), defaultValue);
}
std::string DataManager::GetStringData(int dataType, const std::string& defaultValue) {
    return KeyValueStore::GetString(DataKey(dataType), defaultValue);
}
void DataManager::SaveStringData(DataString dataType, const std::string& value) {
    SaveRawString(static_cast<int>(dataType), value);
}
void DataManager::SaveRawString(int dataType, const std::string& value) {
    KeyValueStore::SetString(DataKey(dataType), value);
}

std::optional<LevelData> DataManager::GetOldLevelData() {
    return ReadJson<LevelData>(DataJson::Level);
}
std::optional<DailyMissionData> DataManager::GetDailyMissionData() {
    return ReadJson<DailyMissionData>(DataJson::DailyMission);
}
std::optional<EventDatas> DataManager::GetEventData() {
    return ReadJson<EventDatas>(DataJson::Event);
}

std::optional<RoomDatas> DataManager::GetRoomData() {
    // The list record wins over the single-room record, which is read only when the list is
    // absent, empty or unreadable.
    if (auto rooms = ReadJson<RoomDatas>(DataJson::Rooms)) return rooms;
    auto room = ReadJson<RoomData>(DataJson::Room);
    if (!room) return std::nullopt;
    // A lone room becomes a list of one, with both the room's own number and the list's current
    // index set to 1, whatever number the record held.
    room->curRoom = 1;
    RoomDatas r;
    r.roomDatas.push_back(*room);
    r.curRoomIndex = 1;
    return r;
}

std::optional<DataManager::OldAssetData> DataManager::GetOldAssetData(AssetType assetType) {
    std::string text = GetStringData(200 + static_cast<int>(assetType), "");
    if (text.empty()) return std::nullopt;
    Log::I("jsonStr = ", text);
    // With exceptions turned off, bad text gives a discarded value, which is not an object either,
    // so the check below catches both broken text and JSON of another kind.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) {
        plat::Debug::LogError("legacy resource record " + DataKey(200 + static_cast<int>(assetType)) +
                              " is unreadable and was not carried over");
        return std::nullopt;
    }
    OldAssetData d;
    // Indexing a non-const object adds a null for a missing member. A missing count thus fails the
    // integer check and rejects the record, while a missing or null end time is accepted and
    // becomes 0.
    const auto& c = j["count"];
    const auto& u = j["unlimited"];
    if (!c.is_number_integer() || (!u.is_null() && !u.is_number_integer())) {
        plat::Debug::LogError("legacy resource record " + DataKey(200 + static_cast<int>(assetType)) +
                              " has a bad count or end time and was not carried over");
        return std::nullopt;
    }
    d.count = c.get<int>();
    d.unlimited = u.is_null() ? 0 : u.get<int64_t>();
    return d;
}

void DataManager::AddTreasureLevel(int addCount) {
    auto* t = DataMgrBase<TreasureDataMgr>::Instance();
    // The limit is tested before the add: with 30 config rows and an addCount of 1, level 30 still
    // moves to 31, and at 31 the call does nothing.
    if (t->curLevel <= static_cast<int>(TreasureExpConfig::Instance().dataArray.size()))
        t->curLevel += addCount;
}
void DataManager::AddTreasureExp(int addCount) {
    auto* t = DataMgrBase<TreasureDataMgr>::Instance();
    // Experience is dropped, not kept for later, while the treasure is not shown or once the level
    // is past the last config row.
    if (TreasureSeason::IsShowTreasure() &&
        t->curLevel <= static_cast<int>(TreasureExpConfig::Instance().dataArray.size()))
        t->addExp += addCount;
}
void DataManager::AddLevelChestExp(int addCount) {
    DataMgrBase<PlayerDataMgr>::Instance()->levelChestAddExp += addCount;
}

DataType DataManager::GetDataType(int key) {
    if (key >= 0 && key <= 99) return DataType::Int;
    if (key >= 100 && key <= 119) return DataType::Float;
    // Every other number falls here, including negatives and the gap from 120 up, because lists,
    // JSON records and asset records are all stored as text.
    return DataType::String;
}

std::optional<std::string> DataManager::DataKeyToServerKey(int keyValue) {
    // The upper limit keeps the letter within a to z: 259 / 10 is 25, which gives "z9".
    if (keyValue < -9 || keyValue > 259) {
        Log::E("枚举值超出了指定范围 keyValue = ", keyValue);
        return std::nullopt;
    }
    std::string k;
    // The tens pick the letter and the last digit follows it: 173 gives 'a' + 17, so "r3", and 40
    // gives "e0".
    k += static_cast<char>('a' + keyValue / 10);
    k += std::to_string(keyValue % 10);
    return k;
}

void DataManager::TraversalAllDataKey(const std::function<void(int)>& callback) {
    // The bounds are written out by hand to match the enums in the header. A new enumerator
    // outside them is not visited, and its key is then missing from GetUsingServerKeys.
    for (int v = 0; v <= 40; ++v) callback(v);
    callback(static_cast<int>(DataFloat::Default));
    for (int v = 120; v <= 126; ++v) callback(v);
    callback(static_cast<int>(DataList::Guide));
    for (int v = 170; v <= 175; ++v) callback(v);
    for (AssetType t : kAllAssetTypes) callback(200 + static_cast<int>(t));
    callback(258);
    callback(259);
}

std::string DataManager::GetUsingServerKeys() {
    std::string keys;
    TraversalAllDataKey([&](int k) {
        auto s = DataKeyToServerKey(k);
        // A key without a server form is skipped before the comma is added, so the list has no
        // empty entries.
        if (!s) return;
        if (!keys.empty()) keys += ",";
        keys += *s;
    });
    return keys;
}

void DataManager::InitAllData() {
    Log::I("初始化所有数据");
    LevelManager::Init();
    ServerManager::Instance().Init();
    if (TreasureManager::Instance().GlodMapIsOwned()) {
        QuvaneSDK::UserSetTempRemoveAds(true);
    } else {
        QuvaneSDK::UserSetTempRemoveAds(false);
        // Without ownership the saved ad-free time is cleared along with the SDK flag, so no
        // earlier period carries on.
        DataMgrBase<PlayerDataMgr>::Instance()->removeAdsTime = 0;
    }
    dataIsInited = true;
}
