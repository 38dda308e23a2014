/*
 * Shows the starter bundle in one of two cell groups, chosen by the number of entries in the item,
 * and sells it through PurchaseWithSequence. Awake hides the cells of both groups, and an open
 * with valid data shows the matching group and fills it in entry order. The callbacks from the
 * open data are stored for later: one goes into the purchase steps, the other runs after a reward
 * or on a close without buying. That second way out also looks up a follow-up offer and pops it
 * once this panel is closed.
 */
#include "shop/offers/StarterNewPromotionPanel.h"

#include "app/AssetType.h"
#include "app/QVCOPSNode.h"
#include "app/QVCResGetFrom.h"
#include "app/QVOPSNode.h"
#include "app/configs/ConfigKeys.h"
#include "core/Log.h"
#include "core/TimerManager.h"
#include "core/UtilsString.h"
#include "fx/SoundManager.h"
#include "hud/ViewParts.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "shop/ActivityManager.h"
#include "shop/DiscountText.h"
#include "shop/OperateTool.h"
#include "shop/PromotionPropItem.h"
#include "ui/UIManager.h"

namespace {
// The names count cells, not entries: OnOpen shows the six group for 7 entries and the seven group
// for 8, since the advert entry takes no cell.
constexpr const char* kSix = "Content/propSixTrans";
constexpr const char* kSeven = "Content/propTrans";
}  // namespace

void StarterNewPromotionPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/StarterNewPromotionPanel.prefab";
    m_IsCache = false;
    // OnOpen plays the entrance and the sound itself, so the open-animation and open-audio flags
    // are off.
    m_HasOpenAnim = false;
    m_IsBackGroundClose = false;
    m_IsOpenAudio = false;
}

void StarterNewPromotionPanel::OnAwake() {
    SixItemList = CellsUnder(kSix);
    SevenItemList = CellsUnder(kSeven);
    for (auto* list : {&SixItemList, &SevenItemList})
        for (PromotionPropItem* c : *list) c->gameObject()->SetActive(false);
    viewparts::OnClick(*this, "Content/buyBtn", [this] { OnClickBuy(); });
    viewparts::OnClick(*this, "Content/close_btn", [this] { OnClickClose(); });
}

void StarterNewPromotionPanel::SetEffActive(bool active) {
    SetActiveAt("Content/eff", active);
}

void StarterNewPromotionPanel::OnOpen() {
    SetActiveAt("Content", true);
    if (auto* an = GetComponent<plat::Animator>("Content")) an->Play("StarterNewPromotionPanel_An", -1, 0);
    SoundManager::PlayAudioEffect("BeginnerOffer_Bird");
    auto data = std::dynamic_pointer_cast<StarterNewPromotionPanelData>(m_OpenArgs);
    if (!data) {
        qvopsItem.reset();
        return;
    }
    qvopsItem = data->qvopsItem;
    m_Action = data->m_Action;
    m_CloseAction = data->m_CloseAction;
    qvopsItem->ActionShow();
    const auto& entries = qvopsItem->GetItems();
    const size_t n = entries.size();
    // Any other number of entries hides both groups. On a first open the cell list is then still
    // empty and the loop below ends before it fills anything.
    SetActiveAt(kSix, n == 7);
    SetActiveAt(kSeven, n == 8);
    if (n == 7) m_ShowItemList = SixItemList;
    if (n == 8) m_ShowItemList = SevenItemList;
    size_t index = 0;
    for (const auto& [key, text] : entries) {
        // Skipped before index moves on, so the advert entry leaves no hole: 7 entries with one
        // u_ad_state fill exactly six cells.
        if (key == "u_ad_state") continue;
        if (index >= m_ShowItemList.size()) break;
        PromotionPropItem* cell = m_ShowItemList[index++];
        cell->gameObject()->SetActive(true);
        int count = 0;
        if (!OperateTool::ParseCount(text, count)) {
            Log::E("促销数据解析失败 ", key, "=", text);
            continue;
        }
        const AssetType type = OperateTool::ConversionAssetType(key);
        // The first flag is set from a count of 250 up, but not for coins: 249 gives false, 250
        // gives true, and 1000 coins give false.
        cell->SetData(type, count, count >= 250 && type != AssetType::Coin, false);
    }
    ShowPrice("Content/buyBtn/price", "Content/buyBtn/price_before");
    ShowDiscount("Content/buyBtn/discount/discountText", false);
    endTime = qvopsItem->GetEndTime();
    SetActiveAt("Content/eff", false);
    plat::Handle<StarterNewPromotionPanel> self = plat::MakeHandle(this);
    // The glow was hidden just above and returns after 630 ms. Keeping the timer in clockTask lets
    // OnClose drop it, and the handle covers a panel that is already gone.
    clockTask = TimerManager::Instance().Delay(630, [self] {
        if (StarterNewPromotionPanel* p = self.Get()) p->SetEffActive(true);
    });
    SetTextAt("Content/title_text", UtilsString::LanguageText(Language_Key::Discount_beginnerTitle));
}

void StarterNewPromotionPanel::OnClickBuy() {
    if (!qvopsItem) return;
    plat::Handle<StarterNewPromotionPanel> self = plat::MakeHandle(this);
    OfferGrant::Steps steps;
    steps.holdCoins = false;
    steps.action = m_Action;
    // The step may run long after the tap, so it holds a handle and does nothing if the panel has
    // been destroyed meanwhile.
    steps.closePanel = [self] {
        if (StarterNewPromotionPanel* p = self.Get()) {
            p->SetActiveAt("Content", false);
            UIManager::Instance().CloseUI(p);
        }
    };
    steps.rewardClosed = m_CloseAction;
    PurchaseWithSequence(*qvopsItem, QVCResGetFrom::iap, std::move(steps));
}

void StarterNewPromotionPanel::OnClickClose() {
    if (m_CloseAction) m_CloseAction();
    SetActiveAt("Content", false);
    // The follow-up list is read into a local before the panel closes, and nothing after CloseUI
    // touches a member. The pop comes last, so the new offer opens after this one was told to
    // close.
    const std::vector<QVOPSItem> next = QVOPSNode().GetOPSItemList(QVCOPSNode::pop_closeRemoveads);
    UIManager::Instance().CloseUI(this);
    if (!next.empty())
        ActivityManager::Instance().PromotionPop(QVCOPSNode::pop_closeRemoveads, next.front(), nullptr,
                                                 false);
}
