/*
 * Runs three popups that each sell a single remote item, two through the store ledger and one for
 * coins. OnOpen in the shared base takes the open record, shows the reward group that fits the
 * number of entries and lets the member write its prices, where the member may also set its type
 * and start the count-down. A buy click goes to Pay, and a successful payment ends in the member's
 * AfterGrant. That stops the coin counter before the rewards are shown; ReleaseCoins, handed to
 * the reward popup, starts it again.
 */
#include "shop/offers/OneTimeOffers.h"

#include <cmath>
#include <cstdio>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "app/QVCResGetFrom.h"
#include "app/QVCResUseTo.h"
#include "app/QVCString.h"
#include "app/QuvaneSDK.h"
#include "app/configs/ConfigKeys.h"
#include "core/EventType.h"
#include "core/TimerManager.h"
#include "core/TypeEventSystem.h"
#include "core/UtilsString.h"
#include "fx/SoundManager.h"
#include "home/MainExplorePanel.h"
#include "hud/GameWindow.h"
#include "hud/RewardPannel.h"
#include "hud/SecondSurePanel.h"
#include "hud/ViewParts.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "shop/BuySuccessPanel.h"
#include "shop/DiscountText.h"
#include "shop/OperateTool.h"
#include "shop/PromotionPropItem.h"
#include "shop/ShopPanel.h"
#include "shop/ShopPanelData.h"
#include "ui/ResPanel.h"
#include "ui/UIManager.h"

namespace {
// Index g holds the group for g + 1 rewards, so the order matters. MaxGroup must not exceed the
// nine paths, because OnAwake and OnOpen index this array without a check.
constexpr const char* kGroups[] = {
    "Content/propOneTrans",   "Content/propTwoTrans",   "Content/propThreeTrans",
    "Content/propFourTrans",  "Content/propFiveTrans",  "Content/propSixTrans",
    "Content/propSevenTrans", "Content/propEightTrans", "Content/propNineTrans"};

void HoldCoins(bool hold) {
    if (ResPanel* bar = MainExplorePanel::MainCoinResPanel) bar->isUpdateUI = !hold;
}
void ReleaseCoins() {
    HoldCoins(false);
}
}  // namespace

std::string OneTimeOfferBase::LimitText(float seconds) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(seconds));
    return buf + UtilsString::LanguageText(Language_Key::Time_Capsec);
}

// Keeps the value on whole tenths: 10 gives 9.9. The floor works on float results, so a product
// that lands just under a whole number falls to the tenth below it, and other number types would
// give another sequence.
float OneTimeOfferBase::NextLimit(float limitTime) {
    return std::floor((limitTime - 0.1f) * 10.0f) / 10.0f;
}

void OneTimeOfferBase::OnAwake() {
    for (int g = 0; g < MaxGroup(); ++g) groups.push_back(CellsUnder(kGroups[g]));
    viewparts::OnClick(*this, BuyPath(), [this] { OnClickBuy(); });
    viewparts::OnClick(*this, "Content/close_btn", [this] { OnClickClose(); });
}

void OneTimeOfferBase::OnOpen() {
    // (The one-time offer has no grey button.)
    if (std::string_view(BuyPath()) != "Content/OneTimeBtn") SetActiveAt("Content/grayBtn", false);
    // Together with the line above, this undoes the button swap that ClockStep makes when the time
    // is up.
    SetActiveAt(BuyPath(), true);
    // The derived record classes pass this cast as well. Without a fitting record the item is
    // dropped, which makes OnClickBuy do nothing.
    auto data = std::dynamic_pointer_cast<OneTimePromotionPanelData>(m_OpenArgs);
    if (!data) {
        qvopsItem.reset();
        return;
    }
    qvopsItem = data->qvopsItem;
    m_Action = data->m_Action;
    m_CloseAction = data->m_CloseAction;
    qvopsItem->ActionShow();
    const auto& entries = qvopsItem->GetItems();
    const int n = static_cast<int>(entries.size());
    // A member with one group shows it for any count. The others choose by count: three entries
    // show propThreeTrans and fill groups[2], while 0 or more than MaxGroup entries leave the
    // groups hidden and fill nothing.
    if (MaxGroup() == 1) {
        SetActiveAt(kGroups[0], true);
        FillCells(groups[0], entries, FillRule{});
    } else {
        for (int g = 0; g < MaxGroup(); ++g) SetActiveAt(kGroups[g], g + 1 == n);
        if (n >= 1 && n <= MaxGroup()) FillCells(groups[n - 1], entries, FillRule{});
    }
    ShowPriceAndDiscount();
    SetTextAt("Content/title_text", UtilsString::LanguageText(Title()));
}

void OneTimeOfferBase::StartClock(int waitMs, bool counts) {
    // Dropping the handle stops an earlier count-down, also when counts is false and no new one
    // follows.
    clockTask = TimerHandle();
    if (!counts) return;
    plat::Handle<OneTimeOfferBase> self = plat::MakeHandle(this);
    // The callback holds a handle instead of this, so a step that fires after the panel is gone
    // does nothing.
    clockTask = TimerManager::Instance().Repeat(waitMs + 100, 100, [self] {
        if (OneTimeOfferBase* p = self.Get()) p->ClockStep();
    });
}

