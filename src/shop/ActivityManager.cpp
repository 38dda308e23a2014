/*
 * Chooses and opens the popup for a remote operations item. PromotionPop refuses unsuitable nodes
 * and items, settles a few "UI" values itself and has ViewFor turn the rest into a view name,
 * which OfferCheck may still veto. The name then passes through OpenOffer, a run of direct
 * comparisons and OpenAdsOrSocial until one matches; a name that none of them knows ends in
 * NotBuilt. Openers are lambdas handed to CacheUI, which runs them at once or queues them, so they
 * hold copies of what they need. A view name must be spelled the same in ViewFor's table and at
 * its opener.
 */
#include "shop/ActivityManager.h"

#include <charconv>

#include "app/PlayerDataMgr.h"
#include "app/QuvaneSDK.h"
#include "app/TreasureDataMgr.h"
#include "app/configs/ActivityConfig.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "events/EventManager.h"
#include "events/views/EventLongBuyLifePanel.h"
#include "events/views/EventPopPanel.h"
#include "progression/DailyTaskDataMgr.h"
#include "progression/daily/DailySignInPanel.h"
#include "progression/pass/TreasureBuyWindow.h"
#include "progression/turntable/TurntablePanel.h"
#include "rankings/star/StarRankingMultiplePanel.h"
#include "shop/NewVersionPanel.h"
#include "shop/PushManager.h"
#include "shop/SavingPotManager.h"
#include "shop/ads/AdsPromotionPanel.h"
#include "shop/ads/NoAdsPanel.h"
#include "shop/ads/RemoveadsPanel.h"
#include "shop/ladder/LadderVideoPanel.h"
#include "shop/offers/AdsReward.h"
#include "shop/offers/NewPlayerPromotionPanel.h"
#include "shop/offers/OfferCheck.h"
#include "shop/offers/OneTimeOffers.h"
#include "shop/offers/PromotionPanel.h"
#include "shop/offers/SeasonOffers.h"
#include "shop/offers/StarterNewPromotionPanel.h"
#include "shop/offers/TierSalesPanel.h"
#include "shop/offers/UpgradeOffers.h"
#include "shop/social/FBFollowPanel.h"
#include "shop/social/FaceBookLikePanel.h"
#include "shop/social/LikeGamePanel.h"
#include "shop/subscription/SubscriptionPanel.h"
#include "ui/UIManager.h"

namespace {
// The first "UI" pair decides; a later one is not looked at. The match is exact, so "oneTime" does
// not match an item marked "oneTime_video".
bool InfoIs(const QVOPSItem& item, const char* value) {
    for (const auto& [k, v] : item.GetInfos())
        if (k == "UI") return v == value;
    return false;
}
// Separates an item without a "UI" info, which opens nothing, from one with an unlisted value,
// which still gets a general promotion panel from ViewFor.
bool HasUI(const QVOPSItem& item) {
    for (const auto& info : item.GetInfos())
        if (info.first == "UI") return true;
    return false;
}
// The shop's count of videos watched for a ladder offer: its saved extra params, 0 when empty
// or not a number.
int VideoIndex(const QVOPSItem& item) {
    // Kept in a local because from_chars returns a pointer into this text, which is compared with
    // its end below.
    const std::string text = item.GetExtraParams();
    int n = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // Both tests are needed: ec catches empty, non-numeric and overflowing text, the end test
    // catches trailing characters. "3" gives 3, while "3a" parses a 3 but stops early and gives 0.
    return ec == std::errc() && p == text.data() + text.size() ? n : 0;
}
// The ACTION that "starterCompare", "rainbow" and "track_ocean" items must carry before
// PromotionPop opens their view.
constexpr const char* kProContrastive = "proContrastive";
}  // namespace

bool ActivityManager::IsPopNode(QVCOPSNode node) {
    // The tests below work on the enum's numbers, so renumbering QVCOPSNode changes which nodes
    // are accepted.
    const int v = static_cast<int>(node);
    if (v == 88 || v == 89) return true;
    // Bit n of the mask stands for node 113 + n. The set bits 0, 3 to 9, 12 and 14 to 16 accept
    // 113, 116 to 122, 125 and 127 to 129. The range test comes first so that the shift stays
    // between 0 and 16.
    return v >= 113 && v <= 129 && ((0x1D3F9 >> (v - 113)) & 1) != 0;
}

