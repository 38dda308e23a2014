/*
 * Clears a ball together with the guards touching it on both sides. OnClear walks the chain each
 * way from the crown, collects guards until a gap or another kind of ball, and sends them to the
 * clearing state before clearing itself. A Result clear takes the crown alone.
 */
#include "level/balls/kinds/CrownBall.h"

#include <algorithm>

#include "core/Pools.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/balls/BaseBallStates.h"
#include "level/balls/kinds/BallEventList.h"
#include "level/balls/kinds/NeighbourRun.h"
#include "level/elements/ResultElement.h"

namespace {
bool IsGuard(const BaseBall* b) {
    return b->ClearStyle() == BallStyle::GuardBall;
}
bool IsCrown(const BaseBall* b) {
    return b->ClearStyle() == BallStyle::CrownBall;
}
}  // namespace

void CrownBall::OnInitData() {
    BallEventList<EventType::MatchClear>::Add(this, &NeighbourRun::AnyColour);
}

void CrownBall::ResetKind() {
    BallEventList<EventType::MatchClear>::Remove(this);
}

void CrownBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType == ClearType::Result) {
        BaseBall::OnClear(clearType, index, audioType);
        return;
    }
    PooledList<BaseBall*> behind = ListPool<BaseBall*>::Get();
    PooledList<BaseBall*> ahead = ListPool<BaseBall*>::Get();
    // isBreak marks a gap between a ball and its next, so here the crown's own flag is tested,
    // while the walk along prev tests the flag of the ball it steps onto.
    if (!isBreak) {
        for (BaseBall* b = next; b;) {
            if (!IsGuard(b)) {
                if (IsCrown(b)) behind->clear();  // guards between two crowns stay
                break;
            }
            behind->push_back(b);
            if (!b->next || b->isBreak) break;
            b = b->next;
        }
    }
    // Puts the farthest guard first. Guards G1, G2, G3 counted outward from the crown get indices
    // 2, 1, 0 on this side, but 0, 1, 2 on the prev side.
    std::reverse(behind->begin(), behind->end());
    for (BaseBall* b = prev; b && !b->isBreak; b = b->prev) {
        if (!IsGuard(b)) {
            // As on the other side, guards that end at a second crown are spared; those ending at
            // a gap or an ordinary ball are kept in the list.
            if (IsCrown(b)) ahead->clear();
            break;
        }
        ahead->push_back(b);
    }
    // Both lists are complete before the first guard changes state, so the walks read the chain as
    // it stood.
    for (PooledList<BaseBall*>* list : {&ahead, &behind})
        for (size_t i = 0; i < (*list)->size(); ++i)
            (**list)[i]->TransitionState("clearing", BallArgs::Two(ClearType::Crown, static_cast<int>(i)));
    ListPool<BaseBall*>::Release(std::move(behind));
    ListPool<BaseBall*>::Release(std::move(ahead));
    if (playerData && playerData->m_ResultElement->BallStyleIsNeed(BallStyle::CrownBall)) {
        SoundManager::PlayAudioEffect("Match_CollectCrown");
    } else {
        EffectManager::Instance().Play(10577, m_LogicPosition);
        SoundManager::PlayAudioEffect("Match_Crown");
    }
    BaseBall::OnClear(clearType, index, audioType);
}
