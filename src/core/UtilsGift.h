#pragma once
// Reading gift and reward arrays.
#include <utility>
#include <vector>

class GiftItemData {
public:
    int type = 0;  // an AssetType value
    bool isTime = false;
    int value = 0;
};

class UtilsGift {
public:
    // (type, amount) pairs; a trailing odd element is dropped.
    static void AnalyzeGift(const std::vector<int>& rewards, std::vector<std::pair<int, int>>& out);
    // The rewards of a GiftConfig row read in triples; empty for a missing row.
    static std::vector<GiftItemData> AnalyzeGift(int giftId);
};
