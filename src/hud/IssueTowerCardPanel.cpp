/*
 * Plays the reveal of a fragment grant as one tween sequence that OnOpen builds in one go: reward
 * icon, cards dealt face down and flipped, icon shrunk away, surplus crowns, continue text. The
 * drawn clips are kept in m_Clips, and clip j belongs to towerCards[j] throughout. An animation
 * mask stays on until the last callback sets m_Ready; from then on one tap passes the cards and
 * the close function to PlayGetTowerCardAnimation and closes the panel.
 */
#include "hud/IssueTowerCardPanel.h"

#include <string>

#include "app/AssetLoader.h"
#include "app/AssetType.h"
#include "app/widgets/AssetContainer.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "hud/ViewParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/skins/TowerCard.h"
#include "ui/CanvasMask.h"
#include "ui/Tool_Animation.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace {
constexpr int kCards = TowerSkinDataMgr::kMaxClipKinds;

// The crown icon a card with surplus fragments shows, with its crowns.
void ShowDuplicateCoin(TowerCard* card) {
    // The card may be gone by the time the delayed callback runs. addCrownCount must already be
    // set; OnOpen fills it while building the sequence.
    if (!card) return;
    SoundManager::PlayAudioEffect("CardToCoin");
    EffectManager::Instance().PlayByWorldPos(10202, card->transform()->position(), {0, 0});
    plat::Transform* content = card->transform()->Find("Content");
    plat::GameObject* coin = AssetLoader::InstantiateSync("Assets/Arts/ResIcon/DuplicateCoin.prefab",
                                                          content ? content : card->transform());
    if (!coin) return;
    coin->transform()->SetLocalPosition({0, 0, 0});
    if (plat::Transform* t = coin->transform()->Find("TMP_Count"))
        if (auto* text = t->gameObject()->GetComponent<plat::Text>())
            text->SetText(std::to_string(card->addCrownCount));
}
}  // namespace

// res is held as a handle, so the data does not own it; when it resolves to nothing, OnOpen shows
// the AssetContainer chip instead.
IssueTowerCardPanelData::IssueTowerCardPanelData(plat::Transform* res, int n, QVCResGetFrom from,
                                                 std::function<void()> close)
    : resTrans(MakeTransformHandle(res)), count(n), qVCResGetFrom(from), closeFunc(std::move(close)) {}

void IssueTowerCardPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/IssueTowerCardPanel.prefab";
    m_IsOpenAudio = false;
}

void IssueTowerCardPanel::OnAwake() {
    m_IsBackGroundClose = false;
    towerCards.clear();
    for (int i = 1; i <= kCards; ++i) {
        plat::GameObject* go = GetGameObject("TowerCard" + std::to_string(i));
        TowerCard* c = go ? go->GetComponent<TowerCard>() : nullptr;
        if (go && !c) c = go->AddComponent<TowerCard>();
        // A missing card still takes its slot, as an empty handle, so index j stays TowerCard(j +
        // 1). Cards() can therefore return null entries.
        towerCards.push_back(plat::MakeHandle(c));
    }
    viewparts::OnClick(*this, "Btn", [this] { OnClick(); });
}

std::vector<TowerCard*> IssueTowerCardPanel::Cards() const {
    std::vector<TowerCard*> out;
    for (const auto& h : towerCards) out.push_back(h.Get());
    return out;
}

