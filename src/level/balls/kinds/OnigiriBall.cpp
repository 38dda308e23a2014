/*
 * Counts layers down and gives the energy only when the last one goes; a Result clear skips the
 * layers and gives none.
 */
#include "level/balls/kinds/OnigiriBall.h"

#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/elements/EnergyElement.h"

void OnigiriBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType == ClearType::Result) {
        BaseBall::OnClear(clearType, index, audioType);
        return;
    }
    // Tested by the count before the hit: 3 plays 10653, 2 plays 10654 and marks the ball as a
    // first target, 1 collects it.
    const int had = layerNum--;
    if (had <= 1) {
        EffectManager::Instance().Play(10659, m_LogicPosition);
        SoundManager::PlayAudioEffect("Match_OnigiriCollect");
        if (playerData && playerData->m_EnergyElement)
            playerData->m_EnergyElement->ClearEnergyBall(BallStyle::OnigiriBall, m_LogicPosition, 0);
        BaseBall::OnClear(clearType, index, audioType);
        return;
    }
    DrawBall();
    if (had == 2) isFirstTarget = true;
    EffectManager::Instance().Play(had == 2 ? 10654 : 10653, m_LogicPosition);
    SoundManager::PlayAudioEffect("Match_Onigiri");
    TransitionState("going");
}
