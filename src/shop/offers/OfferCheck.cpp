/*
 * Decides whether an offer is passed over because it has ended or because its data cannot fill the
 * popup meant to show it. Skip asks Ended first, so an ended offer is logged as plain information
 * and its data is not judged; a malformed one is logged as an error with the reason. Both add to
 * skippedCount.
 */
#include "shop/offers/OfferCheck.h"

#include "app/QuvaneSDK.h"
#include "core/Log.h"
#include "platform/sdk/OpsItemState.h"

namespace {
bool IsPurchase(const QVOPSItem& item) {
    return item.ACTION == "inApp" || item.ACTION == "inAppUnConsume";
}
}  // namespace

bool OfferCheck::Ended(const QVOPSItem& item) {
    const int64_t now = QuvaneSDK::UTGetUtcTime();
    if (now <= 0) return false;  // the time is not known yet: nothing has ended
    // The end second itself counts as ended.
    if (now >= item.GetOutsideEndTime()) return true;
    const bool staged = item.state() && item.state()->staged;
    // A staged item is judged by the outside end alone; any other also ends once GetEndTime falls
    // below 1.
    return !staged && item.GetEndTime() < 1;
}

std::string OfferCheck::Malformed(const QVOPSItem& item, const std::string& view) {
    const size_t subs = item.GetQVOPSItemList().size();
    // Popups built from sub-items are judged by how many they have and return here, so an empty
    // reward list on the item itself does not matter.
    if (view == "NewPlayerPromotionPanel") return subs < 2 ? "it has fewer than the two packs" : "";
    if (view == "ChristmasGiftPackPanel") return subs < 4 ? "it has fewer than the four packs" : "";
    if (view == "RainbowSalesPanel" || view == "TrackSalesPanel") return subs == 0 ? "it has no tiers" : "";
    if (view == "SubscriptionPanel") return subs == 0 ? "it has no plans" : "";
    // Popups that sell or give no rewards of their own.
    for (const char* v :
         {"NoAdsPanel", "RemoveadsPanel", "LikeGamePanel", "FBFollowPanel", "FaceBookLikePanel",
          "StarRankingMultiplePanel"})
        if (view == v) return "";
    if (item.GetItems().empty()) return "it has no rewards";
    if (IsPurchase(item) && item.PRICE.empty()) return "its purchase has no price";
    return "";
}

bool OfferCheck::Skip(const QVOPSItem& item, const std::string& view, const std::string& node) {
    if (Ended(item)) {
        ++skippedCount;
        Log::I("促销已结束，跳过: ", item.ID, " on ", node);
        return true;
    }
    const std::string why = Malformed(item, view);
    if (why.empty()) return false;
    ++skippedCount;
    Log::E("促销配置有误，跳过: ", item.ID, " on ", node, " (", why, ")");
    return true;
}
