#pragma once
// The battle-pass season operations of the global settings: start and end tests, the pass
// price and the season rollover that pays out the rewards the player did not claim.
#include <string>
#include <utility>
#include <vector>

class TreasureSeason {
public:
    static bool IsShowTreasure();
    static bool ShowTreasureStart();
    static bool ShowTreasureEnd();
    static std::string GetTreasurePrice(int unSigned = 0);
    // Ends the season: gathers the unclaimed rewards of the reached levels, clears the claim
    // states, converts a finished pass's experience into bank coins, opens the finish window
    // (whose completion queues the reward popups) and resets the pass.
    static void DetectLastSeasonRemainAndOpenNextSeason();

    // The rewards of the last rollover, flattened (id, unit, count) in the order first met.
    static const std::vector<int>& LastRewards() { return s_Rewards; }

private:
    static void AddReward(std::vector<std::pair<std::pair<int, int>, int>>& dict, int id, int unit,
                          int count);
    static void AddChest(std::vector<std::pair<std::pair<int, int>, int>>& dict, int boxId);
    static inline std::vector<int> s_Rewards;
};
