/*
 * Glows for a fixed number of logic frames after a DartboardLight event and, when broken, plays
 * its effect and sends DartsChange after the base clear. The event registration made in OnInitData
 * is taken back in ResetKind.
 */
#include "level/balls/kinds/DartboardBall.h"

#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/balls/kinds/BallEventList.h"
#include "level/elements/ClearElement.h"

void DartboardBall::OnInitData() {
    BallEventList<EventType::DartboardLight>::Add(this, &GoldLight);
    if (plat::Transform* t = transform.Get()) t->SetLocalScale({1, 1, 1});
    CloseFrame = 0;
    isGlowing = false;
}

void DartboardBall::ResetKind() {
    BallEventList<EventType::DartboardLight>::Remove(this);
    CloseFrame = 0;
    isGlowing = false;
}

void DartboardBall::GoldLight(BaseBall* self, const EventType::DartboardLight& e) {
    if (!e.IsOpen) return;
    auto* b = static_cast<DartboardBall*>(self);
    b->isGlowing = true;
    // Lit at frame 500, the glow ends at 600; another opening event meanwhile starts the count
    // again. Events with IsOpen false are ignored, so they do not cut the glow short.
    b->CloseFrame = GameController::g_CurLogicFrame + kGlowFrames;
}

void DartboardBall::UpdateLogic() {
    BaseBall::UpdateLogic();
    if (CloseFrame != 0 && GameController::g_CurLogicFrame >= CloseFrame) {
        CloseFrame = 0;
        isGlowing = false;
    }
}

void DartboardBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    // A Result clear skips the sound, the effect and the DartsChange event.
    if (clearType == ClearType::Result) {
        BaseBall::OnClear(clearType, index, audioType);
        return;
    }
    if (audioType != ClearAudioType::None) SoundManager::PlayAudioEffect("TargetBreak");
    EffectManager::Instance().Play(kBreakEffect, m_LogicPosition);
    BaseBall::OnClear(clearType, index, audioType);
    // The darts counter ends its mode once no dartboard is left.
    TypeEventSystem::Send(EventType::DartsChange{});
}
