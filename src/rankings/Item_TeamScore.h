#pragma once
// One team's row of the world or country team board: place, badge, name, members and score;
// the player's own team in the own-row look.
#include "guild/GuildProto.h"
#include "rankings/Item_RankBase.h"

class Item_TeamScore : public Item_RankBase {
public:
    gp::GuildInfo guildInfo;

    void Awake() override { BindParts(); }
    void Initialized(const gp::GuildInfo& info, int place);
    bool IsMe() const override;
};
