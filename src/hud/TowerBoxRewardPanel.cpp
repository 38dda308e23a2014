/*
 * Presents tower clips as cards in a chest that drops in, opens on one tap and closes the panel on
 * a later one. OnAwake prepares the cards and the button, OnOpen refills them for each showing,
 * and OnClick uses AnimState (1 closed, 2 opened) to tell the two taps apart. Cards with surplus
 * crowns turn into coins on timers after the opening tap, and hasCoinAndShowComplete holds the
 * closing tap back meanwhile.
 */
#include "hud/TowerBoxRewardPanel.h"

#include <string>

#include "app/AssetLoader.h"
#include "core/TimerManager.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "hud/ViewParts.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/skins/TowerCard.h"
#include "ui/OpenChestCallFunc.h"
#include "ui/Tool_Animation.h"
#include "ui/UIManager.h"

namespace {
constexpr int kCards = TowerSkinDataMgr::kMaxClipKinds;
}

void TowerBoxRewardPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/TowerBoxRewardPanel.prefab";
    m_IsOpenAudio = false;
}

void TowerBoxRewardPanel::OnAwake() {
    m_IsBackGroundClose = false;
    towerCards.clear();
    for (int i = 1; i <= kCards; ++i) {
        plat::GameObject* go = GetGameObject("OpenChest/Cards/TowerCard" + std::to_string(i));
        TowerCard* c = go ? go->GetComponent<TowerCard>() : nullptr;
        if (go && !c) c = go->AddComponent<TowerCard>();
        // Pushed even when the object is missing, so towerCards[i] stays matched to the child
        // TowerCard(i+1).
        towerCards.push_back(plat::MakeHandle(c));
    }
    viewparts::OnClick(*this, "Btn", [this] { OnClick(); });
    if (plat::GameObject* chest = GetGameObject("OpenChest")) {
        auto* events = chest->GetComponent<OpenChestCallFunc>();
        if (!events) events = chest->AddComponent<OpenChestCallFunc>();
        events->openCardFunc = [](const std::string&) {};
    }
}

plat::Animator* TowerBoxRewardPanel::ChestAnimator() const {
    auto* self = const_cast<TowerBoxRewardPanel*>(this);
    return self->GetComponent<plat::Animator>("OpenChest");
}

int TowerBoxRewardPanel::AnimState() const {
    plat::Animator* a = ChestAnimator();
    return a ? a->GetInteger("AnimState") : 0;
}

// Keeps the length and order of towerCards, so an entry is null where its card is gone.
std::vector<TowerCard*> TowerBoxRewardPanel::Cards() const {
    std::vector<TowerCard*> out;
    for (const auto& h : towerCards) out.push_back(h.Get());
    return out;
}

void TowerBoxRewardPanel::OnOpen() {
    auto* data = dynamic_cast<TowerBoxRewardPanelData*>(m_OpenArgs.get());
    // Open arguments of another type, or none, give an empty list: the chest then shows no cards.
    m_Clips = data ? data->towerClipInfos : std::vector<TowerClipInfo>{};
    m_Taken = false;
    hasCoinAndShowComplete = false;
    m_Timers.clear();
    SoundManager::PlayAudioEffect("ChestIn");
    if (plat::Animator* a = ChestAnimator()) {
        a->Play("Chest_In", 0, 0);
        a->SetInteger("AnimState", 1);
        // Speed 0 holds the drop-in clip on its first frame until the timer below lets it run a
        // frame later.
        a->speed = 0;
    }
    m_Timers.push_back(TimerManager::Instance().DelayFrame(1, [this] {
        if (plat::Animator* a = ChestAnimator()) a->speed = 1;
    }));
    // The drop-in clip ends in the closed chest waiting for its tap.
    m_Timers.push_back(TimerManager::Instance().Delay(500, [this] {
        // OnClick opens the chest only from this idle state; the AnimState check keeps a late
        // timer from closing a chest already opened.
        if (plat::Animator* a = ChestAnimator(); a && AnimState() == 1) a->Play("OpenChest_Idle1", 0, 0);
    }));
    // Cards and layouts of an earlier showing are hidden first, since this one may use fewer.
    for (auto& h : towerCards)
        if (TowerCard* c = h.Get()) c->gameObject()->SetActive(false);
    for (int n = 1; n <= kCards; ++n)
        viewparts::SetActive(*this, "OpenChest/Cards/Count_" + std::to_string(n), false);
    const int n = std::min(static_cast<int>(m_Clips.size()), kCards);
    // Each card count has its own layout: three clips use Count_3 and its places 1 to 3. With no
    // clips the name falls back to Count_1, which the next line keeps off.
    const std::string layout = "OpenChest/Cards/Count_" + std::to_string(std::max(n, 1));
    viewparts::SetActive(*this, layout, n > 0);
    for (int i = 0; i < n; ++i) {
        TowerCard* card = towerCards[static_cast<size_t>(i)].Get();
        plat::GameObject* place = GetGameObject(layout + "/" + std::to_string(i + 1));
        if (!card || !place) continue;
        card->transform()->SetParent(place->transform(), false);
        card->transform()->SetLocalPosition({0, 0, 0});
        card->gameObject()->SetActive(true);
        card->SetId(m_Clips[static_cast<size_t>(i)].id);
        card->SetCount(m_Clips[static_cast<size_t>(i)].count);
        card->addCrownCount = 0;
        card->SetAnimatorState(TowerCard::AnimatorState::FrontNormal);
    }
    // Missing data also takes the "A" pictures; boxfront, the second part, then gets
    // turret_A_02.png.
    const char* letter = data && data->chestType == ChestType::Purple ? "B" : "A";
    const char* parts[] = {"Chest_Box/boxback", "Chest_Box/boxfront", "Chest_Box/boxtop",
                           "Chest_Box/boxclosed"};
    for (int k = 1; k <= 4; ++k)
        if (auto* img = GetComponent<plat::Image>(std::string("OpenChest/") + parts[k - 1]))
            img->SetSprite(std::string("Assets/Arts/Textures/Single/Chest/turret_") + letter + "_0" +
                           std::to_string(k) + ".png");
}

