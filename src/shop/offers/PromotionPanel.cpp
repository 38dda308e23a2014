/*
 * Shows the general promotion popup and a smaller one, each for a single remote item. On opening,
 * both copy the item from the open record, switch cells on by the number of entries, fill them,
 * write price and discount, and start a one-second count-down. In the larger panel Look turns the
 * item's UI value into a type; the visible buttons, the closing question, the ten-second limit and
 * the restarted effect depend on it, so Look has to run before them. Buying hands over to
 * PurchaseWithSequence with steps that close the panel.
 */
#include "shop/offers/PromotionPanel.h"

#include "app/QVCResGetFrom.h"
#include "app/configs/ConfigKeys.h"
#include "core/TimerManager.h"
#include "core/UtilsString.h"
#include "hud/SecondSurePanel.h"
#include "hud/ViewParts.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "shop/DiscountText.h"
#include "shop/PromotionPropItem.h"
#include "ui/TimeTxMP.h"
#include "ui/UIManager.h"

namespace {
using Type = PromotionPanel::PromotionType;

void MoveTo(plat::GameObject* go, float x, float y) {
    if (!go) return;
    if (auto* r = go->GetComponent<plat::RectTransform>()) r->SetAnchoredPosition({x, y});
}
std::string Text(Language_Key k) {
    return UtilsString::LanguageText(k);
}
}  // namespace

void PromotionPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/PromotionPanel.prefab";
    m_IsCache = true;
    m_HasOpenAnim = true;
    m_IsBackGroundClose = false;
}

void PromotionPanel::OnAwake() {
    // Odd prop_item numbers stand in the second row, even ones in the first. The list follows the
    // item number, so index p is prop_item p + 1; a missing node keeps its place as null, or the
    // index arithmetic in OnOpen would shift.
    for (int i = 1; i <= 8; ++i) {
        const std::string path = std::string("Content/propTrans/") + (i % 2 ? "propTrans2" : "propTrans1") +
                                 "/prop_item" + std::to_string(i);
        plat::GameObject* go = GetGameObject(path);
        PromotionPropItem* cell = nullptr;
        if (go) {
            cell = go->GetComponent<PromotionPropItem>();
            if (!cell) cell = go->AddComponent<PromotionPropItem>();
        }
        propItemList.push_back(cell);
    }
    // The filling order differs from propItemList: the whole first row comes before the second.
    propDataItemList = CellsUnder("Content/propTrans/propTrans1");
    for (PromotionPropItem* c : CellsUnder("Content/propTrans/propTrans2")) propDataItemList.push_back(c);
    viewparts::OnClick(*this, "Content/buyBtn", [this] { OnClickBuy(); });
    viewparts::OnClick(*this, "Content/OneTimeBtn", [this] { OnClickBuy(); });
    viewparts::OnClick(*this, "Content/advideoBtn", [this] { OnClickVideo(); });
    viewparts::OnClick(*this, "Content/close_btn", [this] { OnClickClose(); });
}

