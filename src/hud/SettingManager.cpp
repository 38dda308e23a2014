/*
 * Stores each switch as an integer where 1 means on. The setters go through Flip, which writes and
 * saves, and then pass the new value to the sound manager where one exists.
 */
#include "hud/SettingManager.h"

#include "fx/SoundManager.h"
#include "platform/store/KeyValueStore.h"

int SettingManager::GetIntData(const std::string& key, int defaultValue) const {
    return plat::KeyValueStore::GetInt(key, defaultValue);
}

void SettingManager::SetIntData(const std::string& key, int value) {
    plat::KeyValueStore::SetInt(key, value);
}

void SettingManager::Init() {
    // The marker key tells a first launch from a later one; without this check every start would
    // overwrite the player's choices.
    if (GetIntData(m_Key_SettingInit, 0) != 0) return;
    SetIntData(m_Key_SettingInit, 1);
    SetIntData(m_Key_IsVibrate, 1);
    SetIntData(m_Key_IsMusic, 1);
    SetIntData(m_Key_IsSound, 1);
}

void SettingManager::Flip(const std::string& key) {
    // A missing value reads as 0, so flipping it turns the switch on.
    SetIntData(key, GetIntData(key, 0) == 1 ? 0 : 1);
    // A switch is a deliberate choice of the player: keep it even if the game is killed.
    plat::KeyValueStore::Save();
}

void SettingManager::SetVibrate() {
    Flip(m_Key_IsVibrate);
}

void SettingManager::SetMusic() {
    Flip(m_Key_IsMusic);
    if (SoundManager* sm = SoundManager::Instance()) {
        // Read after the flip, so this is the new state.
        if (IsMusic())
            sm->ReBGaudio();
        else
            sm->StopBGaudio();
    }
}

void SettingManager::SetSound() {
    Flip(m_Key_IsSound);
    if (SoundManager* sm = SoundManager::Instance()) sm->soundVolumeScale = IsSound() ? 1.0f : 0.0f;
}
