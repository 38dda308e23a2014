#include "level/balls/kinds/ReverseBall.h"

#include "core/ObjectPool.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/elements/SkillObjectElement.h"

void ReverseBall::OnInit() {
    SetAssetAddress(kTemplate);
}

void ReverseBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType != ClearType::Result) {
        EffectManager::Instance().Play(10674, m_LogicPosition);
        if (isClear) {
            SoundManager::PlayAudioEffect("GravestoneHit");
            if (playerData)
                playerData->m_SkillObjectElement->Create(SkillObjectType::ReverseSkill, {m_LogicPosition});
        } else {
            SoundManager::PlayAudioEffect("Match_Gravestone");
        }
    }
    BaseBall::OnClear(clearType, index, audioType);
}

void ReverseBall::Release() {
    DirectHitBall::Release();
    ObjectPool<ReverseBall>::Release(this);
}
