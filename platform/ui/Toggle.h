#pragma once
// An on/off switch; in a ToggleGroup at most one member is on (exactly one unless the group
// allows switching off). The optional graphic (check mark) is shown while on.
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UIEvent.h"

namespace plat {

class Graphic;
class Toggle;

class ToggleGroup final : public ComponentT<ToggleGroup> {
public:
    bool allowSwitchOff = false;
    // Turns every other member off (notifying them).
    void NotifyToggleOn(Toggle* on);
    bool AnyTogglesOn() const;
    bool AnyOtherOn(const Toggle* except) const;
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    void Deserialize(const nlohmann::json& props) override;

private:
    std::vector<Handle<Toggle>> m_Toggles;
};

class Toggle final : public Component, public IPointerClickHandler {
public:
    Toggle() = default;
    Toggle(const Toggle& o)
        : Component(o),
          graphic(o.graphic),
          m_IsOn(o.m_IsOn),
          m_Interactable(o.m_Interactable),
          m_Group(o.m_Group) {}
    ~Toggle() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Toggle>(*this); }

    bool isOn() const { return m_IsOn; }
    // Raises onValueChanged when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    UIEvent<bool>& onValueChanged() { return m_OnValueChanged; }

    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool on) { m_Interactable = on; }
    bool IsInteractable() const;

    ToggleGroup* group() const { return m_Group.Get(); }
    void SetGroup(ToggleGroup* g);
    Handle<Graphic> graphic;

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& e) override;
    void Deserialize(const nlohmann::json& props) override;

private:
    void Set(bool on, bool notify);
    void RefreshGraphic();

    bool m_IsOn = false;
    bool m_Interactable = true;
    Handle<ToggleGroup> m_Group;
    UIEvent<bool> m_OnValueChanged;
};

}  // namespace plat
