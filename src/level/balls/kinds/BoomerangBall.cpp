/*
 * Launches three boomerangs from the ball's position when it is cleared, then lets the base class
 * clear it.
 */
#include "level/balls/kinds/BoomerangBall.h"

#include "core/ObjectPool.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/elements/SkillObjectElement.h"

void BoomerangBall::OnInit() {
    SetAssetAddress(kTemplate);
}

void BoomerangBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType != ClearType::Result && playerData) {
        const plat::Vector2 at{m_LogicPosition.x, m_LogicPosition.y};
        SkillObjectElement& skills = *playerData->m_SkillObjectElement;
        for (float angle : {0.0f, -120.0f, -240.0f})
            skills.Create(SkillObjectType::BoomerangFly, {at, angle});
        SoundManager::PlayAudioEffect("StreakBoomerang");
    }
    // This runs in every case, so a Result clear or a ball without level data still clears, only
    // without boomerangs.
    BaseBall::OnClear(clearType, index, audioType);
}

void BoomerangBall::Release() {
    SpinningGainBall::Release();
    ObjectPool<BoomerangBall>::Release(this);
}
