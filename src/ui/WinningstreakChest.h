#pragma once
// One of the five chests of the win-streak strip: tapped while closed, it shows its rewards in
// a tip bubble above itself.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Animator;
struct AnimationEvent;
}  // namespace plat

class WinningstreakChest final : public plat::ComponentT<WinningstreakChest> {
public:
    WinningstreakChest() = default;
    WinningstreakChest(const WinningstreakChest& o) : ComponentT(o) {}

    // Reward triples of chest 1..5 and the bubble's height above it; empty and 0 otherwise.
    static std::vector<int> Rewards(int index);
    static float TipHeight(int index);

    void Awake() override;
    void OnDestroy() override;
    // The closing sound (an animation event).
    void PlayCloseAudio();
    // The chest's button, with its number 1..5: the bubble only while the chest is closed.
    void OnClick(int index);

private:
    plat::Handle<plat::Animator> animator;
    int m_Listener = 0;
};
