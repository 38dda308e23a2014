/*
 * Adds an end-of-track state to the base life machine and turns a collision into a Normal clear
 * through the clear element.
 */
#include "level/balls/kinds/JellyBall.h"

#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/balls/BallLifeStates.h"
#include "level/elements/ClearElement.h"

void JellyBall::InitStateMachine() {
    // The base call comes first, so that the extra state is added to a machine already set up.
    BaseBall::InitStateMachine();
    LifeMachine().AddState<StateToEnd>(this);
}

void JellyBall::OnCollision(BallStyle) {
    if (playerData) playerData->m_ClearElement->SingleClear(this, ClearType::Normal, ClearAudioType::Normal);
}

void JellyBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    EffectManager::Instance().Play(10167, m_LogicPosition);
    // The effect plays for every clear type, but Stone and Result clears stay silent.
    if (clearType != ClearType::Stone && clearType != ClearType::Result)
        SoundManager::PlayAudioEffect("Match_Jelly");
    BaseBall::OnClear(clearType, index, audioType);
}
