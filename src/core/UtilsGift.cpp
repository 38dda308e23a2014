/*
 * Splits flat int arrays into rewards, as pairs from a given list or triples from a config row.
 */
#include "core/UtilsGift.h"

#include "app/configs/GiftConfig.h"

void UtilsGift::AnalyzeGift(const std::vector<int>& rewards, std::vector<std::pair<int, int>>& out) {
    out.clear();
    for (size_t i = 0; i + 1 < rewards.size(); i += 2) out.emplace_back(rewards[i], rewards[i + 1]);
}

std::vector<GiftItemData> UtilsGift::AnalyzeGift(int giftId) {
    std::vector<GiftItemData> items;
    const auto* row = GiftConfig::GetData(giftId);
    if (!row) return items;
    // {5, 1, 30} gives type 5, isTime true, value 30; an incomplete last triple is dropped.
    for (size_t i = 0; i + 2 < row->rewards.size(); i += 3)
        items.push_back({row->rewards[i], row->rewards[i + 1] == 1, row->rewards[i + 2]});
    return items;
}
