/*
 * Drives three offer popups that share one course: the init flags, cells and buttons wired once on
 * awake, then an open that casts m_OpenArgs to the panel's own data type and fills the view from
 * the item in it. A failed cast ends the open early, and the buy handlers then return without a
 * purchase. Two panels buy through PurchaseWithSequence with a set of steps, while the gift packs
 * build a booking for the tapped pack. Time is shown in two ways: the weekend offer counts a
 * number down on its own timer, the gift packs redraw on the per-second event.
 */
#include "shop/offers/SeasonOffers.h"

#include "app/PlayerDataMgr.h"
#include "app/QVCResGetFrom.h"
#include "app/QuvaneSDK.h"
#include "app/configs/ConfigKeys.h"
#include "app/widgets/AssetContainer.h"
#include "core/EventType.h"
#include "core/LanguageText.h"
#include "core/TimerManager.h"
#include "core/Tool.h"
#include "core/TypeEventSystem.h"
#include "core/UtilsString.h"
#include "fx/SoundManager.h"
#include "home/MainExplorePanel.h"
#include "hud/RewardPannel.h"
#include "hud/ViewParts.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "shop/DiscountText.h"
#include "shop/OperateTool.h"
#include "shop/PromotionPropItem.h"
#include "ui/ResPanel.h"
#include "ui/TimeTxMP.h"
#include "ui/UIManager.h"

void WeekendPromotionPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/WeekendPromotionPanel.prefab";
    m_IsCache = false;
    // OnOpen plays the entrance animation and the opening sound itself, which is why both the
    // open-animation and the open-audio flag are off.
    m_HasOpenAnim = false;
    m_IsOpenAudio = false;
    m_IsBackGroundClose = false;
}

void WeekendPromotionPanel::OnAwake() {
    ShowItemList = CellsUnder("Content/propTrans");
    // Cells start hidden, so an open without usable data, which returns before FillCells, shows no
    // empty reward cells.
    for (PromotionPropItem* c : ShowItemList) c->gameObject()->SetActive(false);
    viewparts::OnClick(*this, "Content/buyBtn", [this] { OnClickBuy(); });
    viewparts::OnClick(*this, "Content/close_btn", [this] { OnClickClose(); });
}

void WeekendPromotionPanel::OnOpen() {
    // Both ways out of the panel switch Content off, so it has to be switched on again before the
    // animator under it is played.
    SetActiveAt("Content", true);
    if (auto* an = GetComponent<plat::Animator>("Content")) {
        an->SetEnabled(true);
        an->Play("WeekendPromotionPanel_An", -1, 0);
    }
    SoundManager::PlayAudioEffect("WeekendSaleOpen");
    auto data = std::dynamic_pointer_cast<WeekendPromotionPanelData>(m_OpenArgs);
    // Arguments that are missing or of another type give null here. Dropping the item makes
    // OnClickBuy return at once, and no clock is started.
    if (!data) {
        qvopsItem.reset();
        return;
    }
    qvopsItem = data->qvopsItem;
    m_Action = data->m_Action;
    m_CloseAction = data->m_CloseAction;
    qvopsItem->ActionShow();
    FillRule rule;
    rule.activate = true;
    rule.hideFailed = false;
    FillCells(ShowItemList, qvopsItem->GetItems(), rule);
    ShowPrice("Content/buyBtn/price", "Content/buyBtn/price_before");
    SetActiveAt("Content/buyBtn/price_before", !qvopsItem->GetInfo("price_before", "").empty());
    ShowDiscount("Content/buyBtn/discount/discountText", false);
    // UpdateClock takes one off this value on each tick, so it is handled as seconds left and not
    // as a point in time.
    m_EndTime = qvopsItem->GetEndTime();
    if (auto* t = GetComponent<TimeTxMP>("Content/timeObj/TimeTxMP")) t->SetTimeStr(m_EndTime);
    clockTask = TimerHandle();
    // 0.7 s: the effect; 1 s: the first tick; then a tick each second (the entrance animator
    // is switched off at the second).
    plat::Handle<WeekendPromotionPanel> self = plat::MakeHandle(this);
    // This one-shot is detached and kept in no member, so OnClose does not stop it. It reaches the
    // panel through a handle and does nothing once the panel is gone; the effect is also skipped
    // if the animator has been switched off by then.
    TimerManager::Instance()
        .Delay(700,
               [self] {
                   WeekendPromotionPanel* p = self.Get();
                   if (!p) return;
                   if (auto* an = p->GetComponent<plat::Animator>("Content"); an && an->enabled())
                       p->SetActiveAt("Content/effect_roumaoyan", true);
               })
        .Detach();
    // The tick number sits behind a shared pointer because a lambda that is not mutable cannot
    // change its own captures. The first tick passes 0, the second 1.
    auto step = std::make_shared<int>(0);
    clockTask = TimerManager::Instance().Repeat(1000, 1000, [self, step] {
        if (WeekendPromotionPanel* p = self.Get()) p->UpdateClock((*step)++);
    });
    SetTextAt("Content/title_text", UtilsString::LanguageText(Language_Key::RollDiscount_weekend));
}

