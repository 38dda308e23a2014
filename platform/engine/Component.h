#pragma once
// Base of everything attached to a scene object. Components are owned by their GameObject.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Handle.h"

namespace plat {

class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    Component(const Component& o) : Object(o), m_Enabled(o.m_Enabled) {}
    ~Component() override = default;

    GameObject* gameObject() const { return m_GameObject; }
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return m_Enabled; }
    void SetEnabled(bool on);
    // Enabled and its object is active in the hierarchy.
    bool isActiveAndEnabled() const;
    // The same as last reported through OnEnable/OnDisable, without walking the parents.
    bool isEnabledState() const { return m_EnabledState; }

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Copy for Instantiate of a clone; a component that returns nothing is not copied.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    // Applies the properties of a template entry ({"type": ..., fields...}).
    virtual void Deserialize(const nlohmann::json& /*props*/) {}

    // Lifecycle, called by the engine.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Per-frame tick for components that asked for it with WantUpdate(true).
    virtual void Update(float /*deltaTime*/) {}

protected:
    void WantUpdate(bool on);

private:
    friend class GameObject;
    friend class Engine;
    void SetEnabledState(bool nowOn);

    GameObject* m_GameObject = nullptr;
    bool m_Enabled = true;
    bool m_WantsUpdate = false;
    bool m_EnabledState = false;  // last state reported through OnEnable/OnDisable
    int m_UpdateSlot = -1;
};

// Helper that gives a component a copying Clone().
template <typename Derived, typename Base = Component>
class ComponentT : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace plat
