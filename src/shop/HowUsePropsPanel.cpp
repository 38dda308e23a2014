/*
 * Sets up a cached panel with an opening animation and routes its two click targets to
 * OnClickClose, which asks UIManager to close it.
 */
#include "shop/HowUsePropsPanel.h"

#include "hud/ViewParts.h"
#include "ui/UIManager.h"

void HowUsePropsPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/HowUsePropsPanel.prefab";
    m_IsCache = true;
    m_HasOpenAnim = true;
}

void HowUsePropsPanel::OnAwake() {
    viewparts::OnClick(*this, "Content/close_btn", [this] { OnClickClose(); });
    viewparts::OnClick(*this, "Background", [this] { OnClickClose(); });
}

void HowUsePropsPanel::OnClickClose() {
    UIManager::Instance().CloseUI<HowUsePropsPanel>();
}