// One tick of the count-down. With 2 seconds left the ticks show 1 and then 0, and the third finds
// nothing left and drops the timer. The animator part stands before the time check, so the tick
// that stops the clock can still switch the animator off.
void WeekendPromotionPanel::UpdateClock(int step) {
    if (step > 0)
        if (auto* an = GetComponent<plat::Animator>("Content"); an && an->enabled()) {
            // Once the animator is off it no longer drives the cells, so their scale is set to
            // full by hand instead of depending on the pose in which it stopped.
            an->SetEnabled(false);
            for (PromotionPropItem* c : ShowItemList) c->transform()->SetLocalScale({1, 1, 1});
        }
    if (m_EndTime <= 0) {
        clockTask = TimerHandle();
        return;
    }
    --m_EndTime;
    if (auto* t = GetComponent<TimeTxMP>("Content/timeObj/TimeTxMP")) t->SetTimeStr(m_EndTime);
}

// Works on the same effect object as the 0.7 s timer of OnOpen, so whichever runs last decides
// whether it is seen.
void WeekendPromotionPanel::SetEffActive(bool active) {
    SetActiveAt("Content/effect_roumaoyan", active);
}

// Hands the purchase over as steps: the caller's action, how to close this panel, and what follows
// the reward. m_CloseAction goes in as rewardClosed, so closePanel must not run it as well.
void WeekendPromotionPanel::OnClickBuy() {
    if (!qvopsItem) return;
    OfferGrant::Steps steps;
    steps.holdCoins = false;
    steps.action = m_Action;
    steps.closePanel = [this] {
        SetActiveAt("Content", false);
        UIManager::Instance().CloseUI<WeekendPromotionPanel>();
    };
    steps.rewardClosed = m_CloseAction;
    PurchaseWithSequence(*qvopsItem, QVCResGetFrom::iap, std::move(steps));
}

// The close action runs first, while the panel is still open; Content is hidden next and the panel
// closed last.
void WeekendPromotionPanel::OnClickClose() {
    if (m_CloseAction) m_CloseAction();
    SetActiveAt("Content", false);
    UIManager::Instance().CloseUI<WeekendPromotionPanel>();
}

// Whole-number division drops the remainder: "20" gives (100 - 20) / 10 = 8, while "30" gives 7,
// the same as "25".
std::string ChristmasGiftPackPanel::ChangeChinaString(const std::string& text) {
    int n = 0;
    if (!OperateTool::ParseCount(text, n)) return text;
    return std::to_string((100 - n) / 10);
}

void ChristmasGiftPackPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/ChristmasGiftPackPanel.prefab";
    m_IsCache = false;
    m_HasOpenAnim = true;
    m_IsBackGroundClose = false;
}

void ChristmasGiftPackPanel::OnAwake() {
    // The order matters: entry k of gitLists belongs to pack k of the data. The all-pack has no
    // containers here, so gitLists has three entries against four buttons.
    for (const char* pack : {"Content/other/1/gift", "Content/other/2/gift", "Content/other/3/gift"})
        gitLists.push_back(ContainersUnder(pack));
    const char* buttons[] = {"Content/other/1/buyBtn", "Content/other/2/buyBtn", "Content/other/3/buyBtn",
                             "Content/other/all/buyBtn"};
    // k is captured by value and is the index into data->lists that OnClickBuy expects: 0 to 2 for
    // the single packs, 3 for the all-pack.
    for (int k = 0; k < 4; ++k) viewparts::OnClick(*this, buttons[k], [this, k] { OnClickBuy(k); });
    viewparts::OnClick(*this, "Content/other/close", [this] { OnClickClose(); });
}

void ChristmasGiftPackPanel::AddListener() {
    Register<EventType::RefreshPerSecond>(this, &ChristmasGiftPackPanel::RefreshPerSecond);
}

