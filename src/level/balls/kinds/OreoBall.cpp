/*
 * Each half looks at the ball ahead of it, so the rear half becomes the whole Oreo and the front
 * one leaves.
 */
#include "level/balls/kinds/OreoBall.h"

#include "fx/SoundManager.h"
#include "level/balls/BaseBallStates.h"

void OreoBall::InitStateMachine() {
    BaseBall::InitStateMachine();
    LifeMachine().AddState<StateToEnd>(this);
}

void OreoBall::UpdateLogic() {
    BaseBall::UpdateLogic();
    if (!IsLoaded() || Style() != BallStyle::OreoOneBall || !StateEquals("going")) return;
    BaseBall* ahead = prev;
    if (!ahead || ahead->isBreak || ahead->Style() != BallStyle::OreoOneBall || !ahead->StateEquals("going"))
        return;
    // Changed before DrawBall, which picks the "whole" skin by style; the new style also keeps
    // this ball from joining again.
    SetStyleField(BallStyle::OreoBall);
    SetClearStyle(BallStyle::OreoBall);
    // The half ahead leaves without energy or effects.
    ahead->OnClear(ClearType::Result, 0, ClearAudioType::Normal);
    DrawBall();
    m_Skeleton.Play("animation", false, "idle");
    SoundManager::PlayAudioEffect("Match_Oreo");
}
