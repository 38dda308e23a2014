/*
 * Fills the player's profile from separately stored values, tidies it on entry and looks up
 * service ids when they are first asked for. Initialize reads the per-key values; OnEnter settles
 * whether this is a first launch and erases a stored ID-card number. The id getters cache a
 * non-empty answer in a field, so a later call returns it without asking the SDK.
 */
#include "app/PlayerDataMgr.h"

#include "app/DataManager.h"
#include "app/LevelDataMgr.h"
#include "app/QuvaneSDK.h"
#include "core/EventType.h"
#include "core/Tool.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/Debug.h"
#include "platform/store/KeyValueStore.h"
#include "shop/SavingPotManager.h"

void PlayerDataMgr::SetSavingPotProgress(int value) {
    auto& pot = SavingPotManager::Instance();
    int max = pot.SavingPotMax();
    // Only a crossing counts: with a maximum of 100, going from 90 to 120 starts the countdown,
    // going from 100 to 120 doesn't. The old progress is compared, so the field must be assigned
    // after this test.
    if (value >= max && savingPotProgress < max && pot.qvopsItem) pot.qvopsItem->Staged_StartCountdown();
    savingPotProgress = value;
}

const std::string& PlayerDataMgr::DeviceId() {
    if (!deviceId.empty()) return deviceId;
    std::string id = QuvaneSDK::GetAttribution("user_did");
    deviceId = id.empty() ? Tool::GetRandomCode(12) : id;
    return deviceId;
}

const std::string& PlayerDataMgr::Country() {
    if (!country.empty()) return country;
    std::string c = QuvaneSDK::GetAttribution("user_country");
    country = c.empty() ? "cn" : c;
    return country;
}

const std::string& PlayerDataMgr::lumatraUserId() {
    // An empty answer isn't kept, so the SDK is asked again on the next call.
    if (_lumatraUserId.empty()) _lumatraUserId = QuvaneSDK::GetAttributionId();
    return _lumatraUserId;
}

const std::string& PlayerDataMgr::lumatraUserIdMD5() {
    if (!_lumatraUserIdMD5 || _lumatraUserIdMD5->empty()) _lumatraUserIdMD5 = QuvaneSDK::GetAttributionId();
    return *_lumatraUserIdMD5;
}

void PlayerDataMgr::SetIsBuy1_99(bool value) {
    // An unchanged value sends nothing, so the event goes out once per change to true, with the
    // field already set.
    if (value == _isBuy1_99) return;
    _isBuy1_99 = value;
    if (value) TypeEventSystem::Send(EventType::Buy1_99{});
}

void PlayerDataMgr::OnEnter() {
    // A profile with saved level progress has been played: an older profile without this record,
    // or one made by level runs alone, is a returning player's, never a first launch (that would
    // replay the first level and leave the saved next level behind).
    if (!notFirstLogin && HasSavedProgress()) {
        notFirstLogin = true;
        plat::Debug::Log("PlayerDataMgr: the profile has saved level progress; not a first launch");
    }
    // An ID-card number saved in the clear by an older version: keep the fact, erase the number.
    const std::string legacyKey = DataManager::DataKey(static_cast<int>(DataString::RegisterIdCard));
    const bool legacy = plat::KeyValueStore::HasKey(legacyKey);
    if (registerIdCard.empty() && !legacy) return;
    if (!registerIdCard.empty() || !DataManager::GetStringData(DataString::RegisterIdCard).empty())
        isRegisterIdCard = true;
    // Cleared before Save, or the number would be written out again with the record.
    registerIdCard.clear();
    if (legacy) plat::KeyValueStore::DeleteKey(legacyKey);
    if (!key.empty()) Save();
    plat::KeyValueStore::Save();
}

bool PlayerDataMgr::HasSavedProgress() {
    const LevelDataMgr* levels = LevelDataMgr::Instance();
    // Without a level manager this answers false, so OnEnter can recognise a returning player only
    // when the level data exists before it runs.
    if (!levels) return false;
    if (levels->currentTheme > 0) return true;
    for (const auto& t : levels->data.themeDatas)
        if (t.passLevel > 0) return true;
    return false;
}

void PlayerDataMgr::Initialize() {
    // Each field's current value is passed as the fallback. Flags are stored as numbers, and only
    // 1 reads as true.
    levelChestCurExp = DataManager::GetIntData(DataInt::LevelChestCurExp, levelChestCurExp);
    levelChestAddExp = DataManager::GetIntData(DataInt::LevelChestAddExp, levelChestAddExp);
    MainPanelCurTheme = DataManager::GetIntData(DataInt::MainPanelCurTheme, MainPanelCurTheme);
    isHaveNotNewTheme = DataManager::GetIntData(DataInt::HaveNotNewTheme, isHaveNotNewTheme ? 1 : 0) == 1;
    isHaveNotNewLevelChest =
        DataManager::GetIntData(DataInt::HaveNotNewLevelChest, isHaveNotNewLevelChest ? 1 : 0) == 1;
    levelChestNextLevel = DataManager::GetIntData(DataInt::LevelChestNextLevel, levelChestNextLevel);
    shopVideoDay = DataManager::GetIntData(DataInt::ShopVideoDay, shopVideoDay);
    savingPotProgress = DataManager::GetIntData(DataInt::SavingPotProgress, savingPotProgress);
    savingPotOneShow = DataManager::GetIntData(DataInt::SavingPotOneShow, savingPotOneShow ? 1 : 0) == 1;
    StarTemporary = DataManager::GetIntData(DataInt::StarTemporary, StarTemporary);
}
