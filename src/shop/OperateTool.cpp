/*
 * Translates the text keys and counts of offer items into asset kinds, and grants them. ParseCount
 * reads the counts and IsTimed tells time from plain counts, so a conversion without a grant and a
 * real grant agree on each entry. Results are flat lists with three integers per reward: kind,
 * timed flag, count. GrantRewards adds to the asset records entry by entry, while CollectThenGrant
 * builds the full list and hands it to Tool::AddRes once.
 */
#include "shop/OperateTool.h"

#include <charconv>
#include <stdexcept>
#include <unordered_map>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "app/QVCResGetFrom.h"
#include "app/QVCResType.h"
#include "app/QVOPSItem.h"
#include "app/QuvaneSDK.h"
#include "core/Log.h"
#include "core/Tool.h"

namespace {
constexpr const char* kParseError = "促销数据解析失败";
constexpr const char* kAdsKey = "u_ad_state";
}  // namespace

AssetType OperateTool::ConversionAssetType(const std::string& resType) {
    using A = AssetType;
    static const std::unordered_map<std::string, AssetType> kKeys = {
        {"life", A::Life},
        {"coin", A::Coin},
        {"star", A::Star},
        {"paintBucket", A::PaintBucket},
        {"colorBomb", A::ColorBomb},
        {"hammer", A::Hammer},
        {"drill", A::Drill},
        {"aimLine", A::AimLine},
        {"landmine", A::Landmine},
        {"threeBombs", A::ThreeBombs},
        {"energy", A::GainBallClip},
        {"box_ID", A::Chest_1},
        {"boomerang", A::Boomerang},
        {"gainBomb", A::GainBomb},
        {"gainRocket", A::GainRocket},
        {"colorBall", A::ColoursBall},
        {"minerClaw", A::TowerMiner},
    };
    auto it = kKeys.find(resType);
    // An unlisted key is not an error. The advert key is unlisted too, which is why GrantRewards
    // has to catch it by name.
    return it == kKeys.end() ? A::Coin : it->second;
}

// Not the reverse of ConversionAssetType: Crown and TowerChip have a name here but no reward key
// there, while Chest_1 has a reward key but is reported as coin.
QVCResType OperateTool::ConversionResType(AssetType type) {
    using A = AssetType;
    using R = QVCResType;
    switch (type) {
        case A::Life:
            return R::life;
        case A::Star:
            return R::star;
        case A::PaintBucket:
            return R::paintBucket;
        case A::ColorBomb:
            return R::colorBomb;
        case A::Hammer:
            return R::hammer;
        case A::Crown:
            return R::crown;
        case A::Drill:
            return R::drill;
        case A::AimLine:
            return R::aimLine;
        case A::Landmine:
            return R::landmine;
        case A::ThreeBombs:
            return R::threeBombs;
        case A::GainBallClip:
            return R::energy;
        case A::TowerChip:
            return R::turretcChip;
        case A::Boomerang:
            return R::boomerang;
        case A::GainBomb:
            return R::gainBomb;
        case A::GainRocket:
            return R::gainRocket;
        case A::ColoursBall:
            return R::colorBall;
        case A::TowerMiner:
            return R::minerClaw;
        default:
            // Coins, cash and magnifiers, and every kind without a name of its own.
            return R::coin;
    }
}

// The whole text must be the number: 500 and -5 pass, while an empty text, +5, 12a, a leading
// space or a value beyond int fail. A failure can still change count (12a leaves 12), so test the
// result before using it.
bool OperateTool::ParseCount(const std::string& text, int& count) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, count);
    return ec == std::errc() && p == end && !text.empty();
}

// Hammer 249 is 249 hammers and hammer 250 is 250 seconds, but coin 5000 stays a count.
bool OperateTool::IsTimed(AssetType type, int count) {
    return count > 249 && type != AssetType::Coin && type != AssetType::GainBallClip;
}

std::vector<int> OperateTool::ConversionRewards(const RewardEntries& rewardDict) {
    std::vector<int> out;
    for (const auto& [key, text] : rewardDict) {
        int count = 0;
        // The first bad count drops what was collected so far, unlike the granting methods, which
        // skip just that entry.
        if (!ParseCount(text, count)) throw std::invalid_argument("reward count is not a number: " + text);
        const AssetType type = ConversionAssetType(key);
        out.insert(out.end(), {static_cast<int>(type), IsTimed(type, count) ? 1 : 0, count});
    }
    return out;
}

std::vector<int> OperateTool::GrantRewards(const QVOPSItem& item, QVCResGetFrom reason) {
    return GrantRewards(item.GetItems(), reason);
}

std::vector<int> OperateTool::GrantRewards(const RewardEntries& entries, QVCResGetFrom reason) {
    // Coin 500 followed by hammer 1800 returns Coin, 0, 500, Hammer, 1, 1800.
    std::vector<int> out;
    for (const auto& [key, text] : entries) {
        int count = 0;
        if (!ParseCount(text, count)) {
            Log::E(kParseError, " ", key, "=", text);
            continue;
        }
        // Always a coin key, so never timed: it turns adverts off and adds nothing.
        if (key == kAdsKey) {
            // No triple is added, so a caller that shows the returned rewards does not show this
            // entry.
            QuvaneSDK::UserSetRemoveAds(true);
            continue;
        }
        const AssetType type = ConversionAssetType(key);
        if (IsTimed(type, count)) {
            AssetDataMgr::GetAssetData(type).AddUnlimitedTime(count, reason);
            out.insert(out.end(), {static_cast<int>(type), 1, count});
        } else {
            AssetDataMgr::GetAssetData(type).Add(count, reason);
            out.insert(out.end(), {static_cast<int>(type), 0, count});
        }
    }
    return out;
}

std::vector<int> OperateTool::CollectThenGrant(const RewardEntries& entries, QVCResGetFrom reason) {
    std::vector<int> out;
    for (const auto& [key, text] : entries) {
        int count = 0;
        if (!ParseCount(text, count)) {
            Log::E(kParseError, " ", key, "=", text);
            continue;
        }
        const AssetType type = ConversionAssetType(key);
        out.insert(out.end(), {static_cast<int>(type), IsTimed(type, count) ? 1 : 0, count});
    }
    // Runs after the loop, so the list is granted in one call, even when it is empty because no
    // entry could be read.
    Tool::AddRes(out, reason);
    return out;
}
