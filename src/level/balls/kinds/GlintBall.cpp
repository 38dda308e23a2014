#include "level/balls/kinds/GlintBall.h"

#include "core/EventType.h"
#include "level/GameController.h"
#include "level/balls/kinds/BallEventList.h"
#include "level/balls/kinds/ClawTarget.h"
#include "platform/engine/Transform.h"

void GlintBall::OnInitData() {
    BallEventList<EventType::MinerGoldLight>::Add(this, &GoldLight);
    if (plat::Transform* t = transform.Get()) {
        t->SetLocalScale({1, 1, 1});
        t->SetLocalEulerAngles({0, 0, 0});
    }
    isGlinting = false;
    SetLight(false);
}

void GlintBall::ResetGlint() {
    BallEventList<EventType::MinerGoldLight>::Remove(this);
    CloseFrame = 0;
    isGlinting = false;
    SetLight(false);
}

void GlintBall::GoldLight(BaseBall* self, const EventType::MinerGoldLight& e) {
    if (!e.IsOpen) return;
    auto* b = static_cast<GlintBall*>(self);
    // TODO(QV_WipesLight): the sweeping light and "GoldBall_Idle" come with the ball art.
    b->isGlinting = true;
    b->CloseFrame = GameController::g_CurLogicFrame + kGlintFrames;
}

void GlintBall::UpdateLogic() {
    ClawTarget::GrabTest(this);
    BaseBall::UpdateLogic();
    if (CloseFrame != 0 && GameController::g_CurLogicFrame >= CloseFrame) {
        CloseFrame = 0;
        isGlinting = false;
        SetLight(false);
    }
}

void GlintBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    ClearSound(clearType, audioType);
    BaseBall::OnClear(clearType, index, audioType);
}
