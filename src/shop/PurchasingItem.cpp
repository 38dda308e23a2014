/*
 * Fills one page of the offer strip and handles its clicks. SetInfo hides all layouts, then shows
 * one: the battle-pass page when there is no item, an event or slot widget when the item's "UI"
 * info names one, and otherwise the plain offer, which PlainOffer and FillCells complete. Parts
 * are looked up by their path in the page template, and a missing part is skipped. Create must
 * have run before a page is filled, so SetInfo calls it first. Update counts down the plain
 * offer's clock, while purchases go through OfferGrant with callbacks that check the page still
 * exists.
 */
#include "shop/PurchasingItem.h"

#include "app/AssetType.h"
#include "app/QVCResGetFrom.h"
#include "app/QuvaneSDK.h"
#include "app/configs/ConfigKeys.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "core/UtilsString.h"
#include "core/UtilsTime.h"
#include "events/EventManager.h"
#include "fx/SoundManager.h"
#include "hud/RewardPannel.h"
#include "level/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/pass/TreasureBuyWindow.h"
#include "shop/DiscountText.h"
#include "shop/EventPurchasing.h"
#include "shop/OfferGrant.h"
#include "shop/OperateTool.h"
#include "shop/PromotionPropItem.h"
#include "shop/SlotPurchasing.h"

namespace {
// Logged with the entry's key and text when its count can't be parsed; the rest of the page is
// still filled.
constexpr const char* kParseError = "促销数据解析失败";
// Cell lists of the layouts, as named in the page template; the whole list ends with the
// single life cell and the single coin cell.
const char* const kSix[] = {"activity/LeftSixObj/Cell0", "activity/LeftSixObj/Cell1",
                            "activity/LeftSixObj/Cell2", "activity/LeftSixObj/Cell3",
                            "activity/LeftSixObj/Cell4", "activity/LeftSixObj/Cell5"};
const char* const kTwo[] = {"activity/LeftTwoObj/Cell0", "activity/LeftTwoObj/Cell1"};
const char* const kThree[] = {"activity/LeftThreeObj/Cell0", "activity/LeftThreeObj/Cell1",
                              "activity/LeftThreeObj/Cell2"};
const char* const kFour[] = {"activity/LeftFourObj/Cell0", "activity/LeftFourObj/Cell1",
                             "activity/LeftFourObj/Cell2", "activity/LeftFourObj/Cell3"};
const char* const kRightTwo[] = {"activity/RightTwoObj/Cell0", "activity/RightTwoObj/Cell1"};
// These two go last into propDataItemList, life before coin, because FillCells reaches them by
// counting back from the end.
const char* const kLifeCell = "activity/LifeCell";
const char* const kCoinCell = "activity/CoinCell";

std::string Info(const QVOPSItem& item, const char* key) {
    return item.GetInfo(key, "");
}
// Tests for the key itself, so an entry with an empty value still counts as present.
bool HasInfo(const QVOPSItem& item, const char* key) {
    for (const auto& [k, v] : item.GetInfos())
        if (k == key) return true;
    return false;
}
// The shown record of an event group (its current record in the event schedule), if any.
EventData* ShowEventOf(const std::string& group) {
    // Null both when there is no event manager and when the group has no shown record; users of
    // m_Event must check it.
    EventManager* em = EventManager::Instance();
    return em ? em->GetShowEvent(group) : nullptr;
}
}  // namespace

// Returns null for a path the template lacks. SetText and Show then do nothing, which lets page
// templates differ in the parts they carry.
plat::GameObject* PurchasingItem::Part(const std::string& path) const {
    plat::Transform* t = const_cast<PurchasingItem*>(this)->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}
void PurchasingItem::SetText(const std::string& path, const std::string& text) const {
    if (plat::GameObject* go = Part(path))
        if (auto* t = go->GetComponent<plat::Text>()) t->SetText(text);
}
void PurchasingItem::Show(const std::string& path, bool on) const {
    if (plat::GameObject* go = Part(path)) go->SetActive(on);
}

