#include "level/balls/kinds/DriftBottleBall.h"

#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/elements/AdornmentElement.h"

void DriftBottleBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType == ClearType::Result) {
        BaseBall::OnClear(clearType, index, audioType);
        return;
    }
    const int had = layerNum--;
    if (had >= 2) {
        DrawBall();
        isFirstTarget = layerNum == 1;
        TransitionState("going");
        EffectManager::Instance().Play(10647, m_LogicPosition);
        SoundManager::PlayAudioEffect("Match_BottleMap01");
        return;
    }
    AdornmentElement* scene = playerData ? playerData->m_AdornmentElement.get() : nullptr;
    if (scene && scene->GetFlyDriftShip()) {
        // TODO(SceneDriftShip): the ship queues the bottle's flight (its ClearBallCallback with a
        // Normal clear of style DriftBottle at the ball's place) once ships take bottles.
    } else {
        EffectManager::Instance().Play(10649, m_LogicPosition);
    }
    SoundManager::PlayAudioEffect("Match_BottleMap02");
    EffectManager::Instance().Play(10648, m_LogicPosition);
    BaseBall::OnClear(clearType, index, audioType);
}