void IssueTowerCardPanel::OnOpen() {
    auto* data = dynamic_cast<IssueTowerCardPanelData*>(m_OpenArgs.get());
    m_Ready = m_Taken = false;
    m_CloseFunc = data ? data->closeFunc : nullptr;
    UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, true);
    viewparts::SetActive(*this, "TMP_TopContione", false);
    for (auto& h : towerCards)
        if (TowerCard* c = h.Get()) c->gameObject()->SetActive(false);
    for (int n = 1; n < kCards; ++n)
        viewparts::SetActive(*this, "Position/Count_" + std::to_string(n), false);

    // Centred, 120 units above the bottom of the safe area.
    float bottom = -960;
    // Local y is counted from the panel's centre: a height of 1920 gives bottom = -960 and an
    // anchor at -680. The preset -960 serves when there is no RectTransform.
    if (auto* r = GetComponent<plat::RectTransform>()) bottom = -r->rect().height / 2;
    const plat::Vector3 anchor{0, bottom + 120 + 160, 0};
    plat::Sequence seq = plat::Sequence::Create();
    plat::Transform* icon = data ? data->resTrans.Get() : nullptr;
    if (icon) {
        icon->SetParent(GetTransform(), true);
        icon->gameObject()->SetActive(true);
        seq.AppendInterval(0.2f)
            .Append(plat::Tween::Scale(icon, 1.0f, 0.4f).SetEase(plat::Ease::OutBack, 1).OnStart([] {
                SoundManager::PlayAudioEffect("CardWhoosh");
            }))
            .Append(plat::Tween::LocalMove(icon, anchor, 0.4f).SetEase(plat::Ease::OutBack, 1))
            .AppendInterval(0.1f);
    } else if (plat::GameObject* chip = GetGameObject("AssetContainer")) {
        chip->SetActive(true);
        auto* box = chip->GetComponent<AssetContainer>();
        if (!box) box = chip->AddComponent<AssetContainer>();
        box->Initialize(AssetType::TowerChip, data ? data->count : 0);
        chip->transform()->SetLocalPosition(anchor);
        icon = chip->transform();
    }
    TowerSkinDataMgr* skins = TowerSkinDataMgr::Instance();
    // Without skin data or open arguments the list is empty: no card is dealt, yet the sequence
    // still runs to its end and lifts the mask, so the panel can be closed.
    m_Clips =
        skins && data ? skins->DebrisWeight(data->count, data->qVCResGetFrom) : std::vector<TowerClipInfo>{};
    const int n = std::min(static_cast<int>(m_Clips.size()), kCards);
    // Each number of cards has its own layout node, with places named from 0; an empty draw uses
    // Count_1.
    const std::string layout = "Position/Count_" + std::to_string(std::max(n, 1));
    viewparts::SetActive(*this, layout, true);
    const plat::Vector3 from = icon ? icon->position() : plat::Vector3{};
    for (int j = 0; j < n; ++j) {
        TowerCard* card = towerCards[static_cast<size_t>(j)].Get();
        plat::GameObject* place = GetGameObject(layout + "/" + std::to_string(j));
        if (!card || !place) continue;
        plat::Handle<TowerCard> h = plat::MakeHandle(card);
        const TowerClipInfo clip = m_Clips[static_cast<size_t>(j)];
        // The callbacks run after OnOpen has returned, so they carry handles and a copy of the
        // clip. Reparenting has to come before the move below, whose target of local zero is the
        // position of the place only once the card is its child.
        seq.AppendCallback([h, clip, place = place->handle(), from] {
            TowerCard* c = h.Get();
            plat::GameObject* p = place.Get();
            if (!c || !p) return;
            c->transform()->SetParent(p->transform(), false);
            c->gameObject()->SetActive(true);
            c->SetId(clip.id);
            c->SetCount(clip.count);
            c->SetAnimatorState(TowerCard::AnimatorState::Back);
            c->transform()->SetPosition(from);
            c->transform()->SetLocalScale({0, 0, 1});
            SoundManager::PlayAudioEffect("TapCard");
        });
        seq.Append(plat::Tween::LocalMove(card->transform(), {0, 0, 0}, 0.3f))
            .Join(plat::Tween::Scale(card->transform(), plat::Vector3{0.9f, 0.9f, 1}, 0.3f))
            .AppendInterval(0.2f)
            .AppendCallback([h] {
                if (TowerCard* c = h.Get()) c->SetAnimatorState(TowerCard::AnimatorState::Front);
            });
    }
    if (icon) {
        seq.Append(plat::Tween::Scale(icon, 0.0f, 0.3f).SetEase(plat::Ease::InBack, 3));
        // Shrunk away: it no longer takes the taps meant for the panel.
        seq.AppendCallback([h = icon->gameObject()->handle()] {
            if (plat::GameObject* g = h.Get()) g->SetActive(false);
        });
    }
    // The crowns the surplus is worth show now; the fragments are sold when the panel closes.
    for (int j = 0; j < n; ++j) {
        TowerCard* card = towerCards[static_cast<size_t>(j)].Get();
        if (!card) continue;
        card->addCrownCount = skins ? skins->SurplusCrowns(m_Clips[static_cast<size_t>(j)].id) : 0;
        // A card without surplus adds nothing to the sequence, so it costs no waiting time.
        if (card->addCrownCount <= 0) continue;
        plat::Handle<TowerCard> h = plat::MakeHandle(card);
        seq.AppendCallback([h] {
            // This inner sequence runs beside the outer one, which waits 0.6 s, the sum of the two
            // 0.3 s intervals, so the next card starts about when this coin appears.
            plat::Sequence::Create()
                .AppendInterval(0.3f)
                .AppendCallback([h] {
                    if (TowerCard* c = h.Get()) c->SetAnimatorState(TowerCard::AnimatorState::CardScale);
                })
                .AppendInterval(0.3f)
                .AppendCallback([h] { ShowDuplicateCoin(h.Get()); })
                .SetTarget(h.Get());
        });
        seq.AppendInterval(0.6f);
    }
    plat::GameObject* cont = GetGameObject("TMP_TopContione");
    seq.AppendInterval(0.2f).AppendCallback(
        [cont = cont ? cont->handle() : plat::Handle<plat::GameObject>()] {
            if (plat::GameObject* c = cont.Get()) {
                c->SetActive(true);
                c->transform()->SetLocalScale({0, 0, 1});
            }
        });
    if (cont) seq.Append(plat::Tween::Scale(cont->transform(), 1.0f, 0.3f).SetEase(plat::Ease::OutBack, 3));
    plat::Handle<plat::Object> alive = plat::MakeHandle(static_cast<plat::Object*>(this));
    // The mask belongs to UIRoot and is lifted even if the panel is gone; m_Ready is a member, so
    // it is written only while the handle still resolves.
    seq.AppendCallback([this, alive] {
        UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, false);
        if (alive) m_Ready = true;
    });
    seq.SetTarget(GetTransform());
}

void IssueTowerCardPanel::OnClose() {
    // m_Ready means the sequence has already lifted the mask; a panel closed earlier has to lift
    // it here, or it could stay on.
    if (!m_Ready) UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, false);
}

void IssueTowerCardPanel::OnClick() {
    // m_Ready stays true after the tap, so m_Taken is what stops a second tap from starting the
    // flight again before the panel has closed.
    if (!m_Ready || m_Taken) return;
    m_Taken = true;
    Tool_Animation::PlayGetTowerCardAnimation(Cards(), m_CloseFunc);
    UIManager::Instance().CloseUI<IssueTowerCardPanel>(false, true);
}
