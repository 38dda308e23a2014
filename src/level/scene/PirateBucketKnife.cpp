/*
 * Drives one knife: InitData chooses its skin and animation and hides it, PlayAnim shows it with
 * its stab, and ResetKnife hides it again.
 */
#include "level/scene/PirateBucketKnife.h"

#include "fx/SoundManager.h"
#include "level/scene/AdornmentSkeleton.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"

void PirateBucketKnife::InitData(plat::GameObject* knife, int index) {
    // The index counts from 0 and the names from 1: index 0 uses "1" as both skin and animation.
    m_AnimName = std::to_string(index + 1);
    m_Knife = knife ? plat::MakeHandle(knife) : plat::Handle<plat::GameObject>{};
    if (!knife) return;
    if (auto* skeleton = knife->GetComponent<plat::SkeletonAnimation>())
        skeleton->initialSkinName = m_AnimName;
    ResetKnife();
}

void PirateBucketKnife::ResetKnife() {
    if (plat::GameObject* knife = m_Knife.Get()) knife->SetActive(false);
}

bool PirateBucketKnife::IsShown() const {
    const plat::GameObject* knife = m_Knife.Get();
    return knife && knife->activeSelf();
}

void PirateBucketKnife::PlayAnim() {
    // The handle is empty when InitData got no knife; nothing is shown or heard then.
    plat::GameObject* knife = m_Knife.Get();
    if (!knife) return;
    knife->SetActive(true);
    // The stab is heard as the knife shows: the knife's own animation only draws.
    SoundManager::PlayAudioEffect("SwordInPirate");
    AdornmentSkeleton::Play(knife, m_AnimName.c_str(), false);
}
