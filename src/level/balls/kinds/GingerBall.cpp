#include "level/balls/kinds/GingerBall.h"

#include "core/EventType.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/balls/kinds/BallEventList.h"
#include "level/balls/kinds/NeighbourRun.h"

void GingerBall::OnInitData() {
    BallEventList<EventType::MatchClear>::Add(this, &NeighbourRun::AnyColour);
    DrawBall();
}

void GingerBall::ResetKind() {
    isMagic = false;
    BallEventList<EventType::MatchClear>::Remove(this);
}

void GingerBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType != ClearType::Result) {
        EffectManager::Instance().Play(10590, m_LogicPosition);
        SoundManager::PlayAudioEffect("Match_GBMan02");
    }
    BaseBall::OnClear(clearType, index, audioType);
}
