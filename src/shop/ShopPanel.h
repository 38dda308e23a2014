#pragma once
// The quick coin store: the shop page as a popup, narrowed to the coin packs and bundles that
// cover the coins the opener is missing. When it closes and the player can now pay, it calls
// back the opener, which completes its purchase. Closing it without buying may show an offer
// first; the store closes once that offer closes.
#include "platform/engine/Handle.h"
#include "ui/ViewKinds.h"

class MainShopPanel;
class ShopPanelData;

class ShopPanel final : public BasePanel {
public:
    // The player asked to close (shared by every store opening).
    static inline bool isClose = false;

    bool IsCanCost() const;
    void Reopen() override;
    void OnClickClose() override;
    MainShopPanel* mainShopPanel() const { return m_MainShopPanel.Get(); }

protected:
    void OnInit() override;
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;

private:
    // Once a frame while shown: closes the store or narrows its rows again after a panel above
    // it closed. False ends the watch.
    bool Watch();
    int MissingCoins() const;
    std::shared_ptr<ShopPanelData> Data() const;

    plat::Handle<MainShopPanel> m_MainShopPanel;
    bool isCloseCheck = false;
};
