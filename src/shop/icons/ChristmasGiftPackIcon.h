#pragma once
// The home offer column's icon of the "christmas23" offer: its time left; a tap opens ChristmasGiftPackPanel.
#include "home/MainExplorePanel.h"
#include "shop/icons/PromotionIconItem.h"

class ChristmasGiftPackIcon final : public PromotionIconItem {
public:
    void OnClick() override {
        // TODO(ChristmasGiftPackPanel): the offer's view opens here with the icon's item.
        MainExplorePanel::NotBuilt("ChristmasGiftPackPanel",
                                   "the \"christmas23\" icon " + (qVOPSItem ? qVOPSItem->ID : std::string()));
    }
};
