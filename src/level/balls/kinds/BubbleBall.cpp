#include "level/balls/kinds/BubbleBall.h"

#include <cmath>

#include "core/ObjectPool.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "platform/engine/Transform.h"

void BubbleBall::UpdateLogic() {
    BaseBall::UpdateLogic();
    if (shakeFrames > 0 && --shakeFrames == 0)
        if (plat::Transform* m = modelTrans.Get()) m->SetLocalScale({1, 1, 1});
    const float d = std::fabs(progress - lastProgress);
    if (!isQuicken) {
        if (d > kFastStep) isQuicken = true;
        return;
    }
    if (d < kSlowStep) {
        isQuicken = false;
        PlayShakeAnim();
    }
}

void BubbleBall::PlayShakeAnim() {
    ++shakeCount;
    // TODO(BubbleBall): the wobble animation of the bubble's art; the picture is squashed for a
    // moment instead.
    if (plat::Transform* m = modelTrans.Get()) m->SetLocalScale({1.1f, 0.9f, 1});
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
