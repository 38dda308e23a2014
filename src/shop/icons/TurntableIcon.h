#pragma once
// The home offer column's icon of the "turntable_video" offer: its time left; a tap opens the
// home spin wheel with the icon's item.
#include <memory>

#include "progression/turntable/HomeTurntablePanel.h"
#include "shop/icons/PromotionIconItem.h"
#include "ui/UIManager.h"

class TurntableIcon final : public PromotionIconItem {
public:
    void OnClick() override {
        if (!qVOPSItem) return;
        UIManager::Instance().OpenUI<HomeTurntablePanel>(std::make_shared<HomeTurntablePanelData>(qVOPSItem));
    }
};
