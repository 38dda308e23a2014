#pragma once
// The player's three switches (vibration, music, sound), kept in the key-value store; a
// flipped switch is applied to the sound manager at once.
#include <string>

#include "core/Singleton.h"

class SettingManager : public Singleton<SettingManager> {
public:
    const std::string m_Key_SettingInit = "Setting_Init";
    const std::string m_Key_IsVibrate = "Setting_IsVibrate";
    const std::string m_Key_IsMusic = "Setting_IsMusic";
    const std::string m_Key_IsSound = "Setting_IsSound";

    // Everything on at the first launch; later launches keep what the player chose.
    void Init();
    bool IsVibrate() const { return GetIntData(m_Key_IsVibrate, 0) == 1; }
    bool IsMusic() const { return GetIntData(m_Key_IsMusic, 0) == 1; }
    bool IsSound() const { return GetIntData(m_Key_IsSound, 0) == 1; }
    void SetVibrate();
    void SetMusic();
    void SetSound();

    int GetIntData(const std::string& key, int defaultValue) const;
    void SetIntData(const std::string& key, int value);

private:
    void Flip(const std::string& key);
};
