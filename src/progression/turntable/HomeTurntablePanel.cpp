/*
 * Binds the HomeTurntable component to its popup: OnAwake finds or adds the component and builds
 * it, OnOpen hands it the item the popup was opened with, and the three buttons and the panel's
 * own close call forward to it.
 */
#include "progression/turntable/HomeTurntablePanel.h"

#include "hud/ViewParts.h"
#include "platform/engine/GameObject.h"
#include "progression/turntable/HomeTurntable.h"

void HomeTurntablePanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/HomeTurntablePanel.prefab";
    m_HasOpenAnim = true;
    m_IsCache = false;
}

void HomeTurntablePanel::OnAwake() {
    m_IsBackGroundClose = false;
    plat::GameObject* root = GetGameObject();
    auto* t = root->GetComponent<HomeTurntable>();
    if (!t) t = root->AddComponent<HomeTurntable>();
    t->Build(root);
    m_Turntable = plat::MakeHandle(t);
    // The lambdas look the component up through the handle on each click, so a click after it is
    // gone does nothing.
    viewparts::OnClick(*this, "Content/Btns/free_btn", [this] {
        if (HomeTurntable* w = m_Turntable.Get()) w->OnClick_Spin();
    });
    viewparts::OnClick(*this, "Content/Btns/video_btn", [this] {
        if (HomeTurntable* w = m_Turntable.Get()) w->OnClick_VideoSpin();
    });
    viewparts::OnClick(*this, "Content/close_btn", [this] {
        if (HomeTurntable* w = m_Turntable.Get()) w->OnClick_Close();
    });
}

void HomeTurntablePanel::OnOpen() {
    auto* data = dynamic_cast<HomeTurntablePanelData*>(m_OpenArgs.get());
    HomeTurntable* t = m_Turntable.Get();
    if (!t) return;
    t->OnOpen(data ? data->qvOPSItem : std::nullopt);
    if (data && data->qvOPSItem) data->qvOPSItem->ActionShow();
}

// Closing goes through the wheel's handler, the same one close_btn uses.
void HomeTurntablePanel::OnClickClose() {
    if (HomeTurntable* t = m_Turntable.Get()) t->OnClick_Close();
}
