/*
 * Runs the life cycle of game objects and their components: creation, attachment, switching on and
 * off, cloning and tear-down. An object is owned by its parent's m_Owned or by a scene, while
 * Transform links hold raw pointers, so both sides must change together. On/off changes travel
 * down the tree through RefreshEnabledStates to Component::SetEnabledState, which calls OnEnable
 * or OnDisable only on a real change. Destroy merely queues; DestroyImmediate sends the callbacks
 * through DestroyTree and then frees the tree.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace plat {

Transform* Component::transform() const {
    return m_GameObject ? m_GameObject->transform() : nullptr;
}

const std::string& Component::name() const {
    // Returned by reference, so the fallback for a component without an object has to outlive the
    // call.
    static const std::string empty;
    return m_GameObject ? m_GameObject->name() : empty;
}

bool Component::isActiveAndEnabled() const {
    return m_Enabled && m_GameObject && m_GameObject->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
    if (m_Enabled == on) return;
    m_Enabled = on;
    // On an inactive object, or before attachment, this works out to false, so only the flag is
    // kept and OnEnable waits.
    SetEnabledState(isActiveAndEnabled());
}

void Component::WantUpdate(bool on) {
    m_WantsUpdate = on;
    // While the component is off only the wish is stored; SetEnabledState registers it once it
    // turns on.
    if (on && m_EnabledState)
        Engine::RegisterUpdate(this);
    else if (!on)
        Engine::UnregisterUpdate(this);
}

void Component::SetEnabledState(bool nowOn) {
    if (nowOn == m_EnabledState) return;
    // Stored before the callbacks, so a WantUpdate or SetEnabled call made inside OnEnable already
    // sees the new state.
    m_EnabledState = nowOn;
    if (nowOn) {
        if (m_WantsUpdate) Engine::RegisterUpdate(this);
        OnEnable();
    } else {
        if (m_WantsUpdate) Engine::UnregisterUpdate(this);
        OnDisable();
    }
}

GameObject::GameObject(std::string name) : m_Name(std::move(name)), m_Transform(this) {
    // Room for a few children from the start: game objects hang covers, marks and pieces on
    // pooled objects during play, where a first child must not allocate.
    m_Transform.m_Children.reserve(4);
    m_Owned.reserve(4);
}

GameObject::~GameObject() {
    ++Transform::s_HierarchyGeneration;
    // Handles to this object read empty from here on, even while its children and components are
    // still being destroyed.
    Kill();
    // Children first, then own components, newest first.
    m_Owned.clear();
    for (auto it = m_Components.rbegin(); it != m_Components.rend(); ++it) {
        Engine::UnregisterUpdate(it->get());
    }
    m_Components.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    auto obj = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = obj.get();
    if (parent) {
        raw->m_Transform.m_Parent = parent;
        ++Transform::s_HierarchyGeneration;
        raw->m_Scene = parent->gameObject()->m_Scene;
        parent->m_Children.push_back(&raw->m_Transform);
        // Ownership goes to the parent object; m_Children holds only a raw pointer, which has to
        // be removed separately.
        parent->gameObject()->m_Owned.push_back(std::move(obj));
    } else {
        SceneManager::ActiveScene().AdoptRoot(std::move(obj));
    }
    return raw;
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &m_Transform; t; t = t->parent())
        if (!t->gameObject()->m_ActiveSelf) return false;
    return true;
}

void GameObject::SetActive(bool on) {
    if (m_ActiveSelf == on) return;
    m_ActiveSelf = on;
    RefreshEnabledStates();
}

void GameObject::RefreshEnabledStates() {
    // m_Destroying counts for this object alone: children of a dying object stay on until
    // DestroyTree reaches them.
    bool active = activeInHierarchy() && !m_Destroying;
    // Index loop: a callback may add components.
    for (size_t i = 0; i < m_Components.size(); ++i) {
        Component* c = m_Components[i].get();
        c->SetEnabledState(active && c->m_Enabled);
    }
    for (size_t i = 0; i < m_Transform.m_Children.size(); ++i)
        m_Transform.m_Children[i]->gameObject()->RefreshEnabledStates();
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->m_GameObject = this;
    m_Components.push_back(std::move(c));
    // Awake runs even on an inactive object, with m_GameObject already set, and before the
    // OnEnable that the next line may send.
    raw->Awake();
    raw->SetEnabledState(activeInHierarchy() && raw->m_Enabled);
    return raw;
}

void GameObject::RemoveComponent(Component* c) {
    auto it = std::find_if(m_Components.begin(), m_Components.end(), [&](auto& p) { return p.get() == c; });
    if (it == m_Components.end()) return;
    c->SetEnabledState(false);
    c->OnDestroy();
    Engine::UnregisterUpdate(c);
    m_Components.erase(it);
}

GameObject* GameObject::Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    GameObject* copy = Create(original.m_Name, parent);
    copy->m_Tag = original.m_Tag;
    copy->m_Layer = original.m_Layer;
    // Build inactive so components wake and enable once, after the whole tree exists.
    copy->m_ActiveSelf = false;
    if (worldPositionStays) {
        copy->m_Transform.SetPosition(original.m_Transform.position());
        copy->m_Transform.SetEulerAngles(original.m_Transform.eulerAngles());
        copy->m_Transform.m_LocalScale = original.m_Transform.m_LocalScale;
    } else {
        copy->m_Transform.m_LocalPosition = original.m_Transform.m_LocalPosition;
        copy->m_Transform.m_LocalEuler = original.m_Transform.m_LocalEuler;
        copy->m_Transform.m_LocalScale = original.m_Transform.m_LocalScale;
    }
    // Each clone gets Awake as it is attached, before the children below are copied; a null
    // Clone() leaves that component out.
    for (auto& c : original.m_Components)
        if (auto clone = c->Clone()) copy->AttachComponent(std::move(clone));
    for (Transform* ch : original.m_Transform.m_Children)
        Instantiate(*ch->gameObject(), &copy->m_Transform, false);
    // A nested copy still sits under an inactive parent here, so OnEnable waits for the outermost
    // call.
    copy->SetActive(original.m_ActiveSelf);
    return copy;
}

void GameObject::Destroy(GameObject* obj) {
    if (!obj || obj->m_Destroying) return;
    Engine::QueueDestroy(obj);
}

void GameObject::DestroyTree() {
    m_Destroying = true;
    // With the flag set, this sends OnDisable to components that are still on, so it precedes
    // their OnDestroy.
    RefreshEnabledStates();
    for (auto& c : m_Components) c->OnDestroy();
    for (Transform* ch : m_Transform.m_Children) ch->gameObject()->DestroyTree();
}

void GameObject::DestroyImmediate(GameObject* obj) {
    if (!obj || !obj->IsAlive()) return;
    obj->DestroyTree();
    Transform* parent = obj->m_Transform.m_Parent;
    if (parent) {
        auto& ch = parent->m_Children;
        ch.erase(std::remove(ch.begin(), ch.end(), &obj->m_Transform), ch.end());
        auto& owned = parent->gameObject()->m_Owned;
        auto it = std::find_if(owned.begin(), owned.end(), [&](auto& p) { return p.get() == obj; });
        if (it != owned.end()) {
            // Moved out first so the destructor runs after erase, at the end of this block, when
            // m_Owned is consistent again.
            std::unique_ptr<GameObject> dying = std::move(*it);
            owned.erase(it);
        }
    } else if (obj->m_Scene) {
        auto dying = obj->m_Scene->ReleaseRoot(obj);
    }
}

}  // namespace plat
