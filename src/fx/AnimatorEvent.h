#pragma once
// Relays two animation-clip events of an animated template to its picture and animator:
// "AnimEnabledEvent" remembers the picture shown and switches the animation to "gun_idle",
// "AnimIdleEvent" puts the remembered picture back. Nothing else calls it.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Animator;
class SpriteRenderer;
struct AnimationEvent;
}  // namespace plat

class AnimatorEvent final : public plat::ComponentT<AnimatorEvent> {
public:
    AnimatorEvent() = default;
    // A copy binds and listens on its own object once it wakes.
    AnimatorEvent(const AnimatorEvent& o) : ComponentT(o), animPath(o.animPath), spritePath(o.spritePath) {}

    plat::Handle<plat::Animator> anim;
    plat::Handle<plat::SpriteRenderer> spriteRenderer;
    // The picture remembered by the last AnimEnabledEvent; none at first.
    std::optional<std::string> m_sprite;
    // Where the template puts the two parts, relative to this object (empty: this object).
    std::string animPath, spritePath;

    void AnimEnabledEvent();
    void AnimIdleEvent();

    void Awake() override;
    void OnDestroy() override;
    void Deserialize(const nlohmann::json& props) override;

private:
    void OnEvent(const plat::AnimationEvent& ev);
    // The parts from the template's paths; a component wakes before its object's children
    // exist, so this runs again on first use.
    void Bind();
    int m_Listener = 0;
};

void RegisterAnimatorEventComponent();