void ChristmasGiftPackPanel::RefreshPerSecond(const EventType::RefreshPerSecond&) {
    // The event can arrive before an open has set data or while the panel is hidden, and in both
    // cases there is no time to draw.
    if (!data || !GetGameObjectRaw() || !GetGameObjectRaw()->activeInHierarchy()) return;
    SetTextAt("Content/other/Clock/TMP_Name", Tool::GetTimeStr(&data->item, true));
}

// Starts the character animation and the sound first, then fills the view. Prices, badge and gifts
// are filled once per panel object, while the time and the discount text are written on each open
// that has data.
void ChristmasGiftPackPanel::OnOpen() {
    if (auto* sk = GetComponent<plat::SkeletonAnimation>("Content/spine")) {
        sk->state().SetAnimation(0, "shengdancuxiao", false);
        plat::Handle<plat::SkeletonAnimation> h = plat::MakeHandle(sk);
        // An earlier registration is removed first, so that opening again without OnClickClose in
        // between does not stack handlers. An id of 0 stands for no registration.
        if (m_SpineReg) sk->state().Complete.Remove(m_SpineReg);
        // When the opening animation has run once, idle takes over in a loop. The name test is
        // needed because the handler hears completions of other animations too, and idle must not
        // restart itself.
        m_SpineReg = sk->state().Complete.Add([h](plat::TrackEntry& e) {
            if (e.animationName() == "shengdancuxiao")
                if (plat::SkeletonAnimation* s = h.Get()) s->state().SetAnimation(0, "idle", true);
        });
    }
    SoundManager::PlayAudioEffect("ChristmasSaleOpen");
    data = std::dynamic_pointer_cast<ChristmasGiftPackPanelData>(m_OpenArgs);
    if (!data) return;
    qvopsItem = data->item;
    qvopsItem->ActionShow();
    // Draws the time at once instead of leaving the label stale until the next event. It has to
    // follow the assignment of data, since the handler returns without it.
    RefreshPerSecond({});
    if (auto* an = GetComponent<plat::Animator>("Content")) an->Play("ChristmasGiftPackPanel_In", -1, 0);
    const auto& packs = data->lists;
    // Indices 0 to 3 are read below, so fewer than four packs skip the whole block. setUI then
    // stays false and a later open can still fill the view.
    if (!setUI && packs.size() >= 4) {
        const char* prices[] = {"Content/other/1/buyBtn/Text", "Content/other/2/buyBtn/Text",
                                "Content/other/3/buyBtn/Text", "Content/other/all/buyBtn/Text"};
        for (int k = 0; k < 4; ++k)
            SetTextAt(prices[k], QuvaneSDK::IapGetPrice(packs[k].PRICE, packs[k].ACTION, 0).price);
        percent_offString = packs[3].GetInfo("percent_off", "");
        // A broken value hides the badge as a missing one does.
        if (!percent_offString.empty() && DiscountText::Percent(percent_offString) == 0) percent_offString.clear();
        SetActiveAt("Content/other/all/buyBtn/img", !percent_offString.empty());
        for (int k = 0; k < 3; ++k) {
            // next counts filled containers, not entries, so an entry whose count does not parse
            // leaves no gap. If the second of three entries fails, the first and third land in
            // containers 0 and 1.
            size_t next = 0;
            for (const auto& [key, text] : packs[k].GetItems()) {
                if (next >= gitLists[k].size()) break;
                int count = 0;
                if (!OperateTool::ParseCount(text, count)) continue;
                gitLists[k][next++]->Initialize(OperateTool::ConversionAssetType(key), count);
            }
        }
        setUI = true;
    }
    // Stands outside the one-time block, so a repeated open writes the text in the language set at
    // that moment.
    if (!percent_offString.empty()) {
        const LangUageEnum lang = PlayerDataMgr::Instance()->LangUage;
        // Chinese texts name the tenths still to pay and the others the discount itself, so "25"
        // becomes "7" for CN and TC but goes through DiscountText::Of elsewhere.
        const std::string value = lang == LangUageEnum::CN || lang == LangUageEnum::TC
                                      ? ChangeChinaString(percent_offString)
                                      : DiscountText::Of(percent_offString);
        SetTextAt("Content/other/all/buyBtn/img/percent_off",
                  UtilsString::LanguageText(Language_Key::ChooseOneSale_BuyAllButton, value));
    }
}

