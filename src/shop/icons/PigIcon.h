#pragma once
// The home offer column's icon of the "piggy" offer: its time left; a tap opens SavingPotPanel.
#include "home/MainExplorePanel.h"
#include "shop/icons/PromotionIconItem.h"

class PigIcon final : public PromotionIconItem {
public:
    void OnClick() override {
        // TODO(SavingPotPanel): the offer's view opens here with the icon's item.
        MainExplorePanel::NotBuilt("SavingPotPanel",
                                   "the \"piggy\" icon " + (qVOPSItem ? qVOPSItem->ID : std::string()));
    }
};