void PromotionPanel::OnOpen() {
    auto data = std::dynamic_pointer_cast<PromotionPanelData>(m_OpenArgs);
    if (!data) {
        qvopsItem.reset();
        return;
    }
    // Comes before Look, which hides the node again for some looks. Otherwise a clock hidden by an
    // earlier opening could stay hidden.
    SetActiveAt("Content/timeObj", true);
    if (auto* an = GetComponent<plat::Animator>("Content/buyBtn")) an->Play("Promotion_buyBtn", -1, 0);
    qvopsItem = data->qvopsItem;
    m_Action = data->m_Action;
    qvopsItem->ActionShow();
    const auto& entries = qvopsItem->GetItems();
    const int n = static_cast<int>(entries.size());

    plat::GameObject* row1 = GetGameObject("Content/propTrans/propTrans1");
    plat::GameObject* row2 = GetGameObject("Content/propTrans/propTrans2");
    // Set back at each opening, since an earlier item with two entries may have left 50.
    if (row1)
        if (auto* h = row1->GetComponent<plat::HorizontalLayoutGroup>()) h->spacing = 20;
    // Up to three rewards use the first row alone. With n = 3 the test below picks p = 1, 3 and 5,
    // which are prop_item2, 4 and 6. Two rewards get the largest scale and the wider spacing.
    if (n < 4) {
        const float s = n == 2 ? 1.5f : 1.3f;
        if (row1) {
            row1->transform()->SetLocalScale({s, s, 1});
            if (n == 2)
                if (auto* h = row1->GetComponent<plat::HorizontalLayoutGroup>()) h->spacing = 50;
        }
        if (row2) row2->SetActive(false);
        for (int p = 0; p < 8; ++p)
            if (propItemList[p]) propItemList[p]->gameObject()->SetActive(p % 2 == 1 && p / 2 < n);
    } else {
        // From four rewards on, both rows are used and the first n items are switched on: n = 5
        // gives items 2 and 4 in the first row and 1, 3 and 5 in the second. The first two entries
        // then go to the first row, because propDataItemList starts there. Above eight entries the
        // rest is not shown.
        const float s = n == 4 ? 1.1f : 1.0f;
        if (row1) row1->transform()->SetLocalScale({s, s, 1});
        if (row2) {
            row2->transform()->SetLocalScale({s, s, 1});
            row2->SetActive(true);
        }
        for (int p = 0; p < 8; ++p)
            if (propItemList[p]) propItemList[p]->gameObject()->SetActive(p < n);
    }
    // Has to follow the switching above: the default rule passes over inactive cells, so stale
    // states would send rewards to the wrong ones.
    FillCells(propDataItemList, entries, FillRule{});
    if (row1 && n != 0) row1->SetActive(true);

    ShowDiscount("Content/buyBtn/discount/discountText", false);
    ShowDiscount("Content/OneTimeBtn/discount/discountText", false);
    const std::string price = ShowPrice("Content/buyBtn/price", "Content/buyBtn/price_before");
    SetTextAt("Content/OneTimeBtn/price", price);
    // ShowPrice leaves the earlier price untouched when the item has none, so the node is hidden
    // to keep old text off the screen.
    SetActiveAt("Content/buyBtn/price_before", !qvopsItem->GetInfo("price_before", "").empty());

    Look(qvopsItem->GetInfo("UI", ""));
    // The checks use the enumerator's number, so reordering PromotionType changes what is shown. 8
    // and 10 show the video button, 9 the one-time button and other values the buy button; 9 and
    // 10 also show the time line and widen the reward area to 679 by 468.
    const int t = static_cast<int>(m_PromotionType);
    SetActiveAt("Content/buyBtn", t != 8 && t != 9 && t != 10);
    SetActiveAt("Content/advideoBtn", t == 8 || t == 10);
    SetActiveAt("Content/OneTimeBtn", t == 9);
    SetActiveAt("Content/time", t == 9 || t == 10);
    if (auto* r = GetComponent<plat::RectTransform>("Content/propTrans")) {
        const bool limited = t == 9 || t == 10;
        r->SetAnchoredPosition(limited ? plat::Vector2{19.41f, -9} : plat::Vector2{0, 0});
        r->SetSizeDelta(limited ? plat::Vector2{679, 468} : plat::Vector2{640, 450});
    }

    m_EndTime = qvopsItem->GetEndTime();
    if (auto* tx = GetComponent<TimeTxMP>("Content/timeObj/TimeTxMP")) tx->SetTimeStr(m_EndTime);
    // The timer of an earlier opening is stopped before the first Tick, so that two timers never
    // lower the same counters.
    clockTask = TimerHandle();
    Tick(true);
    plat::Handle<PromotionPanel> self = plat::MakeHandle(this);
    clockTask = TimerManager::Instance().Repeat(1000, 1000, [self] {
        if (PromotionPanel* p = self.Get()) p->Tick(false);
    });
    // The effect of the look restarts.
    TimerManager::Instance()
        .Delay(30,
               [self] {
                   PromotionPanel* p = self.Get();
                   plat::GameObject* effects = p ? p->GetGameObject("Content/effectTrans") : nullptr;
                   const int i = p ? static_cast<int>(p->m_PromotionType) : 99;
                   // The type's number serves as the child index, so the first four enumerators
                   // and the effect children must keep the same order. 99 stands for a closed
                   // panel; higher types and missing children restart nothing.
                   if (!effects || i >= 4 || i >= static_cast<int>(effects->transform()->children().size()))
                       return;
                   plat::GameObject* e = effects->transform()->children()[i]->gameObject();
                   e->SetActive(false);
                   e->SetActive(true);
               })
        .Detach();
}

