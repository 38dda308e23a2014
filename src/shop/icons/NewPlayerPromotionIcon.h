#pragma once
// The home offer column's icon of the "starterCompare" offer: its time left; a tap opens
// NewPlayerPromotionPanel.
#include "home/MainExplorePanel.h"
#include "shop/icons/PromotionIconItem.h"

class NewPlayerPromotionIcon final : public PromotionIconItem {
public:
    void OnClick() override {
        // TODO(NewPlayerPromotionPanel): the offer's view opens here with the icon's item.
        MainExplorePanel::NotBuilt(
            "NewPlayerPromotionPanel",
            "the \"starterCompare\" icon " + (qVOPSItem ? qVOPSItem->ID : std::string()));
    }
};
