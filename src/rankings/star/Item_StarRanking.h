#pragma once
// One row of the star race's standings: place (a medal for places 1 to 3), avatar, name, stars
// and the prize box of the place, with a look of its own for the player's row; pinned at the
// list's edge it is drawn above the others.
#include <vector>

#include "platform/engine/Handle.h"
#include "rankings/Item_RankBase.h"
#include "rankings/RankingEntries.h"

class AssetContainer;
class HeadPortrait;

class Item_StarRanking final : public Item_RankBase {
public:
    StarRankingInfoAndId infoAndId;
    plat::Handle<AssetContainer> assetContainer;
    plat::Handle<HeadPortrait> headPortrait;
    bool isMeLook = false;
    bool tempCanvas = false;

    int rankIndex() const { return _rank; }
    void Initialize(const StarRankingInfoAndId& entry, int rank);
    void SetMe(bool isMe) override;
    bool IsMe() const override { return isMeLook; }
    void Lock(bool isLock) override;
    void RefreshName();
    void RefreshHead();
    void RefreshPassPortState(int nameIndex);
    bool IsOwnEntry() const;
    std::string ScoreText() const;
    bool PrizeShown() const;

private:
    void Bind();
    int _rank = 0;
    bool m_Bound = false;
};
