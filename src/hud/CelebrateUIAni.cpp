/*
 * Sets the clip name before the forced Initialize, which starts from that name.
 */
#include "hud/CelebrateUIAni.h"

#include "platform/anim/SkeletonAnimation.h"

void CelebrateUIAni::PlayOutAni() {
    plat::SkeletonAnimation* s = mainSkeleton.Get();
    if (!s) return;
    s->startingAnimation = "out";
    s->Evaluate(0);
    s->Initialize(true);
}
