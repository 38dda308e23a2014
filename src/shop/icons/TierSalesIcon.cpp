/*
 * TierSalesIcon's OnClick calls these overrides after checking the item, and each passes it to its
 * own sale panel.
 */
#include "shop/icons/TierSalesIcon.h"

#include "shop/offers/TierSalesPanel.h"
#include "ui/UIManager.h"

void RainbowIcon::Open(const QVOPSItem& item) {
    UIManager::Instance().OpenUI<RainbowSalesPanel>(std::make_shared<RainbowSalesPanelData>(item));
}

void TrackSalesIcon::Open(const QVOPSItem& item) {
    UIManager::Instance().OpenUI<TrackSalesPanel>(std::make_shared<TrackSalesPanelData>(item));
}
