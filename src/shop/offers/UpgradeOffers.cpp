/*
 * Runs promotion panels that sell one item and show its rewards in a grid picked by the reward
 * count. The shared base stores the opening data, fills the grid, then hands over to the panel's
 * own ShowTexts, so text code can rely on the item being set. Buying goes through
 * PurchaseWithSequence with a set of steps built from the panel's hooks. The event panels can also
 * open with a second, higher-tier item whose price and discount are counted towards those of the
 * item on sale by a repeating task, after which a delayed task writes the exact final texts.
 */
#include "shop/offers/UpgradeOffers.h"

#include <cmath>
#include <sstream>

#include "app/QVCResGetFrom.h"
#include "app/QVUtil.h"
#include "app/QuvaneSDK.h"
#include "app/configs/ConfigKeys.h"
#include "core/EventType.h"
#include "core/TimerManager.h"
#include "core/Tool.h"
#include "core/UtilsString.h"
#include "fx/SoundManager.h"
#include "hud/ViewParts.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"
#include "shop/DiscountText.h"
#include "shop/PromotionPropItem.h"
#include "ui/CanvasMask.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

// Grids are stored in the order GridSizes() gives, and OnOpen pairs the two by position, so that
// list must keep the same order and length between the calls.
void UpgradeOfferPanel::OnAwake() {
    for (int size : GridSizes()) grids.push_back(CellsUnder(GridPath(size)));
    viewparts::OnClick(*this, "Content/buyBtn", [this] { OnClickBuy(); });
    viewparts::OnClick(*this, "Content/close_btn", [this] { OnClickClose(); });
}

void UpgradeOfferPanel::OnOpen() {
    auto data = std::dynamic_pointer_cast<DayPromotionPanelData>(m_OpenArgs);
    if (!data) {
        // With arguments of another type the item is emptied, which makes OnClickBuy return at
        // once.
        qvopsItem.reset();
        return;
    }
    if (auto* an = GetComponent<plat::Animator>("Content")) an->Play(InAnimation(), -1, 0);
    qvopsItem = data->qvopsItem;
    m_Action = data->m_Action;
    m_CloseAction = data->m_CloseAction;
    m_FreeRevive = data->m_FreeRevive;
    qvopsItem->ActionShow();
    const auto& entries = qvopsItem->GetItems();
    const std::vector<int> sizes = GridSizes();
    for (size_t g = 0; g < sizes.size(); ++g) {
        // A grid shows only on an exact match: five entries light the grid for 5 and hide the
        // others, while a count absent from GridSizes() leaves them all hidden.
        const bool shown = static_cast<int>(entries.size()) == sizes[g];
        SetActiveAt(GridPath(sizes[g]), shown);
        if (shown) FillCells(grids[g], entries, FillRule{});
    }
    ShowTexts(*data);
}

void UpgradeOfferPanel::OnClose() {
    clockTask = TimerHandle();
}

void UpgradeOfferPanel::OnClickBuy() {
    if (!qvopsItem) return;
    OfferGrant::Steps steps;
    steps.action = m_Action;
    steps.holdCoins = HoldsCoins();
    steps.closePanel = [this] { UIManager::Instance().CloseUI(this); };
    // The close action joins the purchase steps only when the panel's hook asks for it; otherwise
    // a purchase leaves it out.
    if (ClosesAfterReward()) steps.rewardClosed = m_CloseAction;
    PurchaseWithSequence(*qvopsItem, QVCResGetFrom::iap, std::move(steps));
}

// A panel opened with m_FreeRevive set closes without running the close action; in other cases the
// action runs before the panel is closed.
void UpgradeOfferPanel::OnClickClose() {
    if (m_CloseAction && !m_FreeRevive) m_CloseAction();
    UIManager::Instance().CloseUI(this);
}

void DayPromotionPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/DayPromotionPanel.prefab";
    m_IsCache = false;
    m_HasOpenAnim = true;
    m_IsBackGroundClose = false;
}

