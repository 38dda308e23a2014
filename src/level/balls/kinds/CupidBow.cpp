/*
 * After each logic update, looks for a touching CupidLove neighbour and has JoinedPieces clear the
 * pair, with the effects played midway between them.
 */
#include "level/balls/kinds/CupidBow.h"

#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/balls/kinds/JoinedPieces.h"
#include "level/elements/ResultElement.h"

void CupidBow::LateUpdateLogic() {
    BaseBall::LateUpdateLogic();
    if (!StateEquals("going")) return;
    BaseBall* partner = nullptr;
    // Both balls must be in "going". prev is tried first, so with a heart on each side only the
    // prev one is taken.
    for (BaseBall* b : {prev, next})
        if (!partner && b && b->Style() == BallStyle::CupidLove && b->StateEquals("going") &&
            JoinedPieces::Touch(this, b))
            partner = b;
    if (!partner) return;
    const plat::Vector3 mid = (m_LogicPosition + partner->m_LogicPosition) * 0.5f;
    EffectManager::Instance().Play(10128, mid);
    if (!playerData || !playerData->m_ResultElement->BallStyleIsNeed(BallStyle::CupidLove))
        EffectManager::Instance().Play(10129, mid, {}, "animation_shouji");
    JoinedPieces::Clear(this, partner);
}

void CupidBow::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType == ClearType::Cupid) {
        SoundManager::PlayAudioEffect("MatchCupid");
        EffectManager::Instance().Play(10126, m_LogicPosition);
    } else if (clearType != ClearType::Result) {
        // Anything but a Cupid or Result clear ends here, before the base class can remove the
        // ball.
        TransitionState("going");
        return;
    }
    BaseBall::OnClear(clearType, index, audioType);
}
