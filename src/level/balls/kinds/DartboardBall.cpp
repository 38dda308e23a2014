#include "level/balls/kinds/DartboardBall.h"

#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/balls/kinds/BallEventList.h"
#include "platform/anim/Animator.h"

void DartboardBall::OnInitData() {
    BallEventList<EventType::DartboardLight>::Add(this, &GoldLight);
    if (plat::Transform* t = transform.Get()) t->SetLocalScale({1, 1, 1});
    CloseFrame = 0;
    SetGlow(false);
}

void DartboardBall::ResetKind() {
    BallEventList<EventType::DartboardLight>::Remove(this);
    SetGlow(false);
    CloseFrame = 0;
}

void DartboardBall::SetGlow(bool on) {
    plat::Transform* t = transform.Get();
    if (!t) return;
    if (auto* anim = t->gameObject()->GetComponent<plat::Animator>()) {
        anim->SetEnabled(on);
        if (on) anim->Play("GoldBall_Idle", -1, 0);
    }
}

void DartboardBall::GoldLight(BaseBall* self, const EventType::DartboardLight& e) {
    if (!e.IsOpen) return;
    auto* board = static_cast<DartboardBall*>(self);
    board->SetGlow(true);
    board->CloseFrame = GameController::g_CurLogicFrame + GlowFrames;
}

void DartboardBall::UpdateLogic() {
    KindBall::UpdateLogic();
    if (CloseFrame != 0 && GameController::g_CurLogicFrame >= CloseFrame) {
        CloseFrame = 0;
        SetGlow(false);
    }
}

void DartboardBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    if (clearType == ClearType::Result) {
        BaseBall::OnClear(clearType, index, audioType);
        return;
    }
    if (audioType != ClearAudioType::None) SoundManager::PlayAudioEffect("TargetBreak");
    EffectManager::Instance().Play(10651, m_LogicPosition);
    BaseBall::OnClear(clearType, index, audioType);
    TypeEventSystem::Send(EventType::DartsChange{});
}
