/*
 * Fills one pass reward cell, works out its state and pays the reward out. Initialize is the
 * central step: it stores row and side, derives the state from the pass level, ownership and the
 * booked claims, then draws the icon, toggles the lock, claim button and ok mark, and loads the
 * reward triples that the taps use. A claim books the row in TreasureDataMgr and runs Initialize
 * again, so the cell shows what was booked. GoldMapUnLock plays the change from locked to
 * claimable on timers instead.
 */
#include "progression/pass/Item_PassportReward.h"

#include <algorithm>

#include "app/AssetType.h"
#include "app/QVCResGetFrom.h"
#include "app/TreasureDataMgr.h"
#include "app/configs/TreasureBoxConfigConfig.h"
#include "app/configs/TreasureExpConfig.h"
#include "app/widgets/AssetContainer.h"
#include "core/Log.h"
#include "core/TimerManager.h"
#include "core/Tool.h"
#include "core/UtilsString.h"
#include "fx/SoundManager.h"
#include "hud/RewardPannel.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/TreasureManager.h"
#include "progression/pass/Passport.h"
#include "ui/PublicLableTips.h"
#include "ui/UIRoot.h"

namespace {
constexpr int kClaimed = 2;
const int* First(const std::vector<int>& v) {
    return v.empty() ? nullptr : &v.front();
}
// The cells are light: the reward's count takes the pass's dark ink to stay readable.
constexpr plat::Color kCountInk{0.25f, 0.12f, 0.35f, 1};
void InkTexts(plat::Transform* t) {
    if (auto* text = t->gameObject()->GetComponent<plat::Text>()) text->SetColor(kCountInk);
    for (int i = 0; i < t->childCount(); ++i) InkTexts(t->GetChild(i));
}
}  // namespace

// Builds a flat list of id, unit, count. A non-empty box column wins over the single reward: ids
// {5, 7}, units {1, 1} and counts {10, 20} become {5, 1, 10, 7, 1, 20}. A box id below 1, an
// unknown box or an unknown row gives an empty list, with no fall-back to the single reward.
std::vector<int> Item_PassportReward::RewardsOf(int id, bool gold) {
    std::vector<int> out;
    const TreasureExpConfigData* row = TreasureExpConfig::GetData(id);
    if (!row) return out;
    const std::vector<int>& box = gold ? row->goldRewardBoxConfigId : row->normalRewardBoxConfigId;
    if (!box.empty()) {
        if (box.front() < 1) return out;
        const auto* chest = TreasureBoxConfigConfig::GetData(box.front());
        if (!chest) return out;
        // The shortest column sets the count: three ids with two counts give two triples, so no
        // index runs past an end.
        const size_t n =
            std::min({chest->RewardId.size(), chest->RewardUnit.size(), chest->RewardCount.size()});
        for (size_t i = 0; i < n; ++i)
            out.insert(out.end(), {chest->RewardId[i], chest->RewardUnit[i], chest->RewardCount[i]});
        return out;
    }
    const int* k = First(gold ? row->goldRewardId : row->normalRewardId);
    const int* u = First(gold ? row->goldRewardUnit : row->normalRewardUnit);
    const int* c = First(gold ? row->goldRewardCount : row->normalRewardCount);
    if (k && u && c) out = {*k, *u, *c};
    return out;
}

void Item_PassportReward::Awake() {
    Bind();
}