// Runs its body once, though both the scroll and SetInfo call it. A second pass would append the
// cells again and add a second listener to each button, so that one click would start two
// purchases.
void PurchasingItem::Create() {
    if (m_Created) return;
    m_Created = true;
    // The entry animation, the store's watch and the clocks run once a frame.
    WantUpdate(true);
    // A missing cell gives an empty handle that is still stored, so the positions of the cells
    // after it don't shift.
    auto cell = [this](const char* path) {
        plat::GameObject* go = Part(path);
        if (!go) return plat::Handle<PromotionPropItem>{};
        auto* c = go->GetComponent<PromotionPropItem>();
        if (!c) c = go->AddComponent<PromotionPropItem>();
        return plat::MakeHandle(c);
    };
    // The list gets 6 + 2 + 3 + 4 + 2 + 2 = 19 entries, with the single life cell at index 17 and
    // the single coin cell at 18. Add new lists before the last one, or FillCells picks the wrong
    // cells.
    for (auto list : {std::vector<const char*>(std::begin(kSix), std::end(kSix)),
                      std::vector<const char*>(std::begin(kTwo), std::end(kTwo)),
                      std::vector<const char*>(std::begin(kThree), std::end(kThree)),
                      std::vector<const char*>(std::begin(kFour), std::end(kFour)),
                      std::vector<const char*>(std::begin(kRightTwo), std::end(kRightTwo)),
                      std::vector<const char*>{kLifeCell, kCoinCell}})
        for (const char* p : list) propDataItemList.push_back(cell(p));
    if (plat::GameObject* s = Part("SlotPurchasing")) {
        auto* c = s->GetComponent<SlotPurchasing>();
        if (!c) c = s->AddComponent<SlotPurchasing>();
        c->Create();
        m_SlotPurchasing = plat::MakeHandle(c);
    }
    if (plat::GameObject* e = Part("EventPurchasing")) {
        auto* c = e->GetComponent<EventPurchasing>();
        if (!c) c = e->AddComponent<EventPurchasing>();
        c->Create();
        m_EventPurchasing = plat::MakeHandle(c);
    }
    // Paths without an object or a Button are passed over, so a template may leave out some of the
    // click areas bound below.
    auto bind = [this](const char* path, std::function<void()> fn) {
        if (plat::GameObject* go = Part(path))
            if (auto* b = go->GetComponent<plat::Button>()) b->onClick().AddListener(std::move(fn));
    };
    bind("activity/buy_btn", [this] { OnClickBuy(); });
    bind("activity/offer_img", [this] { OnClickBuy(); });
    bind("activity/NoPriceBuy_btn", [this] { OnClickBuy(); });
    bind("treasureMap/treasureMap_btn", [this] { OnClickTreasure(); });
    bind("treasureMap/treasureMap_img", [this] { OnClickTreasure(); });
}

// Takes seconds and cuts down to whole units: 5400 gives 1 with the hour text, 1800 gives 30 with
// the minute text. Just the minute form carries the size tag.
std::string PurchasingItem::TimeFormat(int time) {
    if (time >= 3600)
        return std::to_string(time / 3600) + UtilsString::LanguageText(Language_Key::Time_Caphour);
    return "<size=50>" + std::to_string(time / 60) + UtilsString::LanguageText(Language_Key::Time_Capmin);
}

