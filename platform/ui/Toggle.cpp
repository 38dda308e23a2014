/*
 * Switches toggles on and off and keeps the members of a group exclusive. State changes after
 * loading go through Set, which stores the new state before asking the group to switch the others
 * off; those calls come back through Set and find this member already on. A toggle is listed in
 * its group while enabled, and keeps its group handle when disabled so that OnEnable can join
 * again.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/JsonProps.h"

namespace plat {

void ToggleGroup::Register(Toggle* t) {
    // Handles whose toggle is gone are dropped first. A repeated registration changes nothing, so
    // SetGroup and OnEnable may both register the same toggle.
    std::erase_if(m_Toggles, [](const Handle<Toggle>& h) { return !h; });
    for (auto& h : m_Toggles)
        if (h.Get() == t) return;
    m_Toggles.push_back(MakeHandle(t));
}

void ToggleGroup::Unregister(Toggle* t) {
    std::erase_if(m_Toggles, [&](const Handle<Toggle>& h) { return !h || h.Get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on) {
    auto copy = m_Toggles;  // SetIsOn may change membership through listeners
    for (auto& h : copy)
        if (Toggle* t = h.Get(); t && t != on && t->isActiveAndEnabled()) t->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const {
    return AnyOtherOn(nullptr);
}

bool ToggleGroup::AnyOtherOn(const Toggle* except) const {
    return std::any_of(m_Toggles.begin(), m_Toggles.end(), [&](const Handle<Toggle>& h) {
        return h && h.Get() != except && h->isOn() && h->isActiveAndEnabled();
    });
}

void ToggleGroup::Deserialize(const nlohmann::json& j) {
    allowSwitchOff = ReadBool(j, "allowSwitchOff", allowSwitchOff);
}

Toggle::~Toggle() {
    if (ToggleGroup* g = m_Group.Get()) g->Unregister(this);
}

bool Toggle::IsInteractable() const {
    return m_Interactable && isActiveAndEnabled() && CanvasGroup::EffectiveInteractable(transform());
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = m_Group.Get()) old->Unregister(this);
    m_Group = MakeHandle(g);
    if (g && isActiveAndEnabled()) {
        g->Register(this);
        if (m_IsOn) g->NotifyToggleOn(this);
    }
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (m_IsOn == on) return;
    ToggleGroup* g = m_Group.Get();
    // The last member that is on in a group that may not be empty stays on.
    if (!on && g && !g->allowSwitchOff && isActiveAndEnabled() && !g->AnyOtherOn(this)) return;
    // Must come before NotifyToggleOn: with A on and B being switched on, A's Set(false) asks
    // AnyOtherOn(A), which has to find B on or A would refuse to go off.
    m_IsOn = on;
    if (on && g && isActiveAndEnabled()) g->NotifyToggleOn(this);
    RefreshGraphic();
    // The notify flag covers this toggle's own listeners; members switched off by the group have
    // already raised theirs.
    if (notify) m_OnValueChanged.Invoke(m_IsOn);
}

void Toggle::RefreshGraphic() {
    if (Graphic* gr = graphic.Get()) gr->SetEnabled(m_IsOn);
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = m_Group.Get()) {
        g->Register(this);
        if (m_IsOn) g->NotifyToggleOn(this);
    }
    RefreshGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = m_Group.Get()) g->Unregister(this);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left || !IsInteractable()) return;
    SetIsOn(!m_IsOn);
}

void Toggle::Deserialize(const nlohmann::json& j) {
    // Written directly, without the group or the listeners; OnEnable later brings the group and
    // the graphic in line.
    m_IsOn = ReadBool(j, "isOn", m_IsOn);
    m_Interactable = ReadBool(j, "interactable", m_Interactable);
}

}  // namespace plat