// Reached from both Awake and Initialize, in either order. The flag matters because a second pass
// would add the click listeners again, and one tap would then run OnClick twice.
void Item_PassportReward::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    plat::Transform* t = transform();
    if (plat::Transform* c = t->Find("AssetContainer")) {
        auto* a = c->gameObject()->GetComponent<AssetContainer>();
        assetContainer = plat::MakeHandle(a ? a : c->gameObject()->AddComponent<AssetContainer>());
    }
    if (plat::Transform* l = t->Find("Lock"))
        lockAnimator = plat::MakeHandle(l->gameObject()->GetComponent<plat::Animator>());
    if (plat::Transform* b = t->Find("claim_btn")) {
        claimBtnGObj = b->gameObject()->handle();
        if (auto* btn = b->gameObject()->GetComponent<plat::Button>())
            btn->onClick().AddListener([this] { OnClick(); });
    }
    if (plat::Transform* ok = t->Find("ok")) okSpine = ok->gameObject()->handle();
    if (auto* btn = gameObject()->GetComponent<plat::Button>())
        btn->onClick().AddListener([this] { OnClick(); });
}

// Stops the button's animation and restores full scale, so a cell switched off halfway through
// ClaimBtn_In doesn't come back with an odd-sized button.
void Item_PassportReward::OnDisable() {
    if (plat::GameObject* b = claimBtnGObj.Get()) {
        if (auto* a = b->GetComponent<plat::Animator>()) a->SetEnabled(false);
        b->transform()->SetLocalScale({1, 1, 1});
    }
}

void Item_PassportReward::Initialize(int rowId, bool gold) {
    Bind();
    // Only premium cells carry the shine.
    if (gold)
        if (plat::Transform* shine = transform()->Find("saoguang")) shine->gameObject()->SetActive(true);
    // Row and side must be set before UpdateState, which reads both, and UpdateButtonState in turn
    // needs the state.
    id = rowId;
    isGoldMap = gold;
    config = TreasureExpConfig::GetData(rowId);
    UpdateState(false);
    if (AssetContainer* a = assetContainer.Get(); a && config) {
        const int* k = First(gold ? config->goldRewardId : config->normalRewardId);
        const int* u = First(gold ? config->goldRewardUnit : config->normalRewardUnit);
        const int* c = First(gold ? config->goldRewardCount : config->normalRewardCount);
        const int kind = IsPassCell() ? 200 : (k ? *k : 0);
        a->Initialize(static_cast<AssetType>(kind), u && *u == 1, c ? *c : 0);
        InkTexts(a->transform());
    }
    UpdateButtonState();
    rewards = RewardsOf(rowId, gold);
}

// Row ids strictly below animationLevel count as reached: at level 5, row 4 is claimable or
// received and row 5 is still Normal. A premium cell without the pass is locked whatever the
// level.
void Item_PassportReward::UpdateState(bool ignorePass) {
    const TreasureDataMgr* pass = TreasureDataMgr::Instance();
    const int level = pass->animationLevel;
    state = E_State::Normal;
    if (!isGoldMap) {
        if (id < level)
            state = TreasureDataMgr::GetNormalState(id) == kClaimed ? E_State::Received : E_State::Claim;
    } else if (!TreasureManager::Instance().GlodMapIsOwned() || ignorePass) {
        state = E_State::Lock;
    } else if (id < level) {
        state = TreasureDataMgr::GetGoldState(id) == kClaimed ? E_State::Received : E_State::Claim;
    }
    // Owning the pass is itself what this cell stands for, so it shows received regardless of
    // level and booked claims.
    if (IsPassCell() && TreasureManager::Instance().GlodMapIsOwned() && !ignorePass)
        state = E_State::Received;
}

void Item_PassportReward::UpdateButtonState() {
    if (plat::Animator* l = lockAnimator.Get()) l->gameObject()->SetActive(state == E_State::Lock);
    if (plat::GameObject* b = claimBtnGObj.Get()) b->SetActive(state == E_State::Claim);
    if (plat::GameObject* ok = okSpine.Get()) ok->SetActive(state == E_State::Received);
}

// Sets the state without checking level or ownership, so the caller has to know that the row is
// claimable.
void Item_PassportReward::ShowClaimButton() {
    if (IsPassCell()) {
        state = E_State::Received;
        if (plat::GameObject* ok = okSpine.Get()) ok->SetActive(true);
        return;
    }
    state = E_State::Claim;
    if (plat::GameObject* b = claimBtnGObj.Get()) {
        b->SetActive(true);
        if (auto* a = b->GetComponent<plat::Animator>()) {
            a->SetEnabled(true);
            a->Play("ClaimBtn_In", -1, 0);
        }
    }
}