// Buys one pack by its index in data->lists; without data, or with an index out of range, nothing
// happens. The mark travels in the booking with the entries and is keyed with the pack's own ID,
// so buying one pack does not mark another.
void ChristmasGiftPackPanel::OnClickBuy(int listIndex) {
    if (!data || listIndex < 0 || listIndex >= static_cast<int>(data->lists.size())) return;
    const QVOPSItem pack = data->lists[listIndex];
    OfferGrant::Booking booking;
    booking.entries = pack.GetItems();
    booking.reason = QVCResGetFrom::iap;
    booking.rule = OfferGrant::Rule::CollectThenGrant;
    booking.marks.push_back({pack.ExtraParamsKey(pack.ID), "1"});
    // The callback uses no captured panel pointer: it closes by type, and does so from the
    // function given to ShowBoughtRewards, not before the rewards are shown.
    Purchase(pack, booking, [](OfferPanel*, const std::vector<int>& rewards) {
        ShowBoughtRewards([] { UIManager::Instance().CloseUI<ChristmasGiftPackPanel>(); }, rewards,
                          QVCResGetFrom::iap, {});
    });
}

void ChristmasGiftPackPanel::OnClickClose() {
    // Takes the completion handler off again and sets the id back to 0, which the next open reads
    // as nothing to remove.
    if (auto* sk = GetComponent<plat::SkeletonAnimation>("Content/spine"); sk && m_SpineReg) {
        sk->state().Complete.Remove(m_SpineReg);
        m_SpineReg = 0;
    }
    UIManager::Instance().CloseUI<ChristmasGiftPackPanel>();
}

void MinerPromotionPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/MinerPromotionPanel.prefab";
    m_IsCache = false;
    m_HasOpenAnim = true;
    m_IsBackGroundClose = false;
}

void MinerPromotionPanel::OnAwake() {
    ShowItemList = CellsUnder("Content/propFourTrans");
    viewparts::OnClick(*this, "Content/buyBtn", [this] { OnClickBuy(); });
    viewparts::OnClick(*this, "Content/close_btn", [this] { OnClickClose(); });
}

// Casts the arguments before anything is played, so an open without data shows no entrance. The
// activity type then chooses skin, title, description and sound, while price, cells and discount
// are handled alike for both types.
void MinerPromotionPanel::OnOpen() {
    auto data = std::dynamic_pointer_cast<MinerPromotionPanelData>(m_OpenArgs);
    if (!data) {
        qvopsItem.reset();
        return;
    }
    if (auto* an = GetComponent<plat::Animator>("Content")) an->Play("MinerPromotionPanel_In", -1, 0);
    qvopsItem = data->qvopsItem;
    m_Type = data->type;
    if (auto* sk = GetComponent<plat::SkeletonAnimation>("Content/Background")) {
        // The skin name must be set before Initialize, which reads it while building the skeleton.
        // Passing true forces a rebuild, as a skeleton that is already set up would otherwise keep
        // its old skin.
        sk->initialSkinName = m_Type == MinerActivityType::Christmas ? "christmas" : "normal";
        sk->Initialize(true);
    }
    qvopsItem->ActionShow();
    FillCells(ShowItemList, qvopsItem->GetItems(), FillRule{});
    SetTextAt("Content/buyBtn/price", QuvaneSDK::IapGetPrice(qvopsItem->PRICE, qvopsItem->ACTION, 0).price);
    ShowDiscount("Content/buyBtn/discount/discountText", false);
    const bool christmas = m_Type == MinerActivityType::Christmas;
    SetTextAt("Content/title_text", UtilsString::LanguageText(christmas ? Language_Key::SantaOffer_Title
                                                                        : Language_Key::MinerOffer_Title));
    SetTextAt("Content/Des", UtilsString::LanguageText(christmas ? Language_Key::SantaOffer_Desc
                                                                 : Language_Key::MinerOffer_Desc));
    if (christmas) SoundManager::PlayAudioEffect("SantaClawOfferOpen");
}

// This panel's data carries no callbacks, so the action and rewardClosed steps stay empty and
// closing is the one step supplied.
void MinerPromotionPanel::OnClickBuy() {
    if (!qvopsItem) return;
    OfferGrant::Steps steps;
    steps.holdCoins = false;
    steps.closePanel = [] { UIManager::Instance().CloseUI<MinerPromotionPanel>(); };
    PurchaseWithSequence(*qvopsItem, QVCResGetFrom::iap, std::move(steps));
}

void MinerPromotionPanel::OnClickClose() {
    UIManager::Instance().CloseUI<MinerPromotionPanel>();
}
