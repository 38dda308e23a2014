/*
 * Shows a promotion whose purchase goes through OfferGrant and the base class's Purchase. OnOpen
 * takes the item and two callbacks from the open arguments; without an item the panel still opens,
 * but the buy button does nothing. OnClickBuy splits the item's entries into those to book and
 * those only to list, then joins both again for the reward display. The close callback runs either
 * directly from OnClickClose or, after a purchase, as the step that follows the reward panel.
 */
#include "shop/ads/AdsPromotionPanel.h"

#include "app/AssetType.h"
#include "app/PlayerDataMgr.h"
#include "app/QVCOPSNode.h"
#include "app/QVCResGetFrom.h"
#include "app/QVOPSNode.h"
#include "app/QuvaneSDK.h"
#include "core/LanguageText.h"
#include "core/Log.h"
#include "fx/SoundManager.h"
#include "home/MainExplorePanel.h"
#include "hud/ViewParts.h"
#include "platform/anim/Animator.h"
#include "platform/ui/RectTransform.h"
#include "shop/ActivityManager.h"
#include "shop/OperateTool.h"
#include "ui/ResPanel.h"
#include "ui/UIManager.h"

float AdsPromotionPanel::TextButtonWidth(LangUageEnum lang) {
    switch (lang) {
        case LangUageEnum::CN:
        case LangUageEnum::TC:
            return 238.3f;
        case LangUageEnum::JP:
            return 356.3f;
        default:
            return 562.1f;
    }
}

void AdsPromotionPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/AdsPromotionPanel.prefab";
    m_IsCache = false;
    m_HasOpenAnim = false;
    m_IsOpenAudio = false;
    m_IsBackGroundClose = false;
}

void AdsPromotionPanel::OnAwake() {
    viewparts::OnClick(*this, "Content/buyBtn", [this] { OnClickBuy(); });
    viewparts::OnClick(*this, "Content/close_btn", [this] { OnClickClose(); });
    viewparts::OnClick(*this, "Content/TextBtn", [this] { OnClickClose(); });
}

void AdsPromotionPanel::OnOpen() {
    SoundManager::PlayAudioEffect("NoAdsOfferOpen");
    auto data = std::dynamic_pointer_cast<AdsPromotionPanelData>(m_OpenArgs);
    if (!data || !data->qvopsItem) {
        qvopsItem.reset();
    } else {
        // The entry animation is started here because OnInit turns the built-in opening animation
        // off.
        if (auto* an = GetComponent<plat::Animator>("Content")) an->Play("AdsPromotionPanel_In", -1, 0);
        qvopsItem = data->qvopsItem;
        m_Action = data->m_Action;
        m_CloseAction = data->m_CloseAction;
        qvopsItem->ActionShow();
        for (const auto& [key, text] : qvopsItem->GetItems()) {
            // This entry is skipped before parsing, so it is not logged as a failure. Of the
            // others, only a coin count has a text to fill.
            if (key == "u_ad_state") continue;
            int count = 0;
            if (!OperateTool::ParseCount(text, count)) {
                Log::E("促销数据解析失败 ", key, "=", text);
                continue;
            }
            if (OperateTool::ConversionAssetType(key) == AssetType::Coin)
                SetTextAt("Content/item/coin/text", std::to_string(count));
        }
        SetTextAt("Content/buyBtn/price",
                  QuvaneSDK::IapGetPrice(qvopsItem->PRICE, qvopsItem->ACTION, 0).price);
    }
    const float width = TextButtonWidth(PlayerDataMgr::Instance()->LangUage);
    if (auto* bg = GetComponent<plat::RectTransform>("Content/TextBtn/bg")) bg->SetSizeDelta({width, 9});
    if (auto* btn = GetComponent<plat::RectTransform>("Content/TextBtn")) btn->SetSizeDelta({width, 98});
}

void AdsPromotionPanel::OnClickBuy() {
    if (!qvopsItem) return;
    // The discount rolls are listed with the rewards but not added.
    OfferGrant::Booking booking = OfferGrant::Of(*qvopsItem, QVCResGetFrom::iap);
    std::vector<int> rolls;
    // Takes the discount rolls out of the booking before it is purchased and keeps each as three
    // numbers: type, 0, count. A green roll entry with count 2 becomes {GreenDiscountRoll, 0, 2}.
    // A roll whose count cannot be parsed still leaves the booking, but is not listed either.
    std::erase_if(booking.entries, [&rolls](const std::pair<std::string, std::string>& e) {
        const AssetType t = OperateTool::ConversionAssetType(e.first);
        if (t != AssetType::GreenDiscountRoll && t != AssetType::PurpleDiscountRoll) return false;
        int count = 0;
        if (OperateTool::ParseCount(e.second, count))
            rolls.insert(rolls.end(), {static_cast<int>(t), 0, count});
        return true;
    });
    OfferGrant::Steps steps;
    steps.action = m_Action;
    // The purchase finishes later, when the panel may already be gone, so the closing step goes
    // through a handle and does nothing if it is empty.
    plat::Handle<AdsPromotionPanel> self = plat::MakeHandle(this);
    steps.closePanel = [self] {
        if (AdsPromotionPanel* p = self.Get()) UIManager::Instance().CloseUI(p);
    };
    steps.rewardClosed = m_CloseAction;
    if (ResPanel* bar = MainExplorePanel::MainCoinResPanel) bar->isUpdateUI = false;
    Purchase(*qvopsItem, std::move(booking),
             [steps = std::move(steps), rolls](OfferPanel*, const std::vector<int>& granted) {
                 // The rolls go after what was granted, in the same flat list, so AfterGrant
                 // receives them together.
                 std::vector<int> shown = granted;
                 shown.insert(shown.end(), rolls.begin(), rolls.end());
                 OfferGrant::AfterGrant(shown, QVCResGetFrom::iap, steps);
             });
}

void AdsPromotionPanel::OnClickClose() {
    if (m_CloseAction) m_CloseAction();
    // The list is fetched by value before the panel closes, and no member is touched after
    // CloseUI, since an uncached panel may not outlive it. Only the first item of the list is
    // offered; an empty list ends here.
    const std::vector<QVOPSItem> next = QVOPSNode().GetOPSItemList(QVCOPSNode::pop_closeRemoveads);
    UIManager::Instance().CloseUI(this);
    if (!next.empty())
        ActivityManager::Instance().PromotionPop(QVCOPSNode::pop_closeRemoveads, next.front(), nullptr,
                                                 false);
}
