/*
 * Picks the grass model's skin and looping idle from its style.
 */
#include "actors/adornments/SeaGrass.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"

void SeaGrass::Draw() {
    plat::GameObject* model = Child("model");
    auto* skeleton = model ? model->GetComponent<plat::SkeletonAnimation>() : nullptr;
    if (!skeleton) return;
    const std::string n = std::to_string(Variant(style));
    // Initialize reads the skin name, so it is set first; style 485 gives skin "5" and "idle_5".
    skeleton->initialSkinName = n;
    skeleton->Initialize(true);
    skeleton->state().SetAnimation(0, "idle_" + n, true);
}
