#pragma once
// The home offer column's icon of the "weekend" offer: its time left; a tap opens WeekendPromotionPanel.
#include "home/MainExplorePanel.h"
#include "shop/icons/PromotionIconItem.h"

class WeekendIcon final : public PromotionIconItem {
public:
    void OnClick() override {
        // TODO(WeekendPromotionPanel): the offer's view opens here with the icon's item.
        MainExplorePanel::NotBuilt("WeekendPromotionPanel",
                                   "the \"weekend\" icon " + (qVOPSItem ? qVOPSItem->ID : std::string()));
    }
};
