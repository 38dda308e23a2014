/*
 * Runs the coin ladder popup around one number k, the index of the current step, which ShopManager
 * derives from the offer item. UpdateUI draws the whole popup from k at opening. A tap goes to
 * OnClick_Buy, which pays step 0 directly or starts a video for a later step; both routes end in
 * BuySuccess, which reads k again and animates the change from the claimed step to the next. The
 * coin counter's update flag is off during a claim and comes back on when the claim ends or the
 * popup closes.
 */
#include "shop/ladder/LadderVideoPanel.h"

#include <numeric>
#include <string>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "app/QVCResGetFrom.h"
#include "app/configs/ConfigKeys.h"
#include "core/EventType.h"
#include "core/TimerManager.h"
#include "core/TypeEventSystem.h"
#include "core/UtilsString.h"
#include "fx/BaseEffect.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "hud/ViewParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "shop/ShopManager.h"
#include "shop/ladder/Item_LadderVideo.h"
#include "ui/RequestGuard.h"
#include "ui/ResPanel.h"
#include "ui/UIManager.h"

namespace {
constexpr const char* kPointer = "Content/SelectTips";
constexpr const char* kBuy = "Content/buy_btn";
}  // namespace

void LadderVideoPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/LadderVideoPanel.prefab";
    m_IsCache = false;
    m_HasOpenAnim = true;
    m_IsBackGroundClose = false;
}

void LadderVideoPanel::OnAwake() {
    for (int i = 0; i < 5; ++i) {
        plat::GameObject* go = GetGameObject(std::string("Content/Item_LadderVideo") + std::to_string(i + 1));
        if (!go) continue;
        auto* step = go->GetComponent<Item_LadderVideo>();
        // A step object whose prefab has no component gets one here. Tapping a step's picture then
        // does the same as tapping the buy button.
        if (!step) step = go->AddComponent<Item_LadderVideo>();
        step->buyFunc = [this] { OnClick_Buy(); };
        items[i] = plat::MakeHandle(step);
    }
    if (auto* bar = GetComponent<ResPanel>("Top/ResPanel")) resPanel = plat::MakeHandle(bar);
    viewparts::OnClick(*this, kBuy, [this] { OnClick_Buy(); });
    viewparts::OnClick(*this, "Top/close_btn", [this] { OnClickClose(); });
}

void LadderVideoPanel::OnOpen() {
    SoundManager::PlayAudioEffect("OpenVideoCoin");
    auto data = std::dynamic_pointer_cast<LadderVideoPanelData>(m_OpenArgs);
    // Without fitting open arguments the item stays empty: the popup still draws, but OnClick_Buy
    // returns at once.
    qvopsItem = data ? data->qvopsItem : std::nullopt;
    if (qvopsItem) qvopsItem->ActionShow();
    UpdateUI();
}

void LadderVideoPanel::OnClose() {
    // Both pending changes, the pointer's move and the button's new face, are let go with the
    // popup. Their callbacks also check the panel handle before touching anything.
    m_Move = TimerHandle();
    m_Face = TimerHandle();
    // The popup can close while a claim has the counter's flag off, so it is put back here.
    if (ResPanel* bar = Coins()) bar->isUpdateUI = true;
}

Item_LadderVideo* LadderVideoPanel::Step(int i) const {
    return i >= 0 && i < 5 ? items[i].Get() : nullptr;
}

ResPanel* LadderVideoPanel::Coins() const {
    return resPanel.Get();
}

void LadderVideoPanel::PlacePointer(int k, bool animate) {
    plat::GameObject* pointer = GetGameObject(kPointer);
    Item_LadderVideo* step = Step(k);
    // At k = 5 there is no step to point at, and the pointer stays where it is.
    if (!pointer || !step) return;
    plat::Vector3 to = step->transform()->localPosition();
    // The pointer rests 20 units below the step. Local positions can be shared because the pointer
    // and the steps are both direct children of "Content".
    to.y -= 20;
    plat::Tweens::Kill(pointer->transform());
    if (animate)
        plat::Tween::LocalMove(pointer->transform(), to, 0.5f).SetEase(plat::Ease::InOutSine);
    else
        pointer->transform()->SetLocalPosition(to);
}

void LadderVideoPanel::ShowButtons(int k) {
    // k runs from 0 to 5, where 5 means that the five steps are claimed: at 4 the buy button still
    // shows, at 5 the gray one replaces it.
    viewparts::SetActive(*this, kBuy, k < 5);
    viewparts::SetActive(*this, "Content/gray_btn", k > 4);
}

void LadderVideoPanel::UpdateUI() {
    const int k = ShopManager::GetCurrentVideoIndex(qvopsItem);
    const auto coins = ShopManager::GetVideoCoins(qvopsItem);
    for (int i = 0; i < 5; ++i) {
        Item_LadderVideo* step = Step(i);
        if (!step) continue;
        step->isInit = true;
        // Steps before k are claimed and steps after it locked. With k = 2, steps 0 and 1 get
        // Unlock, step 2 gets Ing, steps 3 and 4 get Lock.
        step->SetState(i == k ? Item_LadderVideo::State::Ing
                              : (i > k ? Item_LadderVideo::State::Lock : Item_LadderVideo::State::Unlock));
        step->SetCoinCount(coins[i]);
    }
    if (k <= 4) {
        // The step is reported counting from one, so k = 0 sends "1".
        if (qvopsItem) qvopsItem->ActionShow(std::to_string(k + 1));
        PlacePointer(k, false);
    }
    viewparts::SetActive(*this, kPointer, k < 5);
    viewparts::SetText(
        *this, "Content/coin_text",
        UtilsString::LanguageText(Language_Key::Shop_Video, std::accumulate(coins.begin(), coins.end(), 0)));
    ShowButtons(k);
    viewparts::SetActive(*this, "Content/buy_btn/Free", k == 0);
    viewparts::SetActive(*this, "Content/buy_btn/Ads", k != 0);
}

