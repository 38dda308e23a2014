/*
 * Tests whether two balls touch, and clears two or three pieces as one group. Clear builds the
 * group record first, then moves the pieces to "clearing", and sends the record last, once.
 */
#include "level/balls/kinds/JoinedPieces.h"

#include <vector>

#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "level/balls/BaseBall.h"
#include "level/balls/BaseBallStates.h"
#include "level/balls/UtilsCore.h"

bool JoinedPieces::Touch(const BaseBall* a, const BaseBall* b) {
    const plat::Vector3 d = a->m_LogicPosition - b->m_LogicPosition;
    const float r = a->Radius() + b->Radius();
    // Squared lengths are compared, which saves a root: with radii of 41, centres 82 apart give
    // 6724 <= 6724 and still touch.
    return d.x * d.x + d.y * d.y + d.z * d.z <= r * r;
}

void JoinedPieces::Clear(BaseBall* a, BaseBall* b, BaseBall* c) {
    static std::vector<BaseBall*> pieces = [] {
        std::vector<BaseBall*> v;
        v.reserve(3);
        return v;
    }();
    // The static list keeps its memory between calls, so old pieces must be emptied out first.
    pieces.clear();
    for (BaseBall* p : {a, b, c})
        if (p) pieces.push_back(p);
    const EventType::ClearGroupBall record = UtilsCore::MakeClearBall(pieces, ClearType::Cupid);
    // A piece's clear may run another joint clear: the list is read into locals first.
    BaseBall* order[3] = {a, b, c};
    for (BaseBall* p : order)
        if (p) p->TransitionState("clearing", BallArgs::Two(ClearType::Cupid, p->SpriteIndex()));
    TypeEventSystem::Send(record);
}
