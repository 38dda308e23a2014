/*
 * Sells extra event lives from a remote offer. Opening copies the offer and the opener's callback
 * out of the arguments and shows price and shield count; confirming starts the purchase, whose
 * result callback credits the record, closes the panel and then calls the opener back.
 */
#include "events/views/EventLongBuyLifePanel.h"

#include "app/QuvaneSDK.h"
#include "core/UtilsString.h"
#include "events/EventManager.h"
#include "fx/SoundManager.h"
#include "hud/ViewParts.h"
#include "ui/CanvasMask.h"
#include "ui/RequestGuard.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

void EventLongBuyLifePanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/EventLongBuyLifePanel.prefab";
    m_IsCache = false;
    m_HasOpenAnim = true;
    m_HasCloseAnim = false;
    m_IsBackGroundClose = false;
}

void EventLongBuyLifePanel::OnAwake() {
    viewparts::OnClick(*this, "Content/Icon/confirm_btn", [this] { OnConfirm(); });
    viewparts::OnClick(*this, "close_btn", [this] { OnClickClose(); });
}

void EventLongBuyLifePanel::OnOpen() {
    auto data = std::dynamic_pointer_cast<EventLongBuyLifePanelData>(m_OpenArgs);
    if (!data) return;
    m_QVOPSItem = data->qVOPSItem;
    m_Action = data->action;
    viewparts::SetText(*this, "Content/Icon/confirm_btn/price_text",
                       QuvaneSDK::IapGetPrice(m_QVOPSItem->PRICE, m_QVOPSItem->ACTION, 0).price);
    // An offer without a shield entry shows +0; of several such entries the last one counts.
    life = 0;
    for (const auto& [k, v] : m_QVOPSItem->GetItems())
        if (k == "shield") life = UtilsString::ToInt(v);
    viewparts::SetText(*this, "Content/Icon/num", "+" + std::to_string(life));
}

void EventLongBuyLifePanel::OnConfirm() {
    if (!m_QVOPSItem) return;
    // An empty ticket ends the tap here. A granted one travels in the callback, which releases it
    // on success and failure alike.
    RequestGuard::Ticket hold = RequestGuard::Begin(RequestGuard::KeyOf(this, "buy"));
    if (!hold) return;
    UIRoot::SetMask(Canvas_Mask::E_MaskType::SDK, true);
    // The result may arrive after the panel is gone, so the callback carries copies of the lives
    // and action and reaches the panel through a handle.
    plat::Handle<EventLongBuyLifePanel> self = plat::MakeHandle(this);
    const int lives = life;
    auto action = m_Action;
    m_QVOPSItem->ActionClick([self, lives, action, hold](bool ok) {
        hold->Release();
        UIRoot::SetMask(Canvas_Mask::E_MaskType::SDK, false);
        if (!ok) return;
        SoundManager::PlayAudioEffect("BuySuccess");
        // The lives always go to the temple ladder, whichever view offered them.
        if (EventManager* m = EventManager::Instance())
            if (EventData* e = m->GetShowEvent("temple")) e->value += lives;
        // The record is raised before action runs, because the ladder's BuyLifeAni reads the new
        // count from it.
        if (EventLongBuyLifePanel* p = self.Get()) p->OnClickClose();
        if (action) action();
    });
}

void EventLongBuyLifePanel::OnClickClose() {
    UIManager::Instance().CloseUI<EventLongBuyLifePanel>(false, true);
}
