/*
 * Shows one of two pictures from the open arguments and sends both buttons to OnClickClose, which
 * shuts the panel before running the opener's callback.
 */
#include "shop/BuySuccessPanel.h"

#include "hud/ViewParts.h"
#include "platform/ui/Image.h"
#include "ui/UIManager.h"

void BuySuccessPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/BuySuccessPanel.prefab";
    m_HasOpenAnim = true;
}

void BuySuccessPanel::OnAwake() {
    viewparts::OnClick(*this, "Content/close_btn", [this] { OnClickClose(); });
    viewparts::OnClick(*this, "Content/buy_btn", [this] { OnClickClose(); });
}

void BuySuccessPanel::OnOpen() {
    auto data = std::dynamic_pointer_cast<BuySuccessPanelData>(m_OpenArgs);
    if (auto* img = GetComponent<plat::Image>("Content/prop_icon_img"))
        img->SetSprite(data && data->isCoin ? "Assets/UI3.0/coins01.png" : "Assets/UI3.0/coins02.png");
}

void BuySuccessPanel::OnClickClose() {
    // This shared pointer is taken before the close, so the record and its closeFunc stay alive
    // until the call below.
    auto data = std::dynamic_pointer_cast<BuySuccessPanelData>(m_OpenArgs);
    UIManager::Instance().CloseUI<BuySuccessPanel>(false, true);
    if (data && data->closeFunc) data->closeFunc();
}
