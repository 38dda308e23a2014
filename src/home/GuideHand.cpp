/*
 * The base object's load callback starts the entry animation, and a later replay goes through the
 * same method.
 */
#include "home/GuideHand.h"

#include "level/GameRoot.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"

void GuideHand::OnInit() {
    m_AssetAddress = kAddress;
    if (GameRoot* root = GameRoot::Instance()) parent = root->EffectRoot;
    worldPositionStays = false;
}

void GuideHand::OnLoaded() {
    In();
}

void GuideHand::In() {
    auto* sk = IsLoaded() ? GetComponent<plat::SkeletonAnimation>("model") : nullptr;
    if (!sk) return;
    // Clearing first drops a queued idle loop, so replays do not pile up.
    sk->state().ClearTracks();
    sk->state().SetAnimation(0, "ClickIn", false);
    sk->state().AddAnimation(0, "ClickIdle", true, 0);
}
