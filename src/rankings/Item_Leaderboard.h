#pragma once
// One player's row of the world or country board: place (medals for the first three), avatar,
// name in its colour, main level and, from the board's top level on, the league feathers.
#include <string>

#include "rankings/Item_RankBase.h"
#include "rankings/PlayerLeaderboardInfo.h"

class Item_Leaderboard : public Item_RankBase {
public:
    PlayerLeaderboardInfo info;
    std::string playerId;

    void Awake() override { BindParts(); }
    void Initialize(const PlayerLeaderboardInfo& rowInfo, const std::string& id, int place);
    void UpdateUI() override;
    void SetMe(bool own) override;
    bool IsMe() const override;

    // The colour of a name style (0 plain, 1 and 2 the battle pass's colours).
    static plat::Color NameColor(int nameIndex);
    // Shows the place: medal pictures for places 1 to 3, the number for the rest.
    static void ShowPlace(Item_RankBase& row, int place, const char* medalPath, const char* numberPath);
};