// The state is recomputed at once while the picture follows: the lock drops and is hidden after
// 400 ms, and the claim button comes in after 1000 ms.
void Item_PassportReward::GoldMapUnLock() {
    UpdateState(false);
    if (plat::Animator* l = lockAnimator.Get()) {
        l->gameObject()->SetActive(true);
        l->SetEnabled(true);
        l->Play("Lock_tiny_down", -1, 0);
        plat::Handle<plat::GameObject> lock = l->gameObject()->handle();
        TimerManager::Instance()
            .Delay(400,
                   [lock] {
                       if (plat::GameObject* go = lock.Get()) go->SetActive(false);
                   })
            .Detach();
    }
    if (plat::GameObject* b = claimBtnGObj.Get()) b->SetActive(false);
    plat::Handle<Item_PassportReward> self = plat::MakeHandle(this);
    TimerManager::Instance()
        .Delay(1000,
               [self] {
                   Item_PassportReward* c = self.Get();
                   // Checked when the timer fires, not when it was set, so a cell claimed or
                   // refilled in that second gets no stale button.
                   if (c && (c->state == E_State::Claim || c->IsPassCell())) c->ShowClaimButton();
               })
        .Detach();
}

void Item_PassportReward::OnClick() {
    UIRoot* root = UIRoot::Instance();
    const plat::Vector3 at = transform()->position();
    const int colour =
        static_cast<int>(isGoldMap ? PublicLableTips::E_Color::Purple : PublicLableTips::E_Color::Blur);
    switch (state) {
        case E_State::Claim:
            Claim();
            return;
        case E_State::Received:
            if (root)
                root->ShowTips(UtilsString::LanguageText(Language_Key::GoldMap_AlreadyTakeReward), at,
                               {0, 90}, -325, colour, gameObject());
            return;
        case E_State::Lock:
        case E_State::Normal:
            break;
    }
    const bool owned = TreasureManager::Instance().GlodMapIsOwned();
    if (IsPassCell() && !owned) {
        Passport::OpenOffer();
    } else if (rewards.size() > 3) {
        // More than three values means at least two triples, which need the list bubble; a single
        // reward is already drawn on the cell and gets a text tip.
        if (root) root->ShowTips(rewards, at, {0, 90}, -325, colour, gameObject(), 0);
    } else if (root) {
        const Language_Key key = (!isGoldMap || owned) ? Language_Key::GoldMap_Unlockformore
                                                       : Language_Key::Goldmap_UnactivateClick;
        root->ShowTips(UtilsString::LanguageText(key), at, {0, 90}, -325,
                       isGoldMap ? static_cast<int>(PublicLableTips::E_Color::Purple) : colour, gameObject());
    }
    // Tested on the object rather than the state, so the shake plays just when the lock is
    // switched on.
    if (plat::Animator* l = lockAnimator.Get(); l && l->gameObject()->activeSelf()) {
        l->SetEnabled(true);
        l->Play("lock_shake", -1, 0);
    }
}

