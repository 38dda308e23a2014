#pragma once
// The open record of the shop panel: which page to show, the analytics entry name, the coins
// the opener still needs, and what to do when it closes.
#include <functional>
#include <string>

#include "app/AssetType.h"
#include "ui/IUIData.h"

class ShopPanelData : public IUIData {
public:
    AssetType assetType = AssetType::Coin;
    std::string dotName;
    int needCoin = 0;
    std::function<void()> callback;
};