// Its false is passed on as PromotionPop's own answer, so the caller learns that nothing was
// opened.
bool ActivityManager::NotBuilt(const char* view, const QVOPSItem& item, QVCOPSNode node) {
    ++m_NotBuilt;
    Log::I("ActivityManager: ", item.ID, " on ", QVCName(node), " would open ", view,
           ", which is not built yet; nothing is shown");
    return false;
}

// Works from the item alone: neither the node nor OfferCheck plays a part, so a name returned here
// does not mean that PromotionPop will open it.
std::string ActivityManager::ViewFor(const QVOPSItem& item) {
    struct Row {
        const char* ui;
        const char* view;
    };
    // Each "UI" value appears once, so the order of the rows does not matter. A new view needs a
    // row here and a matching opener; with the row alone it ends in NotBuilt.
    static const Row kRows[] = {
        {"video_ladderCoin", "LadderVideoPanel"},
        {"removeads", "RemoveadsPanel"},
        {"subscription", "SubscriptionPanel"},
        {"removeads_limitTime", "NoAdsPanel"},
        {"starterCompare", "NewPlayerPromotionPanel"},
        {"dailyLogin", "DailySignInPanel"},
        {"oneTime", "OneTimePromotionPanel"},
        {"follow_us", "FBFollowPanel"},
        {"fb_like", "FaceBookLikePanel"},
        {"new_version", "NewVersionPanel"},
        {"limitTime", "OneLimitTimePromotionPanel"},
        {"limitTime_coin", "OneLimitTimeCoinPanel"},
        {"oneTime_video", "AdsReward"},
        {"limitTime_video", "AdsReward"},
        {"shield", "EventLongBuyLifePanel"},
        {"starter_new", "StarterNewPromotionPanel"},
        {"removeads_new", "StarterNewPromotionPanel"},
        {"removeads_pro", "AdsPromotionPanel"},
        {"day", "DayPromotionPanel"},
        {"jungleOffer", "DayPromotionPanel"},
        {"weekend", "WeekendPromotionPanel"},
        {"christmas23", "ChristmasGiftPackPanel"},
        {"rainbow", "RainbowSalesPanel"},
        {"track_ocean", "TrackSalesPanel"},
        {"battlePass_pop", "TreasureBuyWindow"},
        {"starRace_keepScore", "StarRankingMultiplePanel"},
        {"streakBird", "EventPopPanel"},
        {"temple", "EventPopPanel"},
        {"snow", "EventPopPanel"},
        {"pyramid", "EventPopPanel"},
        {"turntable", "TurntablePanel"},
        {"turntable_free", "TurntablePanel"},
    };
    // Values that yield no view name. Without this list they would fall through to the general
    // promotion panels at the end.
    static const char* const kNone[] = {"free_coin", "piggy", "returnReward", "balloon", "balloon_free"};
    if (!HasUI(item)) return {};
    for (const char* ui : kNone)
        if (InfoIs(item, ui)) return {};
    // Tested after the first four: the action style, not an info.
    static const char* const kBefore[] = {"video_ladderCoin", "removeads", "subscription",
                                          "removeads_limitTime"};
    // True when the item has one of the four values that take precedence over the "rateGame"
    // action.
    bool before = false;
    for (const char* ui : kBefore) before = before || InfoIs(item, ui);
    // An item with "UI" = "day" and ACTION "rateGame" gives LikeGamePanel, but "removeads" with
    // the same ACTION goes on to the table and gives RemoveadsPanel.
    if (!before && item.ACTION == "rateGame") return "LikeGamePanel";
    for (const Row& r : kRows)
        if (InfoIs(item, r.ui)) return r.view;
    // Unlisted values are sized by their contents: none to three items give the small panel, four
    // or more the large one.
    return item.GetItems().size() < 4 ? "PromotionMinPanel" : "PromotionPanel";
}

