/*
 * Drives the boss's mole on top of the shared runner. EarlyUpdateLogic moves it along the path,
 * while OnCollision and OnClear take off layers through Hit. Death has two steps: isDied and a
 * target frame are set first, and UpdateLogic clears the ball once that frame is reached.
 */
#include "level/balls/kinds/MoleBall.h"

#include "platform/anim/SkeletonAnimation.h"

#include <string>

#include "core/ObjectPool.h"
#include "core/SRandom.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/elements/ClearElement.h"
#include "level/track/FeelController.h"
#include "level/track/Path.h"
#include "platform/engine/Debug.h"

void MoleBall::OnInit() {
    SetAssetAddress(kTemplate);
}

void MoleBall::OnInitData() {
    HasMole = true;
    MoleRunnerBall::OnInitData();
}

void MoleBall::Die() {
    ChangeState(State::Died);
    isDied = true;
    deidTargetFrame = Now() + kDeathFrames;
}

void MoleBall::OnDied() {
    // The blink runs until the "stop" animation ends (or, without the skeleton, the mole's last
    // second until its removal).
    StartColorShake();
    PlayAnim("stop", false);
    if (plat::SkeletonAnimation* s = m_Skeleton.Get())
        if (plat::TrackEntryRef stop = s->state().GetCurrent(0); stop && stop->animationName() == "stop")
            stop->Complete.Add([this](plat::TrackEntry&) { StopColorShake(); });
}

void MoleBall::EarlyUpdateLogic() {
    BaseBall::EarlyUpdateLogic();
    if (!prev && !isDied) {
        // Nothing left to push: it gives up.
        moleType = 0;
        Die();
        return;
    }
    // Waits out the delay set by PlayGenerateAnimation before the first push.
    if (Now() < pushStartTargetFrame || !ownerPath || isDied) return;
    if (TrackRuns()) {
        ChangeState(Slowed() ? State::Back : State::Push);
        // The mole's own scale is a percentage on top of the path's speed: 50 multiplies the step
        // by 1.5.
        Run(ownerPath->PathSpeed() * (FeelController::MoleSpeedScale() / 100 + 1) *
            (static_cast<float>(moleSpeedScale) / 100 + 1));
    } else if (TrackBacks()) {
        ChangeState(State::Back);
    }
}

void MoleBall::UpdateLogic() {
    BaseBall::UpdateLogic();
    // This clear gets through because OnClear passes a mole with isDied set to the base class
    // instead of counting a hit.
    if (isDied && Now() >= deidTargetFrame && StateEquals("going") && playerData)
        playerData->m_ClearElement->SingleClear(this, ClearType::Normal, ClearAudioType::Normal);
}

void MoleBall::OnCollision(BallStyle) {
    // A further hit would set a new target frame and put off the removal.
    if (isDied) return;
    SoundManager::PlayAudioEffect("HitMouse");
    if (Hit()) Die();
}

void MoleBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType == ClearType::Result || isDied) {
        BaseBall::OnClear(clearType, index, audioType);
        return;
    }
    if (Hit()) {
        ChangeState(State::Died);
        isDied = true;
        deidTargetFrame = Now() + kDeathFrames;
    }
    TransitionState("going");
}

void MoleBall::Release() {
    HasMole = false;
    MoleRunnerBall::Release();
    ObjectPool<MoleBall>::Release(this);
}

int MoleBall::MakeCount(int moleMakeRange, SRandom& random) {
    if (moleMakeRange < 3) {
        plat::Debug::LogError("mole make range " + std::to_string(moleMakeRange) + " is below 3; 3 moles");
        moleMakeRange = 3;
    }
    // The upper bound is exclusive, hence the + 1: a range of 5 draws 3, 4 or 5.
    return random.Range(3, moleMakeRange + 1);
}
