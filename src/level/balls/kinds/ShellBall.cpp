/*
 * Alternates between closed and open on the logic frame counter. OnClear opens a closed shell and
 * sets targetFrame; UpdateLogic closes it when that frame arrives; a clear in between goes on to
 * the base. isFirstTarget changes together with isOpen at opening and closing, and the MatchClear
 * listener added in OnInitData is removed in ResetKind.
 */
#include "level/balls/kinds/ShellBall.h"

#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/balls/kinds/BallEventList.h"
#include "level/balls/kinds/KindParams.h"
#include "level/balls/kinds/NeighbourRun.h"

void ShellBall::OnInitData() {
    BallEventList<EventType::MatchClear>::Add(this, &NeighbourRun::AnyColour);
    targetFrame = KindParams::At(ExtraParams(), 0, 0);
    // With no parameter the target is 0, which a counter running from 0 up is not below, so the
    // shell starts closed.
    isOpen = isFirstTarget = GameController::g_CurLogicFrame < targetFrame;
}

void ShellBall::ResetKind() {
    targetFrame = 0;
    isOpen = false;
    BallEventList<EventType::MatchClear>::Remove(this);
}

void ShellBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (isOpen) {
        EffectManager::Instance().Play(10085, m_LogicPosition);
        SoundManager::PlayAudioEffect("ShellBreak");
        BaseBall::OnClear(clearType, index, audioType);
        return;
    }
    isOpen = isFirstTarget = true;
    // Opened at frame 1000, it closes in the update that finds the counter at 1300.
    targetFrame = GameController::g_CurLogicFrame + kOpenFrames;
    // The pose's "open" event lies at its start: its burst plays here, in the logic frame.
    if (IsLoaded()) m_Skeleton.Play("animation", false, "idle");
    EffectManager::Instance().Play(10084, m_LogicPosition);
    SoundManager::PlayAudioEffect("ShellOpen");
    RefreshSkin();
    TransitionState("going");
}

void ShellBall::UpdateLogic() {
    BaseBall::UpdateLogic();
    if (!isOpen || GameController::g_CurLogicFrame < targetFrame) return;
    isOpen = isFirstTarget = false;
    SoundManager::PlayAudioEffect("ShellClose");
    EffectManager::Instance().Play(10086, m_LogicPosition);
    RefreshSkin();
}

void ShellBall::RefreshVo() {
    vo.extraParams = KindParams::Make({targetFrame});
}
