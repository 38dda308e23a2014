/*
 * Connects animator events to actions on the hook's object. Listen registers a callback that
 * passes events to the derived class's OnEvent, which compares the function name and runs the
 * matching action. The callback captures the hook itself, so Unlisten has to run before the hook
 * is gone; the derived classes do this in OnDestroy.
 */
#include "ui/AnimationHooks.h"

#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"

void AnimationEventHook::Listen() {
    auto* a = GetComponent<plat::Animator>();
    // A listener id that is already set makes a second call do nothing, so events are not
    // delivered twice.
    if (!a || m_Listener) return;
    m_Animator = plat::MakeHandle(a);
    m_Listener = a->AddEventListener([this](const plat::AnimationEvent& ev) { OnEvent(ev); });
}

void AnimationEventHook::Unlisten() {
    if (plat::Animator* a = m_Animator.Get(); a && m_Listener) a->RemoveEventListener(m_Listener);
    // The id is cleared even when the animator is already gone, so that a later Listen can
    // register again.
    m_Listener = 0;
}

void AnimationCallFuncs::ParticleReplay() {
    plat::ParticleSystem* p = _particleSystem.Get();
    if (!p) p = gameObject()->GetComponentInChildren<plat::ParticleSystem>(true);
    if (!p) return;
    p->gameObject()->SetActive(false);
    p->gameObject()->SetActive(true);
}

void AnimationCallFuncs::OnEvent(const plat::AnimationEvent& ev) {
    if (ev.functionName == "ParticleReplay") ParticleReplay();
}

void Animation_AutoHideMe::AutoHideMe() {
    gameObject()->SetActive(false);
}

void Animation_AutoHideMe::OnEvent(const plat::AnimationEvent& ev) {
    if (ev.functionName == "AutoHideMe") AutoHideMe();
}

void Animation_AutoKillMe::AutoKillMe() {
    plat::GameObject* go = gameObject();
    // OnDisable can lead here while the object is already being destroyed; the check prevents a
    // second destroy.
    if (go && !go->isDestroying()) plat::GameObject::Destroy(go);
}

void Animation_AutoKillMe::OnDisable() {
    if (plat::Engine::inFrame()) return AutoKillMe();
    // Outside a frame a destroy happens at once, in the middle of the switch-off that got here:
    // it waits for the next frame instead.
    plat::Handle<plat::GameObject> h = gameObject()->handle();
    // The zero-length tween only carries the completion callback. It captures a handle, not the
    // component, because the object may be gone by the time it runs.
    plat::Tween::Value(0.0f, 1.0f, 0.0f, [](float) {}).SetUpdate(true).OnComplete([h] {
        plat::GameObject* go = h.Get();
        if (go && !go->isDestroying()) plat::GameObject::Destroy(go);
    });
}

void Animation_AutoKillMe::OnEvent(const plat::AnimationEvent& ev) {
    if (ev.functionName == "AutoKillMe") AutoKillMe();
}
