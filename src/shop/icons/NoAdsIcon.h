/*
 * Shows how much of the temporary advert removal is left and picks which panel a tap opens.
 * Refresh works out the time left from PlayerDataMgr, stores it in endTime and fills the bar;
 * OnClick then reads endTime to decide the order of the panels. Two offers feed the icon, and it
 * stays visible while it holds either.
 */
#pragma once
// The home offer column's remove-ads icon: the fixed remove-ads text and a bar of the temporary
// advert removal's time left (a rewarded video grants at most 30 minutes).
#include <cstdint>

#include "app/PlayerDataMgr.h"
#include "app/QVCOPSNode.h"
#include "app/QuvaneSDK.h"
#include "app/configs/ConfigKeys.h"
#include "core/UtilsString.h"
#include "shop/ads/AdsPromotionPanel.h"
#include "shop/ads/NoAdsPanel.h"
#include "shop/icons/PromotionIconBar.h"
#include "shop/icons/PromotionIconItem.h"
#include "ui/UIManager.h"

class NoAdsIcon final : public PromotionIconItem {
public:
    void Initialize(std::optional<QVOPSItem> item, std::optional<QVOPSItem> removeads) {
        // An empty item leaves the one already held, while the second offer is replaced even by
        // none.
        if (item) qVOPSItem = std::move(item);
        removeadsQVOPSItem = std::move(removeads);
        SetText("time_text", UtilsString::LanguageText(Language_Key::Home_RemoveAds));
        Refresh();
        gameObject()->SetActive(qVOPSItem.has_value() || removeadsQVOPSItem.has_value());
        // The base Initialize is not called from here, so the button is bound here, once, under
        // this class's own flag.
        if (auto* b = gameObject()->GetComponent<plat::Button>(); b && !m_Bound) {
            m_Bound = true;
            b->onClick().AddListener([this] { OnClick(); });
        }
    }
    void OnClick() override {
        // Asks the SDK for the offer only when none is held, and keeps the answer for later taps.
        auto fetch = [this] {
            if (!removeadsQVOPSItem)
                removeadsQVOPSItem = QuvaneSDK::GetOPSItem(QVCOPSNode::pop_videoRemoveads_end);
            return removeadsQVOPSItem.has_value();
        };
        // While a temporary removal runs its panel comes first; else the promotion pack.
        if (endTime >= 1 && fetch()) {
            UIManager::Instance().OpenUI<NoAdsPanel>(
                std::make_shared<NoAdsPanelData>(removeadsQVOPSItem, false));
        } else if (qVOPSItem) {
            UIManager::Instance().OpenUI<AdsPromotionPanel>(
                std::make_shared<AdsPromotionPanelData>(qVOPSItem));
        } else if (fetch()) {
            UIManager::Instance().OpenUI<NoAdsPanel>(
                std::make_shared<NoAdsPanelData>(removeadsQVOPSItem, false));
        } else {
            gameObject()->SetActive(false);
        }
    }
    // Seconds left at the last Refresh, not a point in time; 0 when no removal runs.
    int64_t endTime = 0;
    float BarFill() const { return m_Bar ? m_Bar->fill() : 0; }

protected:
    void Refresh() override {
        if (!m_Bar) {
            plat::Transform* t = transform()->Find("progressBar");
            m_Bar.emplace(t ? t->gameObject() : nullptr);
        }
        PlayerDataMgr* p = PlayerDataMgr::Instance();
        const int64_t now = QuvaneSDK::GetLocalTime();
        // An end more than 1801 s ahead is dropped: with now at 1000, 2801 is kept and 2802 is
        // cleared.
        if (p && p->removeAdsTime > now + 1801) p->removeAdsTime = 0;
        // Never negative. With now at 1000, an end of 1900 leaves 900 s, so the bar gets a
        // progress of 0.5.
        const int64_t left = p && p->removeAdsTime - now >= 1 ? p->removeAdsTime - now : 0;
        endTime = left;
        m_Bar->SetProgress(static_cast<float>(left) / 1800.0f, false);
    }

private:
    std::optional<QVOPSItem> removeadsQVOPSItem;
    std::optional<PromotionIconBar> m_Bar;
    bool m_Bound = false;
};
