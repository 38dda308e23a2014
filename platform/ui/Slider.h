#pragma once
// A horizontal slider: a value between a minimum and a maximum (whole numbers when asked), set
// by pressing or dragging along its rectangle; the optional fill child "Fill" shows how far it is.
#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UIEvent.h"

namespace plat {

class Slider final : public Component, public IPointerDownHandler, public IDragHandler {
public:
    Slider() = default;
    Slider(const Slider& o)
        : Component(o),
          m_Min(o.m_Min),
          m_Max(o.m_Max),
          m_Value(o.m_Value),
          m_WholeNumbers(o.m_WholeNumbers),
          m_Interactable(o.m_Interactable) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Slider>(*this); }

    float minValue() const { return m_Min; }
    float maxValue() const { return m_Max; }
    void SetRange(float lo, float hi);
    float value() const { return m_Value; }
    // Clamped to the range (and rounded with whole numbers); raises onValueChanged on a change.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    bool wholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool on) { m_WholeNumbers = on; }
    // 0 at the minimum, 1 at the maximum.
    float normalizedValue() const;
    UIEvent<float>& onValueChanged() { return m_OnValueChanged; }
    void SetInteractable(bool on) { m_Interactable = on; }

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void Deserialize(const nlohmann::json& props) override;

private:
    void Set(float v, bool notify);
    void FromPointer(PointerEventData& e);
    void RefreshFill();

    float m_Min = 0, m_Max = 1, m_Value = 0;
    bool m_WholeNumbers = false;
    bool m_Interactable = true;
    UIEvent<float> m_OnValueChanged;
};

}  // namespace plat
