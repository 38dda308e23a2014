/*
 * Takes a random clear colour when it has none, listens for MatchClear through
 * NeighbourRun::OwnColour, and adds a coloured burst to the base clear.
 */
#include "level/balls/kinds/DiamondsBall.h"

#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/balls/kinds/BallEventList.h"
#include "level/balls/kinds/NeighbourRun.h"
#include "level/elements/BallElement.h"

void DiamondsBall::OnInitData() {
    // A clear style equal to the ball's own style means that no colour was assigned.
    if (ClearStyle() == Style() && playerData)
        SetClearStyle(playerData->m_BallElement->RandomBallStyle(false).value_or(BallStyle::Orange));
    BallEventList<EventType::MatchClear>::Add(this, &NeighbourRun::OwnColour);
}

void DiamondsBall::ResetKind() {
    BallEventList<EventType::MatchClear>::Remove(this);
}

void DiamondsBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    // Position and colour are read before the base clear, which may change them.
    const plat::Vector3 at = m_LogicPosition;
    const int colour = static_cast<int>(ClearStyle());
    BaseBall::OnClear(clearType, index, audioType);
    SoundManager::PlayAudioEffect("Match_diamond");
    EffectManager::Instance().Play(10090 + colour, at);
}
