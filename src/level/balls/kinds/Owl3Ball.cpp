/*
 * Adds the break sound and effect before the base clear, except for a Result clear, which stays
 * silent.
 */
#include "level/balls/kinds/Owl3Ball.h"

#include "fx/EffectManager.h"
#include "fx/SoundManager.h"

void Owl3Ball::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType != ClearType::Result) {
        SoundManager::PlayAudioEffect("Match_StatueBreak");
        EffectManager::Instance().Play(10139, m_LogicPosition);
    }
    BaseBall::OnClear(clearType, index, audioType);
}