void OneTimeOfferBase::ClockStep() {
    // Only the two limited types count. StartClock can thus be called whatever the type: for the
    // others the first step ends the timer and changes nothing on screen.
    if (m_PromotionType != PromotionType::ONETIME_Limit &&
        m_PromotionType != PromotionType::ONETIME_LimitVideo) {
        clockTask = TimerHandle();
        return;
    }
    m_LimitTime = NextLimit(m_LimitTime);
    // The grey button takes the place of the buy button, the text is fixed at 0.0 and the timer
    // stops, so this branch runs once per count-down.
    if (m_LimitTime <= 0) {
        SetActiveAt("Content/grayBtn", true);
        SetActiveAt(BuyPath(), false);
        SetTextAt("Content/timeObj/dex1", LimitText(0));
        clockTask = TimerHandle();
        return;
    }
    SetTextAt("Content/timeObj/dex1", LimitText(m_LimitTime));
}

void OneTimeOfferBase::Pay() {
    Purchase(*qvopsItem, OfferGrant::Of(*qvopsItem, QVCResGetFrom::iap),
             [](OfferPanel* p, const std::vector<int>& rewards) {
                 // p is null when the panel closed during the payment; dynamic_cast passes the
                 // null on, so this one test covers that case too.
                 if (auto* self = dynamic_cast<OneTimeOfferBase*>(p)) {
                     self->AfterGrant(rewards);
                     return;
                 }
                 // Closed meanwhile: the rewards are booked; they are shown.
                 RewardPannel::Open(rewards, RewardPannelData::E_RewardType::Purchase, QVCResGetFrom::iap,
                                    ReleaseCoins);
                 TypeEventSystem::Send(EventType::PromotionIconRefresh{});
             });
}

void OneTimeOfferBase::OnClickBuy() {
    if (!m_OpenArgs || !qvopsItem) return;
    Pay();
}

void OneTimeOfferBase::OnClickClose() {
    if (m_CloseAction) m_CloseAction();
    CloseSelf();
}

void OneTimeOfferBase::CloseSelf() {
    UIManager::Instance().CloseUI(this);
}

void OneTimePromotionPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/OneTimePromotionPanel.prefab";
    m_IsCache = false;
    m_HasOpenAnim = true;
    m_IsBackGroundClose = false;
}

void OneTimePromotionPanel::ShowPriceAndDiscount() {
    ShowDiscount("Content/OneTimeBtn/discount/discountText", false);
    const std::string before = qvopsItem->GetInfo("price_before", "");
    float parity = 0;
    // A missing or unreadable price_before counts as parity 0, so the price is still asked for and
    // shown. The parity text of the result is not used here.
    try {
        parity = before.empty() ? 0 : std::stof(before);
    } catch (const std::exception&) {
        parity = 0;
    }
    SetTextAt("Content/ItemBg/price",
              QuvaneSDK::IapGetPrice(qvopsItem->PRICE, qvopsItem->ACTION, parity).price);
    // ONETIME makes OnClickClose ask for confirmation; with the default type the panel closes
    // directly.
    if (qvopsItem->GetInfo("UI", "") == "oneTime") {
        m_PromotionType = PromotionType::ONETIME;
        SetActiveAt("Content/timeObj", false);
    }
}

void OneTimePromotionPanel::OnClickClose() {
    if (m_PromotionType == PromotionType::ONETIME || m_PromotionType == PromotionType::ONETIMEVIDEO) {
        UIManager::Instance().OpenUI<SecondSurePanel>();
        return;
    }
    CloseSelf();
}

void OneTimePromotionPanel::AfterGrant(const std::vector<int>& rewards) {
    HoldCoins(true);
    SoundManager::PlayAudioEffect("BuySuccess");
    if (UIManager::Instance().IsOpen<GameWindow>()) {
        // In a level the success popup stands in front; the offer closes with it.
        auto data = std::make_shared<BuySuccessPanelData>();
        data->isCoin = rewards.size() <= 3;
        // Closes the offer by its type and captures nothing, so the success popup does not depend
        // on a pointer to this panel.
        data->closeFunc = [] { UIManager::Instance().CloseUI<OneTimePromotionPanel>(); };
        UIManager::Instance().OpenUI<BuySuccessPanel>(data);
    } else {
        CloseSelf();
        RewardPannel::Open(rewards, RewardPannelData::E_RewardType::Purchase, QVCResGetFrom::iap,
                           ReleaseCoins);
    }
    TypeEventSystem::Send(EventType::PromotionIconRefresh{});
}

void OneLimitTimePromotionPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/OneLimitTimePromotionPanel.prefab";
    m_IsCache = false;
    m_HasOpenAnim = true;
    m_IsBackGroundClose = false;
}

