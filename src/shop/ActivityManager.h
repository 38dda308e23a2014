#pragma once
// Turns a remote operations item placed on a popup node into the offer or promotion view the
// item's "UI" info names, at once or through the home page's popup queue. Screens call
// PromotionPop at the moments an offer may appear (after a level, the play button, closing the
// shop, lives, booster, revive or remove-ads popups, opening an event window, a lost level).
#include <functional>
#include <optional>
#include <string>

#include "app/QVCOPSNode.h"
#include "app/QVOPSItem.h"
#include "core/Singleton.h"
#include "home/MainExplorePanel.h"

class ActivityManager : public Singleton<ActivityManager> {
public:
    // The nodes offers are dispatched for; the others are refused.
    static bool IsPopNode(QVCOPSNode node);

    // Dispatches the node's item (or showItem when given). True when an opening was handed on;
    // an item whose view is not built yet is logged and opens nothing. action reaches only the
    // event popup.
    bool PromotionPop(QVCOPSNode node, std::optional<QVOPSItem> showItem = std::nullopt,
                      std::function<void()> action = {}, bool isCache = false);

    // Queues the opening on the home page's popup queue (locking it and preparing view T), or
    // runs it at once.
    template <typename T>
    void CacheUI(bool isCache, std::function<void()> action) {
        if (isCache) {
            MainExplorePanel::AddPassLevelAction<T>(std::move(action), true);
            return;
        }
        if (action) action();
    }

    // Whether the seasonal collectables are switched on: the item of "ps_mainLeft_1" is the
    // Christmas one; then its type and count range from the activity table.
    bool IsOpenSpecialCollect(int& type, int& minCount, int& maxCount);

    // The view the item would open on this node ("" for none), whatever is built; for logs
    // and tests.
    static std::string ViewFor(const QVOPSItem& item);

    // How many items were left unopened because their view is not built yet (tests).
    int notBuiltCount() const { return m_NotBuilt; }

private:
    // Opens the offer views built so far; false for a view that is not.
    bool OpenOffer(const std::string& view, const QVOPSItem& item, bool isCache);
    // The advert-removal, video reward and social popups.
    bool OpenAdsOrSocial(const std::string& view, const QVOPSItem& item, bool isCache);
    bool NotBuilt(const char* view, const QVOPSItem& item, QVCOPSNode node);
    int m_NotBuilt = 0;
};
