#pragma once
// The home offer column's icon of the "jungleOffer" offer: its time left; a tap opens DayPromotionPanel.
#include "home/MainExplorePanel.h"
#include "shop/icons/PromotionIconItem.h"

class DailyIcon final : public PromotionIconItem {
public:
    void OnClick() override {
        // TODO(DayPromotionPanel): the offer's view opens here with the icon's item.
        MainExplorePanel::NotBuilt("DayPromotionPanel",
                                   "the \"jungleOffer\" icon " + (qVOPSItem ? qVOPSItem->ID : std::string()));
    }
};
