#pragma once
// The home offer column's icon of the "starterCompare" offer: its time left; a tap opens
// NewPlayerPromotionPanel.
#include "shop/icons/PromotionIconItem.h"
#include "shop/offers/NewPlayerPromotionPanel.h"
#include "ui/UIManager.h"

class NewPlayerPromotionIcon final : public PromotionIconItem {
public:
    void OnClick() override {
        if (!qVOPSItem) return;
        UIManager::Instance().OpenUI<NewPlayerPromotionPanel>(std::make_shared<NewPlayerPromotionPanelData>(
            *qVOPSItem, qVOPSItem->GetQVOPSItemList(), qVOPSItem->GetEndTime()));
    }
};
