#pragma once
// The home offer column's icons of the tiered sales (rainbow, ocean track): their time left and
// a mark while the current tier costs no purchase; a tap opens the sale when the item is a
// comparison offer.
#include <string>
#include <vector>

#include "home/MainExplorePanel.h"
#include "shop/icons/PromotionIconItem.h"

class TierSalesIcon : public PromotionIconItem {
public:
    // The current tier of the item's saved extra parameter, counted from `first` (default when empty).
    static int GetIndex(const QVOPSItem& item, int empty) {
        const std::string v = item.GetExtraParams("");
        try {
            return v.empty() ? empty : std::stoi(v);
        } catch (const std::exception&) {
            return empty;
        }
    }
    void Initialize(std::optional<QVOPSItem> item) {
        nodeQVOPSItems = item ? item->GetQVOPSItemList() : std::vector<QVOPSItem>{};
        PromotionIconItem::Initialize(std::move(item));
    }
    void OnClick() override {
        if (!qVOPSItem || qVOPSItem->ACTION != "proContrastive") return;
        Open(*qVOPSItem);
    }
    bool MarkShown() const {
        plat::Transform* t = const_cast<TierSalesIcon*>(this)->transform()->Find("tips");
        return t && t->gameObject()->activeSelf();
    }

protected:
    virtual const char* View() const = 0;
    virtual void Open(const QVOPSItem& item) = 0;
    // The element of the sub-item list that is the current tier.
    virtual int Tier(const QVOPSItem& item) const = 0;
    void Refresh() override {
        PromotionIconItem::Refresh();
        bool free = false;
        if (qVOPSItem && !nodeQVOPSItems.empty()) {
            const int k = Tier(*qVOPSItem);
            if (k >= 0 && k < static_cast<int>(nodeQVOPSItems.size())) {
                const std::string& a = nodeQVOPSItems[k].ACTION;
                free = a != "inApp" && a != "inAppUnConsume";
            }
        }
        ShowPart("tips", free);
    }
    std::vector<QVOPSItem> nodeQVOPSItems;
};

class RainbowIcon final : public TierSalesIcon {
protected:
    const char* View() const override { return "RainbowSalesPanel"; }
    void Open(const QVOPSItem& item) override;
    int Tier(const QVOPSItem& item) const override { return GetIndex(item, 1) - 1; }
};

class TrackSalesIcon final : public TierSalesIcon {
protected:
    const char* View() const override { return "TrackSalesPanel"; }
    void Open(const QVOPSItem& item) override;
    int Tier(const QVOPSItem& item) const override { return GetIndex(item, 0); }
};
