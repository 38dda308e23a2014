/*
 * Turns an offer into a booking, gets it paid for and grants it. Pay sends store items through
 * PurchaseLedger with the booking written out as payload text, which comes back through
 * GrantPayload; videos and free claims keep the booking in memory and are granted from their
 * callback. Both ways end in Grant, which picks the rule and returns flat triples of kind, timed
 * flag and count. Buy and Watch add the on-screen sequence of AfterGrant once payment has
 * succeeded. The home coin counter's isUpdateUI flag is shared state: code that clears it has to
 * see that it is set again.
 */
#include "shop/OfferGrant.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "app/PlayerDataMgr.h"
#include "app/QVCResGetFrom.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "fx/SoundManager.h"
#include "home/MainExplorePanel.h"
#include "hud/RewardPannel.h"
#include "platform/sdk/OpsItemState.h"
#include "platform/sdk/PublisherSdk.h"
#include "shop/OperateTool.h"
#include "shop/PurchaseLedger.h"
#include "ui/RequestGuard.h"
#include "ui/ResPanel.h"

namespace {
bool IsStorePurchase(const QVOPSItem& item) {
    return item.ACTION == "inApp" || item.ACTION == "inAppUnConsume";
}

// The tiered sales' own grant: 1000 and more are seconds of unlimited use (coins and the
// collectable kind 29 are added as counts by the asset record itself).
std::vector<int> GrantTier(const OfferGrant::Booking& b) {
    std::vector<int> out;
    for (const auto& [key, text] : b.entries) {
        int count = 0;
        if (!OperateTool::ParseCount(text, count)) {
            Log::E("促销数据解析失败 ", key, "=", text);
            continue;
        }
        const AssetType type = OperateTool::ConversionAssetType(key);
        // The limit differs from OperateTool::IsTimed, which starts at 250: a hammer entry of 300
        // adds 300 hammers here but 300 seconds there.
        const bool timed = count >= 1000;
        if (timed)
            AssetDataMgr::GetAssetData(type).AddUnlimitedTime(count, b.reason);
        else
            AssetDataMgr::GetAssetData(type).Add(count, b.reason);
        // The triple describes what was added, not which call was made: coin 2000 gets a timed
        // flag of 0, hammer 1800 gets 1 and hammer 999 gets 0.
        const bool plain = type == AssetType::Coin || static_cast<int>(type) == 29;
        out.insert(out.end(), {static_cast<int>(type), timed && !plain ? 1 : 0, count});
    }
    return out;
}
}  // namespace

OfferGrant::Booking OfferGrant::Of(const QVOPSItem& item, QVCResGetFrom reason) {
    Booking b;
    b.entries = item.GetItems();
    b.reason = reason;
    return b;
}

std::vector<int> OfferGrant::Grant(const Booking& b) {
    // Marks are saved first under each rule, and as part of the grant, so a recovered purchase
    // writes them too.
    for (const auto& [key, value] : b.marks) plat::PublisherSdk::SaveExtraParams(key, value);
    switch (b.rule) {
        case Rule::Offer:
            return OperateTool::GrantRewards(b.entries, b.reason);
        case Rule::CollectThenGrant:
            return OperateTool::CollectThenGrant(b.entries, b.reason);
        case Rule::Tier:
            return GrantTier(b);
        case Rule::Pot: {
            if (b.coins > 0) AssetDataMgr::GetAssetData(AssetType::Coin).Add(b.coins, b.reason);
            // The pot is reset together with the grant, so a purchase recovered on a later start
            // empties it as well.
            if (PlayerDataMgr* p = PlayerDataMgr::Instance()) {
                p->savingPotOneShow = false;
                p->SetSavingPotProgress(0);
            }
            return {static_cast<int>(AssetType::Coin), 0, b.coins};
        }
    }
    return {};
}

