#pragma once
// Shared steps of the track motion states: every phase first ticks the chain's balls (head to tail,
// or tail to head for the run to the end), then does the state's own work.
#include "core/StateMachine.h"

class Path;

class StatePathBase : public StateOwner<Path> {
public:
    using StateOwner<Path>::StateOwner;

protected:
    void TickEarly(bool fromTail = false);
    void TickStay(bool fromTail = false);
    void TickLate(bool fromTail = false);
    void TickRender(float interpolation, bool fromTail = false);
    // Adds step to the tail's progress and re-lays the balls in front of it.
    void DriveFromTail(float step);
    // The speed-priority buff's value / 100, or 1 without the buff.
    float SpeedPriorityFactor() const;
    // The going/near-death end check: counts frames with the head at the end and reports the loss.
    void EndCheck(int& waitUntil);
    // Takes rolling heads (stones, food) out of the chain and sends them to the hole on their own.
    void RemoveRollingHeads();
};