bool ActivityManager::PromotionPop(QVCOPSNode node, std::optional<QVOPSItem> showItem,
                                   std::function<void()> action, bool isCache) {
    (void)isCache;  // every view is opened through CacheUI(isCache, ...) once it exists
    // A given showItem replaces the lookup, but its node must still pass IsPopNode below.
    std::optional<QVOPSItem> found = showItem ? std::move(showItem) : QuvaneSDK::GetOPSItem(node);
    if (!found) return false;
    // Refers into the local found, which ends with this call. The lambdas below therefore capture
    // item by value, since a queued one runs later.
    const QVOPSItem& item = *found;
    if (!IsPopNode(node) || !HasUI(item) || InfoIs(item, "free_coin")) return false;

    // Handled ahead of OfferCheck, so a ladder offer is limited by its video count alone: a saved
    // "4" still opens, "5" does not.
    if (InfoIs(item, "video_ladderCoin")) {
        if (VideoIndex(item) > 4) return false;
        CacheUI<LadderVideoPanel>(isCache, [item] {
            UIManager::Instance().OpenUI<LadderVideoPanel>(std::make_shared<LadderVideoPanelData>(item));
        });
        return true;
    }
    if (InfoIs(item, "piggy")) {
        // The item is stored even when no event is sent, and it must be in place before the event
        // so that listeners can read it.
        SavingPotManager::Instance().qvopsItem = item;
        const int progress = PlayerDataMgr::Instance()->savingPotProgress;
        // A pot that is full or still at zero is announced; a partly filled one is not. Either way
        // the answer is false, as no view is opened here.
        if (progress >= SavingPotManager::Instance().SavingPotMax() || progress == 0)
            TypeEventSystem::Send(EventType::SavingPotShow{true});
        return false;
    }
    if (InfoIs(item, "starterCompare")) {
        if (item.ACTION != kProContrastive) return false;
        const auto subs = item.GetQVOPSItemList();
        size_t bought = 0;
        // A pack counts as bought when the extra params filed under its own ID are not empty.
        for (const QVOPSItem& sub : subs)
            if (!sub.GetExtraParamsByID(sub.ID).empty()) ++bought;
        // Opens while some pack is not bought; the dispatcher answers false either way.
        if (OfferCheck::Skip(item, "NewPlayerPromotionPanel", std::string(QVCName(node)))) return false;
        // With three packs and two bought, 2 < 3 opens the panel; with all three bought, or with
        // an empty list, it stays shut. The pack list is the one read at dispatch, while the end
        // time is asked for when the opening runs.
        if (bought < subs.size())
            CacheUI<NewPlayerPromotionPanel>(isCache, [item, subs] {
                UIManager::Instance().OpenUI<NewPlayerPromotionPanel>(
                    std::make_shared<NewPlayerPromotionPanelData>(item, subs, item.GetEndTime()));
            });
        return false;
    }
    if (InfoIs(item, "returnReward") || InfoIs(item, "balloon") || InfoIs(item, "balloon_free")) return false;
    if (InfoIs(item, "rainbow") || InfoIs(item, "track_ocean")) {
        // The push is set before the ACTION and OfferCheck tests, so it can be scheduled even when
        // the panel does not open. A value of 7200 schedules it with 3600; at 3600 or below none
        // is set.
        const int64_t left = item.GetEndTime();
        if (item.GetExtraParams().empty() && left > 3600)
            PushManager::SetPush("push_rainbowTreasure", static_cast<int>(left - 3600), 0);
        if (item.ACTION != kProContrastive) return false;
    }
    const std::string view = ViewFor(item);
    if (view.empty()) return false;
    // Needs the view name, so it follows ViewFor, and it precedes the openers so that a skipped
    // offer does not reach the popup queue.
    if (OfferCheck::Skip(item, view, std::string(QVCName(node)))) return false;
    // False means only that the name is not one of OpenOffer's, so the search goes on below.
    if (OpenOffer(view, item, isCache)) return true;
    if (view == "EventLongBuyLifePanel") {
        CacheUI<EventLongBuyLifePanel>(isCache, [item] {
            UIManager::Instance().OpenUI<EventLongBuyLifePanel>(
                std::make_shared<EventLongBuyLifePanelData>(item, nullptr));
        });
        return true;
    }
    if (view == "NewVersionPanel") {
        CacheUI<NewVersionPanel>(isCache, [] { UIManager::Instance().OpenUI<NewVersionPanel>(); });
        return true;
    }
    if (view == "EventPopPanel") {
        // Only for an event group whose shown event is open.
        EventManager* events = EventManager::Instance();
        // For these items the "UI" value doubles as the event group's name, such as "temple". A
        // missing manager and a group without a shown event both leave e null.
        const EventData* e = events ? events->GetShowEvent(item.GetInfo("UI")) : nullptr;
        if (!e || e->unlock != static_cast<int>(EventActityType::Open)) return false;
        // The id is copied out so that a queued opening does not depend on the event pointer still
        // being valid.
        const int id = e->id;
        CacheUI<EventPopPanel>(isCache, [id, action] {
            UIManager::Instance().OpenUI<EventPopPanel>(std::make_shared<EventPopPanelData>(id, action));
        });
        return true;
    }
    if (view == "TurntablePanel") {
        // A "turntable_free" item gives the first spin free; "turntable" opens a video wheel.
        if (!DailyTaskDataMgr::GameTurntableIsOpen()) return false;
        // Stays empty for "turntable"; the panel tells the two kinds of item apart by whether it
        // receives one.
        std::optional<QVOPSItem> free;
        if (item.GetInfo("UI") == "turntable_free") free = item;
        CacheUI<TurntablePanel>(isCache, [free] {
            UIManager::Instance().OpenUI<TurntablePanel>(
                std::make_shared<TurntablePanelData>(free, [](const std::vector<int>&) {}));
        });
        return true;
    }
    if (view == "DailySignInPanel") {
        CacheUI<DailySignInPanel>(isCache, [item] {
            UIManager::Instance().OpenUI<DailySignInPanel>(std::make_shared<DailySignInPanelData>(item));
        });
        return true;
    }
    if (view == "SubscriptionPanel") {
        CacheUI<SubscriptionPanel>(isCache, [item] {
            UIManager::Instance().OpenUI<SubscriptionPanel>(std::make_shared<SubscriptionPanelData>(item));
        });
        return true;
    }
    if (view == "StarterNewPromotionPanel") {
        CacheUI<StarterNewPromotionPanel>(isCache, [item] {
            UIManager::Instance().OpenUI<StarterNewPromotionPanel>(
                std::make_shared<StarterNewPromotionPanelData>(item));
        });
        return true;
    }
    if (OpenAdsOrSocial(view, item, isCache)) return true;
    if (view == "TreasureBuyWindow") {
        // Only while the season runs and the pass is not bought.
        const TreasureDataMgr* pass = TreasureDataMgr::Instance();
        // Tested at dispatch, not again when a queued opening finally runs.
        if (!pass || !pass->isStart || pass->IsBuy()) return false;
        CacheUI<TreasureBuyWindow>(isCache,
                                   [] { TreasureBuyWindow::Open(QVCString::storeNode_battlePassPs); });
        return true;
    }
    if (view == "StarRankingMultiplePanel") {
        CacheUI<StarRankingMultiplePanel>(isCache, [item] {
            UIManager::Instance().OpenUI<StarRankingMultiplePanel>(
                std::make_shared<StarRankingMultiplePanelData>(item));
        });
        return true;
    }
    // A view name without an opener here is logged and not reported as shown.
    return NotBuilt(view.c_str(), item, node);
}

