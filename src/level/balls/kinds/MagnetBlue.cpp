/*
 * Lets the blue magnet drive the pair: after each base update it looks for a touching red
 * neighbour and clears both together. Both must be in "going", the state to which OnClear returns
 * a magnet for clears other than Cupid and Result.
 */
#include "level/balls/kinds/MagnetBlue.h"

#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/balls/kinds/JoinedPieces.h"
#include "level/elements/ResultElement.h"

void MagnetBlue::LateUpdateLogic() {
    BaseBall::LateUpdateLogic();
    if (!StateEquals("going")) return;
    BaseBall* partner = nullptr;
    // The neighbour at prev is tried first and kept, so a blue magnet between two reds takes just
    // one.
    for (BaseBall* b : {prev, next})
        if (!partner && b && b->Style() == BallStyle::MagnetRed && b->StateEquals("going") &&
            JoinedPieces::Touch(this, b))
            partner = b;
    if (!partner) return;
    // Sound and midpoint effect play only when red magnets are not a goal still needed.
    if (!playerData || !playerData->m_ResultElement->BallStyleIsNeed(BallStyle::MagnetRed)) {
        SoundManager::PlayAudioEffect("MagnetBreak");
        EffectManager::Instance().Play(10143, (m_LogicPosition + partner->m_LogicPosition) * 0.5f, {},
                                       "animation");
    }
    JoinedPieces::Clear(this, partner);
}

void MagnetBlue::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType == ClearType::Cupid) {
        if (playerData && playerData->m_ResultElement->BallStyleIsNeed(BallStyle::MagnetRed))
            SoundManager::PlayAudioEffect("Match_Magnet");
    } else if (clearType != ClearType::Result) {
        TransitionState("going");
        return;
    }
    BaseBall::OnClear(clearType, index, audioType);
}
