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

namespace {
constexpr const char* kMedal = "Assets/Arts/Textures/UI/Leaderboard/medal_";
constexpr const char* kRow = "Assets/Arts/Textures/UI/EventRanking/";
}  // namespace

void Item_StarRanking::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    BindParts();
    if (plat::Transform* t = transform()->Find("content/prize")) {
        auto* a = t->gameObject()->GetComponent<AssetContainer>();
        assetContainer = plat::MakeHandle(a ? a : t->gameObject()->AddComponent<AssetContainer>());
    }
    if (plat::Transform* t = transform()->Find("content/headRoot")) {
        HeadPortrait* h = HeadPortrait::Create(t, "HeadPortrait");
        h->transform()->SetLocalScale({0.6f, 0.6f, 1});
        headPortrait = plat::MakeHandle(h);
    }
}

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
    const bool medal = rank >= 0 && rank <= 2;
    if (auto* m = Part<plat::Image>("content/medal")) {
        m->gameObject()->SetActive(medal);
        if (medal) m->SetSprite(std::string(kMedal) + std::to_string(rank + 1) + ".png");
    }
    if (auto* t = Part<plat::Text>("content/rankText")) {
        t->SetText(std::to_string(rank + 1));
        t->transform()->SetLocalScale(medal ? plat::Vector3{0.85f, 0.785f, 1} : plat::Vector3{1.1f, 1.1f, 1});
    }
    SetMe(false);
    const auto& rows = StarRankingPrizeConfig::Instance().dataArray;
    const bool prized = rank >= 0 && rank < static_cast<int>(rows.size());
    if (AssetContainer* slot = assetContainer.Get()) {
        slot->gameObject()->SetActive(prized);
        if (prized) {
            const auto& row = rows[static_cast<size_t>(rank)];
            if (row.boxid.size() >= 3)
                slot->Initialize(static_cast<AssetType>(row.boxid[0]), row.boxid[1] == 1, row.boxid[2]);
            if (Asset* icon = slot->asset()) icon->SetOnClickTipRewards(row.reward);
        }
    }
}

void Item_StarRanking::SetMe(bool isMe) {
    isMeLook = isMe;
    if (auto* bg = Part<plat::Image>("content/bg"))
        bg->SetSprite(std::string(kRow) + (isMe ? "row_me.png" : "row_other.png"));
    if (auto* bg = Part<plat::Image>("content/featherBg"))
        bg->SetSprite(std::string(kRow) + (isMe ? "score_me.png" : "score_other.png"));
    auto* score = Part<plat::Text>("content/featherBg/count");
    if (isMe) {
        if (score) score->SetColor({1, 1, 1, 1});
        if (TreasureDataMgr* pass = TreasureDataMgr::Instance())
            RefreshPassPortState(pass->GetNameColorIndex());
    } else if (score) {
        score->SetColor({0.4705882f, 0.124095f, 0.05882353f, 1});
    }
}

void Item_StarRanking::Lock(bool isLock) {
    if (isLock && !tempCanvas) transform()->SetAsLastSibling();
    tempCanvas = isLock;
    Item_RankBase::Lock(isLock);
}

void Item_StarRanking::RefreshName() {
    RankingDataInfoMgr* profile = RankingDataInfoMgr::Instance();
    if (auto* t = Part<plat::Text>("content/name"))
        t->SetText(IsOwnEntry() && profile ? profile->UseName : infoAndId.info.name);
}

void Item_StarRanking::RefreshHead() {
    RankingDataInfoMgr* profile = RankingDataInfoMgr::Instance();
    const bool own = IsOwnEntry() && profile;
    if (HeadPortrait* h = headPortrait.Get()) {
        h->UpdateUI(own ? profile->headIconId : infoAndId.info.headPortraitId);
        h->UpdateFrameUI(own ? profile->headFrameId : infoAndId.info.headFrameId);
    }
}

void Item_StarRanking::RefreshPassPortState(int nameIndex) {
    if (auto* t = Part<plat::Text>("content/name")) t->SetColor(Item_Leaderboard::NameColor(nameIndex));
}

std::string Item_StarRanking::ScoreText() const {
    auto* t = Part<plat::Text>("content/featherBg/count");
    return t ? t->text() : std::string();
}

bool Item_StarRanking::PrizeShown() const {
    AssetContainer* a = assetContainer.Get();
    return a && a->gameObject()->activeSelf();
}
