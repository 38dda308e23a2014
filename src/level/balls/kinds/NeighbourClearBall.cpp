/*
 * Subscribes the ball to match clears once and, while it is in play and in "going", answers those
 * that touch it.
 */
#include "level/balls/kinds/NeighbourClearBall.h"

#include "level/GameData.h"
#include "level/elements/ClearElement.h"

void NeighbourClearBall::OnInitData() {
    if (!m_Registered)
        m_Match =
            TypeEventSystem::Register<EventType::MatchClear>(this, &NeighbourClearBall::MatchClearCallback);
    m_Registered = m_Listening = true;
}

void NeighbourClearBall::MatchClearCallback(const EventType::MatchClear& e) {
    if (m_Listening && (e.prevBall == this || e.nextBall == this) && playerData && StateEquals("going"))
        playerData->m_ClearElement->SingleClear(this, ClearType::Normal, ClearAudioType::Normal);
}

void NeighbourClearBall::Release() {
    // The subscription outlives the release, so this flag alone silences a pooled ball until
    // OnInitData raises it.
    m_Listening = false;
    SpecialBall::Release();
}