void OneLimitTimePromotionPanel::ShowPriceAndDiscount() {
    const std::string off = DiscountText::OfItem(*qvopsItem);
    // The grey button gets the same discount and prices as the buy button, so they stay readable
    // after the swap at zero.
    for (const char* p : {"Content/buyBtn/discount", "Content/grayBtn/discount"}) SetActiveAt(p, !off.empty());
    if (!off.empty()) {
        SetTextAt("Content/buyBtn/discount/discountText", off);
        SetTextAt("Content/grayBtn/discount/discountText", off);
    }
    const std::string price = ShowPrice("Content/buyBtn/price", "Content/buyBtn/price_before");
    SetTextAt("Content/grayBtn/price", price);
    // ShowPrice returns only the price, so the earlier price is read back from the buy button for
    // the grey one. Without price_before ShowPrice has not written that text, and there is nothing
    // to copy.
    if (!qvopsItem->GetInfo("price_before", "").empty())
        if (auto* t = GetComponent<plat::Text>("Content/buyBtn/price_before"))
            SetTextAt("Content/grayBtn/price_before", t->text());
    if (qvopsItem->GetInfo("UI", "") == "limitTime") {
        m_PromotionType = PromotionType::ONETIME_Limit;
        SetActiveAt("Content/timeObj", true);
        m_LimitTime = 10;
        SetTextAt("Content/timeObj/dex1", LimitText(m_LimitTime));
    }
    if (auto* an = GetComponent<plat::Animator>("Content")) an->Play("OneLimitTimePromotionPanel_In", -1, 0);
    StartClock(2000, true);
}

void OneLimitTimePromotionPanel::AfterGrant(const std::vector<int>& rewards) {
    HoldCoins(true);
    SoundManager::PlayAudioEffect("BuySuccess");
    // The action runs before the closing, and nothing after CloseSelf reads a member, so the
    // remaining steps do not need the panel to be alive.
    if (m_Action) m_Action();
    CloseSelf();
    // Nothing to show (only the advert removal): the coin counter counts again at once.
    if (!rewards.empty())
        RewardPannel::Open(rewards, RewardPannelData::E_RewardType::Purchase, QVCResGetFrom::iap,
                           ReleaseCoins);
    else
        ReleaseCoins();
    TypeEventSystem::Send(EventType::PromotionIconRefresh{});
}

void OneLimitTimeCoinPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/OneLimitTimeCoinPanel.prefab";
    m_IsCache = false;
    m_HasOpenAnim = true;
    m_IsBackGroundClose = false;
}

void OneLimitTimeCoinPanel::ShowPriceAndDiscount() {
    const std::string current = qvopsItem->GetInfo("coin_current", "");
    SetTextAt("Content/buyBtn/price", current);
    SetTextAt("Content/grayBtn/price", current);
    // Label and charge both come from coin_current: the text is shown as sent, and its parsed
    // number is what Pay takes. The reset clears the number of an earlier opening before parsing.
    m_Coin = 0;
    OperateTool::ParseCount(current, m_Coin);
    const std::string before = qvopsItem->GetInfo("coin_before", "");
    SetTextAt("Content/buyBtn/price_before/price", before);
    SetTextAt("Content/grayBtn/price_before/price", before);
    if (auto* an = GetComponent<plat::Animator>("Content")) an->Play("OneLimitTimePromotionPanel_In", -1, 0);
}

// Replaces the store purchase: the coins are taken first and the rewards granted right after in
// the same call, with no ledger callback and no mask.
void OneLimitTimeCoinPanel::Pay() {
    AssetData& coins = AssetDataMgr::GetAssetData(AssetType::Coin);
    if (!coins.Cost(m_Coin, QVCResUseTo::buyCoinLimited)) {
        auto data = std::make_shared<ShopPanelData>();
        data->assetType = AssetType::Coin;
        data->dotName = std::string(QVCName(QVCString::storeNode_coinLimited));
        data->needCoin = m_Coin;
        plat::Handle<OneLimitTimeCoinPanel> self = plat::MakeHandle(this);
        // Once coins are bought in the shop, the payment starts again from the top, so the balance
        // is checked anew and may lead back to the shop. If the panel has closed meanwhile,
        // nothing is charged.
        data->buySuccessFunc = [self] {
            if (OneLimitTimeCoinPanel* p = self.Get()) p->Pay();
        };
        UIManager::Instance().OpenUI<ShopPanel>(data);
        return;
    }
    AfterGrant(OperateTool::GrantRewards(*qvopsItem, QVCResGetFrom::coinLimited));
}

void OneLimitTimeCoinPanel::AfterGrant(const std::vector<int>& rewards) {
    HoldCoins(true);
    SoundManager::PlayAudioEffect("BuySuccess");
    if (m_Action) m_Action();
    CloseSelf();
    // An empty list opens no popup, so no callback would start the coin counter again; it is
    // released directly instead.
    if (!rewards.empty())
        RewardPannel::Open(rewards, RewardPannelData::E_RewardType::Rewards, QVCResGetFrom::coinLimited,
                           ReleaseCoins);
    else
        ReleaseCoins();
    TypeEventSystem::Send(EventType::PromotionIconRefresh{});
}
