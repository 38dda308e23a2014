#pragma once
// What the race screens (home icons, ranking lists and panels, start panels) read and do of one
// of the four room and group races, so the near-twin screens share one implementation and differ
// only where their races do. Each race's values come straight from its data manager.
#include <string>
#include <vector>

#include "app/QVCResGetFrom.h"
#include "rankings/RankingEntries.h"
#include "rankings/races/RankingItemType.h"

enum class LevelType : int;
struct LevelInfo;
class QVOPSItem;

class RaceBinding {
public:
    virtual ~RaceBinding() = default;

    RankingItemType kind = RankingItemType::Christmas;
    const char* name = "";          // "Christmas", "Clown", "Miner", "Mole"
    const char* panelAddress = "";  // the ranking panel's template
    const char* topic = "";         // analytics topic while the ranking panel is open
    const char* titleKey = "";      // start panel title and description
    const char* descKey = "";
    const char* picture = "";       // start panel picture
    const char* taskId = "";        // analytics task of the round
    const char* offerNode = "";     // the ranking list's offer button ("" for none)
    const char* offerPopNode = "";  // the offer shown when the place did not improve ("" for none)
    QVCResGetFrom source = QVCResGetFrom::christmasRewards;

    virtual int State() const = 0;  // the manager's isExpire
    // The player's 1-based place; below 1 while unknown.
    virtual int Place() const = 0;
    virtual int Count() const = 0;
    virtual bool FreePlay() const = 0;
    // The standings shown, best first.
    virtual const std::vector<MinerRankingInfoAndId>& Standings() const = 0;
    virtual int PrizeRows() const = 0;
    // Reward and box triple of 0-based prize row i (empty beyond the table).
    virtual std::vector<int> PrizeReward(int i) const = 0;
    virtual std::vector<int> PrizeBox(int i) const = 0;
    virtual std::string TimeText() const = 0;
    // The round's remote-operations item (refreshed first where the icon asks for it).
    virtual const QVOPSItem* Item() const = 0;
    virtual void RefreshItem() const = 0;
    // Ends the participation of an ended round through the manager, which pays the place once;
    // the prize granted, empty when none.
    virtual std::vector<int> Claim() const = 0;
    virtual LevelType levelType() const = 0;
    virtual const std::vector<LevelInfo>& Levels() const = 0;
    // The home icon is shown (the manager's own rule).
    virtual bool IconShown() const = 0;
    // The place earns a prize and the count is positive.
    bool HasPrize() const {
        const int p = Place();
        return p >= 1 && p <= PrizeRows() && Count() > 0;
    }
    // Opens the ranking panel or the start panel of this race.
    virtual void OpenRankingPanel() const = 0;
    virtual bool RankingPanelOpen() const = 0;
    virtual void CloseRankingPanel() const = 0;
    virtual void OpenStartPanel(bool announce) const = 0;

    static const RaceBinding& Of(RankingItemType kind);
};
