/*
 * Sells a single item that is looked up again on its node at each opening, so the price shown and
 * the item bought come from the same lookup. qvopsItem is the state that links the steps: OnOpen
 * sets or clears it, and OnClickBuy does nothing while it is empty. A successful purchase
 * announces itself by events and then closes the panel.
 */
#include "shop/ads/RemoveadsPanel.h"

#include "app/QVOPSNode.h"
#include "app/QuvaneSDK.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "hud/ViewParts.h"
#include "ui/RequestGuard.h"
#include "ui/UIManager.h"

void RemoveadsPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/RemoveadsPanel.prefab";
    m_IsCache = false;
    m_HasOpenAnim = true;
    m_IsBackGroundClose = false;
}

void RemoveadsPanel::OnAwake() {
    viewparts::OnClick(*this, "Content/buy_btn", [this] { OnClickBuy(); });
    viewparts::OnClick(*this, "Content/close_btn", [this] { OnClickClose(); });
}

void RemoveadsPanel::OnOpen() {
    auto data = std::dynamic_pointer_cast<RemoveadsPanelData>(m_OpenArgs);
    // Cleared before any early return, so an opening without an item cannot sell the one from
    // before.
    qvopsItem.reset();
    if (!data || !data->qvopsItem) return;
    // The item now on the node: the one handed over may have been replaced since.
    qvopsItem = QVOPSNode().GetOPSItem(data->qvopsItem->m_Node);
    if (!qvopsItem) {
        Log::E("RemoveadsPanel: node ", data->qvopsItem->m_Node, " holds no item; nothing to buy");
        viewparts::SetActive(*this, "Content/buy_btn", false);
        return;
    }
    // Undoes the hiding above for an opening that does find an item.
    viewparts::SetActive(*this, "Content/buy_btn", true);
    qvopsItem->ActionShow();
    viewparts::SetText(*this, "Content/buy_btn/price_text",
                       QuvaneSDK::IapGetPrice(qvopsItem->PRICE, qvopsItem->ACTION, 0).price);
}

void RemoveadsPanel::OnClickBuy() {
    if (!qvopsItem) return;
    // One purchase at a time: a second tap gets no ticket until the callback has released the
    // first.
    RequestGuard::Ticket hold = RequestGuard::Begin(RequestGuard::KeyOf(this, "buy"));
    if (!hold) return;
    plat::Handle<RemoveadsPanel> self = plat::MakeHandle(this);
    qvopsItem->ActionClick([self, hold](bool ok) {
        hold->Release();
        if (!ok) return;
        TypeEventSystem::Send(EventType::PromotionIconRefresh{});
        TypeEventSystem::Send(EventType::ShopBuySuccess{});
        // The events are sent even if the panel has gone in the meantime; the handle is needed
        // only to close it.
        if (RemoveadsPanel* p = self.Get()) UIManager::Instance().CloseUI(p);
    });
}

void RemoveadsPanel::OnClickClose() {
    UIManager::Instance().CloseUI(this);
}
