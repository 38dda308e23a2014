#pragma once
// The open record of the quick coin store: the asset the opener wants (owning one lets the
// store finish), the analytics store node, the coin price the opener needs to pay (0 or less for
// none) and what to do when the store closes and the player can pay.
#include <functional>
#include <string>

#include "app/AssetType.h"
#include "ui/IUIData.h"

class ShopPanelData : public IUIData {
public:
    AssetType assetType = AssetType::Coin;
    std::string dotName;
    int needCoin = 0;
    std::function<void()> buySuccessFunc;
};
