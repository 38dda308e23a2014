/*
 * Compares the ball's progress with its last value on each update and starts a wobble when a quick
 * move slows down. Both a shot's touch and other clears end in OnClear, which adds the pop effect
 * and sound to the base clear.
 */
#include "level/balls/kinds/BubbleBall.h"

#include <cmath>

#include "core/ObjectPool.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Transform.h"

void BubbleBall::UpdateLogic() {
    BaseBall::UpdateLogic();
    // The wobble over, the bubble idles again.
    if (shakeFrames > 0 && --shakeFrames == 0)
        if (plat::Animator* a = IsLoaded() ? GetComponent<plat::Animator>() : nullptr) a->Play("1", 0, 0);
    const float d = std::fabs(progress - lastProgress);
    if (!isQuicken) {
        if (d > kFastStep) isQuicken = true;
        return;
    }
    // The two limits are kept apart so that middling speeds change nothing. Steps of 16, 10 and 5
    // set the flag, hold it, then wobble once; a steady 10 from rest never wobbles.
    if (d < kSlowStep) {
        isQuicken = false;
        PlayShakeAnim();
    }
}

void BubbleBall::PlayShakeAnim() {
    ++shakeCount;
    plat::Animator* a = IsLoaded() ? GetComponent<plat::Animator>() : nullptr;
    // The wobble is counted even when there is no animation to show it, but shakeFrames is then
    // left alone.
    if (!a || !a->HasState("animation")) return;
    a->SetEnabled(true);
    a->Play("animation", 0, 0);
    shakeFrames = kShakeFrames;
}

void BubbleBall::OnCollision(BallStyle) {
    SingleClearSelf();
}

void BubbleBall::DrawBall() {
    SetSkin();
}

void BubbleBall::OnClear(ClearType clearType, int index, ClearAudioType audioType) {
    EffectManager::Instance().Play(10082, m_LogicPosition);
    SoundManager::PlayAudioEffect("Match_bubble");
    BaseBall::OnClear(clearType, index, audioType);
}

void BubbleBall::Release() {
    isQuicken = false;
    shakeCount = 0;
    shakeFrames = 0;
    BaseBall::Release();
    ObjectPool<BubbleBall>::Release(this);
}