void TowerBoxRewardPanel::OnClick() {
    plat::Animator* a = ChestAnimator();
    if (!a || m_Taken) return;
    const plat::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    // AnimState is already 1 while the chest drops in, so the clip name is checked too and a tap
    // during the drop does nothing.
    if (AnimState() == 1 && info.IsName("OpenChest_Idle1")) {
        a->SetInteger("AnimState", 2);
        a->Play("OpenChest", 0, 0);
        SoundManager::PlayAudioEffect("ChestOpen");
        viewparts::SetActive(*this, "TMP_Tips", false);
        TowerSkinDataMgr* skins = TowerSkinDataMgr::Instance();
        bool first = true;
        const int n = std::min(static_cast<int>(m_Clips.size()), kCards);
        for (int i = 0; i < n; ++i) {
            TowerCard* card = towerCards[static_cast<size_t>(i)].Get();
            if (!card) continue;
            // Priced now, sold at the closing tap: the crowns are credited once, with the sale.
            card->addCrownCount = skins ? skins->SurplusCrowns(m_Clips[static_cast<size_t>(i)].id) : 0;
            // A card without surplus stays a card and does not delay the closing tap.
            if (card->addCrownCount <= 0) continue;
            hasCoinAndShowComplete = true;
            // The timers hold a handle, so a card destroyed before they fire is found as null.
            plat::Handle<TowerCard> h = plat::MakeHandle(card);
            m_Timers.push_back(TimerManager::Instance().Delay(1500, [h] {
                if (TowerCard* c = h.Get()) c->SetAnimatorState(TowerCard::AnimatorState::CardScale);
            }));
            // Copies the current value of first: true only for the first card with a surplus, so
            // several coins appearing together make one sound.
            m_Timers.push_back(TimerManager::Instance().Delay(1800, [this, h, first] {
                TowerCard* c = h.Get();
                // Cleared before the null check, so a vanished card cannot leave the panel
                // impossible to close.
                hasCoinAndShowComplete = false;
                if (!c) return;
                if (first) SoundManager::PlayAudioEffect("CardToCoin");
                EffectManager::Instance().PlayByWorldPos(10202, c->transform()->position(), {0, 0});
                plat::Transform* content = c->transform()->Find("Content");
                if (plat::GameObject* coin = AssetLoader::InstantiateSync(
                        "Assets/Arts/ResIcon/DuplicateCoin.prefab", content ? content : c->transform())) {
                    coin->transform()->SetLocalPosition({0, 0, 0});
                    if (plat::Transform* t = coin->transform()->Find("TMP_Count"))
                        if (auto* text = t->gameObject()->GetComponent<plat::Text>())
                            text->SetText(std::to_string(c->addCrownCount));
                }
            }));
            first = false;
        }
        return;
    }
    // A normalizedTime above 1 means the opening clip has played through once; a tap at 0.6 is
    // ignored.
    if (AnimState() == 2 && !hasCoinAndShowComplete && info.normalizedTime > 1) {
        // Set before the closing starts, so further taps return early until OnOpen resets it.
        m_Taken = true;
        Tool_Animation::PlayGetTowerCardAnimation(Cards(), nullptr);
        UIManager::Instance().CloseUI<TowerBoxRewardPanel>(false, true);
    }
}
