/*
 * Hosts the Passport component in a window. Waking finds the component on the window's own object,
 * or adds it, and builds it; opening, closing and the close click are then passed on to it, each
 * skipped when the handle yields no Passport.
 */
#include "progression/pass/PassportWindow.h"

#include "platform/engine/GameObject.h"
#include "progression/pass/Passport.h"

void PassportWindow::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/PassportWindow.prefab";
    m_IsCache = true;
    m_IsHidden = true;
    m_HasOpenAnim = true;
}

void PassportWindow::OnAwake() {
    plat::GameObject* go = GetGameObjectRaw();
    if (!go) return;
    auto* p = go->GetComponent<Passport>();
    m_Passport = plat::MakeHandle(p ? p : go->AddComponent<Passport>());
    m_Passport->Build();
}

Passport* PassportWindow::passport() const {
    return m_Passport.Get();
}

void PassportWindow::OnOpen() {
    if (Passport* p = m_Passport.Get()) p->OnOpen();
}

void PassportWindow::OnClose() {
    if (Passport* p = m_Passport.Get()) p->OnClose();
}

void PassportWindow::OnClickClose() {
    if (Passport* p = m_Passport.Get()) p->OnClick_Close();
}
