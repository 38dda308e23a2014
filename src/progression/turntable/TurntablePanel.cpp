/*
 * Joins the Turntable component to its popup: OnAwake finds or adds it and builds it, OnOpen
 * passes on the offer item and the close callback, and button clicks are forwarded to it.
 */
#include "progression/turntable/TurntablePanel.h"

#include "hud/ViewParts.h"
#include "platform/engine/GameObject.h"
#include "progression/turntable/Turntable.h"

void TurntablePanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/TurntablePanel.prefab";
    m_HasOpenAnim = true;
    m_IsCache = false;
}

void TurntablePanel::OnAwake() {
    m_IsBackGroundClose = false;
    plat::GameObject* root = GetGameObject();
    auto* t = root->GetComponent<Turntable>();
    if (!t) t = root->AddComponent<Turntable>();
    t->Build(root);
    m_Turntable = plat::MakeHandle(t);
    viewparts::OnClick(*this, "Content/Btns/free_btn", [this] {
        if (Turntable* w = m_Turntable.Get()) w->OnClick_Spin();
    });
    viewparts::OnClick(*this, "Content/Btns/video_btn", [this] {
        if (Turntable* w = m_Turntable.Get()) w->OnClick_VideoSpin();
    });
    viewparts::OnClick(*this, "Content/close_btn", [this] {
        if (Turntable* w = m_Turntable.Get()) w->OnClick_Close();
    });
}

void TurntablePanel::OnOpen() {
    auto* data = dynamic_cast<TurntablePanelData*>(m_OpenArgs.get());
    Turntable* t = m_Turntable.Get();
    if (!t) return;
    // Open arguments of another type, or none, give no item and no callback, so the wheel starts
    // with the video button.
    t->OnOpen(data ? data->qvOPSItem : std::nullopt, data ? data->closeFunc : nullptr);
    if (data && data->qvOPSItem) data->qvOPSItem->ActionShow();
}

// Going through the wheel keeps its refusal to close mid-spin and its report of the winnings to
// the opener.
void TurntablePanel::OnClickClose() {
    if (Turntable* t = m_Turntable.Get()) t->OnClick_Close();
}
