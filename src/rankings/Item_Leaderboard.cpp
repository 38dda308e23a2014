/*
 * Fills one row of the player boards from a copied entry. Initialize stores the entry, draws it
 * and leaves the row in the ordinary look; the board then calls SetMe(true) on the player's own
 * row. UpdateUI can be called alone later to redraw the name and avatar after a profile change.
 * ShowPlace and NameColor are static because other kinds of row use them as well.
 */
#include "rankings/Item_Leaderboard.h"

#include "app/QuvaneSDK.h"
#include "core/Tool.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rankings/Leaderboard.h"
#include "rankings/RankingDataInfoMgr.h"

namespace {
const char* const kRowBg[] = {"Assets/Arts/Textures/UI/Leaderboard/row_bg_0.png",
                              "Assets/Arts/Textures/UI/Leaderboard/row_bg_1.png"};
}  // namespace

plat::Color Item_Leaderboard::NameColor(int nameIndex) {
    switch (nameIndex) {
        case 1:
            return {0.1f, 0.35f, 0.85f, 1};
        case 2:
            return {0.6f, 0.15f, 0.75f, 1};
        default:
            return {0.3843137f, 0.1764706f, 0.1764706f, 1};
    }
}

// place counts from 1 here, unlike the list index, so callers pass index + 1. It takes the base
// row and child paths so that rows of another class can share it.
void Item_Leaderboard::ShowPlace(Item_RankBase& row, int place, const char* medalPath,
                                 const char* numberPath) {
    auto* medal = row.Part<plat::Image>(medalPath);
    auto* number = row.Part<plat::Text>(numberPath);
    const bool podium = place >= 1 && place <= 3;
    if (medal) {
        medal->gameObject()->SetActive(podium);
        if (podium)
            medal->SetSprite("Assets/Arts/Textures/UI/Leaderboard/medal_" + std::to_string(place) + ".png");
    }
    if (number) {
        // The first three show their medal, which carries the number.
        number->gameObject()->SetActive(!podium);
        // The text is kept up to date even while hidden, so a recycled row holds no number from
        // its previous place.
        number->SetText(std::to_string(place));
        number->transform()->SetLocalScale(podium ? plat::Vector3{0.85f, 0.785f, 1}
                                                  : plat::Vector3{1.1f, 1.1f, 1});
    }
}

void Item_Leaderboard::Initialize(const PlayerLeaderboardInfo& rowInfo, const std::string& id, int place) {
    info = rowInfo;
    playerId = id;
    Leaderboard* board = Leaderboard::Instance();
    const int maxLevel = board ? board->LeaderboardMaxLevel : 0;
    // Feathers count only at the top level: with a maximum of 500, level 500 with 2 feathers shows
    // the box, level 499 with 2 or level 500 with 0 does not. Without a board the limit is 0.
    const bool feathers = info.featherCount >= 1 && info.level >= maxLevel;
    if (auto* f = Part<plat::Image>("content/featherBg")) f->gameObject()->SetActive(feathers);
    if (auto* t = Part<plat::Text>("content/featherBg/count")) t->SetText(std::to_string(info.featherCount));
    if (auto* t = Part<plat::Text>("content/level")) t->SetText(std::to_string(info.level));
    // Needs info and playerId to be stored already, because it uses IsMe to choose between profile
    // and entry.
    UpdateUI();
    ShowPlace(*this, place + 1, "content/medal", "content/rankText");
    // The row may have been the player's own before it was recycled, so the ordinary look is
    // restored. The caller must apply SetMe(true) after Initialize, not before.
    SetMe(false);
}

void Item_Leaderboard::UpdateUI() {
    const bool own = IsMe();
    RankingDataInfoMgr* profile = RankingDataInfoMgr::Instance();
    if (auto* t = Part<plat::Text>("content/name")) {
        t->SetText(own && profile ? profile->UseName : info.name);
        t->SetColor(NameColor(info.nameIndex));
    }
    // The own avatar follows the local profile rather than the entry received from the service.
    if (auto* h = Part<plat::Image>("content/head"))
        h->SetSprite(Tool::GetHeadIconPath(
            std::to_string(own && profile ? profile->headIconId : info.headPortraitId)));
}

// Changes the background and the text colours and makes the row opaque again, undoing any fade
// left from scrolling.
void Item_Leaderboard::SetMe(bool own) {
    if (auto* bg = Part<plat::Image>("content/bg")) bg->SetSprite(kRowBg[own ? 1 : 0]);
    SetAlpha(1);
    if (auto* t = Part<plat::Text>("content/level"))
        t->SetColor(own ? plat::Color{0.1021271f, 0.4245283f, 0.1726552f, 1}
                        : plat::Color{0.6313726f, 0.2784314f, 0.1529412f, 1});
    if (auto* t = Part<plat::Text>("content/featherBg/count"))
        t->SetColor(own ? plat::Color{1, 1, 1, 1} : plat::Color{0.3843137f, 0.1764706f, 0.1764706f, 1});
}

// The empty check matters before an id is known: otherwise a row without an id would match a
// player without one.
bool Item_Leaderboard::IsMe() const {
    return !playerId.empty() && playerId == QuvaneSDK::GetAttributionId();
}
