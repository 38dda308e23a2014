/*
 * Shows a chest's rewards on a tap and plays its closing sound when the animation asks for it.
 * Awake finds the animator and listens to its events, OnDestroy ends that, and OnClick reads the
 * animator's state to decide whether a tap counts.
 */
#include "ui/WinningstreakChest.h"

#include "app/AssetType.h"
#include "fx/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "ui/PublicLableTips.h"
#include "ui/UIRoot.h"

namespace {
int T(AssetType t) {
    return static_cast<int>(t);
}
}  // namespace

// A flat list, three numbers per reward with the asset type first. Chest 5 has the same four
// rewards as chest 4, but 2 as the boomerang's last number.
std::vector<int> WinningstreakChest::Rewards(int index) {
    const int bomb = T(AssetType::GainBomb), rocket = T(AssetType::GainRocket);
    const int boomerang = T(AssetType::Boomerang), colours = T(AssetType::ColoursBall);
    switch (index) {
        case 1:
            return {bomb, 0, 1};
        case 2:
            return {bomb, 0, 1, rocket, 0, 1};
        case 3:
            return {bomb, 0, 1, rocket, 0, 1, boomerang, 0, 1};
        case 4:
            return {bomb, 0, 1, rocket, 0, 1, boomerang, 0, 1, colours, 0, 1};
        case 5:
            return {bomb, 0, 1, rocket, 0, 1, boomerang, 0, 2, colours, 0, 1};
        default:
            return {};
    }
}

// The range test runs before the array is read; chest 3 reads entry 2 and gets 130.
float WinningstreakChest::TipHeight(int index) {
    static constexpr float kHeights[] = {110, 120, 130, 150, 190};
    return index >= 1 && index <= 5 ? kHeights[index - 1] : 0;
}

void WinningstreakChest::Awake() {
    auto* a = GetComponent<plat::Animator>();
    animator = plat::MakeHandle(a);
    if (a)
        m_Listener = a->AddEventListener([this](const plat::AnimationEvent& ev) {
            if (ev.functionName == "PlayCloseAudio") PlayCloseAudio();
        });
}

void WinningstreakChest::OnDestroy() {
    // The listener captures this, so it must go before the component does. The handle is empty if
    // the animator went first.
    if (plat::Animator* a = animator.Get(); a && m_Listener) a->RemoveEventListener(m_Listener);
    m_Listener = 0;
}

void WinningstreakChest::PlayCloseAudio() {
    SoundManager::PlayAudioEffect("WinningStreakClose");
}

void WinningstreakChest::OnClick(int index) {
    plat::Animator* a = animator.Get();
    if (!a) return;
    const std::string& state = a->currentStateName(0);
    // In other states, such as while opening, the tap is ignored.
    if (state != "winningstreakChest_closeNormal" && state != "winningstreakChest_close" &&
        state != "New State")
        return;
    std::vector<int> rewards = Rewards(index);
    UIRoot* root = UIRoot::Instance();
    if (rewards.empty() || !root) return;
    // The heights fit a chest scaled to 0.85; at 1.7 the factor is 2 and chest 1 gets 220 instead
    // of 110.
    const float s = transform()->localScale().x / 0.85f;
    root->ShowTips(rewards, transform()->position(), {0, TipHeight(index) * s}, 0,
                   static_cast<int>(PublicLableTips::E_Color::Blur), gameObject(), 0);
}
