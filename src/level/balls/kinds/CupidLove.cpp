/*
 * Passes only Cupid and Result clears on to BaseBall::OnClear; any other clear just returns the
 * ball to "going".
 */
#include "level/balls/kinds/CupidLove.h"

#include "fx/EffectManager.h"

void CupidLove::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType == ClearType::Cupid) {
        EffectManager::Instance().Play(10127, m_LogicPosition);
    } else if (clearType != ClearType::Result) {
        TransitionState("going");
        return;
    }
    BaseBall::OnClear(clearType, index, audioType);
}