// The view type given to CacheUI must match the one given to OpenUI: a queued opening prepares the
// first and then opens the second.
bool ActivityManager::OpenOffer(const std::string& view, const QVOPSItem& item, bool isCache) {
    if (view == "PromotionPanel") {
        CacheUI<PromotionPanel>(isCache, [item] {
            UIManager::Instance().OpenUI<PromotionPanel>(std::make_shared<PromotionPanelData>(item));
        });
    } else if (view == "PromotionMinPanel") {
        CacheUI<PromotionMinPanel>(isCache, [item] {
            // The small panel shares PromotionPanelData with the large one, so a change to that
            // class reaches both.
            UIManager::Instance().OpenUI<PromotionMinPanel>(std::make_shared<PromotionPanelData>(item));
        });
    } else if (view == "OneTimePromotionPanel") {
        CacheUI<OneTimePromotionPanel>(isCache, [item] {
            UIManager::Instance().OpenUI<OneTimePromotionPanel>(
                std::make_shared<OneTimePromotionPanelData>(item));
        });
    } else if (view == "OneLimitTimePromotionPanel") {
        CacheUI<OneLimitTimePromotionPanel>(isCache, [item] {
            UIManager::Instance().OpenUI<OneLimitTimePromotionPanel>(
                std::make_shared<OneLimitTimePromotionPanelData>(item));
        });
    } else if (view == "OneLimitTimeCoinPanel") {
        CacheUI<OneLimitTimeCoinPanel>(isCache, [item] {
            UIManager::Instance().OpenUI<OneLimitTimeCoinPanel>(
                std::make_shared<OneLimitTimeCoinPanelData>(item));
        });
    } else if (view == "DayPromotionPanel") {
        CacheUI<DayPromotionPanel>(isCache, [item] {
            UIManager::Instance().OpenUI<DayPromotionPanel>(std::make_shared<DayPromotionPanelData>(item));
        });
    } else if (view == "WeekendPromotionPanel") {
        CacheUI<WeekendPromotionPanel>(isCache, [item] {
            UIManager::Instance().OpenUI<WeekendPromotionPanel>(
                std::make_shared<WeekendPromotionPanelData>(item));
        });
    } else if (view == "ChristmasGiftPackPanel") {
        // The pack list and end time are fetched inside the lambda, so a queued opening reads them
        // when it runs.
        CacheUI<ChristmasGiftPackPanel>(isCache, [item] {
            UIManager::Instance().OpenUI<ChristmasGiftPackPanel>(std::make_shared<ChristmasGiftPackPanelData>(
                item, item.GetQVOPSItemList(), item.GetEndTime()));
        });
    } else if (view == "RainbowSalesPanel") {
        CacheUI<RainbowSalesPanel>(isCache, [item] {
            UIManager::Instance().OpenUI<RainbowSalesPanel>(std::make_shared<RainbowSalesPanelData>(item));
        });
    } else if (view == "TrackSalesPanel") {
        CacheUI<TrackSalesPanel>(isCache, [item] {
            UIManager::Instance().OpenUI<TrackSalesPanel>(std::make_shared<TrackSalesPanelData>(item));
        });
    } else {
        // Nothing has been touched by this point, so PromotionPop can go on to its other openers.
        return false;
    }
    // Means that the opening was handed to CacheUI; with isCache set, the view may appear later.
    return true;
}

