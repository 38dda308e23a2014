#pragma once
// One row of the star race's standings: place (a medal for places 1 to 3), avatar, name, stars
// and the prize box of the place, with a look of its own for the player's row; pinned at the
// list's edge it is drawn above the others.
#include <vector>

#include "rankings/Item_EventRankRow.h"
#include "rankings/RankingEntries.h"

class Item_StarRanking final : public Item_EventRankRow {
public:
    StarRankingInfoAndId infoAndId;

    void Initialize(const StarRankingInfoAndId& entry, int rank);
    void SetMe(bool isMe) override;
    void Lock(bool isLock) override;
    void RefreshName() { ShowName(infoAndId.info.name); }
    void RefreshHead() { ShowHead(infoAndId.info.headPortraitId, infoAndId.info.headFrameId); }
    bool IsOwnEntry() const override;
};