// Pays out in one of two ways: a list with a TowerChip goes through RewardPannel and is paid and
// booked in its callback; other lists are paid and booked right here, followed by the fly
// animation.
void Item_PassportReward::Claim() {
    const QVCResGetFrom from = isGoldMap ? QVCResGetFrom::boxBattlePassIap : QVCResGetFrom::boxBattlePassFree;
    bool chip = false;
    // Ids sit at indexes 0, 3, 6 and so on; the bound skips an incomplete triple at the end.
    for (size_t i = 0; i + 2 < rewards.size(); i += 3)
        chip = chip || rewards[i] == static_cast<int>(AssetType::TowerChip);
    if (chip) {
        plat::Handle<Item_PassportReward> self = plat::MakeHandle(this);
        // Copies for the callback, since by then the cell may be gone or filled with another row.
        std::vector<int> list = rewards;
        const int rowId = id;
        const bool gold = isGoldMap;
        RewardPannel::Open(list, RewardPannelData::E_RewardType::Rewards, from,
                           [self, list, from, rowId, gold] {
                               // The claim is booked even when the row went away meanwhile.
                               Tool::AddRes(list, from);
                               if (gold)
                                   TreasureDataMgr::SetGoldState(rowId, kClaimed);
                               else
                                   TreasureDataMgr::SetNormalState(rowId, kClaimed);
                               if (Item_PassportReward* c = self.Get()) c->AfterClaim();
                           });
        return;
    }
    Tool::AddRes(rewards, from);
    if (isGoldMap)
        TreasureDataMgr::SetGoldState(id, kClaimed);
    else
        TreasureDataMgr::SetNormalState(id, kClaimed);
    Log::I("战令领取 ", id, isGoldMap ? " 付费" : " 免费");
    // Has to follow the booking, because it reads the claimed state back.
    AfterClaim();
    PlayFlyAssetAnimation();
    SoundManager::PlayAudioEffect("Claim");
}

void Item_PassportReward::AfterClaim() {
    Initialize(id, isGoldMap);
    if (plat::GameObject* ok = okSpine.Get()) {
        ok->transform()->SetLocalScale({1.6f, 1.6f, 1});
        plat::Tween::Scale(ok->transform(), 1.0f, 0.3f);
    }
}

void Item_PassportReward::PlayFlyAssetAnimation() {
    plat::Transform* t = transform();
    // Icons are hung three levels up, or two if there is no third, so they sit outside the cell's
    // own tree. With no host or slot there is no flight, and the reward has been paid anyway.
    plat::Transform* host = t->parent() ? t->parent()->parent() : nullptr;
    host = host && host->parent() ? host->parent() : host;
    plat::GameObject* slot = assetContainer.Get() ? assetContainer->gameObject() : nullptr;
    if (!host || !slot) return;
    const size_t n = rewards.size();
    // One reward flies straight up, two spread to both sides, three or more use three columns in
    // turn. Twelve values make four icons with offsets -120, 0, 120, -120, starting at 0, 200, 400
    // and 600 ms.
    std::vector<float> offsets = n <= 3   ? std::vector<float>{0}
                                 : n <= 8 ? std::vector<float>{-60, 60}
                                          : std::vector<float>{-120, 0, 120};
    for (size_t i = 0, k = 0; i + 2 < n; i += 3, ++k) {
        const float dx = offsets[k % offsets.size()];
        plat::GameObject* icon = plat::GameObject::Create("FlyAsset", host);
        icon->AddComponent<plat::RectTransform>()->SetSizeDelta({160, 160});
        icon->AddComponent<AssetContainer>()->Initialize(static_cast<AssetType>(rewards[i]),
                                                         rewards[i + 1] == 1, rewards[i + 2]);
        icon->transform()->SetPosition(slot->transform()->position());
        icon->transform()->SetLocalScale({0.65f, 0.65f, 1});
        // Hidden until its own delay has passed, or the icons would wait in a heap over the slot.
        icon->SetActive(false);
        plat::Handle<plat::GameObject> h = icon->handle();
        TimerManager::Instance()
            .Delay(
                static_cast<int>(k * 200),
                [h, dx] {
                    plat::GameObject* go = h.Get();
                    if (!go) return;
                    go->SetActive(true);
                    plat::Vector3 p = go->transform()->localPosition();
                    plat::Tween::LocalMove(go->transform(), {p.x + dx, p.y + 100, p.z}, 0.6f).OnComplete([h] {
                        if (plat::GameObject* g = h.Get()) plat::GameObject::Destroy(g);
                    });
                })
            .Detach();
    }
}
