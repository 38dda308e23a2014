#include "app/Global.h"

#include "app/configs/ThemeConfig.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "level/LevelManager.h"
#include "platform/engine/GameObject.h"

std::string Global::Path(const char* pattern, const std::string& a, const std::string& b) {
    std::string out;
    for (const char* p = pattern; *p; ++p) {
        if (p[0] == '{' && (p[1] == '0' || p[1] == '1') && p[2] == '}') {
            out += p[1] == '0' ? a : b;
            p += 2;
        } else {
            out += *p;
        }
    }
    return out;
}

void Global::SetContactUsCount(int count) {
    _contactUsCount = count;
    TypeEventSystem::Send<EventType::ContactUsCount>();
}

void Global::Reset() {
    gameModel = GameModel::release;
    isGuideToggle = isLog = videoMake = isChinaVersion = false;
    videoMapName.clear();
    turntableIndex = GM_Diffict = 0;
    isRefreshLevelBtn = isPopmainBtn = isChangeSeason = false;
    lowVolume = 0.2f;
    fullVolume = 1.0f;
    rewardDict.clear();
    maYaJungleWaveGo = volcanicRemainWaveGo = northernWildernessWaveGo = {};
    antiaddictionAccount = {};
    _contactUsCount = 0;
}

void Global::CloseIsland(bool isEnable) {
    const int theme = LevelManager::CurrentTheme();
    const std::pair<plat::Handle<plat::GameObject>*, bool> waves[] = {
        {&maYaJungleWaveGo, isEnable}, {&northernWildernessWaveGo, isEnable && theme > 1},
        {&volcanicRemainWaveGo, isEnable && theme > 2}};
    for (const auto& [wave, on] : waves)
        if (plat::GameObject* go = wave->Get()) go->SetActive(on);
}

bool Global::IsUnlockNextTheme() {
    const ThemeConfigData* row = ThemeConfig::GetData(LevelManager::CurrentTheme());
    return row && LevelManager::CurrentPassLevel() >= row->maxLevel;
}
