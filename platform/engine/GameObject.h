#pragma once
// A scene object: name, active flag, layer, transform and owned components and children.
// Objects are created through GameObject::Create or Instantiate and destroyed with Destroy,
// which takes effect at the end of the frame.
#include <memory>
#include <string>
#include <string_view>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"

namespace plat {

class Scene;

namespace detail {
// Component lookups by type: which concrete component classes are a T is remembered per T (by
// their type_info address), so a lookup costs a table probe instead of a dynamic_cast walking the
// class tree and comparing type names. Types that a plain static_cast cannot reach (interfaces
// beside Component, virtual bases) keep the dynamic_cast.
template <typename T>
struct ComponentCast {
    static constexpr bool kDirect = std::is_base_of_v<Component, T> &&
                                    requires(Component* c) { static_cast<T*>(c); };
    static T* Cast(Component* c) {
        if constexpr (!kDirect) {
            return dynamic_cast<T*>(c);
        } else {
            const std::type_info* id = &typeid(*c);
            Entry* e = Find(id);
            if (!e) return dynamic_cast<T*>(c);  // table full: no memory, just the slow way
            if (!e->id) {
                e->id = id;
                e->isA = dynamic_cast<T*>(c) != nullptr;
            }
            return e->isA ? static_cast<T*>(c) : nullptr;
        }
    }

private:
    struct Entry {
        const std::type_info* id = nullptr;
        bool isA = false;
    };
    static constexpr std::size_t kSlots = 64;
    // The slot of `id`, or the free slot where it goes; nullptr when the table is full.
    static Entry* Find(const std::type_info* id) {
        thread_local Entry table[kSlots];
        std::size_t i = (reinterpret_cast<std::uintptr_t>(id) >> 4) & (kSlots - 1);
        for (std::size_t n = 0; n < kSlots; ++n, i = (i + 1) & (kSlots - 1))
            if (table[i].id == id || !table[i].id) return &table[i];
        return nullptr;
    }
};
}  // namespace detail

class GameObject final : public Object {
public:
    ~GameObject() override;

    // A new empty object under parent (nullptr: the active scene's root).
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // Deep copy of original (components that can clone themselves, children, flags).
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                                   bool worldPositionStays = false);
    // Schedules destruction at the end of the frame (children go with it).
    static void Destroy(GameObject* obj);
    // Destroys at once; only for engine code and tests.
    static void DestroyImmediate(GameObject* obj);

    const std::string& name() const { return m_Name; }
    void SetName(std::string n) { m_Name = std::move(n); }
    int layer() const { return m_Layer; }
    void SetLayer(int l) { m_Layer = l; }
    const std::string& tag() const { return m_Tag; }
    void SetTag(std::string t) { m_Tag = std::move(t); }

    bool activeSelf() const { return m_ActiveSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool on);
    bool isDestroying() const { return m_Destroying; }

    Transform* transform() { return &m_Transform; }
    const Transform* transform() const { return &m_Transform; }
    Handle<GameObject> handle() { return MakeHandle(this); }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T*>(AttachComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* AttachComponent(std::unique_ptr<Component> c);
    template <typename T>
    T* GetComponent() const {
        for (auto& c : m_Components)
            if (auto* t = detail::ComponentCast<T>::Cast(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    void GetComponents(std::vector<T*>& out) const {
        for (auto& c : m_Components)
            if (auto* t = detail::ComponentCast<T>::Cast(c.get())) out.push_back(t);
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* ch : m_Transform.children())
            if (auto* t = ch->gameObject()->template GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        GetComponents<T>(out);
        for (auto* ch : m_Transform.children())
            ch->gameObject()->template GetComponentsInChildren<T>(out, includeInactive);
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->m_Transform.parent() ? g->m_Transform.parent()->gameObject() : nullptr)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    // Removes (and destroys) one component now.
    void RemoveComponent(Component* c);
    const std::vector<std::unique_ptr<Component>>& components() const { return m_Components; }

    // Keep across scene loads (roots only).
    void DontDestroyOnLoad() { m_KeepOnLoad = true; }
    bool keepOnLoad() const { return m_KeepOnLoad; }
    Scene* scene() const { return m_Scene; }

private:
    friend class Transform;
    friend class Scene;
    friend class Engine;
    explicit GameObject(std::string name);
    // Sends OnEnable/OnDisable to components whose effective state changed.
    void RefreshEnabledStates();
    void DestroyTree();

    std::string m_Name;
    std::string m_Tag;
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_Destroying = false;
    bool m_KeepOnLoad = false;
    Scene* m_Scene = nullptr;
    Transform m_Transform;
    std::vector<std::unique_ptr<Component>> m_Components;
    std::vector<std::unique_ptr<GameObject>> m_Owned;  // children, unordered; order lives in Transform
};

template <typename T>
T* Component::GetComponent() const {
    return m_GameObject ? m_GameObject->GetComponent<T>() : nullptr;
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_GameObject ? m_GameObject->GetComponentInChildren<T>(includeInactive) : nullptr;
}

}  // namespace plat
