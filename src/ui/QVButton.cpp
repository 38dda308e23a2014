/*
 * Drives a button's pressed look and its click from pointer events. A press arms m_Bool_IsClick,
 * saves each image's colour and brightens it; leaving the button disarms it, and a click is raised
 * only while armed. Pointer up restores the look but leaves the flag set, because OnPointerClick
 * still has to read it and clears it itself. ApplyLook paints from the saved colours, so they must
 * be filled before it runs.
 */
#include "ui/QVButton.h"

#include <nlohmann/json.hpp>

#include "core/Utils.h"
#include "fx/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/JsonProps.h"
#include "ui/UtilsUI.h"

void QV_Button::Deserialize(const nlohmann::json& j) {
    m_Float_PressScale = plat::ReadFloat(j, "m_Float_PressScale", m_Float_PressScale);
    m_Str_AudioName = plat::ReadString(j, "m_Str_AudioName", m_Str_AudioName);
    isPlaySound = plat::ReadBool(j, "isPlaySound", isPlaySound);
}

void QV_Button::Awake() {
    m_Float_DefauleScale = 1;
    m_Bool_IsClick = false;
}

// The images are collected on first use: a component wakes before its object's children exist.
void QV_Button::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    std::vector<plat::Image*> images;
    gameObject()->GetComponentsInChildren(images, true);
    for (plat::Image* i : images) m_Array_Background.push_back(plat::MakeHandle(i));
    // Both arrays share one index, so the colours are sized along with the images.
    m_Array_OldColor.resize(m_Array_Background.size());
}

void QV_Button::ApplyLook() {
    for (size_t i = 0; i < m_Array_Background.size(); ++i) {
        plat::Image* img = m_Array_Background[i].Get();
        if (!img) continue;
        // Working from the saved colour keeps repeated calls from brightening twice. A channel of
        // 0.5 becomes 0.65, 0.9 is held at 1, and alpha is kept.
        plat::Color c = m_Array_OldColor[i];
        if (m_IsBright)
            c = {std::min(1.0f, c.r * 1.3f), std::min(1.0f, c.g * 1.3f), std::min(1.0f, c.b * 1.3f), c.a};
        img->SetColor(c);
    }
}

void QV_Button::Select() {
    Bind();
    m_Bool_IsClick = true;
    for (size_t i = 0; i < m_Array_Background.size(); ++i)
        if (plat::Image* img = m_Array_Background[i].Get()) m_Array_OldColor[i] = img->color();
    m_IsBright = true;
    ApplyLook();
    if (m_Float_PressScale != 1.0f)
        plat::Tween::Scale(transform(), m_Float_PressScale * m_Float_DefauleScale, 0.1f);
}

void QV_Button::Exit() {
    if (!m_Bool_IsClick) return;
    m_Bool_IsClick = false;
    m_IsBright = false;
    ApplyLook();
    plat::Tween::Scale(transform(), m_Float_DefauleScale, 0.1f);
}

void QV_Button::OnPointerDown(plat::PointerEventData&) {
    Select();
}

void QV_Button::OnPointerExit(plat::PointerEventData&) {
    Exit();
}

void QV_Button::OnPointerUp(plat::PointerEventData&) {
    if (m_IsBright) {
        m_IsBright = false;
        ApplyLook();
    }
    // A press tween still running would overwrite the scale set on the next line, so it is stopped
    // first.
    plat::Tweens::Kill(transform());
    transform()->SetLocalScale({m_Float_DefauleScale, m_Float_DefauleScale, 1});
}

void QV_Button::OnPointerClick(plat::PointerEventData&) {
    if (!m_Bool_IsClick) return;
    // Disarmed before the listeners run, so they already see IsArmed as false.
    m_Bool_IsClick = false;
    m_ClickedEvent_OnClick.Invoke();
    Utils::Vibrate(1);
    if (isPlaySound) SoundManager::PlayAudioEffect(m_Str_AudioName.empty() ? "Btn" : m_Str_AudioName);
}

void QV_Button::SetGray(bool isGray) {
    Bind();
    m_IsGray = isGray;
    for (auto& h : m_Array_Background) UtilsUI::SetGrey(h.Get(), isGray);
    // Only the image on this object stops taking touches; the other collected images just change
    // their look.
    if (auto* own = GetComponent<plat::Image>()) own->raycastTarget = !isGray;
}
