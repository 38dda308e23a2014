/*
 * Keeps a guard's layer count and takes one layer off at each clear. Runs beside it arrive through
 * the MatchClear list, joined in OnInitData and left in ResetKind, so a pooled ball no longer
 * listens. OnClear either sends the ball back to "going" or hands the clear on to the base.
 */
#include "level/balls/kinds/GuardBall.h"

#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/balls/kinds/BallEventList.h"
#include "level/balls/kinds/KindParams.h"
#include "level/balls/kinds/NeighbourRun.h"
#include "level/elements/ClearElement.h"

namespace {
bool GuardOrCrown(const BaseBall* b) {
    return b && (b->Style() == BallStyle::GuardBall || b->Style() == BallStyle::CrownBall);
}
}  // namespace

void GuardBall::OnInitData() {
    layerNum = KindParams::At(ExtraParams(), 0, 2);
    isFirstTarget = layerNum == 1;
    BallEventList<EventType::MatchClear>::Add(this, &NeighbourRun::AnyColour);
    DrawBall();
}

void GuardBall::ResetKind() {
    layerNum = 2;
    BallEventList<EventType::MatchClear>::Remove(this);
}

void GuardBall::UpdateLogic() {
    // A missing neighbour counts as neither guard nor crown, so an end ball can be alone too. The
    // return skips the base update once the clear has been requested.
    if (playerData && StateEquals("going") && progress > kAloneProgress && !GuardOrCrown(next) &&
        !GuardOrCrown(prev)) {
        playerData->m_ClearElement->SingleClear(this, ClearType::Crown, ClearAudioType::Normal);
        return;
    }
    BaseBall::UpdateLogic();
}

void GuardBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    // The count before the hit picks the branch: with two layers, had is 2 and layerNum is already
    // 1, so DrawBall hides the helmet. A Crown clear skips that test and goes to the base whatever
    // is left.
    const int had = layerNum--;
    if (clearType == ClearType::Crown) {
        EffectManager::Instance().Play(10576, m_LogicPosition);
    } else if (clearType != ClearType::Result) {
        if (had >= 2) {
            DrawBall();  // the helmet goes
            isFirstTarget = true;
            EffectManager::Instance().Play(10575, m_LogicPosition);
            SoundManager::PlayAudioEffect("Match_Guard01");
            TransitionState("going");
            return;
        }
        EffectManager::Instance().Play(10576, m_LogicPosition);
        SoundManager::PlayAudioEffect("Match_Guard02");
    }
    BaseBall::OnClear(clearType, index, audioType);
}

void GuardBall::RefreshVo() {
    vo.extraParams = KindParams::Make({layerNum});
}
