/*
 * Holds a value within a range and shows it by resizing a child named "Fill". Presses and drags go
 * through FromPointer to SetValue, and the setters all end in Set, which limits the value,
 * refreshes the fill and notifies listeners when asked to.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/JsonProps.h"
#include "platform/ui/RectTransform.h"

namespace plat {

void Slider::SetRange(float lo, float hi) {
    m_Min = lo;
    m_Max = hi < lo ? lo : hi;
    Set(m_Value, false);
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::normalizedValue() const {
    // An empty range reports 0 instead of dividing by zero.
    return m_Max > m_Min ? (m_Value - m_Min) / (m_Max - m_Min) : 0.0f;
}

void Slider::Set(float v, bool notify) {
    // Must come first: NaN would pass through the clamp and compare as changed every time.
    if (std::isnan(v)) v = m_Min;
    v = Mathf::Clamp(v, m_Min, m_Max);
    if (m_WholeNumbers) v = std::round(v);
    const bool changed = v != m_Value;
    m_Value = v;
    // Runs even when the value is unchanged, since a new range alters the filled share.
    RefreshFill();
    if (changed && notify) m_OnValueChanged.Invoke(m_Value);
}

void Slider::RefreshFill() {
    Transform* fill = transform()->Find("Fill");
    auto* own = gameObject()->GetComponent<RectTransform>();
    auto* rt = fill ? fill->gameObject()->GetComponent<RectTransform>() : nullptr;
    if (!rt || !own) return;
    rt->SetSizeDelta({own->sizeDelta().x * normalizedValue(), rt->sizeDelta().y});
}

void Slider::FromPointer(PointerEventData& e) {
    if (!m_Interactable || !isActiveAndEnabled() || !CanvasGroup::EffectiveInteractable(transform())) return;
    auto* rt = gameObject()->GetComponent<RectTransform>();
    Vector2 local;
    if (!rt || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, e.position, local)) return;
    const Rect r = rt->rect();
    if (r.width <= 0) return;
    // With range 0..10 and a rectangle from -100 to 100, a touch at local x 50 gives 150 / 200 =
    // 0.75, so 7.5, or 8 with whole numbers.
    SetValue(m_Min + (m_Max - m_Min) * Mathf::Clamp01((local.x - r.x) / r.width));
    e.used = true;
}

void Slider::OnPointerDown(PointerEventData& e) {
    FromPointer(e);
}
void Slider::OnDrag(PointerEventData& e) {
    FromPointer(e);
}

void Slider::Deserialize(const nlohmann::json& j) {
    m_Min = ReadFloat(j, "minValue", m_Min);
    m_Max = ReadFloat(j, "maxValue", m_Max);
    m_WholeNumbers = ReadBool(j, "wholeNumbers", m_WholeNumbers);
    m_Interactable = ReadBool(j, "interactable", m_Interactable);
    // Needs the limits read above; stored directly, so loading neither notifies listeners nor
    // resizes the fill.
    m_Value = Mathf::Clamp(ReadFloat(j, "value", m_Value), m_Min, m_Max);
}

}  // namespace plat
