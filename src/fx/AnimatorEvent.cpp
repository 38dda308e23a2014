/*
 * Resolves an animator and a sprite renderer from template paths, then listens to the animator and
 * dispatches its clip events by function name. Binding is repeatable: it fills only what is still
 * unresolved, so waking and both event handlers share it.
 */
#include "fx/AnimatorEvent.h"

#include "platform/anim/Animator.h"
#include "platform/anim/JsonRead.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

void RegisterAnimatorEventComponent() {
    if (!plat::ComponentRegistry::Has("AnimatorEvent"))
        plat::ComponentRegistry::Register<AnimatorEvent>("AnimatorEvent");
}

namespace {
// Null when no child lies at the path; an empty path gives the object itself.
plat::GameObject* At(plat::GameObject* self, const std::string& path) {
    if (path.empty()) return self;
    plat::Transform* t = self->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}
}  // namespace

// A key missing from the template leaves the current path as it is.
void AnimatorEvent::Deserialize(const nlohmann::json& props) {
    animPath = plat::json_read::Str(props, "anim", animPath);
    spritePath = plat::json_read::Str(props, "spriteRenderer", spritePath);
}

void AnimatorEvent::Bind() {
    plat::GameObject* self = gameObject();
    if (!self) return;
    if (!spriteRenderer)
        if (plat::GameObject* go = At(self, spritePath))
            if (auto* sr = go->GetComponent<plat::SpriteRenderer>()) spriteRenderer = plat::MakeHandle(sr);
    if (!anim)
        if (plat::GameObject* go = At(self, animPath))
            if (auto* a = go->GetComponent<plat::Animator>()) anim = plat::MakeHandle(a);
    // Zero means not subscribed; without this check, each later Bind would add another listener
    // and events would be handled twice.
    if (plat::Animator* a = anim.Get(); a && !m_Listener)
        m_Listener = a->AddEventListener([this](const plat::AnimationEvent& ev) { OnEvent(ev); });
}

void AnimatorEvent::Awake() {
    Bind();
}

void AnimatorEvent::OnDestroy() {
    // The listener captures this component, so it must not outlive it.
    if (plat::Animator* a = anim.Get(); a && m_Listener) a->RemoveEventListener(m_Listener);
    m_Listener = 0;
}

void AnimatorEvent::OnEvent(const plat::AnimationEvent& ev) {
    if (ev.functionName == "AnimEnabledEvent")
        AnimEnabledEvent();
    else if (ev.functionName == "AnimIdleEvent")
        AnimIdleEvent();
}

void AnimatorEvent::AnimEnabledEvent() {
    Bind();
    // Read before Play, as the next clip may change the sprite.
    if (plat::SpriteRenderer* sr = spriteRenderer.Get()) m_sprite = sr->sprite;
    if (plat::Animator* a = anim.Get()) a->Play("gun_idle");
}

void AnimatorEvent::AnimIdleEvent() {
    Bind();
    // An idle event before the first enabled event changes nothing.
    if (!m_sprite) return;
    if (plat::SpriteRenderer* sr = spriteRenderer.Get()) sr->sprite = *m_sprite;
}
