/*
 * Keeps an index into a list of names and mirrors the chosen name in a child's text. Setters and
 * taps go through Set, which clamps, refreshes the label and then notifies; Deserialize writes the
 * fields directly and leaves the label to OnEnable.
 */
#include "platform/ui/Dropdown.h"

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/JsonProps.h"
#include "platform/ui/Text.h"

namespace plat {

void Dropdown::SetOptions(std::vector<std::string> names) {
    m_Options = std::move(names);
    // Fits the old index to the new list silently: index 4 becomes 1 when two options remain.
    Set(m_Value, false);
    RefreshLabel();
}

void Dropdown::SetValue(int v) {
    Set(v, true);
}
void Dropdown::SetValueWithoutNotify(int v) {
    Set(v, false);
}

void Dropdown::Set(int v, bool notify) {
    // An empty list yields 0, so the index never goes negative.
    const int last = m_Options.empty() ? 0 : static_cast<int>(m_Options.size()) - 1;
    v = v < 0 ? 0 : (v > last ? last : v);
    const bool changed = v != m_Value;
    m_Value = v;
    RefreshLabel();
    // Raised last, so listeners already see the new value and label.
    if (changed && notify) m_OnValueChanged.Invoke(m_Value);
}

void Dropdown::RefreshLabel() {
    Transform* t = transform()->Find("Label");
    Text* label = t ? t->gameObject()->GetComponent<Text>() : nullptr;
    if (!label) return;
    label->SetText(m_Value < static_cast<int>(m_Options.size()) ? m_Options[static_cast<size_t>(m_Value)]
                                                                : std::string());
}

void Dropdown::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left || !m_Interactable || m_Options.empty() ||
        !CanvasGroup::EffectiveInteractable(transform()))
        return;
    // With three options, index 2 wraps to 0; the empty check above prevents a modulo by zero.
    SetValue((m_Value + 1) % static_cast<int>(m_Options.size()));
}

void Dropdown::Deserialize(const nlohmann::json& j) {
    if (auto it = j.find("options"); it != j.end() && it->is_array()) {
        m_Options.clear();
        for (const auto& o : *it)
            if (o.is_string()) m_Options.push_back(o.get<std::string>());
    }
    m_Interactable = ReadBool(j, "interactable", m_Interactable);
    m_Value = ReadInt(j, "value", m_Value);
    if (m_Value < 0 || m_Value >= static_cast<int>(m_Options.size())) m_Value = 0;
}

}  // namespace plat
