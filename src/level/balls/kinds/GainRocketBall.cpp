/*
 * On any clear but Result, launches two rockets from where the ball stands, then lets the base
 * clear finish it.
 */
#include "level/balls/kinds/GainRocketBall.h"

#include "core/ObjectPool.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/elements/SkillObjectElement.h"

void GainRocketBall::OnInit() {
    SetAssetAddress(kTemplate);
}

void GainRocketBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType != ClearType::Result && playerData) {
        EffectManager::Instance().Play(10377, m_LogicPosition);
        const plat::Vector2 d = FixRotation();
        const plat::Vector2 at{m_LogicPosition.x, m_LogicPosition.y};
        SoundManager::PlayAudioEffect("StreakRocket");
        SkillObjectElement& skills = *playerData->m_SkillObjectElement;
        // The pair differs only in sign and half a turn: with d = (1, 0) one rocket gets (-1, 0)
        // and modelZ - 180, the other (1, 0) and modelZ.
        skills.Create(SkillObjectType::RocketFly, {at, plat::Vector3{-d.x, -d.y, 0}, modelZ - 180});
        skills.Create(SkillObjectType::RocketFly, {at, plat::Vector3{d.x, d.y, 0}, modelZ});
    }
    // Runs last, after the position and spin have been read for the rockets.
    BaseBall::OnClear(clearType, index, audioType);
}

void GainRocketBall::Release() {
    SpinningGainBall::Release();
    ObjectPool<GainRocketBall>::Release(this);
}
