/*
 * Plays the payout of the bonus bank and moves its coins. Open leads through OnOpen and two timers
 * to Pay, which adds the coins first and lets them fly afterwards, so the flight is only show. The
 * bank is emptied in the closing step, after the coins were added. m_Paid keeps the payout single
 * and tells OnClose who has to lift the mask.
 */
#include "progression/BonusBankPanel.h"

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/QVCResGetFrom.h"
#include "app/TreasureDataMgr.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "fx/SoundManager.h"
#include "home/MainExplorePanel.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "ui/CanvasMask.h"
#include "ui/ResPanel.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

void BonusBankPanel::Open() {
    ++s_Opened;
    auto view = UIManager::Instance().OpenUI<BonusBankPanel>();
    // Without a view no timer will ever reach Pay, so the payout happens here, in the same order:
    // the count is read before it is zeroed.
    if (!view || !view->GetGameObjectRaw()) {
        Log::E("奖金库面板无法打开，直接发放");
        PayOut();
        EmptyBank();
    }
}

// Leaves the bank as it is: each call must be followed by EmptyBank, or a second call adds the
// same coins again.
int BonusBankPanel::PayOut() {
    const int coins = TreasureDataMgr::Instance()->collectCoinCount;
    if (coins > 0) AssetDataMgr::GetAssetData(AssetType::Coin).Add(coins, QVCResGetFrom::bankBattlePass);
    return coins;
}

void BonusBankPanel::EmptyBank() {
    TreasureDataMgr::Instance()->SetCollectCoinCount(0);
    TypeEventSystem::Send(EventType::ReceiveBonusBankReward{});
}

void BonusBankPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/BonusBankPanel.prefab";
    m_IsCache = false;
    m_HasOpenAnim = true;
    m_IsBackGroundClose = false;
}

void BonusBankPanel::OnOpen() {
    m_Paid = false;
    // One frame for the panel to show, then the strongbox opens.
    m_Timer = TimerManager::Instance().Delay(0, [this] { OpenStrongBox(); });
}

void BonusBankPanel::OnClose() {
    // Closed before it paid (never by the player, who cannot tap it away): the bank stays for
    // the next payout and the mask comes off.
    m_Timer = TimerHandle();
    if (!m_Paid) UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, false);
}

void BonusBankPanel::OpenStrongBox() {
    SoundManager::PlayAudioEffect("StrongBoxIn");
    if (plat::GameObject* box = GetGameObject("Skeleton")) box->SetActive(true);
    if (plat::GameObject* glow = GetGameObject("effect")) glow->SetActive(true);
    // The mask stays on past the payout; the step that closes the panel lifts it after a delay.
    UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, true);
    m_Timer = TimerManager::Instance().Delay(3000, [this] { Pay(); });
}

void BonusBankPanel::Pay() {
    if (m_Paid) return;
    m_Paid = true;
    if (auto* bg = GetComponent<plat::Image>("Background"))
        plat::Tween::Fade(bg, 0.0f, 0.15f).SetEase(plat::Ease::OutSine);
    ResPanel* bar = MainExplorePanel::MainCoinResPanel;
    // The bar does not update itself while PayOut changes the coins; both ways out below switch it
    // on again.
    if (bar) bar->isUpdateUI = false;
    const int coins = PayOut();
    // Captures nothing, so the bar may run it at the end of the flight without relying on this
    // panel. The mask timer is detached for the same reason: it outlasts the closing.
    auto done = [] {
        TimerManager::Instance()
            .Delay(1500, [] { UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, false); })
            .Detach();
        EmptyBank();
        UIManager::Instance().CloseUI<BonusBankPanel>(false, true);
    };
    plat::GameObject* from = GetGameObject("Coin");
    // With no bar, no start object, no coins or a bar that cannot fly them, the bar is just
    // refreshed and the closing step runs at once.
    if (bar && from && coins > 0 && bar->CanFlyCoins()) {
        bar->isUpdateUI = true;
        bar->GetCoinAnim(coins, from->transform()->position(), done);
        return;
    }
    if (bar) {
        bar->isUpdateUI = true;
        bar->RefreshUI();
    }
    done();
}
