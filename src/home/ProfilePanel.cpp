/*
 * Sets the profile window's prefab and its open and close animations, and wires the close button
 * to close the panel through UIManager.
 */
#include "home/ProfilePanel.h"

#include "hud/ViewParts.h"
#include "ui/UIManager.h"

void ProfilePanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/ProfilePanel.prefab";
    m_HasOpenAnim = true;
    m_HasCloseAnim = true;
}

void ProfilePanel::OnAwake() {
    viewparts::OnClick(*this, "Content/close_btn", [this] { OnClickClose(); });
}

void ProfilePanel::OnClickClose() {
    // Back to the window beneath.
    UIManager::Instance().CloseUI<ProfilePanel>(true, true);
}
