/*
 * Fills the pieces that event ranking rows have in common, leaving the entry itself to the derived
 * row. Bind has to come first because it creates the avatar and finds the prize box. ShowName and
 * ShowHead ask IsOwnEntry, so the derived row must have stored its entry before calling them.
 * Children that the row's template lacks are skipped.
 */
#include "rankings/Item_EventRankRow.h"

#include "app/TreasureDataMgr.h"
#include "app/widgets/AssetContainer.h"
#include "app/widgets/HeadPortrait.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rankings/Item_Leaderboard.h"
#include "rankings/RankingDataInfoMgr.h"

namespace {
constexpr const char* kMedal = "Assets/Arts/Textures/UI/Leaderboard/medal_";
constexpr const char* kRow = "Assets/Arts/Textures/UI/EventRanking/";
}  // namespace

void Item_EventRankRow::Bind() {
    // A recycled row may be bound again; without this guard each call would create another avatar
    // under headRoot.
    if (m_Bound) return;
    m_Bound = true;
    BindParts();
    if (plat::Transform* t = transform()->Find("content/prize")) {
        auto* a = t->gameObject()->GetComponent<AssetContainer>();
        // An AssetContainer already on the prize box is reused, and one is added only when it is
        // missing.
        assetContainer = plat::MakeHandle(a ? a : t->gameObject()->AddComponent<AssetContainer>());
    }
    if (plat::Transform* t = transform()->Find("content/headRoot")) {
        HeadPortrait* h = HeadPortrait::Create(t, "HeadPortrait");
        h->transform()->SetLocalScale({0.6f, 0.6f, 1});
        headPortrait = plat::MakeHandle(h);
    }
}

void Item_EventRankRow::ShowPlace(int rank) {
    const bool medal = rank >= 0 && rank <= 2;
    if (auto* m = Part<plat::Image>("content/medal")) {
        m->gameObject()->SetActive(medal);
        if (medal) m->SetSprite(std::string(kMedal) + std::to_string(rank + 1) + ".png");
    }
    if (auto* t = Part<plat::Text>("content/rankText")) {
        t->SetText(std::to_string(rank + 1));
        // On the podium the number stays visible together with the medal, at a smaller scale; both
        // scales are set so that a recycled row does not keep the other one.
        t->transform()->SetLocalScale(medal ? plat::Vector3{0.85f, 0.785f, 1} : plat::Vector3{1.1f, 1.1f, 1});
    }
}

// The look is chosen by the caller and remembered in isMeLook, which is what IsMe reports. The own
// score is white and otherScore is ignored for it.
void Item_EventRankRow::ShowLook(bool isMe, plat::Color otherScore) {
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
        score->SetColor(otherScore);
    }
}

void Item_EventRankRow::ShowName(const std::string& entryName) {
    RankingDataInfoMgr* profile = RankingDataInfoMgr::Instance();
    // The profile is read at display time, so a renamed player sees the new name even if the entry
    // still carries the old one.
    if (auto* t = Part<plat::Text>("content/name"))
        t->SetText(IsOwnEntry() && profile ? profile->UseName : entryName);
}

void Item_EventRankRow::ShowHead(int headId, int headFrameId) {
    RankingDataInfoMgr* profile = RankingDataInfoMgr::Instance();
    const bool own = IsOwnEntry() && profile;
    if (HeadPortrait* h = headPortrait.Get()) {
        h->UpdateUI(own ? profile->headIconId : headId);
        h->UpdateFrameUI(own ? profile->headFrameId : headFrameId);
    }
}

// Recolours the name alone, without refilling the rest of the row, using the same palette as the
// player boards.
void Item_EventRankRow::RefreshPassPortState(int nameIndex) {
    if (auto* t = Part<plat::Text>("content/name")) t->SetColor(Item_Leaderboard::NameColor(nameIndex));
}

std::string Item_EventRankRow::ScoreText() const {
    auto* t = Part<plat::Text>("content/featherBg/count");
    return t ? t->text() : std::string();
}

// Tests the box's own active flag, so the answer does not depend on whether the row or the list
// around it is visible.
bool Item_EventRankRow::PrizeShown() const {
    AssetContainer* a = assetContainer.Get();
    return a && a->gameObject()->activeSelf();
}
