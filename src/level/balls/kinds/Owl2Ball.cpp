#include "level/balls/kinds/Owl2Ball.h"

#include "fx/EffectManager.h"
#include "fx/SoundManager.h"

void Owl2Ball::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType == ClearType::Result) {
        BaseBall::OnClear(clearType, index, audioType);
        return;
    }
    SoundManager::PlayAudioEffect("Match_StatueBreak");
    const plat::Vector3 at = m_LogicPosition;
    // Another template: a new last-stage statue takes this ball's place, and this one goes.
    SetStyle(BallStyle::Owl3, BallStyle::Owl3);
    EffectManager::Instance().Play(10138, at);
}
