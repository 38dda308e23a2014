/*
 * A shot's touch starts a timed exit: OnCollision makes the first blot and sets isClear and the
 * end frame, and UpdateLogic asks for a single clear once that frame is reached. Other clears come
 * straight to OnClear, where isClear chooses between ink and the plain effect.
 */
#include "level/balls/kinds/OctopusBall.h"

#include <algorithm>

#include "core/EventType.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/balls/kinds/BallEventList.h"
#include "level/balls/kinds/ClawTarget.h"
#include "level/balls/kinds/NeighbourRun.h"
#include "level/elements/ResultElement.h"
#include "level/elements/SkillObjectElement.h"

void OctopusBall::OnInitData() {
    isClear = false;
    deidTargetFrame = 0;
    BallEventList<EventType::MatchClear>::Add(this, &NeighbourRun::AnyColour);
    DrawBall();
}

void OctopusBall::ResetKind() {
    // Pairs with the Add in OnInitData, so a reset ball no longer hears cleared runs.
    BallEventList<EventType::MatchClear>::Remove(this);
    isClear = false;
    isSpriteSelect = false;
    deidTargetFrame = 0;
}

void OctopusBall::Ink() {
    if (playerData) playerData->m_SkillObjectElement->Create(SkillObjectType::OctopusInk, {m_LogicPosition});
}

void OctopusBall::OnCollision(BallStyle) {
    isSpriteSelect = true;
    // The squirt's one event lies at its start: its blot is made here, with the touch, in the
    // logic frame (a replay repeats it; the picture only shows the squirt).
    m_Skeleton.Play("animation", false);
    Ink();
    SoundManager::PlayAudioEffect("Boss5Attack");
    const int now = GameController::g_CurLogicFrame;
    deidTargetFrame = now + kDiedFrames;
    if (playerData) {
        int& wait = playerData->m_ResultElement->m_AnimTime;
        // Touched at frame 100, the ball goes at 125 and the result waits until at least 126; the
        // max keeps a longer wait that is already set.
        wait = std::max(wait, now + kDiedFrames + 1);
    }
    isClear = true;
}

void OctopusBall::UpdateLogic() {
    BaseBall::UpdateLogic();
    if (!isClear) {
        if (!isGrab) ClawTarget::GrabTest(this);
        return;
    }
    if (GameController::g_CurLogicFrame >= deidTargetFrame && StateEquals("going")) NeighbourRun::Clear(this);
}

void OctopusBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType != ClearType::Result) {
        // The flag decides, not the cause: a run that clears an already touched octopus before its
        // frame also leaves the second blot.
        if (isClear) {
            Ink();
        } else {
            SoundManager::PlayAudioEffect("Match_Octopus");
            EffectManager::Instance().Play(10580, m_LogicPosition);
        }
    }
    BaseBall::OnClear(clearType, index, audioType);
}
