/*
 * Sets the notice's prefab and animation flags, binds its two buttons and reports an operations
 * item when it opens.
 */
#include "shop/NewVersionPanel.h"

#include "app/QVOPSItem.h"
#include "app/QuvaneSDK.h"
#include "hud/ViewParts.h"
#include "ui/UIManager.h"

void NewVersionPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/NewVersionPanel.prefab";
    m_HasOpenAnim = true;
    m_HasCloseAnim = true;
    m_IsBackGroundClose = false;
}

void NewVersionPanel::OnAwake() {
    viewparts::OnClick(*this, "Content/Btn_Get", [] { QuvaneSDK::OPRate(); });
    viewparts::OnClick(*this, "Content/Btn_Close", [this] { OnClickClose(); });
}

void NewVersionPanel::OnOpen() {
    std::optional<QVOPSItem> item = QuvaneSDK::GetOPSItem(std::string("pop_main"));
    // The first key is preferred and the second is asked for only when it is absent; with neither,
    // the notice opens and reports nothing.
    if (!item) item = QuvaneSDK::GetOPSItem(std::string("ps_mainTop"));
    if (item) item->ActionShow();
}

void NewVersionPanel::OnClickClose() {
    UIManager::Instance().CloseUI<NewVersionPanel>(false, true);
}
