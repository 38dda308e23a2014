#include "app/Global.h"

#include "core/EventType.h"
#include "core/TypeEventSystem.h"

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
