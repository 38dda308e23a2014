#pragma once
// Sells one booster for coins: the quick-buy amount at the booster's price. With too few coins
// it opens the quick coin store and buys again once the player can pay. The first close may
// show an offer placed for the booster and the player's coins; the level stays paused while it
// is open.
#include <functional>
#include <string>

#include "app/AssetType.h"
#include "app/QVCString.h"
#include "ui/ViewKinds.h"

class BuyPropPanelData : public IUIData {
public:
    BuyPropPanelData(AssetType type, std::function<void()> success)
        : assetType(type), successFunc(std::move(success)) {}
    AssetType assetType = AssetType::PaintBucket;
    std::function<void()> successFunc;
};

class BuyPropPanel final : public BasePanel {
public:
    void OnClickBuy();
    void OnClickClose() override;
    void PopCloseBuyProps();
    std::string EnoughA() const;
    std::string EnoughB() const;
    // The store node a short purchase of the booster reports, by the level being played.
    static QVCString ShortStoreNode(AssetType type);
    // The store node of the panel's coin counter.
    static QVCString CounterStoreNode(AssetType type);

    AssetType type = AssetType::PaintBucket;
    int price = 0;
    int count = 0;

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void ReopenPlayInAnimation() override;

private:
    void Refresh();
    void CloseAndResume();
    bool oneOpen = true;
    bool isShow = true;
};
