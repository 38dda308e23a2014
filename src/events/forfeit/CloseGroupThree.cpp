#include "events/forfeit/CloseGroupThree.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rankings/StarRankingDataMgr.h"

namespace {
void Place(const plat::Handle<plat::GameObject>& h, plat::Vector2 size, plat::Vector2 at, bool sized) {
    plat::GameObject* go = h.Get();
    auto* r = go ? go->GetComponent<plat::RectTransform>() : nullptr;
    if (!r) return;
    if (sized) r->SetSizeDelta(size);
    r->SetAnchoredPosition(at);
}
}  // namespace

CloseGroupThree::EThreeType CloseGroupThree::TypeNow() {
    StarRankingDataMgr* star = StarRankingDataMgr::Instance();
    return star && star->isExpire() == 0 && star->multipleIndex() > 0 ? EThreeType::Star : EThreeType::None;
}

void CloseGroupThree::Awake() {
    plat::Transform* t = transform();
    BindBase();
    bg_img = ObjectAt(t, "bg_img");
    winningRank = ObjectAt(t, "winningRank");
    FrogIcon = ObjectAt(t, "winningRank/FrogIcon");
    StarIcon = ObjectAt(t, "winningRank/StarIcon");
    if (plat::Transform* holder = t->Find("winningRank/items"))
        for (plat::Transform* c : holder->children()) items.push_back(c->gameObject()->handle());
}

void CloseGroupThree::InItData(EThreeType type) {
    auto show = [](const plat::Handle<plat::GameObject>& h, bool on) {
        if (plat::GameObject* go = h.Get()) go->SetActive(on);
    };
    plat::GameObject* text = m_DectText.Get() ? m_DectText.Get()->gameObject() : nullptr;
    const plat::Handle<plat::GameObject> des = text ? text->handle() : plat::Handle<plat::GameObject>{};
    if (type == EThreeType::Star) {
        StarRankingDataMgr* star = StarRankingDataMgr::Instance();
        const int index = star ? star->multipleIndex() : -1;
        for (size_t i = 0; i < items.size(); ++i) show(items[i], static_cast<int>(i) == index);
        SetDescription(Language_Key::GameFail_Multiplier);
        show(FrogIcon, false);
        if (StarIcon.Get()) {
            show(StarIcon, true);
            return;
        }
        Place(bg_img, {699.4847f, 201.8048f}, {-171.5f, -1.1f}, true);
        Place(winningRank, {}, {0, 0}, false);
        Place(des, {}, {3.2f, -198}, false);
    } else if (type == EThreeType::Frog) {
        if (StarIcon.Get()) {
            show(StarIcon, false);
            return;
        }
        Place(bg_img, {699.4847f, 270.5f}, {-171.5f, -36.7f}, true);
        Place(winningRank, {}, {0, -67}, false);
        Place(des, {}, {3.2f, -200}, false);
    }
}
