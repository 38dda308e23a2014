/*
 * Wires the help page's one button to OnClickClose, which closes this very instance by pointer;
 * the page reads no open arguments.
 */
#include "shop/subscription/SubscriptionHelpPanel.h"

#include "hud/ViewParts.h"
#include "ui/UIManager.h"

void SubscriptionHelpPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/SubscriptionHelpPanel.prefab";
    m_IsCache = false;
    m_HasOpenAnim = true;
}

void SubscriptionHelpPanel::OnAwake() {
    viewparts::OnClick(*this, "Content/ViewRoot/Button", [this] { OnClickClose(); });
}

void SubscriptionHelpPanel::OnClickClose() {
    UIManager::Instance().CloseUI(this);
}
