#pragma once
// The advert-removal promotion ("removeads_pro"): coins and other rewards with the removal, in
// one purchase; closing it offers the next item of the close-removeads node.
#include <functional>
#include <optional>

#include "app/QVOPSItem.h"
#include "shop/offers/OfferPanel.h"

enum class LangUageEnum : int;

class AdsPromotionPanelData : public IUIData {
public:
    explicit AdsPromotionPanelData(std::optional<QVOPSItem> item, std::function<void()> action = {},
                                   std::function<void()> closeAction = {})
        : qvopsItem(std::move(item)), m_Action(std::move(action)), m_CloseAction(std::move(closeAction)) {}
    std::optional<QVOPSItem> qvopsItem;
    std::function<void()> m_Action;
    std::function<void()> m_CloseAction;
};

class AdsPromotionPanel final : public OfferPanel {
public:
    void OnClickBuy();
    void OnClickClose() override;
    void SetEffActive(bool) override {}
    // The text button's width in an interface language.
    static float TextButtonWidth(LangUageEnum lang);

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;

private:
    std::function<void()> m_Action, m_CloseAction;
};
