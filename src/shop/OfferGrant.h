#pragma once
// What an offer does once bought in the store or paid for with a rewarded video: the home coin
// counter holds its number (purchases), "BuySuccess" plays, the item's rewards are granted by
// the offer grant rule, the offer's own action runs, the offer closes, the reward panel shows
// the rewards (the counter counts again when it closes) and the home offer icons re-read
// their items. A purchase or video that fails grants nothing and leaves the offer open.
//
// A store purchase is booked through PurchaseLedger: what it grants travels with the charge
// (the rewards, the grant rule and the marks the offer saves with it), so a game killed after
// the charge grants it on its next start, exactly once, even when the offer has ended since.
#include <functional>
#include <string>
#include <utility>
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
        // Holds the home coin counter until the reward panel closes (purchases by default).
        bool holdCoins = true;
        // Opens the reward panel; false: the caller shows the rewards its own way.
        bool rewardPanel = true;
    };

    // How a booked purchase grants.
    enum class Rule {
        Offer,             // the offer grant rule, entry by entry
        CollectThenGrant,  // the group offers' form: all entries as one reward list
        Tier,              // the tiered sales: 1000 and more are seconds of unlimited use
        Pot,               // the piggy bank: `coins` coins
    };
    struct Booking {
        std::vector<std::pair<std::string, std::string>> entries;
        QVCResGetFrom reason{};
        Rule rule = Rule::Offer;
        int coins = 0;
        // Saved extra params of operations items written with the grant: (item key, value).
        std::vector<std::pair<std::string, std::string>> marks;
    };
    // The booking of an item's own rewards by the offer grant rule.
    static Booking Of(const QVOPSItem& item, QVCResGetFrom reason);

    // Starts the item's purchase, video or claim; on success the booking is granted (for a store
    // purchase together with the charge) and done gets the granted triples. A failure grants
    // nothing and calls done(false, {}). One request per item at a time: while one runs (or in
    // the frame one began) a further Pay does nothing, calls nothing and returns false.
    static bool Busy(const QVOPSItem& item);
    static bool Pay(QVOPSItem item, Booking booking, std::function<void(bool, const std::vector<int>&)> done);

    // Starts the item's purchase (reason iap) and runs the sequence on success.
    static void Buy(QVOPSItem item, Steps steps);
    // Starts the item's rewarded video (reason video) and runs the sequence on success, without
    // holding the coin counter.
    static void Watch(QVOPSItem item, Steps steps);

    // The sequence after a successful purchase or video; returns the granted rewards.
    static std::vector<int> OnPurchased(const QVOPSItem& item, QVCResGetFrom reason, const Steps& steps);
    static std::vector<int> OnVideoWatched(const QVOPSItem& item, const Steps& steps);
    // The sequence for rewards already granted.
    static void AfterGrant(const std::vector<int>& rewards, QVCResGetFrom reason, const Steps& steps);

    // The ledger's side: the payload text of a booking, and its grant (logged and nothing
    // granted when the text is not one).
    static constexpr const char* kPayloadPrefix = "offer:";
    static std::string Payload(const Booking& booking);
    static std::vector<int> GrantPayload(const std::string& payload);
    static std::vector<int> Grant(const Booking& booking);

private:
    static std::string RequestKey(const QVOPSItem& item);
    static std::vector<int> Run(const QVOPSItem& item, QVCResGetFrom reason, bool holdCoins,
                                const Steps& steps);
};