// Each branch sets the type, the texts and only the positions it names; a node it does not move
// stays where it is. An unknown or empty UI value takes the last branch.
void PromotionPanel::Look(const std::string& ui) {
    plat::GameObject* title = GetGameObject("Content/title_text");
    plat::GameObject* desc = GetGameObject("Content/desc_text");
    // A null tips pointer leaves the tips text alone, as starter and halloween do, while a pointer
    // to an empty string clears it.
    auto texts = [this](const std::string& t, const std::string& d, const std::string* tips) {
        SetTextAt("Content/title_text", t);
        SetTextAt("Content/desc_text", d);
        if (tips) SetTextAt("Content/tips_text", *tips);
    };
    const std::string empty;
    // Cleared first, so that only the limited looks carry a count.
    m_LimitTime = 0;
    if (ui == "streakBird") {
        m_PromotionType = Type::streakBird;
        texts(Text(Language_Key::Event_bird_WildOfferTitle),
              Text(Language_Key::Event_bird_WildOfferDescription), &empty);
        MoveTo(title, 0, 455);
        MoveTo(desc, 0, 295);
        SetActiveAt("Content/timeObj", false);
    } else if (ui == "thanksgiving") {
        m_PromotionType = Type::THANKSGIVING;
        texts(Text(Language_Key::Discount_Thxgiving01), Text(Language_Key::Discount_Thxgiving01), &empty);
    } else if (ui == "limitTime" || ui == "limitTime_video") {
        const bool video = ui == "limitTime_video";
        m_PromotionType = video ? Type::ONETIME_LimitVideo : Type::ONETIME_Limit;
        texts(video ? empty : Text(Language_Key::Discount_OnceSaleTitle),
              video ? empty : Text(Language_Key::Discount_Thxgiving01), &empty);
        MoveTo(title, 0, 455);
        MoveTo(desc, 0, 321);
        SetActiveAt("Content/timeObj", false);
        // Tick lowers this count and closes the panel when it runs out. The text is written here
        // because the first Tick leaves it alone.
        m_LimitTime = 10;
        SetTextAt("Content/time", UtilsString::LanguageText(Language_Key::Discount_Timecount, 10));
        if (video)
            if (plat::GameObject* v = GetGameObject("Content/advideoBtn"))
                v->transform()->SetLocalPosition({0, -510, 0});
    } else if (ui == "starter") {
        m_PromotionType = Type::NOVICE;
        texts(Text(Language_Key::Discount_beginnerTitle), Text(Language_Key::Discount_Title), nullptr);
        MoveTo(title, 0, 455);
        MoveTo(desc, 0, 295);
    } else if (ui == "weekend") {
        m_PromotionType = Type::WEEKEND;
        texts(Text(Language_Key::RollDiscount_weekend), Text(Language_Key::Discount_WeekendDescription),
              &empty);
        MoveTo(desc, 22.1f, 262.5f);
        MoveTo(title, 22.1f, 404);
    } else if (ui == "halloween") {
        m_PromotionType = Type::HALLOWEEN;
        texts(Text(Language_Key::Discount_Title), Text(Language_Key::Discount_Onlychance), nullptr);
        MoveTo(desc, 22.1f, 310);
    } else if (ui == "oneTime" || ui == "oneTime_video") {
        const bool video = ui == "oneTime_video";
        m_PromotionType = video ? Type::ONETIMEVIDEO : Type::ONETIME;
        texts(video ? empty : Text(Language_Key::Discount_OnceSaleTitle),
              video ? empty : Text(Language_Key::Discount_Thxgiving01), &empty);
        MoveTo(title, 0, 455);
        MoveTo(desc, 0, 321);
        SetActiveAt("Content/timeObj", false);
        if (video)
            if (plat::GameObject* v = GetGameObject("Content/advideoBtn"))
                v->transform()->SetLocalPosition({0, -428.3f, 0});
    } else if (ui == "day") {
        m_PromotionType = Type::DAY;
        texts(Text(Language_Key::Discount_WeekdayTitle), Text(Language_Key::Discount_WeekdayDescription),
              &empty);
        MoveTo(title, 22.1f, 430);
        MoveTo(desc, 0, 270);
    } else {
        m_PromotionType = Type::DEFAULT;
        const std::string tips = Text(Language_Key::Discount_Onlychance);
        texts(Text(Language_Key::Discount_Title), Text(Language_Key::Discount_Title), &tips);
        MoveTo(title, 22.1f, 430);
    }
}