void LadderVideoPanel::OnClick_Buy() {
    if (!qvopsItem) return;
    // One claim at a time: taps while a video runs (or in the frame of a free claim) are not
    // further claims of the same step.
    RequestGuard::Ticket hold = RequestGuard::Begin("ladder:" + qvopsItem->ExtraParamsKey());
    if (!hold) return;
    // The flag goes off before any coins are added and stays off until BuySuccess has started the
    // coin flight. A new way out of this method has to turn it on again, as the finished-ladder
    // exit below does.
    if (ResPanel* bar = Coins()) bar->isUpdateUI = false;
    const int k = ShopManager::GetCurrentVideoIndex(qvopsItem);
    if (k > 4) {
        if (ResPanel* bar = Coins()) bar->isUpdateUI = true;
        return;
    }
    // A video can outlast the popup, so the callbacks hold a handle to the panel and not a bare
    // pointer.
    plat::Handle<LadderVideoPanel> self = plat::MakeHandle(this);
    if (k == 0) {
        const int coins = ShopManager::GetVideoCoins(qvopsItem)[0];
        AssetDataMgr::GetAssetData(AssetType::Coin).Add(coins, QVCResGetFrom::video);
        // Saved before BuySuccess, because that method reads the index afresh and takes the step
        // before it as the one just claimed.
        qvopsItem->SaveExtraParams("1");
        BuySuccess(coins);
        return;
    }
    ShopManager::Instance().WatchVideo(
        qvopsItem,
        [self, hold](int coins) {
            // The ticket is released first, which lets the next claim start. If the popup is gone,
            // the event is still sent from here, since BuySuccess would otherwise have sent it.
            hold->Release();
            if (LadderVideoPanel* p = self.Get())
                p->BuySuccess(coins);
            else
                TypeEventSystem::Send(EventType::WatchLadderVideo{});
        },
        [self, hold] {
            hold->Release();
            if (LadderVideoPanel* p = self.Get())
                if (ResPanel* bar = p->Coins()) bar->isUpdateUI = true;
        });
}

void LadderVideoPanel::BuySuccess(int coinCount) {
    // Sent ahead of the open check, so listeners hear of the claim even when there is no open
    // popup left to animate.
    TypeEventSystem::Send(EventType::WatchLadderVideo{});
    if (!IsOpen()) return;
    if (plat::GameObject* fx = GetGameObject("Content/buy_btn/effect_anniu_kuosan")) {
        // Switching the effect off and on makes it play again from its start.
        fx->SetActive(false);
        fx->SetActive(true);
    }
    // The index already counts the new claim. After the first step k is 1: step 0 plays its mark
    // and the pointer later moves to step 1. After the fifth k is 5: the pointer is hidden and the
    // gray button appears.
    const int k = ShopManager::GetCurrentVideoIndex(qvopsItem);
    Item_LadderVideo* claimed = Step(k - 1);
    if (claimed) claimed->Unlock();
    plat::Handle<LadderVideoPanel> self = plat::MakeHandle(this);
    if (k < 5) {
        m_Move = TimerManager::Instance().Delay(1000, [self, k] {
            LadderVideoPanel* p = self.Get();
            if (!p) return;
            p->PlacePointer(k, true);
            if (Item_LadderVideo* step = p->Step(k)) step->Ing();
        });
    } else {
        viewparts::SetActive(*this, kPointer, false);
    }
    ShowButtons(k);
    const plat::Vector3 at = claimed ? claimed->transform()->position() : plat::Vector3{};
    (void)EffectManager::Instance().PlayByWorldPos(10501, at, {0, 0}, [](BaseEffect* e) {
        if (plat::GameObject* go = e ? e->GameObject() : nullptr)
            go->transform()->SetLocalScale({90, 90, 90});
    });
    (void)EffectManager::Instance().PlayByWorldPos(10502, at, {0, 0});
    SoundManager::PlayAudioEffect("GetVideoCoin");
    if (ResPanel* bar = Coins()) {
        // The coins fly from the claimed step into the counter, and only then may the counter
        // update itself again.
        bar->GetCoinAnim(coinCount, at, nullptr);
        bar->isUpdateUI = true;
    }
    SoundManager::PlayAudioEffect("BuySuccess");
    // k is 1 only after the free first step, the one claim that changes the button's face from
    // "Free" to "Ads".
    if (k == 1)
        m_Face = TimerManager::Instance().Delay(500, [self] {
            if (LadderVideoPanel* p = self.Get()) {
                viewparts::SetActive(*p, "Content/buy_btn/Free", false);
                viewparts::SetActive(*p, "Content/buy_btn/Ads", true);
            }
        });
}

void LadderVideoPanel::OnClickClose() {
    UIManager::Instance().CloseUI(this, false, true);
}
