/*
 * Spends one layer per hit and clears the ball with the last one, handing it to a drift ship if
 * the scene offers one. A Result clear skips the layers, sounds and effects.
 */
#include "level/balls/kinds/DriftBottleBall.h"

#include "core/EventType.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/elements/AdornmentElement.h"
#include "level/scene/SceneDriftShip.h"

void DriftBottleBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType == ClearType::Result) {
        BaseBall::OnClear(clearType, index, audioType);
        return;
    }
    // had is the count before this hit. With 2 layers, the first hit leaves 1 and returns early;
    // the next finds had at 1 and goes on to the real clear.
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
    if (SceneDriftShip* ship = scene ? scene->GetFlyDriftShip() : nullptr) {
        // The ship still short of bottles sends this one flying to itself.
        ship->ClearBallCallback(EventType::ClearBall{ClearType::Normal, BallStyle::DriftBottle, ClearStyle(),
                                                     plat::Vector2{m_LogicPosition.x, m_LogicPosition.y},
                                                     SpriteIndex(), modelEulerAngles.z});
    } else {
        // This effect plays only when no ship takes the bottle.
        EffectManager::Instance().Play(10649, m_LogicPosition);
    }
    SoundManager::PlayAudioEffect("Match_BottleMap02");
    EffectManager::Instance().Play(10648, m_LogicPosition);
    BaseBall::OnClear(clearType, index, audioType);
}
