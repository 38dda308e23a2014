/*
 * Turns the clear of a gravestone into feedback, and into a ReverseSkill when isClear is set,
 * before the base class clears the ball. A Result clear goes to the base without effect, sound or
 * skill.
 */
#include "level/balls/kinds/ReverseBall.h"

#include "core/ObjectPool.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/elements/SkillObjectElement.h"
#include "platform/anim/SpriteRenderer.h"

void ReverseBall::OnInit() {
    SetAssetAddress(kTemplate);
}

void ReverseBall::DrawBall() {
    if (!IsLoaded()) return;
    // Only the tint is reset; the alpha the renderer has now is kept.
    if (plat::SpriteRenderer* r = spriteRenderer.Get()) r->color = {1, 1, 1, r->color.a};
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
    // The pool takes the ball last, once the base release is done.
    ObjectPool<ReverseBall>::Release(this);
}
