#pragma once
// The home offer column's icon of the "christmas23" offer: its time left; a tap opens ChristmasGiftPackPanel.
#include "shop/icons/PromotionIconItem.h"
#include "shop/offers/SeasonOffers.h"
#include "ui/UIManager.h"

class ChristmasGiftPackIcon final : public PromotionIconItem {
public:
    void OnClick() override {
        if (!qVOPSItem) return;
        UIManager::Instance().OpenUI<ChristmasGiftPackPanel>(std::make_shared<ChristmasGiftPackPanelData>(
            *qVOPSItem, qVOPSItem->GetQVOPSItemList(), qVOPSItem->GetEndTime()));
    }
};
