#pragma once
// A choice among named options. A tap steps to the next option (after the last comes the first),
// as a compact stand-in for an opened list; the child "Label" shows the chosen option's name.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UIEvent.h"

namespace plat {

class Dropdown final : public Component, public IPointerClickHandler {
public:
    Dropdown() = default;
    Dropdown(const Dropdown& o)
        : Component(o), m_Options(o.m_Options), m_Value(o.m_Value), m_Interactable(o.m_Interactable) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Dropdown>(*this); }

    const std::vector<std::string>& options() const { return m_Options; }
    void SetOptions(std::vector<std::string> names);
    int value() const { return m_Value; }
    // Clamped to the options; raises onValueChanged on a change.
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    UIEvent<int>& onValueChanged() { return m_OnValueChanged; }
    void SetInteractable(bool on) { m_Interactable = on; }

    void OnEnable() override { RefreshLabel(); }
    void OnPointerClick(PointerEventData& e) override;
    void Deserialize(const nlohmann::json& props) override;

private:
    void Set(int v, bool notify);
    void RefreshLabel();

    std::vector<std::string> m_Options;
    int m_Value = 0;
    bool m_Interactable = true;
    UIEvent<int> m_OnValueChanged;
};

}  // namespace plat
