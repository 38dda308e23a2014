/*
 * Listens for cleared runs of any colour beside the ball and plays its own effect and sound before
 * the base clear.
 */
#include "level/balls/kinds/GingerBall.h"

#include "core/EventType.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/balls/kinds/BallEventList.h"
#include "level/balls/kinds/NeighbourRun.h"

void GingerBall::OnInitData() {
    // ResetKind must remove this handler again.
    BallEventList<EventType::MatchClear>::Add(this, &NeighbourRun::AnyColour);
    DrawBall();
}

void GingerBall::DrawBall() {
    if (!IsLoaded()) return;
    DrawColour(false);
    m_Skeleton.SetSkin("cracker_child");
    // OnInitData leaves isMagic alone, so a flag set before it still picks the entry animation;
    // ResetKind clears it.
    if (isMagic)
        m_Skeleton.Play("cracker_In", false, "idle");
    else
        m_Skeleton.Play("idle", true);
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
