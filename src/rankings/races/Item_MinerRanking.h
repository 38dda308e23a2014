#pragma once
// One row of the four event ranking lists: place (a medal for places 1 to 3), avatar, name, the
// event's score and the prize of the place, with a look of its own for the player's row. While the
// player's row is pinned at the list's edge it is drawn above the others (Lock).
#include <vector>

#include "rankings/Item_EventRankRow.h"
#include "rankings/RankingEntries.h"
#include "rankings/races/RankingItemType.h"

class Item_MinerRanking final : public Item_EventRankRow {
public:
    MinerRankingInfoAndId infoAndId;

    void Initialize(const MinerRankingInfoAndId& entry, int rank, RankingItemType type);
    void SetMe(bool isMe, RankingItemType type);
    void SetMe(bool isMe) override { SetMe(isMe, m_Type); }
    void Lock(bool isLock) override;
    void RefreshName() { ShowName(infoAndId.info.name); }
    void RefreshHead() { ShowHead(infoAndId.info.headPortraitId, infoAndId.info.headFrameId); }
    bool IsOwnEntry() const override;

    // Texts as shown, for tests and the whole-app run.
    std::string NameText() const;
    std::string PlaceText() const;
    bool MedalShown() const;
    std::vector<int> PrizeTip() const { return m_Tip; }

    // Score text of a count by race: seconds, gold ×10, or the count.
    static std::string ScoreOf(int count, RankingItemType type);

private:
    RankingItemType m_Type = RankingItemType::Christmas;
    std::vector<int> m_Tip;
};