// Called once during opening with first set, then by the timer every second. The first call skips
// the ten-second limit, so the 10 written by Look stays until the first timer step; the steps then
// show 9 down to 1, and the tenth closes the panel.
void PromotionPanel::Tick(bool first) {
    auto* tx = GetComponent<TimeTxMP>("Content/timeObj/TimeTxMP");
    if (!tx) {
        clockTask = TimerHandle();
        return;
    }
    if ((m_PromotionType == Type::ONETIME_Limit || m_PromotionType == Type::ONETIME_LimitVideo) && !first) {
        --m_LimitTime;
        if (m_LimitTime < 1) {
            // The timer is dropped before the closing. OnClickClose closes directly here, as the
            // limited types are not among those that ask for confirmation.
            clockTask = TimerHandle();
            OnClickClose();
            return;
        }
        SetTextAt("Content/time", UtilsString::LanguageText(Language_Key::Discount_Timecount, m_LimitTime));
    }
    // Lowered by one per call and not compared with a clock, so the time shown relies on the ticks
    // arriving each second.
    --m_EndTime;
    tx->SetTimeStr(m_EndTime);
}

void PromotionPanel::OnClickBuy() {
    if (!m_OpenArgs || !qvopsItem) return;
    OfferGrant::Steps steps;
    steps.action = m_Action;
    steps.closePanel = [] { UIManager::Instance().CloseUI<PromotionPanel>(); };
    PurchaseWithSequence(*qvopsItem, QVCResGetFrom::iap, std::move(steps));
}

void PromotionPanel::OnClickVideo() {
    if (!qvopsItem) return;
    OfferGrant::Steps steps;
    steps.action = m_Action;
    // Differs from the buy path, which leaves holdCoins at its default.
    steps.holdCoins = false;
    steps.closePanel = [] { UIManager::Instance().CloseUI<PromotionPanel>(); };
    PurchaseWithSequence(*qvopsItem, QVCResGetFrom::video, std::move(steps));
}

// One-time offers open the confirmation and stay open themselves; other types close directly.
void PromotionPanel::OnClickClose() {
    if (m_PromotionType == Type::ONETIME || m_PromotionType == Type::ONETIMEVIDEO) {
        UIManager::Instance().OpenUI<SecondSurePanel>();
        return;
    }
    UIManager::Instance().CloseUI<PromotionPanel>();
}

void PromotionMinPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/PromotionMinPanel.prefab";
    m_IsCache = true;
    m_HasOpenAnim = true;
    m_IsBackGroundClose = false;
}

void PromotionMinPanel::OnAwake() {
    propItemList = CellsUnder("Content/propTrans/propTrans1");
    viewparts::OnClick(*this, "Content/buyBtn", [this] { OnClickBuy(); });
    viewparts::OnClick(*this, "Content/close_btn", [this] { OnClickClose(); });
}

