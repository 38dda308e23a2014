#pragma once
// The home offer column's icon of the "weekend" offer: its time left; a tap opens WeekendPromotionPanel.
#include "shop/icons/PromotionIconItem.h"
#include "shop/offers/SeasonOffers.h"
#include "ui/UIManager.h"

class WeekendIcon final : public PromotionIconItem {
public:
    void OnClick() override {
        if (!qVOPSItem) return;
        UIManager::Instance().OpenUI<WeekendPromotionPanel>(
            std::make_shared<WeekendPromotionPanelData>(*qVOPSItem));
    }
};
