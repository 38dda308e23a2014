#include "level/balls/kinds/NeighbourClearBall.h"

#include "level/GameData.h"
#include "level/elements/ClearElement.h"

void NeighbourClearBall::OnInitData() {
    m_Match = TypeEventSystem::Register<EventType::MatchClear>(this, &NeighbourClearBall::MatchClearCallback);
}

void NeighbourClearBall::MatchClearCallback(const EventType::MatchClear& e) {
    if ((e.prevBall == this || e.nextBall == this) && playerData && StateEquals("going"))
        playerData->m_ClearElement->SingleClear(this, ClearType::Normal, ClearAudioType::Normal);
}

void NeighbourClearBall::Release() {
    m_Match = {};
    SpecialBall::Release();
}
