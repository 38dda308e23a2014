/*
 * Lets the three pieces go only together. The middle piece watches its neighbours and hands all
 * three to JoinedPieces; OnClear lets only Cupid and Result clears through to the base.
 */
#include "level/balls/kinds/FishBall.h"

#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/balls/kinds/JoinedPieces.h"
#include "level/elements/ResultElement.h"

void FishBall::UpdateLogic() {
    BaseBall::UpdateLogic();
    // Only the middle piece tests, so a complete fish is found once and not three times.
    if (Style() != BallStyle::FishBall1 || !StateEquals("going")) return;
    BaseBall* head = prev;
    BaseBall* tail = next;
    // The break flags of the middle and the head are both checked; the tail's is not.
    if (head && tail && head->Style() == BallStyle::FishBall0 && tail->Style() == BallStyle::FishBall2 &&
        !isBreak && !head->isBreak)
        JoinedPieces::Clear(this, tail, head);
}

void FishBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType == ClearType::Cupid) {
        const bool needed = playerData && playerData->m_ResultElement->BallStyleIsNeed(BallStyle::Fish);
        if (Style() == BallStyle::FishBall1) {
            // Sound and collect event come from the middle piece alone, so one fish counts once.
            if (needed) {
                SoundManager::PlayAudioEffect("Match_CollectFossilFish");
                EffectManager::Instance().Play(10374, m_LogicPosition);
                TypeEventSystem::Send(
                    EventType::ClearBall{ClearType::Normal, BallStyle::Fish, BallStyle::Fish,
                                         plat::Vector2{m_LogicPosition.x, m_LogicPosition.y}, 0, 0});
            } else {
                SoundManager::PlayAudioEffect("Match_FossilFish");
            }
        }
        if (!needed) EffectManager::Instance().Play(10376, m_LogicPosition);
    } else if (clearType != ClearType::Result) {
        // Any other clear is refused by returning the piece to going.
        TransitionState("going");
        return;
    }
    BaseBall::OnClear(clearType, index, audioType);
}