// Same contract as OpenOffer: false for a name it does not know, with nothing done.
bool ActivityManager::OpenAdsOrSocial(const std::string& view, const QVOPSItem& item, bool isCache) {
    if (view == "NoAdsPanel") {
        CacheUI<NoAdsPanel>(isCache, [item] {
            UIManager::Instance().OpenUI<NoAdsPanel>(std::make_shared<NoAdsPanelData>(item, false));
        });
    } else if (view == "RemoveadsPanel") {
        CacheUI<RemoveadsPanel>(isCache, [item] {
            UIManager::Instance().OpenUI<RemoveadsPanel>(std::make_shared<RemoveadsPanelData>(item));
        });
    } else if (view == "AdsPromotionPanel") {
        CacheUI<AdsPromotionPanel>(isCache, [item] {
            UIManager::Instance().OpenUI<AdsPromotionPanel>(std::make_shared<AdsPromotionPanelData>(item));
        });
    } else if (view == "AdsReward") {
        CacheUI<AdsReward>(isCache, [item] {
            UIManager::Instance().OpenUI<AdsReward>(std::make_shared<AdsRewardData>(item, false));
        });
    } else if (view == "LikeGamePanel") {
        CacheUI<LikeGamePanel>(isCache, [item] {
            UIManager::Instance().OpenUI<LikeGamePanel>(std::make_shared<LikeGamePanelData>(item));
        });
    } else if (view == "FaceBookLikePanel") {
        CacheUI<FaceBookLikePanel>(isCache, [item] {
            UIManager::Instance().OpenUI<FaceBookLikePanel>(std::make_shared<FaceBookLikePanelData>(item));
        });
    } else if (view == "FBFollowPanel") {
        CacheUI<FBFollowPanel>(isCache, [] { UIManager::Instance().OpenUI<FBFollowPanel>(); });
    } else {
        return false;
    }
    return true;
}

bool ActivityManager::IsOpenSpecialCollect(int& type, int& minCount, int& maxCount) {
    // Set before the first test, so every false return leaves -1, 0 and 0 rather than the caller's
    // old values.
    type = -1;
    minCount = 0;
    maxCount = 0;
    auto item = QuvaneSDK::GetOPSItem(std::string("ps_mainLeft_1"));
    if (!item || !InfoIs(*item, "christmas")) return false;
    const ActivityConfigData* row = ActivityConfig::GetData(Activity_Key::Christmas);
    // The size test guards the three reads below. A row of {7, 2, 5} gives type 7 and the range 2
    // to 5; further numbers are ignored.
    if (!row || row->specialCollect.size() < 3) return false;
    type = row->specialCollect[0];
    minCount = row->specialCollect[1];
    maxCount = row->specialCollect[2];
    return true;
}
