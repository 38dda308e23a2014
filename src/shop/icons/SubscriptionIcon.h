#pragma once
// The home offer column's icon of the "subscription" offer: its time left; a tap opens SubscriptionPanel.
#include "home/MainExplorePanel.h"
#include "shop/icons/PromotionIconItem.h"

class SubscriptionIcon final : public PromotionIconItem {
public:
    void OnClick() override {
        // TODO(SubscriptionPanel): the offer's view opens here with the icon's item.
        MainExplorePanel::NotBuilt(
            "SubscriptionPanel", "the \"subscription\" icon " + (qVOPSItem ? qVOPSItem->ID : std::string()));
    }
};