// Pages are reused, so everything a former offer left behind is reset before a layout is chosen.
// Clearing m_Event keeps a later purchase from marking the former event as bought, and clearing
// m_Clock stops the countdown for layouts that don't start it.
void PurchasingItem::SetInfo(std::optional<QVOPSItem> item, PurchasingOpenType openType,
                             std::optional<QVOPSItem> ops, FailType type, std::function<void(int)> timeEnd) {
    Create();
    qvopsItem = std::move(item);
    m_OpenType = openType;
    m_Ops = std::move(ops);
    m_FailType = type;
    m_TimeEndCall = std::move(timeEnd);
    // Lets SetAni play the price button's animation once more for the new content.
    OneOpen = true;
    m_Event = nullptr;
    m_Clock = false;
    for (auto& h : propDataItemList)
        if (PromotionPropItem* c = h.Get()) c->gameObject()->SetActive(false);
    Show("SlotPurchasing", false);
    Show("EventPurchasing", false);
    Show("treasureMap", false);
    Show("activity", false);

    // No item is the sign for the battle-pass page. OnClickBuy, SetAni and SetCloseTreasure test
    // for the same thing.
    if (!qvopsItem) {
        // The battle-pass page.
        m_Layout = "treasure";
        Show("treasureMap/treasureMapLife", openType == PurchasingOpenType::Life);
        Show("treasureMap/treasureMapRevive", openType == PurchasingOpenType::Revive);
        Show("treasureMap/treasureMapEff", false);
        if (plat::GameObject* b = Part("treasureMap/treasureMap_btn"))
            if (auto* r = b->GetComponent<plat::RectTransform>())
                r->SetAnchoredPosition(openType == PurchasingOpenType::Revive ? plat::Vector2{252, -95}
                                                                              : plat::Vector2{240, 80});
        if (plat::GameObject* img = Part("treasureMap"))
            if (auto* i = img->GetComponent<plat::Image>())
                i->SetSprite(
                    std::string("Assets/Arts/Textures/UIBigTextrue/") +
                    (openType == PurchasingOpenType::Revive ? "treasure_map_pic4" : "treasure_map_pic5") +
                    ".png");
        Show("treasureMap", true);
        return;
    }
    Show("activity", true);
    const QVOPSItem& it = *qvopsItem;
    const std::string ui = Info(it, "UI");
    struct EventPage {
        const char* a;
        const char* b;
        EventState state;
        const char* group;
        const char* node;
    };
    // Each row accepts two "UI" spellings for one event. A row with a node takes its offer from
    // that node's list; a null node means the item passed in is shown itself.
    static const EventPage kEvents[] = {
        {"streakBird", "pro_streakBird", EventState::StreakBird, "streakBird", "ps_reviveBirdRight"},
        {"streakDesert", "pro_streakDesert", EventState::Pyramid, "pyramid", "ps_reviveDesertRight"},
        {"Boss", "pro_Boss", EventState::Boss, "Boss", nullptr},
    };
    for (const EventPage& e : kEvents) {
        if (ui != e.a && ui != e.b) continue;
        m_Layout = "event";
        Show("activity", false);
        Show("EventPurchasing", true);
        m_Event = ShowEventOf(e.group);
        EventPurchasing* w = m_EventPurchasing.Get();
        if (!w) return;
        // The widget keeps the callback and may call it after this page is destroyed, so the
        // handle is tested before the page is touched.
        plat::Handle<plat::Object> alive = plat::MakeHandle(static_cast<plat::Object*>(this));
        auto close = [this, alive] {
            if (alive) EventClose();
        };
        if (!e.node) {
            w->SetInfo(it, close, e.state);
            if (HasInfo(it, "percent_off")) SetText("EventPurchasing/discount_text", DiscountText::OfItem(it));
            return;
        }
        std::vector<QVOPSItem> list = QuvaneSDK::GetOPSItemList(e.node);
        if (list.empty() || list.front().ACTION != "proContrastive") return;
        std::vector<QVOPSItem> children = list.front().GetQVOPSItemList();
        if (children.empty()) return;
        // Picks the child offer by level: 6 to 10 takes the second, 11 to 15 the third, any other
        // level the first. A list too short for its range also falls back to the first, so level
        // 12 with two children uses index 0.
        const int L = LevelManager::Instance().PlayingPlusLevel();
        const size_t n = children.size();
        size_t idx = 0;
        if (L >= 6 && L <= 10 && n >= 2) idx = 1;
        if (L >= 11 && L <= 15 && n >= 3) idx = 2;
        w->SetInfo(children[idx], close, e.state);
        if (HasInfo(children[idx], "percent_off"))
            SetText("EventPurchasing/discount_text", DiscountText::OfItem(children[idx]));
        return;
    }
    if (ui == "slot") {
        m_Layout = "slot";
        qvopsItem->ActionShow();
        Show("activity", false);
        Show("SlotPurchasing", true);
        // The slot widget gets TimeEnd as its last callback; through it the strip learns that this
        // page's time is over and can move on.
        plat::Handle<plat::Object> alive = plat::MakeHandle(static_cast<plat::Object*>(this));
        if (SlotPurchasing* s = m_SlotPurchasing.Get())
            s->SetInfo(it, nullptr, m_FailType, [this, alive] {
                if (alive) TimeEnd();
            });
        return;
    }
    PlainOffer();
}

