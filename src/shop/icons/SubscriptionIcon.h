#pragma once
// The home offer column's icon of the "subscription" offer: a tap opens SubscriptionPanel.
#include "shop/icons/PromotionIconItem.h"
#include "shop/subscription/SubscriptionPanel.h"
#include "ui/UIManager.h"

class SubscriptionIcon final : public PromotionIconItem {
public:
    void OnClick() override {
        UIManager::Instance().OpenUI<SubscriptionPanel>(std::make_shared<SubscriptionPanelData>(qVOPSItem));
    }
};
