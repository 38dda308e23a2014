#pragma once
// The starter offer ("starter_new", and "removeads_new" with the advert removal in the bundle):
// up to seven reward cells in a group of six or seven, the price with its earlier price and
// discount, a glow that comes in shortly after opening. Closing without buying offers the next
// item of the close-removeads node.
#include <functional>
#include <vector>

#include "platform/engine/Handle.h"
#include "shop/offers/OfferPanel.h"

class StarterNewPromotionPanelData : public IUIData {
public:
    explicit StarterNewPromotionPanelData(QVOPSItem item, std::function<void()> action = {},
                                          std::function<void()> closeAction = {})
        : qvopsItem(std::move(item)), m_Action(std::move(action)), m_CloseAction(std::move(closeAction)) {}
    QVOPSItem qvopsItem;
    std::function<void()> m_Action;
    std::function<void()> m_CloseAction;
};

class StarterNewPromotionPanel final : public OfferPanel {
public:
    void OnClickBuy();
    void OnClickClose() override;
    void SetEffActive(bool active) override;
    // The cells of the group in use, in child order.
    const std::vector<PromotionPropItem*>& ShowItemList() const { return m_ShowItemList; }
    int64_t endTime = 0;

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override { clockTask = TimerHandle(); }

private:
    std::vector<PromotionPropItem*> SixItemList, SevenItemList, m_ShowItemList;
    std::function<void()> m_Action, m_CloseAction;
};