// Everything Grant needs goes into the text, since a recovered purchase has no item to read from.
// Entries stay an ordered list of pairs, so coin 500 becomes an array of two strings. Reason and
// rule are stored as integers, which means that renumbering Rule would change what payloads
// already charged for will grant.
std::string OfferGrant::Payload(const Booking& b) {
    nlohmann::json j;
    j["items"] = b.entries;
    j["reason"] = static_cast<int>(b.reason);
    j["rule"] = static_cast<int>(b.rule);
    j["coins"] = b.coins;
    j["marks"] = b.marks;
    return kPayloadPrefix + j.dump();
}

// The caller must have checked the prefix: it is cut off outside the try, and substr throws on a
// text shorter than the prefix. The whole booking is read before Grant is called, so unreadable
// content never leads to a partial grant.
std::vector<int> OfferGrant::GrantPayload(const std::string& payload) {
    const std::string text = payload.substr(std::char_traits<char>::length(kPayloadPrefix));
    Booking b;
    try {
        nlohmann::json j = nlohmann::json::parse(text);
        b.entries = j.at("items").get<std::vector<std::pair<std::string, std::string>>>();
        b.reason = static_cast<QVCResGetFrom>(j.at("reason").get<int>());
        // Items and reason are required, while rule, coins and marks have defaults; a payload
        // without a rule is granted by the plain offer rule.
        const int rule = j.value("rule", 0);
        // Grant has no case for a number outside the enum: it would save the marks and then give
        // nothing, so such a payload is turned down whole.
        if (rule < 0 || rule > static_cast<int>(Rule::Pot)) throw std::invalid_argument("rule");
        b.rule = static_cast<Rule>(rule);
        b.coins = j.value("coins", 0);
        b.marks = j.value("marks", std::vector<std::pair<std::string, std::string>>{});
    } catch (const std::exception& e) {
        Log::E("购买的促销内容无法读取: ", payload, " (", e.what(), ")");
        return {};
    }
    return Grant(b);
}

std::string OfferGrant::RequestKey(const QVOPSItem& item) {
    return "offer:" + item.ExtraParamsKey();
}

bool OfferGrant::Busy(const QVOPSItem& item) {
    return RequestGuard::Busy(RequestKey(item));
}

// Returns whether a request was started, not whether it succeeded; the outcome comes through done.
bool OfferGrant::Pay(QVOPSItem item, Booking booking,
                     std::function<void(bool, const std::vector<int>&)> done) {
    RequestGuard::Ticket hold = RequestGuard::Begin(RequestKey(item));
    if (!hold) {
        Log::I("offer ", item.ID, " is still being paid for; the tap is ignored");
        return false;
    }
    if (!IsStorePurchase(item)) {
        // A video or free claim charges nothing: it is granted when the SDK reports it done.
        item.ActionClick([hold, booking = std::move(booking), done = std::move(done)](bool ok) {
            // Given up before the result is looked at, so success and failure both free the item.
            hold->Release();
            if (!ok) {
                if (done) done(false, {});
                return;
            }
            const std::vector<int> granted = Grant(booking);
            if (done) done(true, granted);
        });
        return true;
    }
    item.ActionClick();  // reports the click; the store purchase itself goes through the ledger
    if (item.state() && item.state()->actionFails) {
        // The stand-in's refused purchase of this item.
        item.ActionClick([hold, done = std::move(done)](bool) {
            hold->Release();
            if (done) done(false, {});
        });
        return true;
    }
    // The ledger reports only a Result to its callback, so the triples travel through this shared
    // vector: the hook fills it while the purchase is booked, and the callback reads it
    // afterwards. It stays empty when the purchase fails.
    auto granted = std::make_shared<std::vector<int>>();
    PurchaseLedger::s_OfferGranted = [granted](const std::vector<int>& g) { *granted = g; };
    PurchaseLedger::Buy(item.PRICE, item.ACTION, Payload(booking),
                        [hold, granted, done = std::move(done)](PurchaseLedger::Result r) {
                            hold->Release();
                            // Cleared before done runs, so the hook does not outlast this
                            // purchase.
                            PurchaseLedger::s_OfferGranted = nullptr;
                            if (done) done(r == PurchaseLedger::Result::Success, *granted);
                        });
    return true;
}

