/*
 * Runs the offer to buy the premium pass. Open wraps the node and the callback in a
 * TreasureBuyWindowData and hands it to UIManager; OnOpen and OnClickClose read it back from
 * m_OpenArgs, casting and testing for null. The buy button only starts the purchase through
 * TreasureManager, and closing after it is left to CloseAfterPurchase.
 */
#include "progression/pass/TreasureBuyWindow.h"

#include "app/QuvaneSDK.h"
#include "app/TreasureDataMgr.h"
#include "app/TreasureSeason.h"
#include "hud/ViewParts.h"
#include "platform/ui/Text.h"
#include "progression/TreasureManager.h"
#include "ui/UIManager.h"

void TreasureBuyWindow::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/TreasureBuyWindow.prefab";
    m_HasOpenAnim = true;
    m_IsCache = true;
    m_IsHidden = true;
}

void TreasureBuyWindow::OnAwake() {
    viewparts::OnClick(*this, "Content/buy_btn", [] { TreasureManager::Instance().BuyTreasureMap(); });
    viewparts::OnClick(*this, "Content/Content/close_btn", [this] { OnClickClose(); });
    viewparts::SetText(*this, "Content/buy_btn/buyBtn_tx", QuvaneSDK::IapGetPrice("9.99", "inApp", 0).price);
}

void TreasureBuyWindow::OnOpen() {
    if (TreasureDataMgr* pass = TreasureDataMgr::Instance(); pass && pass->gOPSItem)
        pass->gOPSItem->ActionShow();
    // Overwrites the price that OnAwake wrote, so the label is brought up to date on each open.
    viewparts::SetText(*this, "Content/buy_btn/buyBtn_tx", TreasureSeason::GetTreasurePrice());
    if (auto data = std::dynamic_pointer_cast<TreasureBuyWindowData>(m_OpenArgs))
        QuvaneSDK::onStoreShow(std::string(QVCName(data->node)));
}

std::string TreasureBuyWindow::PriceText() const {
    auto* t = const_cast<TreasureBuyWindow*>(this)->GetComponent<plat::Text>("Content/buy_btn/buyBtn_tx");
    return t ? t->text() : std::string();
}

void TreasureBuyWindow::OnClickClose() {
    // The arguments are fetched before CloseUI, and this shared pointer keeps the callback alive
    // through the close. The callback runs last, once the close has been requested.
    auto data = std::dynamic_pointer_cast<TreasureBuyWindowData>(m_OpenArgs);
    UIManager::Instance().CloseUI(this, false, true);
    if (data && data->closeFunc) data->closeFunc();
}

void TreasureBuyWindow::Open(QVCString node, std::function<void()> closeFunc) {
    UIManager::Instance().OpenUI<TreasureBuyWindow>(
        std::make_shared<TreasureBuyWindowData>(false, node, std::move(closeFunc)));
}

void TreasureBuyWindow::CloseAfterPurchase() {
    UIManager& ui = UIManager::Instance();
    if (ui.IsOpen<TreasureBuyWindow>()) ui.CloseUI<TreasureBuyWindow>(false, true);
}
