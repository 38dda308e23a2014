#include "progression/TowerSkinDataMgr.h"

void TowerSkinDataMgr::TrialSkinLevel() {
    for (TowerSkin& s : towerSkin) {
        if (s.skinId != useSkin || s.isBuy || s.trialLevelNum <= 0) continue;
        --s.trialLevelNum;
        return;
    }
}

bool TowerSkinDataMgr::TrialSkinIsUse(int id) const {
    for (const TowerSkin& s : towerSkin)
        if (s.skinId == id) return !s.isBuy && (s.trialLevelNum >= 1 || s.trialEndTime >= 1);
    return false;
}
