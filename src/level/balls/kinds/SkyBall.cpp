/*
 * Counts two hits on the flower in layerNum: the first plays an effect and returns the ball to
 * going, the second clears it through the base. The neighbour listener lives from OnInitData to
 * ResetKind.
 */
#include "level/balls/kinds/SkyBall.h"

#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/balls/kinds/BallEventList.h"
#include "level/balls/kinds/NeighbourRun.h"
#include "level/elements/BallElement.h"

void SkyBall::OnInitData() {
    // A clear colour equal to the ball's own style counts as none given, so one is drawn.
    if (ClearStyle() == Style() && playerData)
        SetClearStyle(playerData->m_BallElement->RandomBallStyle(false).value_or(BallStyle::Orange));
    BallEventList<EventType::MatchClear>::Add(this, &NeighbourRun::OwnColour);
}

void SkyBall::ResetKind() {
    layerNum = 2;
    BallEventList<EventType::MatchClear>::Remove(this);
}

void SkyBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    const int colour = static_cast<int>(ClearStyle());
    // The test sees the value before the decrement: 2 leaves 1 and the ball survives, 1 leaves 0
    // and it clears.
    if (layerNum-- >= 2) {
        EffectManager::Instance().Play(10300 + colour, m_LogicPosition);
        TransitionState("going");
        SoundManager::PlayAudioEffect("Match_Flower01");
        return;
    }
    EffectManager::Instance().Play(10350 + colour, m_LogicPosition);
    BaseBall::OnClear(clearType, index, audioType);
    SoundManager::PlayAudioEffect("Match_Flower02");
}
