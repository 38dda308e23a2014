#pragma once
// Whether a remote offer item can be shown: its time has not passed and it carries what its
// view needs (rewards to sell, the packs or tiers of a family, a price for a store purchase).
// Offers that fail are skipped with one log line by their callers.
#include <string>

#include "app/QVOPSItem.h"

class OfferCheck {
public:
    // The item's time has passed: the back end's end, or (for items that are not staged) its
    // own count-down.
    static bool Ended(const QVOPSItem& item);
    // Why the item cannot be shown in the view ("" when it can).
    static std::string Malformed(const QVOPSItem& item, const std::string& view);
    // Ended or malformed: logs one line naming the item, the node and the reason, and says so.
    static bool Skip(const QVOPSItem& item, const std::string& view, const std::string& node);
    // How many items were skipped (tests).
    static inline int skippedCount = 0;
};
