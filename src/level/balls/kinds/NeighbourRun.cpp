/*
 * Turns a cleared-run event into a single clear of the ball that touches the run.
 */
#include "level/balls/kinds/NeighbourRun.h"

#include "level/GameData.h"
#include "level/balls/BaseBall.h"
#include "level/elements/ClearElement.h"

void NeighbourRun::Clear(BaseBall* self) {
    if (self->playerData)
        self->playerData->m_ClearElement->SingleClear(self, ClearType::Normal, ClearAudioType::Normal);
}

void NeighbourRun::AnyColour(BaseBall* self, const EventType::MatchClear& e) {
    if (Touches(self, e)) Clear(self);
}

void NeighbourRun::OwnColour(BaseBall* self, const EventType::MatchClear& e) {
    // Compared with the clear style, which is set apart from Style() and may differ from it.
    if (e.clearStyle == self->ClearStyle() && Touches(self, e)) Clear(self);
}
