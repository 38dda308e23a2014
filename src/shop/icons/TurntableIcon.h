#pragma once
// The home offer column's icon of the "turntable_video" offer: its time left; a tap opens TurntablePanel.
#include "home/MainExplorePanel.h"
#include "shop/icons/PromotionIconItem.h"

class TurntableIcon final : public PromotionIconItem {
public:
    void OnClick() override {
        // TODO(TurntablePanel): the offer's view opens here with the icon's item.
        MainExplorePanel::NotBuilt(
            "TurntablePanel", "the \"turntable_video\" icon " + (qVOPSItem ? qVOPSItem->ID : std::string()));
    }
};
