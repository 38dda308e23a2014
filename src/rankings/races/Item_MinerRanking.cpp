/*
 * Fills a ranking row from one standings entry and asks RaceBinding::Of for the prize that goes
 * with its place. Initialize stores the entry and the race type before it refreshes texts, avatar
 * and look, because the helpers it calls read those fields. It leaves the row in the ordinary
 * look, so marking the player's own row takes a later SetMe(true).
 */
#include "rankings/races/Item_MinerRanking.h"

#include "app/AssetType.h"
#include "app/TreasureDataMgr.h"
#include "app/widgets/Asset.h"
#include "app/widgets/AssetContainer.h"
#include "app/widgets/HeadPortrait.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rankings/Item_Leaderboard.h"
#include "rankings/RankingDataInfoMgr.h"
#include "rankings/RoomRace.h"
#include "rankings/races/RaceBinding.h"

// With a count of 42 the circus shows "42s", the gold race "420" and the other two "42". A value
// outside the four kinds gives an empty text.
std::string Item_MinerRanking::ScoreOf(int count, RankingItemType type) {
    switch (type) {
        case RankingItemType::Clown:
            return std::to_string(count) + "s";
        case RankingItemType::Miner:
            return std::to_string(count * 10);
        case RankingItemType::Mole:
        case RankingItemType::Christmas:
            return std::to_string(count);
    }
    return {};
}

bool Item_MinerRanking::IsOwnEntry() const {
    // The check for an empty id keeps an entry without a player id from matching when the own id
    // is empty too.
    return !infoAndId.playerId.empty() && infoAndId.playerId == RoomRace::OwnId();
}

void Item_MinerRanking::Initialize(const MinerRankingInfoAndId& entry, int rank, RankingItemType type) {
    Bind();
    infoAndId = entry;
    _rank = rank;
    m_Type = type;
    if (auto* t = Part<plat::Text>("content/featherBg/count"))
        t->SetText(ScoreOf(entry.info.goldCount, type));
    RefreshName();
    RefreshHead();
    RefreshPassPortState(entry.info.nameIndex);
    ShowPlace(rank);
    SetMe(false, type);
    // The prize of the place: its box, and a tip of every reward when there is more than one.
    const RaceBinding& race = RaceBinding::Of(type);
    m_Tip.clear();
    // Ranks count from 0 here, so with 10 prize rows the ranks 0 to 9 are prized and 10 is not.
    const bool prized = rank >= 0 && rank < race.PrizeRows();
    // A prized place with a count of 0 still gets its box and tip filled in below, but the slot
    // stays hidden.
    const bool shown = prized && entry.info.goldCount >= 1;
    if (AssetContainer* slot = assetContainer.Get()) {
        slot->gameObject()->SetActive(shown);
        if (prized) {
            const std::vector<int> box = race.PrizeBox(rank);
            if (box.size() >= 3) slot->Initialize(static_cast<AssetType>(box[0]), box[1] == 1, box[2]);
            const std::vector<int> reward = race.PrizeReward(rank);
            // One reward takes three numbers, so a list of 3 sets no tip and a list of 6 does.
            if (Asset* icon = slot->asset(); icon && reward.size() > 3) {
                icon->SetOnClickTipRewards(reward);
                m_Tip = reward;
            }
        }
    }
}

void Item_MinerRanking::SetMe(bool isMe, RankingItemType type) {
    // The colour depends on the race alone and is passed for rivals' rows as well.
    ShowLook(isMe, type == RankingItemType::Clown ? plat::Color{0.5647059f, 0.09803922f, 0.3411765f, 1}
                                                  : plat::Color{0.4705882f, 0.124095f, 0.05882353f, 1});
}

void Item_MinerRanking::Lock(bool isLock) {
    if (isLock) {
        // A repeated lock stops here, so neither the reordering nor the base class's Lock runs
        // twice. An unlock goes through to the base each time.
        if (tempCanvas) return;
        tempCanvas = true;
        // Drawn after its siblings: above the list's other rows.
        transform()->SetAsLastSibling();
    } else {
        tempCanvas = false;
    }
    Item_RankBase::Lock(isLock);
}

std::string Item_MinerRanking::NameText() const {
    auto* t = Part<plat::Text>("content/name");
    return t ? t->text() : std::string();
}
std::string Item_MinerRanking::PlaceText() const {
    auto* t = Part<plat::Text>("content/rankText");
    return t ? t->text() : std::string();
}
bool Item_MinerRanking::MedalShown() const {
    plat::Transform* t = transform()->Find("content/medal");
    return t && t->gameObject()->activeSelf();
}
