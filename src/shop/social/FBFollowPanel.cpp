/*
 * Routes the close button and the right button to OnClickClose, which closes this very instance;
 * neither button opens a page or reports a click.
 */
#include "shop/social/FBFollowPanel.h"

#include "hud/ViewParts.h"
#include "ui/UIManager.h"

void FBFollowPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/FBFollowPanel.prefab";
    m_IsCache = false;
    m_HasOpenAnim = true;
    m_IsBackGroundClose = false;
}

void FBFollowPanel::OnAwake() {
    viewparts::OnClick(*this, "Content/close_btn", [this] { OnClickClose(); });
    viewparts::OnClick(*this, "Content/Right", [this] { OnClickClose(); });
}

void FBFollowPanel::OnClickClose() {
    UIManager::Instance().CloseUI(this);
}
