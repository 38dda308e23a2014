#pragma once
// A clickable interface element: raises onClick on a click while interactable (its own flag
// and every canvas group above). Derived buttons override the pointer handlers.
#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UIEvent.h"

namespace plat {

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    Button() = default;
    // Listeners belong to the original; a clone starts without them.
    Button(const Button& o) : Component(o), m_Interactable(o.m_Interactable) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Button>(*this); }

    UIEvent<>& onClick() { return m_OnClick; }
    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool on) { m_Interactable = on; }
    // Own flag, canvas groups and active state together.
    bool IsInteractable() const;
    bool isPressed() const { return m_Pressed; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void Deserialize(const nlohmann::json& props) override;

protected:
    UIEvent<> m_OnClick;
    bool m_Interactable = true;
    bool m_Pressed = false;
};

}  // namespace plat
