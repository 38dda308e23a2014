/*
 * Runs a ball that switches between closed and open. While closed, a run of any colour beside it
 * leads to a clear that only opens it; while open, a run must match its own colour, and the next
 * clear removes it. UpdateLogic closes it again once its frame is reached. isOpen drives all of
 * this, and isFirstTarget is changed along with it.
 */
#include "level/balls/kinds/ChomperBall.h"

#include "core/EventType.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/balls/kinds/BallEventList.h"
#include "level/balls/kinds/NeighbourRun.h"
#include "level/elements/BallElement.h"
#include "level/elements/ResultElement.h"

void ChomperBall::OnInitData() {
    // A colour is drawn only while the clear style is still the chomper's own, with Orange when
    // the draw yields none.
    if (ClearStyle() == Style() && playerData)
        SetClearStyle(playerData->m_BallElement->RandomBallStyle(false).value_or(BallStyle::Orange));
    ReadOpenState();
    isFirstTarget = isOpen;
    BallEventList<EventType::MatchClear>::Add(this, &MatchClearCallback);
    DrawBall();
}

void ChomperBall::DrawBall() {
    if (!IsLoaded()) return;
    DrawColour(true);
    m_Skeleton.Play(isOpen ? "idle_open" : "idle_close", false);
}

void ChomperBall::ResetKind() {
    isOpen = false;
    isFirstTarget = false;
    targetFrame = 0;
    BallEventList<EventType::MatchClear>::Remove(this);
}

void ChomperBall::MatchClearCallback(BaseBall* self, const EventType::MatchClear& e) {
    if (static_cast<ChomperBall*>(self)->isOpen)
        NeighbourRun::OwnColour(self, e);
    else
        NeighbourRun::AnyColour(self, e);
}

void ChomperBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType != ClearType::Result && !isOpen) {
        isOpen = true;
        isFirstTarget = true;
        // Opened on logic frame 1000, it closes on the first step at or after frame 1300.
        targetFrame = GameController::g_CurLogicFrame + kOpenFrames;
        DrawBall();
        // Must follow DrawBall, which starts the idle clip; in the other order the idle would
        // replace the opening animation.
        m_Skeleton.Play("open", false, "idle_open");
        SoundManager::PlayAudioEffect("Match_PiranhaOpen");
        TransitionState("going");
        return;
    }
    if (clearType != ClearType::Result) {
        SoundManager::PlayAudioEffect("Match_vineball");
        if (playerData && !playerData->m_ResultElement->BallStyleIsNeed(BallStyle::ChomperBall))
            EffectManager::Instance().Play(10558, m_LogicPosition);
    }
    // Reached by a Result clear in either state, and by other clears only when the chomper was
    // already open.
    BaseBall::OnClear(clearType, index, audioType);
}

void ChomperBall::UpdateLogic() {
    BaseBall::UpdateLogic();
    if (!isOpen || GameController::g_CurLogicFrame < targetFrame) return;
    isOpen = false;
    isFirstTarget = false;
    SoundManager::PlayAudioEffect("Match_PiranhaClose");
    DrawBall();
    m_Skeleton.Play("close", false, "idle_close");
}
