#pragma once
// The premium pass offer: the pass's price and what it gives, and the button that buys it. Its
// openers name the store node the analytics store-show reports; a purchase closes it from the
// grant without calling the opener's close callback.
#include <functional>

#include "app/QVCString.h"
#include "ui/ViewKinds.h"

class TreasureBuyWindowData : public IUIData {
public:
    TreasureBuyWindowData(bool fromShop, QVCString node, std::function<void()> closeFunc = {})
        : fromShop(fromShop), node(node), closeFunc(std::move(closeFunc)) {}
    bool fromShop = false;
    QVCString node;
    std::function<void()> closeFunc;
};

class TreasureBuyWindow final : public BasePanel {
public:
    void OnClickClose() override;
    // Opens the offer for a store node (every opener passes fromShop false).
    static void Open(QVCString node, std::function<void()> closeFunc = {});
    // The purchase went through: the offer closes without its close callback.
    static void CloseAfterPurchase();
    std::string PriceText() const;

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
};
