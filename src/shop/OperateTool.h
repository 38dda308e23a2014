#pragma once
// Helpers of the offers and operations items: reward keys of an item as asset kinds, an item's
// rewards as reward triples, and the one rule by which offers grant them.
#include <string>
#include <utility>
#include <vector>

enum class AssetType : int;
enum class QVCResType : int;
enum class QVCResGetFrom : int;
class QVOPSItem;

class OperateTool {
public:
    using RewardEntries = std::vector<std::pair<std::string, std::string>>;

    // The asset kind of an item's reward key ("coin", "life", "hammer", ...); unknown keys are coins.
    static AssetType ConversionAssetType(const std::string& resType);
    // The analytics name of a resource kind (coins for kinds without one).
    static QVCResType ConversionResType(AssetType type);
    // Reward triples (kind, timed, count) of an item's entries in their order, granting nothing:
    // counts above 249 of any kind but coins and energy are seconds of unlimited use. A count
    // that is not a 32-bit number fails the whole conversion (std::invalid_argument).
    static std::vector<int> ConversionRewards(const RewardEntries& rewardDict);
    // Whether a count of a kind is a span of unlimited use in seconds.
    static bool IsTimed(AssetType type, int count);

    // The offer grant rule: grants each entry of the item (a count, or seconds of unlimited use;
    // "u_ad_state" turns adverts off for good) and returns the granted triples. An entry whose
    // count is not a number is logged and skipped; the others are granted.
    static std::vector<int> GrantRewards(const QVOPSItem& item, QVCResGetFrom reason);
    static std::vector<int> GrantRewards(const RewardEntries& entries, QVCResGetFrom reason);
    // The group offers' form: the triples of the entries (bad counts logged and skipped), then
    // the whole list granted at once.
    static std::vector<int> CollectThenGrant(const RewardEntries& entries, QVCResGetFrom reason);

    // The count text of an entry as a 32-bit decimal number; false when it is not one.
    static bool ParseCount(const std::string& text, int& count);
};