const char* DayPromotionPanel::GridPath(int size) const {
    switch (size) {
        case 4:
            return "Content/propFourTrans";
        case 5:
            return "Content/propFiveTrans";
        case 6:
            return "Content/propSixTrans";
        case 8:
            return "Content/propEightTrans";
        // Any size without its own case lands on the nine-cell grid, so a new entry in GridSizes()
        // needs a case here too, or two sizes would share one grid.
        default:
            return "Content/propNineTrans";
    }
}

void DayPromotionPanel::AddListener() {
    Register<EventType::RefreshPerSecond>(this, &DayPromotionPanel::UpdateTime);
}

void DayPromotionPanel::UpdateTime(const EventType::RefreshPerSecond&) {
    if (!GetGameObjectRaw() || !GetGameObjectRaw()->activeInHierarchy()) return;
    SetTextAt("Content/timeObj/Time", Tool::GetTimeStr(qvopsItem ? &*qvopsItem : nullptr, true));
}

void DayPromotionPanel::ShowTexts(const DayPromotionPanelData&) {
    SoundManager::PlayAudioEffect("TreasureSaleOpen");
    // Called by hand so the time is filled in on opening instead of waiting for the next
    // per-second event.
    UpdateTime({});
    SetTextAt("Content/buyBtn/price", QuvaneSDK::IapGetPrice(qvopsItem->PRICE, qvopsItem->ACTION, 0).price);
    ShowDiscount("Content/buyBtn/discount/discountText", false);
    SetTextAt("Content/title_text", UtilsString::LanguageText(Language_Key::Discount_beginnerTitle));
}

void EventPromotionPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/EventPromotionPanel.prefab";
    m_IsCache = false;
    m_HasOpenAnim = true;
    m_IsBackGroundClose = false;
}
void EventDesertPromotionPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/EventDesertPromotionPanel.prefab";
    m_IsCache = false;
    m_HasOpenAnim = true;
    m_IsBackGroundClose = false;
}
Language_Key EventDesertPromotionPanel::TitleKey() const {
    return Language_Key::Event_Chameleon_SaleTitle;
}

// With an UP item the price and discount texts are left to PlayAni; without one the panel shows
// its plain prices straight away.
void EventOfferPanel::ShowTexts(const DayPromotionPanelData& d) {
    UPqvopsItem = d.UPqvopsItem;
    if (UPqvopsItem) {
        clockTask = TimerHandle();
        PlayAni(*UPqvopsItem);
    } else {
        ShowPrice("Content/buyBtn/price", "Content/buyBtn/price_before");
        ShowDiscount("Content/buyBtn/discount/discountText", false);
    }
    SetTextAt("Content/title_text", UtilsString::LanguageText(TitleKey()));
    SetTextAt("Content/Des/desc_text",
              UtilsString::LanguageText(Language_Key::Event_bird_WildOfferDescription));
}

// Splits the way from the UP offer to the sold one into 20 steps. Values of 10 and 5 give (10 - 5)
// / 20 = 0.25, passed on through GetPriceByFloat. The discount step is a whole number of at least
// 1: a rise from 20 to 80 gives 60 / 20 = 3, and a rise from 20 to 30 gives 1. A price that does
// not split into two parts counts as 0.
EventOfferPanel::PriceSteps EventOfferPanel::Plan(const std::string& upPrice, int upOff,
                                                  const std::string& soldPrice, int soldOff) {
    const std::vector<std::string> up = QVUtil::GetPriceSplit(upPrice);
    const std::vector<std::string> sold = QVUtil::GetPriceSplit(soldPrice);
    PriceSteps p;
    p.currency = sold.empty() ? std::string() : sold[0];
    p.upValue = up.size() > 1 ? QVUtil::Instance().ParseFloat(up[1]) : 0;
    const float realValue = sold.size() > 1 ? QVUtil::Instance().ParseFloat(sold[1]) : 0;
    p.step = QVUtil::GetPriceByFloat((p.upValue - realValue) / 20);
    const int gap = soldOff - upOff;
    p.off = gap >= 20 ? gap / 20 : 1;
    p.soldOff = soldOff;
    return p;
}