void OfferGrant::Buy(QVOPSItem item, Steps steps) {
    // Tested before the counter is stopped, because a refused Pay never calls done, and done is
    // what starts the counter again.
    if (Busy(item)) return;
    Booking b = Of(item, QVCResGetFrom::iap);
    // The store ledger grants before it reports the purchase done, so the home coin counter is
    // held from the purchase on: it must not show the coins before the reward panel flies them
    // in (it would count them twice). A failed purchase lets it count again.
    const bool hold = steps.holdCoins;
    if (hold)
        if (ResPanel* bar = MainExplorePanel::MainCoinResPanel) bar->isUpdateUI = false;
    Pay(std::move(item), std::move(b),
        [steps = std::move(steps), hold](bool ok, const std::vector<int>& granted) {
            if (ok) {
                AfterGrant(granted, QVCResGetFrom::iap, steps);
            } else if (hold) {
                if (ResPanel* bar = MainExplorePanel::MainCoinResPanel) bar->isUpdateUI = true;
            }
        });
}

void OfferGrant::Watch(QVOPSItem item, Steps steps) {
    // A video never holds the counter, whatever the caller set, so a failed one has no flag to
    // restore.
    steps.holdCoins = false;
    Booking b = Of(item, QVCResGetFrom::video);
    Pay(std::move(item), std::move(b), [steps = std::move(steps)](bool ok, const std::vector<int>& granted) {
        if (ok) AfterGrant(granted, QVCResGetFrom::video, steps);
    });
}

std::vector<int> OfferGrant::OnPurchased(const QVOPSItem& item, QVCResGetFrom reason, const Steps& steps) {
    return Run(item, reason, true, steps);
}

std::vector<int> OfferGrant::OnVideoWatched(const QVOPSItem& item, const Steps& steps) {
    return Run(item, QVCResGetFrom::video, false, steps);
}

// Grants on the spot, without the ledger or a request hold, so payment must already be complete.
// The holdCoins argument replaces the value in steps, hence the copy.
std::vector<int> OfferGrant::Run(const QVOPSItem& item, QVCResGetFrom reason, bool holdCoins,
                                 const Steps& steps) {
    Steps s = steps;
    s.holdCoins = holdCoins;
    std::vector<int> rewards = OperateTool::GrantRewards(item, reason);
    AfterGrant(rewards, reason, s);
    return rewards;
}

// The offer's action runs before its panel closes, and the granted callback comes last. Without a
// reward panel there is no closing to wait for, so done runs at once and the counter is not left
// stopped.
void OfferGrant::AfterGrant(const std::vector<int>& rewards, QVCResGetFrom reason, const Steps& steps) {
    const bool holdCoins = steps.holdCoins;
    if (holdCoins)
        if (ResPanel* bar = MainExplorePanel::MainCoinResPanel) bar->isUpdateUI = false;
    SoundManager::PlayAudioEffect("BuySuccess");
    if (steps.action) steps.action();
    if (steps.closePanel) steps.closePanel();
    // The counter counts again; the coins flying into it bring it to the stored amount.
    std::function<void()> done = [holdCoins, closed = steps.rewardClosed] {
        if (holdCoins)
            if (ResPanel* bar = MainExplorePanel::MainCoinResPanel) bar->isUpdateUI = true;
        if (closed) closed();
    };
    if (steps.rewardPanel)
        RewardPannel::Open(rewards, RewardPannelData::E_RewardType::Purchase, reason, std::move(done));
    else if (done)
        done();
    TypeEventSystem::Send(EventType::PromotionIconRefresh{});
    if (steps.granted) steps.granted(rewards);
}
