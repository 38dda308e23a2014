/*
 * Sells the subscription and hands out its rewards, both on purchase and day by day. OnAwake
 * collects the plan cards, OnOpen fills them from the item's plans and selects the second, and
 * OnClickItem updates the highlight and the price sentence. OnClickBuy runs the chosen plan's
 * action and grants the reward in its callback, while GetSubscriptionDailyReward queues the same
 * grant for later days. Both grants share Rewards() and the stored next reward time, which the
 * daily check compares with the clock.
 */
#include "shop/subscription/SubscriptionPanel.h"

#include "app/AssetType.h"
#include "app/PlayerDataMgr.h"
#include "app/QVCResGetFrom.h"
#include "app/QuvaneSDK.h"
#include "app/configs/ConfigKeys.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/Tool.h"
#include "core/TypeEventSystem.h"
#include "core/UtilsString.h"
#include "core/UtilsTime.h"
#include "fx/SoundManager.h"
#include "home/MainExplorePanel.h"
#include "hud/GameWindow.h"
#include "hud/ViewParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"
#include "shop/subscription/SubscriptionHelpPanel.h"
#include "shop/subscription/SubscriptionItem.h"
#include "shop/subscription/SubscriptionRewardPannel.h"
#include "ui/HyperlinkController.h"
#include "ui/RequestGuard.h"
#include "ui/ResPanel.h"
#include "ui/Tool_Display.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace {
// Stops the life and coin bars from following the balance, so that a grant made afterwards does
// not show at once; bars that do not exist are skipped.
void HoldCounters(bool hold) {
    if (ResPanel* bar = MainExplorePanel::lifePanel) bar->isUpdateUI = !hold;
    if (ResPanel* bar = MainExplorePanel::MainCoinResPanel) bar->isUpdateUI = !hold;
}
// The 30 is fixed here and not derived from Rewards(), so a changed life grant needs a changed
// label too.
std::string LivesLabel() {
    return UtilsString::LanguageText(Language_Key::Time_min, 30);
}
}  // namespace

// A flat list of triples with the amount in the third place: 1800 for lives and 1000 for coins. It
// is built once, so the returned reference stays valid.
const std::vector<int>& SubscriptionPanel::Rewards() {
    static const std::vector<int> kRewards = {static_cast<int>(AssetType::Life), 1, 1800,
                                              static_cast<int>(AssetType::Coin), 0, 1000};
    return kRewards;
}

// Adds what is left of the day to now: with 3600 left, the next reward is due at now + 3600.
int64_t SubscriptionPanel::NextRewardTime(int64_t now) {
    return now + UtilsTime::GetEndTimeToDay(now);
}

// True means that a reward was due and its grant was handed to AddPassLevelAction, not that it has
// been paid.
bool SubscriptionPanel::GetSubscriptionDailyReward() {
    PlayerDataMgr* player = PlayerDataMgr::Instance();
    if (!player || player->SDK_sub_state < 1) return false;
    const int64_t now = QuvaneSDK::UTGetUtcTime();
    // A time of 0 or less counts as no usable clock. A due time equal to now already qualifies.
    if (now <= 0 || now < player->SubscriptionDailyRewardTime) return false;
    const int64_t next = NextRewardTime(now);
    MainExplorePanel::AddPassLevelAction(
        [next] {
            HoldCounters(true);
            Tool::AddRes(Rewards(), QVCResGetFrom::subscribeRewards);
            if (PlayerDataMgr* p = PlayerDataMgr::Instance()) p->SubscriptionDailyRewardTime = next;
            UIManager::Instance().OpenUI<SubscriptionDailyRewardPannel>();
        },
        false);
    return true;
}

void SubscriptionPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/SubscriptionPanel.prefab";
    m_IsCache = false;
    m_HasOpenAnim = true;
    m_IsBackGroundClose = false;
}

void SubscriptionPanel::OnAwake() {
    // Cards are stored in child order, and that position links everything: card i shows plan i,
    // and the button of Item1 selects index 0. A child without the component gets one here.
    if (plat::GameObject* list = GetGameObject("Content/ItemList"))
        for (plat::Transform* c : list->transform()->children())
            if (auto* card = c->gameObject()->GetComponent<SubscriptionItem>())
                m_ItemList.push_back(plat::MakeHandle(card));
            else
                m_ItemList.push_back(plat::MakeHandle(c->gameObject()->AddComponent<SubscriptionItem>()));
    viewparts::OnClick(*this, "Content/Btn_Restore", [this] { BtnRestore(); });
    viewparts::OnClick(*this, "Content/Btn_Privacy", [] { QuvaneSDK::OPOpenPrivacy(); });
    viewparts::OnClick(*this, "Content/Btn_Terms", [] { QuvaneSDK::OPOpenTerms(); });
    viewparts::OnClick(*this, "Content/close_btn", [this] { OnClickClose(); });
    // The terms text's link opens the store's subscription-management help.
    if (plat::GameObject* terms = GetGameObject("Content/ScrollRect/Content/text")) {
        if (!terms->GetComponent<HyperlinkController>()) terms->AddComponent<HyperlinkController>();
        if (auto* t = terms->GetComponent<plat::Text>()) t->raycastTarget = true;
    }
    viewparts::OnClick(*this, "Content/confirm_btn", [this] { OnClickBuy(); });
    viewparts::OnClick(*this, "Content/help_btn", [this] { OnClickHelp(); });
    for (int i = 0; i < 3; ++i)
        viewparts::OnClick(*this, std::string("Content/ItemList/Item") + std::to_string(i + 1) + "/Btn",
                           [this, i] { OnClickItem(i); });
}

SubscriptionItem* SubscriptionPanel::Card(int i) const {
    return i >= 0 && i < static_cast<int>(m_ItemList.size()) ? m_ItemList[i].Get() : nullptr;
}

