/*
 * Picks one of two endings by isClear: a hit with bees, or a plain break with another sound and
 * effect. Both then run the base clear.
 */
#include "level/balls/kinds/HoneycombBall.h"

#include "core/ObjectPool.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/elements/SkillObjectElement.h"

void HoneycombBall::OnInit() {
    SetAssetAddress(kTemplate);
}

void HoneycombBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    // The honeycomb sounds at the level-end sweep too.
    if (isClear) {
        SoundManager::PlayAudioEffect("HoneycombHit");
        EffectManager::Instance().Play(10122, m_LogicPosition);
        // The bees start from the ball's position, so they are created before the base clear.
        // Without playerData the sound and effect still play, but no bees come.
        if (playerData) playerData->m_SkillObjectElement->Create(SkillObjectType::BeeFly, {m_LogicPosition});
    } else {
        SoundManager::PlayAudioEffect("Match_honeycomb");
        EffectManager::Instance().Play(10121, m_LogicPosition);
    }
    BaseBall::OnClear(clearType, index, audioType);
}

// The parent cleans up before the ball enters the pool of its own class.
void HoneycombBall::Release() {
    DirectHitBall::Release();
    ObjectPool<HoneycombBall>::Release(this);
}
