#pragma once
// A kind that takes a hit when a run of any colour is cleared right next to it (it is the ball
// touching the run on either side): it clears itself then, as a single Normal clear.
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "level/balls/kinds/SpecialBall.h"

class NeighbourClearBall : public SpecialBall {
public:
    void OnInitData() override;

protected:
    void Release() override;

private:
    void MatchClearCallback(const EventType::MatchClear& e);

    // Registered once for the object's whole pooled life and answering only while it plays, so
    // making a ball again allocates nothing.
    TypeEventUnregister<EventType::MatchClear> m_Match;
    bool m_Registered = false;
    bool m_Listening = false;
};
