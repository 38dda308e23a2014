#pragma once
// What the offer popups share: the remote item they sell, their reward cells filled from the
// item's entries, the price (with the struck-through earlier price of "price_before") and the
// discount label, and the purchase through the store ledger, which grants even when the panel
// has closed meanwhile and never grants without a completed purchase. Each offer's own panel
// decides its look, its count-down and what follows the grant.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/QVOPSItem.h"
#include "core/Timer.h"
#include "shop/OfferGrant.h"
#include "ui/ViewKinds.h"

class AssetContainer;
class PromotionPropItem;
namespace EventType {
struct RefreshPerSecond;
}

// The open record of an offer sold as several packs: the offer's own item, its packs (sub-items)
// and the end of its count-down.
class OfferPacksData : public IUIData {
public:
    OfferPacksData(QVOPSItem i, std::vector<QVOPSItem> l, long long t)
        : item(std::move(i)), lists(std::move(l)), endTime(t) {}
    QVOPSItem item;
    std::vector<QVOPSItem> lists;
    long long endTime = 0;
};

class OfferPanel : public BasePanel {
public:
    const std::optional<QVOPSItem>& item() const { return qvopsItem; }

    // How a list of cells takes an item's reward entries.
    struct FillRule {
        bool adBadge = true;     // "u_ad_state" shows the no-ads badge
        bool skipHidden = true;  // cells inactive in the template are passed over
        bool hideFailed = true;  // a count that does not parse hides its cell (else it stays)
        bool activate = false;   // each filled cell is activated first
    };
    // Fills the cells in order with the entries (count parsed, kind by the reward key, a span of
    // unlimited use for more than 249 of any kind but coins); a count that does not parse logs
    // "促销数据解析失败". Entries left when the cells run out are not shown. Returns the cells filled.
    static int FillCells(const std::vector<PromotionPropItem*>& cells,
                         const std::vector<std::pair<std::string, std::string>>& entries, FillRule rule);
    // The reward cells under a node: every child, in child order.
    std::vector<PromotionPropItem*> CellsUnder(std::string_view path);
    // The reward slots under a node: every child, in child order.
    std::vector<AssetContainer*> ContainersUnder(std::string_view path);

protected:
    // The price texts: with "price_before", the price and the earlier price of that parity;
    // otherwise the plain price (and the earlier price left as it is). Returns the price text.
    std::string ShowPrice(std::string_view pricePath, std::string_view beforePath = {});
    // The discount label of "percent_off" ("40%", empty for a broken value); hidden without a
    // shown discount when hideWithout.
    void ShowDiscount(std::string_view path, bool hideWithout);
    void SetTextAt(std::string_view path, const std::string& text);
    void SetActiveAt(std::string_view path, bool on);

    // Pays for the item by the booking (store purchase, video or claim); then runs onGranted
    // with this panel, or with none when the panel closed meanwhile.
    void Purchase(const QVOPSItem& item, OfferGrant::Booking booking,
                  std::function<void(OfferPanel*, const std::vector<int>&)> onGranted);
    // The standard sequence: the item's rewards by the grant rule, then steps (closePanel is
    // guarded: it runs only while the panel lives).
    void PurchaseWithSequence(const QVOPSItem& item, QVCResGetFrom reason, OfferGrant::Steps steps);
    // After a pack's purchase: the success sound, the panel closed by closePanel, the rewards
    // shown with the coin bar held until their panel closes (afterRewards runs first), and the
    // offer icons refreshed.
    static void ShowBoughtRewards(const std::function<void()>& closePanel, const std::vector<int>& rewards,
                                  QVCResGetFrom reason, std::function<void()> afterRewards);

    std::optional<QVOPSItem> qvopsItem;
    // The panel's running count-down; dropping it stops it.
    TimerHandle clockTask;
};