// Needs qvopsItem to be set and relies on SetInfo having hidden the cells, since it switches on
// just what this offer uses.
void PurchasingItem::PlainOffer() {
    QVOPSItem& it = *qvopsItem;
    it.ActionShow();
    Show("EventPurchasing", false);
    std::vector<std::pair<std::string, std::string>> entries;
    bool ads = false;
    for (const auto& e : it.GetItems()) {
        // The advert entry is shown by its own object and kept out of entries; otherwise it would
        // count as a reward and change which cell group FillCells chooses.
        if (e.first == "u_ad_state") {
            ads = true;
            continue;
        }
        entries.push_back(e);
    }
    Show("activity/ADSObj", ads);
    const bool hasUI = HasInfo(it, "UI");
    const std::string ui = Info(it, "UI");
    // The title's text key is built from the "UI" value, so "life" looks up "RollDiscount_life".
    SetText("activity/m_NameTex", hasUI ? UtilsString::LanguageText(std::string_view("RollDiscount_" + ui))
                                        : UtilsString::LanguageText(Language_Key::Discount_beginnerTitle));
    if (ui == "life") {
        m_Layout = "life";
        Show("activity/Clock", false);
        Show("activity/m_lifeObj", true);
        // Every entry writes the same text part, so with several entries the last one that parses
        // stays on show.
        for (const auto& [key, text] : entries) {
            int count = 0;
            if (!OperateTool::ParseCount(text, count)) {
                Log::E(kParseError, " ", key, "=", text);
                continue;
            }
            SetText("activity/m_lifeObj/m_lifeCount", TimeFormat(count));
        }
    } else {
        m_Layout = "cells";
        Show("activity/Clock", true);
        Show("activity/m_lifeObj", false);
        SetText("activity/m_lifeObj/m_lifeCount", "");
        FillCells(entries);
    }
    // An item with "UI" brings its own end time; one without takes that of the offer passed as
    // ops.
    const QVOPSItem* timed = hasUI ? &it : (m_Ops ? &*m_Ops : nullptr);
    // Without a parent offer an item without "UI" has no end of its own: the clock shows zero.
    endTime = timed ? timed->GetEndTime() : 0;
    SetText("activity/Clock/time_text", UtilsTime::GetTimeStr(endTime));
    StartClock();
    if (HasInfo(it, "percent_off")) SetText("activity/discount_text", DiscountText::OfItem(it));
    if (HasInfo(it, "price_before")) {
        // strtof reads the leading number, so "9.99" gives 9.99, and text that doesn't start with
        // a number gives 0.
        const float before = std::strtof(Info(it, "price_before").c_str(), nullptr);
        const QVSeri_IAPPrice p = QuvaneSDK::IapGetPrice(it.PRICE, it.ACTION, before);
        SetText("activity/buy_btn/price_text", p.price);
        SetText("activity/buy_btn/price_before_text", p.parity);
        Show("activity/buy_btn", true);
        Show("activity/NoPriceBuy_btn", false);
    } else {
        // Without an earlier price the button that has no room for one is shown instead. One of
        // the two buttons is always switched off, so they never overlap.
        const QVSeri_IAPPrice p = QuvaneSDK::IapGetPrice(it.PRICE, it.ACTION, 0);
        SetText("activity/buy_btn/price_text", p.price);
        SetText("activity/NoPriceBuy_btn/NopriceText", p.price);
        Show("activity/buy_btn", false);
        Show("activity/NoPriceBuy_btn", true);
    }
    if (plat::GameObject* t = Part("activity/titleImg"))
        if (auto* img = t->GetComponent<plat::Image>()) {
            // A "UI" of "life" loads life_bg.png; an item without "UI" loads starter_bg.png.
            img->SetSprite("Assets/Arts/Textures/Single/PromotionTitleText/" +
                           (hasUI ? ui + "_bg" : std::string("starter_bg")) + ".png");
            t->SetActive(true);
        }
}

