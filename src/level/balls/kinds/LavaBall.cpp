/*
 * Listens for runs of any colour beside it and breaks at the first clear, whatever its type.
 */
#include "level/balls/kinds/LavaBall.h"

#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/balls/kinds/BallEventList.h"
#include "level/balls/kinds/NeighbourRun.h"

void LavaBall::OnInitData() {
    BallEventList<EventType::MatchClear>::Add(this, &NeighbourRun::AnyColour);
}

void LavaBall::ResetKind() {
    BallEventList<EventType::MatchClear>::Remove(this);
}

void LavaBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    // The position is copied first, so the effect plays where the ball stood even if the base
    // clear changes it.
    const plat::Vector3 at = m_LogicPosition;
    BaseBall::OnClear(clearType, index, audioType);
    SoundManager::PlayAudioEffect("Match_lava");
    EffectManager::Instance().Play(10051, at);
}
