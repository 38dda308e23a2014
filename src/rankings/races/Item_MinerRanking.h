#pragma once
// One row of the four event ranking lists: place (a medal for places 1 to 3), avatar, name, the
// event's score and the prize of the place, with a look of its own for the player's row. While the
// player's row is pinned at the list's edge it is drawn above the others (Lock).
#include <vector>

#include "platform/engine/Handle.h"
#include "rankings/Item_RankBase.h"
#include "rankings/RankingEntries.h"
#include "rankings/races/RankingItemType.h"

class AssetContainer;
class HeadPortrait;

class Item_MinerRanking final : public Item_RankBase {
public:
    MinerRankingInfoAndId infoAndId;
    plat::Handle<AssetContainer> assetContainer;
    plat::Handle<HeadPortrait> headPortrait;
    bool isMeLook = false;
    bool tempCanvas = false;  // the row has its own drawing layer (pinned)

    int rankIndex() const { return _rank; }
    void Initialize(const MinerRankingInfoAndId& entry, int rank, RankingItemType type);
    void SetMe(bool isMe, RankingItemType type);
    void SetMe(bool isMe) override { SetMe(isMe, m_Type); }
    bool IsMe() const override { return isMeLook; }
    void Lock(bool isLock) override;
    void RefreshName();
    void RefreshHead();
    void RefreshPassPortState(int nameIndex);
    // The entry is the player's own.
    bool IsOwnEntry() const;

    // Texts as shown, for tests and the whole-app run.
    std::string ScoreText() const;
    std::string NameText() const;
    std::string PlaceText() const;
    bool MedalShown() const;
    bool PrizeShown() const;
    std::vector<int> PrizeTip() const { return m_Tip; }

    // Score text of a count by race: seconds, gold ×10, or the count.
    static std::string ScoreOf(int count, RankingItemType type);

private:
    void Bind();
    int _rank = 0;
    RankingItemType m_Type = RankingItemType::Christmas;
    std::vector<int> m_Tip;
    bool m_Bound = false;
};