void SubscriptionPanel::OnOpen() {
    auto data = std::dynamic_pointer_cast<SubscriptionPanelData>(m_OpenArgs);
    if (!data || !data->qvopsItem) return;
    qvopsItem = data->qvopsItem;
    qvopsItem->ActionShow();
    itemList = qvopsItem->GetQVOPSItemList();
    if (itemList.size() > m_ItemList.size())
        Log::E("SubscriptionPanel: ", itemList.size(), " plans for ", m_ItemList.size(),
               " cards; the rest are not shown");
    for (size_t i = 0; i < itemList.size() && i < m_ItemList.size(); ++i)
        if (SubscriptionItem* card = m_ItemList[i].Get()) card->SetInfo(itemList[i]);
    const bool isSub = QVDUserData::GetInstance().m_IsSub;
    viewparts::SetText(*this, "Content/confirm_btn/text",
                       UtilsString::LanguageText(isSub ? Language_Key::GameFail_ContitueBottom
                                                       : Language_Key::Premium_TryBtn));
    // This build is not the iPhone player: the store terms of the other platforms.
    constexpr bool ios = false;
    const Language_Key terms =
        ios ? (isSub ? Language_Key::Premium_TermDesc_IOS : Language_Key::Premium_TryTermDesc_IOS)
            : (isSub ? Language_Key::Premium_TermDesc : Language_Key::Premium_TryTermDesc);
    viewparts::SetText(*this, "Content/ScrollRect/Content/text", UtilsString::LanguageText(terms));
    // Has to follow the loop above, because the price sentence reads the price back from the
    // card's label.
    OnClickItem(1);
    viewparts::SetText(*this, "Content/Top/InfiniteAsset/Unlimited_01/Count", LivesLabel());
    SoundManager::PlayAudioEffect("SubscriptionOpen");
}

void SubscriptionPanel::OnClickItem(int index) {
    if (index < 0 || index > 2) return;
    m_SelectIndex = index;
    for (size_t i = 0; i < m_ItemList.size(); ++i)
        if (SubscriptionItem* card = m_ItemList[i].Get()) card->SetSelect(static_cast<int>(i) == index);
    // Both tables are indexed by card position, so their order of week, month and six months must
    // match the cards.
    static constexpr Language_Key kTry[] = {Language_Key::Premium_TryDesc_week,
                                            Language_Key::Premium_TryDesc_month,
                                            Language_Key::Premium_TryDesc_6month};
    static constexpr Language_Key kSub[] = {Language_Key::Premium_Desc_week, Language_Key::Premium_Desc_month,
                                            Language_Key::Premium_Desc_6month};
    const bool isSub = QVDUserData::GetInstance().m_IsSub;
    SubscriptionItem* card = Card(index);
    viewparts::SetText(*this, "Content/FreeText",
                       UtilsString::LanguageText(isSub ? kSub[index] : kTry[index],
                                                 card ? card->GetPriceText() : std::string()));
}

void SubscriptionPanel::OnClickBuy() {
    // With fewer plans than cards, a card without a plan can be selected: with two plans, index 2
    // ends here.
    if (m_SelectIndex >= static_cast<int>(itemList.size())) return;
    QVOPSItem plan = itemList[m_SelectIndex];
    RequestGuard::Ticket hold = RequestGuard::Begin(RequestGuard::KeyOf(this, "buy"));
    if (!hold) return;
    plat::Handle<SubscriptionPanel> self = plat::MakeHandle(this);
    UIRoot::SetMask(Canvas_Mask::E_MaskType::SDK, true);
    plan.ActionClick([self, hold](bool ok) {
        // The guard and the mask are released before the result is looked at, so a failed purchase
        // leaves neither behind.
        hold->Release();
        UIRoot::SetMask(Canvas_Mask::E_MaskType::SDK, false);
        if (!ok) return;
        // From here on nothing touches the panel's members: the purchase has succeeded, and the
        // grant must go through even if the panel is gone.
        if (SubscriptionPanel* p = self.Get()) UIManager::Instance().CloseUI(p);
        QuvaneSDK::AdBannerHide();
        if (UIRoot* root = UIRoot::Instance()) root->AdaptUI();
        GameWindow::ComputeTargetPos();
        TypeEventSystem::Send(EventType::PromotionIconRefresh{});
        HoldCounters(true);
        PlayerDataMgr* player = PlayerDataMgr::Instance();
        // The daily check reads this stored state and pays nothing while it is below 1.
        player->SDK_sub_state = QVDUserData::GetInstance().u_sub_state;
        Tool::AddRes(Rewards(), QVCResGetFrom::subscribeRewards);
        const int64_t now = QuvaneSDK::UTGetUtcTime();
        // The purchase itself pays today's reward, so the daily one is due only from the next day.
        // Without a usable clock the old due time stays.
        if (now > 0) player->SubscriptionDailyRewardTime = NextRewardTime(now);
        UIManager::Instance().OpenUI<SubscriptionRewardPannel>();
    });
}

void SubscriptionPanel::BtnRestore() {
    // The callback captures nothing from the panel, so the tip does not depend on the panel still
    // being open.
    QuvaneSDK::IapRestore([](bool ok) {
        Tool_Display::ShowTip(UtilsString::LanguageText(ok ? Language_Key::Home_RestoreSuccess
                                                           : Language_Key::Home_RestoreFail));
        if (UIRoot* root = UIRoot::Instance()) root->AdaptUI();
    });
}

void SubscriptionPanel::OnClickHelp() {
    UIManager::Instance().OpenUI<SubscriptionHelpPanel>();
}

void SubscriptionPanel::OnClickClose() {
    UIManager::Instance().CloseUI(this);
}
