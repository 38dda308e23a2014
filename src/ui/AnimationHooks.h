#pragma once
// Hooks that animation events call by name on the animator's object: a particle restart, hiding
// or destroying the object; and a holder of curves that other components read.
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Animator;
class ParticleSystem;
struct AnimationEvent;
}  // namespace plat

// Listens to the animator on its object for one event name; the listener goes with the hook.
class AnimationEventHook : public plat::Component {
public:
    AnimationEventHook() = default;
    // A copy listens on its own animator once it wakes.
    AnimationEventHook(const AnimationEventHook& o) : Component(o) {}

protected:
    void Listen();
    void Unlisten();
    virtual void OnEvent(const plat::AnimationEvent& ev) = 0;

private:
    plat::Handle<plat::Animator> m_Animator;
    int m_Listener = 0;
};

class AnimationCallFuncs final : public plat::ComponentT<AnimationCallFuncs, AnimationEventHook> {
public:
    AnimationCallFuncs() = default;
    AnimationCallFuncs(const AnimationCallFuncs& o) : ComponentT(o) {}
    plat::Handle<plat::ParticleSystem> _particleSystem;
    // Switches the particle system's object off and on again, restarting it.
    void ParticleReplay();
    void Awake() override { Listen(); }
    void OnDestroy() override { Unlisten(); }

protected:
    void OnEvent(const plat::AnimationEvent& ev) override;
};

class Animation_AutoHideMe final : public plat::ComponentT<Animation_AutoHideMe, AnimationEventHook> {
public:
    Animation_AutoHideMe() = default;
    Animation_AutoHideMe(const Animation_AutoHideMe& o) : ComponentT(o) {}
    void AutoHideMe();
    void Awake() override { Listen(); }
    void OnDestroy() override { Unlisten(); }

protected:
    void OnEvent(const plat::AnimationEvent& ev) override;
};

// Destroys its object on the event, and whenever the component is switched off.
class Animation_AutoKillMe final : public plat::ComponentT<Animation_AutoKillMe, AnimationEventHook> {
public:
    Animation_AutoKillMe() = default;
    Animation_AutoKillMe(const Animation_AutoKillMe& o) : ComponentT(o) {}
    void AutoKillMe();
    void Awake() override { Listen(); }
    void OnDisable() override;
    void OnDestroy() override { Unlisten(); }

protected:
    void OnEvent(const plat::AnimationEvent& ev) override;
};

class AnimationTools final : public plat::ComponentT<AnimationTools> {
public:
    std::vector<plat::AnimationCurve> curves;
};
