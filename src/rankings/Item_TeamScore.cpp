/*
 * Fills one team row from a copied guild record, choosing the own-team look by comparing ids with
 * the player's current guild. The look is decided entirely in Initialized, since this class does
 * not override SetMe.
 */
#include "rankings/Item_TeamScore.h"

#include "core/Tool.h"
#include "guild/NVGuildAgent.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rankings/Item_Leaderboard.h"

void Item_TeamScore::Initialized(const gp::GuildInfo& info, int place) {
    // Stored first, because IsMe on the next line compares against this copy.
    guildInfo = info;
    const bool own = IsMe();
    if (auto* t = Part<plat::Text>("content/name")) {
        t->SetText(info.name());
        t->SetColor(own ? plat::Color{0.2274984f, 0.4528302f, 0, 1}
                        : plat::Color{0.6313726f, 0.2784314f, 0.1529412f, 1});
    }
    if (auto* b = Part<plat::Image>("content/badge")) b->SetSprite(Tool::GetTeamIconPath(info.badge()));
    if (auto* t = Part<plat::Text>("content/members")) {
        t->SetText(std::to_string(info.count()) + "/50");
        t->SetColor(own ? plat::Color{1, 1, 1, 1} : plat::Color{0.3843137f, 0.1764706f, 0.1764706f, 1});
    }
    if (auto* t = Part<plat::Text>("content/score")) t->SetText(std::to_string(info.score()));
    if (auto* bg = Part<plat::Image>("content/bg"))
        bg->SetSprite(own ? "Assets/Arts/Textures/UI/Leaderboard/row_bg_1.png"
                          : "Assets/Arts/Textures/UI/Leaderboard/row_bg_0.png");
    // The list index counts from 0 and ShowPlace from 1, so index 0 gets the first medal.
    Item_Leaderboard::ShowPlace(*this, place + 1, "content/medal", "content/rankText");
    SetAlpha(1);
}

// Without a guild, or with an empty guild id, no row counts as the player's own.
bool Item_TeamScore::IsMe() const {
    auto mine = NVGuildAgent::getMyGuild();
    return mine && !mine->id().empty() && mine->id() == guildInfo.id();
}
