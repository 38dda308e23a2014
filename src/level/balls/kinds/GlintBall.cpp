/*
 * Switches the glint on by event and off by time. GoldLight sets CloseFrame and shows the light,
 * and UpdateLogic hides it once that frame is reached. Derived kinds supply ClearSound and call
 * ResetGlint to drop the event handler.
 */
#include "level/balls/kinds/GlintBall.h"

#include "level/balls/kinds/BallSheet.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"

#include "core/EventType.h"
#include "level/GameController.h"
#include "level/balls/kinds/BallEventList.h"
#include "level/balls/kinds/ClawTarget.h"
#include "platform/engine/Transform.h"

void GlintBall::OnInitData() {
    BallEventList<EventType::MinerGoldLight>::Add(this, &GoldLight);
    // Scale and turn go back to neutral so that a reused ball keeps neither from before.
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
    // A closing event is ignored, as the light goes out by CloseFrame alone. A repeated opening
    // extends it: frame 1000 gives 1100, and another at 1050 gives 1150.
    if (!e.IsOpen) return;
    // The cast holds because OnInitData registers this handler with a GlintBall.
    auto* b = static_cast<GlintBall*>(self);
    b->isGlinting = true;
    b->CloseFrame = GameController::g_CurLogicFrame + kGlintFrames;
    b->SetLight(true);
}

void GlintBall::SetLight(bool isOpen) {
    if (!IsLoaded()) return;
    if (plat::GameObject* light = BallPart(transform.Get(), "light")) {
        light->SetActive(isOpen);
        if (auto* r = light->GetComponent<plat::SpriteRenderer>()) r->sortingOrder = layer + 2;
    }
    if (auto* a = GetComponent<plat::Animator>()) {
        a->SetEnabled(isOpen);
        if (isOpen && a->HasState("GoldBall_Idle")) a->Play("GoldBall_Idle", 0, 0);
    }
}

void GlintBall::UpdateLogic() {
    ClawTarget::GrabTest(this);
    BaseBall::UpdateLogic();
    // 0 means that no glint is running.
    if (CloseFrame != 0 && GameController::g_CurLogicFrame >= CloseFrame) {
        CloseFrame = 0;
        isGlinting = false;
        SetLight(false);
    }
}

void GlintBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    // Called for every clear type, Result included, so a kind that wants silence there must test
    // clearType itself.
    ClearSound(clearType, audioType);
    BaseBall::OnClear(clearType, index, audioType);
}
