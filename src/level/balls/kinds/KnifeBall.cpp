/*
 * Gives the knife a colour, listens for runs through the MatchClear list, and decides at the clear
 * where the knife goes. With a bucket in the scene, the bucket gets a record of this ball;
 * otherwise the knife breaks. Both ways end in the base clear, and a Result clear goes there
 * directly, with no effect or sound from here.
 */
#include "level/balls/kinds/KnifeBall.h"

#include "actors/adornments/AdornmentKinds.h"
#include "core/EventType.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/balls/kinds/BallEventList.h"
#include "level/balls/kinds/NeighbourRun.h"
#include "level/elements/AdornmentElement.h"
#include "level/elements/BallElement.h"
#include "level/elements/ResultElement.h"
#include "level/scene/ScenePirateBucket.h"

void KnifeBall::OnInitData() {
    // A knife without a colour takes one from the level's colours.
    if (ClearStyle() == Style()) {
        std::optional<BallStyle> drawn;
        if (playerData && playerData->m_BallElement)
            drawn = playerData->m_BallElement->RandomBallStyle(false);
        SetClearStyle(drawn ? *drawn : BallStyle::Orange);
    }
    BallEventList<EventType::MatchClear>::Add(this, &MatchClearCallback);
}

void KnifeBall::ResetKind() {
    BallEventList<EventType::MatchClear>::Remove(this);
}

void KnifeBall::MatchClearCallback(BaseBall* self, const EventType::MatchClear& e) {
    // The run must match the knife's colour, unlike the lava kinds, which listen with AnyColour.
    NeighbourRun::OwnColour(self, e);
}

void KnifeBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType != ClearType::Result) {
        // The effect number follows the colour: clear style 2 plays 10642.
        EffectManager::Instance().Play(10640 + static_cast<int>(ClearStyle()), m_LogicPosition);
        // Each pointer is tested before use, so a level without an adornment element takes the
        // breaking branch.
        AdornmentElement* scene = playerData ? playerData->m_AdornmentElement.get() : nullptr;
        if (scene && scene->m_PrirateBucket) {
            // The barrel sends the knife flying from here into itself.
            scene->m_PrirateBucket->ClearBallCallback(EventType::ClearBall{
                ClearType::Normal, BallStyle::Pirate, ClearStyle(),
                plat::Vector2{m_LogicPosition.x, m_LogicPosition.y}, SpriteIndex(), modelEulerAngles.z});
            SoundManager::PlayAudioEffect("Match_Sword");
        } else {
            const bool needed = playerData && playerData->m_ResultElement &&
                                playerData->m_ResultElement->BallStyleIsNeed(BallStyle::FlyKnife);
            // The breaking effect plays only when the level does not need FlyKnife; without
            // playerData it counts as not needed.
            if (!needed) EffectManager::Instance().Play(10637, m_LogicPosition);
            SoundManager::PlayAudioEffect("Match_SwordBreak");
        }
    }
    BaseBall::OnClear(clearType, index, audioType);
}
