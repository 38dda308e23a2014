/*
 * Keeps its stage in the style itself rather than in a layer count. The first clear that is not
 * Result changes the style and returns to "going"; the next one reaches the base clear. A Result
 * clear goes to the base at either stage.
 */
#include "level/balls/kinds/KingGuardBall.h"

#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/balls/kinds/BallEventList.h"
#include "level/balls/kinds/NeighbourRun.h"
#include "level/elements/ResultElement.h"

void KingGuardBall::OnInitData() {
    // A ball that starts without its helmet is one hit from clearing, so it is a first target at
    // once.
    isFirstTarget = Style() == BallStyle::KingGuardBall2;
    BallEventList<EventType::MatchClear>::Add(this, &NeighbourRun::AnyColour);
    DrawBall();
}

void KingGuardBall::ResetKind() {
    BallEventList<EventType::MatchClear>::Remove(this);
}

void KingGuardBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType != ClearType::Result) {
        if (Style() == BallStyle::KingGuardBall) {
            // The style changes before DrawBall, which shows the helmet only for KingGuardBall;
            // the other way round, the helmet would stay on.
            SetStyleField(BallStyle::KingGuardBall2);
            SetClearStyle(BallStyle::KingGuardBall2);
            DrawBall();
            isFirstTarget = true;
            EffectManager::Instance().Play(10575, m_LogicPosition);
            SoundManager::PlayAudioEffect("Match_Guard01");
            TransitionState("going");
            return;
        }
        // This effect is left out when the level still needs KingGuardBall2; the sound plays
        // either way.
        if (!playerData || !playerData->m_ResultElement->BallStyleIsNeed(BallStyle::KingGuardBall2))
            EffectManager::Instance().Play(10602, m_LogicPosition);
        SoundManager::PlayAudioEffect("Match_Guard02");
    }
    BaseBall::OnClear(clearType, index, audioType);
}
