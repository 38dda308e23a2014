/*
 * Counts down a ball's layers and removes it with the last one. A neighbouring run arrives through
 * MatchClearCallback, which asks for a single clear, and OnClear does the counting. The count is
 * read from the extra parameters at setup and written back by RefreshVo, so a partly broken pot
 * keeps its state.
 */
#include "level/balls/kinds/CircleBall.h"

#include "core/EventType.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/balls/kinds/BallEventList.h"
#include "level/balls/kinds/KindParams.h"
#include "level/elements/ClearElement.h"

void CircleBall::OnInitData() {
    layerNum = KindParams::At(ExtraParams(), 0, 2);
    isFirstTarget = layerNum == 1;
    BallEventList<EventType::MatchClear>::Add(this, &MatchClearCallback);
}

void CircleBall::ResetKind() {
    layerNum = 2;
    BallEventList<EventType::MatchClear>::Remove(this);
}

void CircleBall::MatchClearCallback(BaseBall* self, const EventType::MatchClear& e) {
    if ((e.prevBall == self || e.nextBall == self) && self->playerData)
        self->playerData->m_ClearElement->SingleClear(self, ClearType::Normal, ClearAudioType::Normal);
}

void CircleBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    // had is the count before this hit. From 2 layers, the first hit has had 2 and leaves 1; the
    // second has had 1 and clears the ball.
    const int had = layerNum--;
    if (clearType == ClearType::Result || had <= 1) {
        EffectManager::Instance().Play(10570, m_LogicPosition);
        if (clearType != ClearType::Result) SoundManager::PlayAudioEffect("Match_ClayPot02");
        BaseBall::OnClear(clearType, index, audioType);
        return;
    }
    if (had == 2) {
        DrawBall();
        // One layer is left, the same condition under which OnInitData sets this flag.
        isFirstTarget = true;
        EffectManager::Instance().Play(10569, m_LogicPosition);
        SoundManager::PlayAudioEffect("Match_ClayPot01");
    }
    // A pot authored with more layers only counts down; it stays in its chain either way.
    TransitionState("going");
}

void CircleBall::RefreshVo() {
    vo.extraParams = KindParams::Make({layerNum});
}
