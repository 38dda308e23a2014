// Level 43's cage in the level-run tests: finding it and breaking it the way play does, its balls
// cleared and landed, which wins the save-the-birds level and stops its logic frames.
#pragma once

#include "LevelRunFixture.h"
#include "level/elements/AdornmentElement.h"
#include "level/scene/Birdcage.h"

inline Birdcage* LevelCage() {
    for (BaseAdornment* a : GameData::MyGameData()->m_AdornmentElement->m_Adornments)
        if (auto* c = dynamic_cast<Birdcage*>(a)) return c;
    return nullptr;
}

// The cage's balls cleared and landed: it breaks, and the won level ends its play at once.
inline void BreakCageAndEndLevel(Birdcage& cage) {
    for (int i = cage.remainNum; i > 0; --i)
        TypeEventSystem::Send(EventType::ClearBall{ClearType::Normal, cage.needStyle, cage.needStyle, {0, 0}, 0, 0});
    for (int i = cage.showRemainNum; i > 0; --i)
        TypeEventSystem::Send(EventType::BallFlyEnd{cage.needStyle, cage.flights.Id()});
    GameController::GameOver();
}