// The index starts at 0 and one is added, so the first step already lowers the price: from 10 with
// a step of 0.25, index 0 gives 9.75 and index 19 gives 5.
std::string EventOfferPanel::StepPrice(const PriceSteps& p, int i) {
    // Two decimals, halves to even, in the default number format ("4.5", not "4.50").
    const double v =
        std::nearbyint(static_cast<double>(p.upValue - p.step * static_cast<float>(i + 1)) * 100.0) / 100.0;
    std::ostringstream s;
    s << v;
    return p.currency + s.str();
}

void EventOfferPanel::PlayAni(const QVOPSItem& up) {
    // The final task takes this mask down again, so MasksInput() must give the same answer at both
    // points.
    if (MasksInput()) UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, true);
    auto price = [](const QVOPSItem& item) {
        return QuvaneSDK::IapGetPrice(item.PRICE, item.ACTION,
                                      QVUtil::Instance().ParseFloat(item.GetInfo("price_before", "0")));
    };
    const QVSeri_IAPPrice upPrice = price(up);
    SetTextAt("Content/buyBtn/price", upPrice.price);
    SetTextAt("Content/buyBtn/price_before", upPrice.parity);
    SetTextAt("Content/buyBtn/discount/discountText", DiscountText::OfItem(up));
    const QVSeri_IAPPrice sold = price(*qvopsItem);
    m_FinalPrice = sold.price;
    // Set before Plan, which needs it as the starting discount; AniStep then counts it upwards.
    m_ShownOff = DiscountText::Percent(up.GetInfo("percent_off", ""));
    m_Plan = Plan(upPrice.price, m_ShownOff, sold.price,
                  DiscountText::Percent(qvopsItem->GetInfo("percent_off", "")));
    m_Step = 0;
    plat::Handle<EventOfferPanel> self = plat::MakeHandle(this);
    clockTask = TimerManager::Instance().Repeat(150, 50, [self] {
        // The limit of 20 matches the divisor in Plan; a further step would carry the price past
        // the sold one. The handle is looked up on each tick because the panel may be gone by
        // then.
        if (EventOfferPanel* p = self.Get(); p && p->m_Step < 20) p->AniStep(p->m_Step++);
    });
    // Rounded steps may not land exactly on the target: a discount going from 20 to 70 moves by 2
    // and reaches only 60 after 20 steps. This task therefore writes the sold item's own price and
    // discount.
    m_FinalTask = TimerManager::Instance().Delay(1120, [self] {
        EventOfferPanel* p = self.Get();
        if (!p) return;
        p->clockTask = TimerHandle();
        p->SetTextAt("Content/buyBtn/price", p->m_FinalPrice);
        p->SetTextAt("Content/buyBtn/discount/discountText", DiscountText::OfItem(*p->qvopsItem));
        if (plat::GameObject* t = p->GetGameObject("Content/buyBtn/price")) {
            plat::Handle<plat::GameObject> h = t->handle();
            plat::Tween::Scale(t->transform(), 1.3f, 0.35f).OnComplete([h] {
                // The object is looked up again because it may have been destroyed while the first
                // tween was growing it.
                if (plat::GameObject* g = h.Get()) plat::Tween::Scale(g->transform(), 1.0f, 0.13f);
            });
        }
        if (p->MasksInput()) UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, false);
    });
}

// The price is written first, so it keeps falling even when the discount label is missing or has
// stopped moving.
void EventOfferPanel::AniStep(int i) {
    SetTextAt("Content/buyBtn/price", StepPrice(m_Plan, i));
    auto* t = GetComponent<plat::Text>("Content/buyBtn/discount/discountText");
    if (!t) return;
    // Stops the label from passing the sold discount: going from 20 to 30 by 1, it reaches 30 on
    // the tenth step and stays there for the other ten.
    if (m_ShownOff + m_Plan.off > m_Plan.soldOff) return;
    m_ShownOff += m_Plan.off;
    t->SetText(DiscountText::Of(m_ShownOff));
}
