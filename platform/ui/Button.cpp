/*
 * Gates pointer presses and clicks on the left button and on interactability, which is checked
 * afresh at each event.
 */
#include "platform/ui/Button.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/JsonProps.h"

namespace plat {

bool Button::IsInteractable() const {
    return m_Interactable && isActiveAndEnabled() && CanvasGroup::EffectiveInteractable(transform());
}

void Button::OnPointerDown(PointerEventData& e) {
    if (e.button == PointerButton::Left && IsInteractable()) m_Pressed = true;
}
void Button::OnPointerUp(PointerEventData&) {
    // Cleared without any check, so a button disabled while held still drops its pressed state on
    // release.
    m_Pressed = false;
}

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left || !IsInteractable()) return;
    m_OnClick.Invoke();
}

void Button::Deserialize(const nlohmann::json& j) {
    m_Interactable = ReadBool(j, "interactable", m_Interactable);
}

}  // namespace plat