void PromotionMinPanel::OnOpen() {
    auto data = std::dynamic_pointer_cast<PromotionPanelData>(m_OpenArgs);
    if (!data) return;
    qvopsItem = data->qvopsItem;
    qvopsItem->ActionShow();
    const auto& entries = qvopsItem->GetItems();
    const int n = static_cast<int>(entries.size());
    // Switched before the filling, since FillCells passes over inactive cells. The list comes
    // straight from CellsUnder, which adds a missing component, so unlike the larger panel's list
    // it has no null places for missing nodes.
    for (size_t p = 0; p < propItemList.size(); ++p)
        propItemList[p]->gameObject()->SetActive(static_cast<int>(p) < n);
    if (auto* h = GetComponent<plat::HorizontalLayoutGroup>("Content/propTrans/propTrans1"))
        h->spacing = n < 3 ? 320 : 275;
    FillRule rule;
    // In this panel u_ad_state takes the ordinary count path, without the no-ads badge.
    rule.adBadge = false;
    FillCells(propItemList, entries, rule);
    SetActiveAt("Content/propTrans/propTrans1", n != 1);

    m_EndTime = qvopsItem->GetEndTime();
    auto* tx = GetComponent<TimeTxMP>("Content/timeObj/TimeTxMP");
    if (tx) tx->SetTimeStr(m_EndTime);
    plat::Handle<PromotionMinPanel> self = plat::MakeHandle(this);
    // The same lambda runs once now and then every second. It looks up the panel and its time text
    // anew on each run, so a tick after the panel is gone does nothing.
    auto tick = [self] {
        PromotionMinPanel* p = self.Get();
        auto* t = p ? p->GetComponent<TimeTxMP>("Content/timeObj/TimeTxMP") : nullptr;
        if (t) t->SetTimeStr(--p->m_EndTime);
    };
    tick();
    clockTask = TimerManager::Instance().Repeat(1000, 1000, tick);
    ShowDiscount("Content/buyBtn/discount/discountText", false);
    const bool before = !qvopsItem->GetInfo("price_before", "").empty();
    ShowPrice("Content/buyBtn/price", "Content/buyBtn/price_before");
    if (before)
        if (auto* an = GetComponent<plat::Animator>("Content/buyBtn")) an->Play("Promotion_buyBtn", -1, 0);
    // The price sits at y -25 when an earlier price is shown and at 5 when it stands alone. Both
    // cases are written, as an earlier opening may have left the other position.
    if (plat::GameObject* price = GetGameObject("Content/buyBtn/price"))
        price->transform()->SetLocalPosition({-10, before ? -25.0f : 5.0f, 0});
    SetActiveAt("Content/buyBtn/price_before", before);

    const std::string ui = qvopsItem->GetInfo("UI", "");
    using T = PromotionPanel::PromotionType;
    // Title and type start from the defaults: halloween changes only the type and keeps this
    // title, and an unknown UI value changes neither.
    Language_Key title = Language_Key::Discount_Title;
    m_PromotionType = T::DEFAULT;
    if (ui == "halloween") {
        m_PromotionType = T::HALLOWEEN;
    } else if (ui == "weekend") {
        title = Language_Key::RollDiscount_weekend;
        m_PromotionType = T::WEEKEND;
    } else if (ui == "starter") {
        title = Language_Key::Discount_beginnerTitle;
        m_PromotionType = T::NOVICE;
    } else if (ui == "day") {
        title = Language_Key::Discount_WeekdayTitle;
        m_PromotionType = T::DAY;
    } else if (ui == "thanksgiving") {
        title = Language_Key::Discount_Thxgiving01;
        m_PromotionType = T::THANKSGIVING;
    }
    SetTextAt("Content/title_text", UtilsString::LanguageText(title));
}

void PromotionMinPanel::OnClickBuy() {
    if (!m_OpenArgs || !qvopsItem) return;
    OfferGrant::Steps steps;
    steps.closePanel = [] { UIManager::Instance().CloseUI<PromotionMinPanel>(); };
    // The small panel books and shows its purchase under the video reason, as the offer
    // reports have always counted it.
    PurchaseWithSequence(*qvopsItem, QVCResGetFrom::video, std::move(steps));
}

void PromotionMinPanel::OnClickClose() {
    UIManager::Instance().CloseUI<PromotionMinPanel>();
}