// Splits the rewards into life and coin entries (c) and all others (o), because each side has its
// own cell groups. Coin, life and two other rewards give c = 2 and o = 2, which shows RightTwoObj
// and LeftTwoObj.
void PurchasingItem::FillCells(const std::vector<std::pair<std::string, std::string>>& entries) {
    int c = 0, o = 0;
    for (const auto& e : entries) {
        const AssetType t = OperateTool::ConversionAssetType(e.first);
        (t == AssetType::Life || t == AssetType::Coin ? c : o)++;
    }
    // With c == 1 this group stays hidden and the single life or coin cell is used instead.
    Show("activity/RightTwoObj", c == 2);
    Show("activity/LeftTwoObj", o == 1 || o == 2);
    Show("activity/LeftThreeObj", o == 3);
    Show("activity/LeftFourObj", o == 4);
    Show("activity/LeftSixObj", o >= 5);
    const size_t all = propDataItemList.size();
    // Finds a cell by its object rather than by index, so the group lists can change without index
    // sums here.
    auto at = [this](const char* path) -> PromotionPropItem* {
        for (auto& h : propDataItemList)
            if (PromotionPropItem* p = h.Get(); p && p->gameObject() == Part(path)) return p;
        return nullptr;
    };
    // k numbers the left-hand cells only. Life and coin entries take one off and the loop's end
    // adds it back: for coin, A, life, B the rewards A and B get k = 0 and k = 1.
    int k = 0;
    for (const auto& [key, text] : entries) {
        if (k >= static_cast<int>(entries.size())) break;
        const AssetType type = OperateTool::ConversionAssetType(key);
        PromotionPropItem* cell = nullptr;
        if (type == AssetType::Coin) {
            cell = c == 1 ? propDataItemList[all - 1].Get() : at(kRightTwo[0]);
            --k;
        } else if (type == AssetType::Life) {
            cell = c == 1 ? propDataItemList[all - 2].Get() : at(kRightTwo[1]);
            --k;
        } else if (k >= 0) {
            // The group tested here must match the one shown above for the same o. With more than
            // six such rewards, those from k = 6 on find no cell and are left out.
            if (o >= 5 && k < 6)
                cell = at(kSix[k]);
            else if (o <= 2 && k < 2)
                cell = at(kTwo[k]);
            else if (o == 3 && k < 3)
                cell = at(kThree[k]);
            else if (o == 4 && k < 4)
                cell = at(kFour[k]);
        }
        int count = 0;
        // An entry that can't be parsed hides its cell but still uses up its place, so the rewards
        // after it keep their positions.
        if (!OperateTool::ParseCount(text, count)) {
            Log::E(kParseError, " ", key, "=", text);
            if (cell) cell->gameObject()->SetActive(false);
        } else if (cell) {
            cell->gameObject()->SetActive(true);
            // The third argument is true from a count of 250 up, but never for coins.
            cell->SetData(type, count, type != AssetType::Coin && count >= 250, false);
        }
        ++k;
    }
}

// A wait of zero makes the first Update tick at once; later ticks come a second apart.
void PurchasingItem::StartClock() {
    m_Clock = true;
    m_ClockWait = 0;
}

void PurchasingItem::Update(float dt) {
    if (!m_Clock) return;
    m_ClockWait -= dt;
    if (m_ClockWait > 0) return;
    // Adding 1 instead of setting it keeps the overshoot, so the clock doesn't drift: a wait of
    // -0.02 becomes 0.98. After a long frame the ticks owed are made up one per call.
    m_ClockWait += 1;
    --endTime;
    plat::GameObject* t = Part("activity/Clock/time_text");
    // With no text to write to, the clock switches itself off rather than searching for the part
    // every second.
    if (!t) {
        m_Clock = false;
        return;
    }
    SetText("activity/Clock/time_text", UtilsTime::GetTimeStr(endTime));
}

// Plays once per SetInfo, however often the page is scrolled into view. OneOpen is cleared only
// after an animator was found, so a call that finds none doesn't use up the turn.
void PurchasingItem::SetAni() {
    if (!qvopsItem || !OneOpen) return;
    plat::GameObject* price = Part("activity/buy_btn");
    auto* a = price ? price->GetComponent<plat::Animator>() : nullptr;
    if (!a) return;
    OneOpen = false;
    a->Play("Promotion_buyBtn");
}

// Hides just the battle-pass page. The caller has to lay out the strip afterwards to close the
// gap.
void PurchasingItem::SetCloseTreasure() {
    if (!qvopsItem) gameObject()->SetActive(false);
}

// Reads nodeId when the time ends, not when the page was filled, because each layout pass may
// renumber the pages.
void PurchasingItem::TimeEnd() {
    if (m_TimeEndCall) m_TimeEndCall(nodeId);
}

void PurchasingItem::EventClose() {
    if (m_Event) m_Event->isBuy = true;
    gameObject()->SetActive(false);
}

// The item is copied so the purchase doesn't depend on qvopsItem, which another SetInfo may
// replace meanwhile. Both steps check the handle because the page can be gone when the store
// answers.
void PurchasingItem::OnClickBuy() {
    if (!qvopsItem) return;
    QVOPSItem item = *qvopsItem;
    plat::Handle<plat::Object> alive = plat::MakeHandle(static_cast<plat::Object*>(this));
    OfferGrant::Steps steps;
    steps.action = [this, alive] {
        if (alive && m_Event) m_Event->isBuy = true;
    };
    // The page must be hidden before the refresh is sent: the scroll's layout counts active pages,
    // and in the other order it would still give this one a place.
    steps.closePanel = [this, alive] {
        if (!alive) return;
        gameObject()->SetActive(false);
        TypeEventSystem::Send(EventType::PurchasingRefresh{});
    };
    OfferGrant::Buy(item, std::move(steps));
}

void PurchasingItem::OnClickTreasure() {
    TreasureBuyWindow::Open(QVCString::storeNode_storeBattlePass);
}
