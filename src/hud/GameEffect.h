#pragma once
// An animated full-screen effect over the HUD: its rectangle reaches the full screen height past
// the view root's insets, and its animation stands still while the game is paused or over.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Animator;
class RectTransform;
}  // namespace plat

class GameEffect final : public plat::ComponentT<GameEffect> {
public:
    GameEffect() = default;
    GameEffect(const GameEffect&) : GameEffect() {}

    void OnEnable() override;
    void Update(float dt) override;

private:
    plat::Handle<plat::Animator> animator;
    plat::Handle<plat::RectTransform> rectTransform;
};
