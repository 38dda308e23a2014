/*
 * Restarts a model's skeleton from its set-up pose, with or without a new animation, and treats a
 * null model like one that has no skeleton.
 */
#include "level/scene/AdornmentSkeleton.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"

void AdornmentSkeleton::Play(plat::GameObject* model, const char* name, bool loop, const char* then) {
    auto* skeleton = model ? model->GetComponent<plat::SkeletonAnimation>() : nullptr;
    // Checked before the reset, so an unknown name leaves whatever is playing untouched.
    if (!skeleton || !skeleton->HasAnimation(name)) return;
    skeleton->Initialize(true);
    skeleton->state().SetAnimation(0, name, loop);
    if (then && skeleton->HasAnimation(then)) skeleton->state().AddAnimation(0, then, true, 0);
}

void AdornmentSkeleton::Clear(plat::GameObject* model) {
    if (auto* skeleton = model ? model->GetComponent<plat::SkeletonAnimation>() : nullptr)
        skeleton->Initialize(true);
}
