#pragma once
// The home offer column's icon of the "jungleOffer" offer: its time left; a tap opens DayPromotionPanel.
#include "shop/icons/PromotionIconItem.h"
#include "shop/offers/UpgradeOffers.h"
#include "ui/UIManager.h"

class DailyIcon final : public PromotionIconItem {
public:
    void OnClick() override {
        if (!qVOPSItem) return;
        UIManager::Instance().OpenUI<DayPromotionPanel>(std::make_shared<DayPromotionPanelData>(*qVOPSItem));
    }
};
