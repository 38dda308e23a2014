/*
 * Fills one row of the star ranking with a player's count, name, head, place and prize box.
 * Initialize does the whole row; SetMe and Lock then change its look and its order among its
 * siblings.
 */
#include "rankings/star/Item_StarRanking.h"

#include "app/AssetType.h"
#include "app/TreasureDataMgr.h"
#include "app/configs/StarRankingPrizeConfig.h"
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

bool Item_StarRanking::IsOwnEntry() const {
    return !infoAndId.playerId.empty() && RoomRace::IsOwnMember(infoAndId.playerId);
}

void Item_StarRanking::Initialize(const StarRankingInfoAndId& entry, int rank) {
    Bind();
    infoAndId = entry;
    _rank = rank;
    if (auto* t = Part<plat::Text>("content/featherBg/count")) t->SetText(std::to_string(entry.info.count));
    RefreshName();
    RefreshHead();
    RefreshPassPortState(entry.info.nameIndex);
    ShowPlace(rank);
    // Clears a highlight left from earlier use of the row, so SetMe(true) has to come after
    // Initialize.
    SetMe(false);
    const auto& rows = StarRankingPrizeConfig::Instance().dataArray;
    // The rank is a 0-based index into the prize table: with 10 rows, rank 9 shows the last prize
    // and rank 10 hides the slot.
    const bool prized = rank >= 0 && rank < static_cast<int>(rows.size());
    if (AssetContainer* slot = assetContainer.Get()) {
        slot->gameObject()->SetActive(prized);
        if (prized) {
            const auto& row = rows[static_cast<size_t>(rank)];
            // The triple is asset type, a flag that counts as set when 1, and a number: {4, 1, 20}
            // passes type 4, true and 20.
            if (row.boxid.size() >= 3)
                slot->Initialize(static_cast<AssetType>(row.boxid[0]), row.boxid[1] == 1, row.boxid[2]);
            if (Asset* icon = slot->asset()) icon->SetOnClickTipRewards(row.reward);
        }
    }
}

void Item_StarRanking::SetMe(bool isMe) {
    ShowLook(isMe, {0.4705882f, 0.124095f, 0.05882353f, 1});
}

void Item_StarRanking::Lock(bool isLock) {
    // tempCanvas holds the previous lock state, so it is tested before it is overwritten. Only the
    // change to locked moves the row last; unlocking does not move it back.
    if (isLock && !tempCanvas) transform()->SetAsLastSibling();
    tempCanvas = isLock;
    Item_RankBase::Lock(isLock);
}
