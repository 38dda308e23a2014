#pragma once
// The neighbouring-run rule shared by the obstacle kinds: a ball that is the first ball before or
// after a cleared run clears itself as a single clear.
#include "core/EventType.h"

class BaseBall;

namespace NeighbourRun {
inline bool Touches(const BaseBall* self, const EventType::MatchClear& e) {
    return e.prevBall == self || e.nextBall == self;
}
// Any run beside the ball.
void AnyColour(BaseBall* self, const EventType::MatchClear& e);
// Only a run of the ball's own clear colour.
void OwnColour(BaseBall* self, const EventType::MatchClear& e);
// The ball as a single clear (Normal, with the normal sound).
void Clear(BaseBall* self);
}  // namespace NeighbourRun
