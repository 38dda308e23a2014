#pragma once
// What an offer does once bought in the store or paid for with a rewarded video: the home coin
// counter holds its number (purchases), "BuySuccess" plays, the item's rewards are granted by
// the offer grant rule, the offer's own action runs, the offer closes, the reward panel shows
// the rewards (the counter counts again when it closes) and the home offer icons re-read
// their items. A purchase or video that fails grants nothing and leaves the offer open.
#include <functional>
#include <vector>

#include "app/QVOPSItem.h"

enum class QVCResGetFrom : int;

class OfferGrant {
public:
    struct Steps {
        // The offer's own action of its open arguments (may be empty).
        std::function<void()> action;
        // Closes the offer panel (may be empty).
        std::function<void()> closePanel;
        // Run with the granted rewards after the sequence (tests, callers that go on).
        std::function<void(const std::vector<int>&)> granted;
        // Run when the reward panel closes (after the coin counter counts again).
        std::function<void()> rewardClosed;
    };

    // Starts the item's purchase (reason iap) and runs the sequence on success.
    static void Buy(QVOPSItem item, Steps steps);
    // Starts the item's rewarded video (reason video) and runs the sequence on success, without
    // holding the coin counter.
    static void Watch(QVOPSItem item, Steps steps);

    // The sequence after a successful purchase or video; returns the granted rewards.
    static std::vector<int> OnPurchased(const QVOPSItem& item, QVCResGetFrom reason, const Steps& steps);
    static std::vector<int> OnVideoWatched(const QVOPSItem& item, const Steps& steps);

private:
    static std::vector<int> Run(const QVOPSItem& item, QVCResGetFrom reason, bool holdCoins,
                                const Steps& steps);
};
