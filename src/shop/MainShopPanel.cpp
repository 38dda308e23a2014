/*
 * Builds and runs the store page: it clones rows from templates, decides which are visible, and
 * plays their entry one after another. AttachTo prepares the node and Create does the one-time
 * wiring; OnOpen then picks the gift offer and hands over to RefreshUI, which the purchase events
 * also reach. RefreshUI reads origin, needCoin and the gift flags, so these must be set before it
 * runs. Update later releases the animators that RefreshUI has queued and paused.
 */
#include "shop/MainShopPanel.h"

#include <algorithm>

#include "app/AssetLoader.h"
#include "app/Cloud.h"
#include "app/PlayerDataMgr.h"
#include "app/QVCString.h"
#include "app/QuvaneSDK.h"
#include "app/TreasureDataMgr.h"
#include "app/TreasureSeason.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/UtilsString.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/pass/TreasureBuyWindow.h"
#include "shop/PurchaseLedger.h"
#include "shop/ShopItem.h"
#include "ui/CanvasMask.h"
#include "ui/ResPanel.h"
#include "ui/Tool_Display.h"
#include "ui/UIRoot.h"

namespace {
constexpr const char* kContent = "Scroll View/Viewport/Content";
constexpr float kRowGap = 24;

// Accepts null, so the result of a Find can be stored directly; a missing node becomes an empty
// handle.
plat::Handle<plat::GameObject> H(plat::Transform* t) {
    return t ? t->gameObject()->handle() : plat::Handle<plat::GameObject>{};
}
// Gives null once the node is gone or was never found, which is why callers test the result before
// using it.
plat::Transform* Tr(const plat::Handle<plat::GameObject>& h) {
    plat::GameObject* go = h.Get();
    return go ? go->transform() : nullptr;
}
bool Paid() {
    return QuvaneSDK::UserTimesIap() >= 1;
}
// A null path means the node itself carries the button. A missing node or button is skipped
// silently, so a template may leave parts out.
void OnClickOf(plat::Transform* t, const char* path, std::function<void()> fn) {
    plat::Transform* b = t ? (path ? t->Find(path) : t) : nullptr;
    if (!b) return;
    if (auto* button = b->gameObject()->GetComponent<plat::Button>())
        button->onClick().AddListener(std::move(fn));
}
void SetTextOf(plat::Transform* t, const char* path, const std::string& text) {
    plat::Transform* x = t ? t->Find(path) : nullptr;
    if (!x) return;
    if (auto* tx = x->gameObject()->GetComponent<plat::Text>()) tx->SetText(text);
}
void SetActiveOf(plat::Transform* t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}
}  // namespace

plat::Transform* MainShopPanel::Find(const char* path) const {
    return const_cast<MainShopPanel*>(this)->transform()->Find(path);
}

// Can be called again for the same node: an existing "Scroll View" child means the template is
// already in place, an existing component is reused, and Create returns early.
MainShopPanel* MainShopPanel::AttachTo(plat::GameObject* node) {
    if (!node) return nullptr;
    bool built = false;
    for (plat::Transform* child : node->transform()->children())
        built = built || child->gameObject()->name() == "Scroll View";
    if (!built) {
        if (plat::GameObject* made = AssetLoader::InstantiateSync(kPageTemplate, node->transform())) {
            // The children are copied into a list first because each SetParent takes one away from
            // the instance. They must move out before the emptied instance is destroyed, or they
            // would go with it.
            std::vector<plat::Transform*> parts = made->transform()->children();
            for (plat::Transform* part : parts) part->SetParent(node->transform(), false);
            plat::GameObject::Destroy(made);
        }
    }
    auto* page = node->GetComponent<MainShopPanel>();
    if (!page) page = node->AddComponent<MainShopPanel>();
    page->Create();
    return page;
}

void MainShopPanel::Create() {
    // AttachTo, OnOpen, RefreshUI and UpdatePrice all call this, so whichever comes first does the
    // setup. A second pass would register the events and click listeners twice and append the
    // config rows again.
    if (m_Created) return;
    m_Created = true;
    // The entry animation, the store's watch and the clocks run once a frame.
    WantUpdate(true);
    m_Content = H(Find(kContent));
    m_TreasureMapItem = H(Find("Scroll View/Viewport/Content/TreasureMapItem"));
    m_RemoveADSItem = H(Find("Scroll View/Viewport/Content/RemoveADSItem"));
    m_RestoreButton = H(Find("Scroll View/Viewport/Content/RestoreButton"));
    m_RemainingAmount_item = H(Find("Scroll View/Viewport/Content/RemainingAmount_item"));
    m_NeedCoins = H(Find("Scroll View/Viewport/Content/NeedCoins"));
    if (plat::Transform* more = Find("Scroll View/Viewport/Content/MoreOffers"))
        moreOffersGObj = more->gameObject()->handle();
    m_GiftItem1 = H(Find("Templates/GiftItem1"));
    m_GiftItem2 = H(Find("Templates/GiftItem2"));
    m_GiftItem3 = H(Find("Templates/GiftItem3"));
    m_CoinItem = H(Find("Templates/CoinItem"));
    if (plat::Transform* res = Find("Top/CoinPanel"))
        m_ResPanel = plat::MakeHandle(res->gameObject()->GetComponent<ResPanel>());

    // The registrations are kept in members because OnDestroy has to dispose of them; otherwise
    // events would still be sent to a destroyed page.
    m_R1 = TypeEventSystem::Register<EventType::ShopBuySuccess>(this, &MainShopPanel::ShopBuySuccessCallback);
    m_R2 = TypeEventSystem::Register<EventType::ShowTreasureBtn>(this, &MainShopPanel::ShowTreasureBtn);
    m_R3 = TypeEventSystem::Register<EventType::RefreshAfterSenson>(this, &MainShopPanel::RefreshAfterSenson);
    m_R4 = TypeEventSystem::Register<EventType::AfterBuyTreasure>(this,
                                                                  &MainShopPanel::AfterBuyTreasureCallback);
    m_R5 = TypeEventSystem::Register<EventType::TreasureBuySuccess>(this, &MainShopPanel::TreasureBuySuccess);
    m_R6 = TypeEventSystem::Register<EventType::Buy1_99>(this, &MainShopPanel::Buy1_99);

    OnClickOf(Tr(m_RemoveADSItem), nullptr, [this] { OnClickBuyRemoveADS(); });
    OnClickOf(Tr(m_RestoreButton), nullptr, [this] { OnClickRestore(); });
    if (moreOffersGObj) OnClickOf(moreOffersGObj->transform(), "Content", [this] { OnClick_MoreOffers(); });
    OnClickOf(Tr(m_TreasureMapItem), "Content/buy_btn",
              [] { TreasureBuyWindow::Open(QVCString::storeNode_storeBattlePass); });
    SetTextOf(Tr(m_RemoveADSItem), "buy_btn/price_text",
              QuvaneSDK::IapGetPrice("4.99", "inAppUnConsume", 0).price);

    // Rows are looked up by id from 0 to the table size minus 1, and ids without a row are
    // skipped. The list is filled once and reused by each BuildRows, so a first purchase made
    // later is not reflected here; Offered and UpdatePrice deal with that case.
    const int rows = static_cast<int>(ShopConfig::Instance().dataArray.size());
    for (int id = 0; id < rows; ++id) {
        const ShopConfigData* row = ShopConfig::GetData(id);
        if (!row) continue;
        if (Paid() && ShopItem::IsGift199(*row)) continue;
        m_ShopConfigDataList.push_back(*row);
    }
}

void MainShopPanel::OnDestroy() {
    m_R1.Dispose();
    m_R2.Dispose();
    m_R3.Dispose();
    m_R4.Dispose();
    m_R5.Dispose();
    m_R6.Dispose();
}

// Uses the init mode of ShowItemObj, which can hide the pass block but not show it; showing it is
// left to a refresh or an event.
void MainShopPanel::SetOrigin(int value) {
    origin = value;
    ShowItemObj(false, true);
}

// In init mode active is ignored and the block is only hidden, when origin is not 1. Otherwise the
// block is visible exactly when origin is 1 and active is true.
void MainShopPanel::ShowItemObj(bool active, bool isInit) {
    plat::Transform* block = Tr(m_TreasureMapItem);
    if (!block) return;
    if (isInit) {
        if (origin != 1) block->gameObject()->SetActive(false);
        return;
    }
    block->gameObject()->SetActive(origin == 1 && active);
}

// Ordinary rows are offered unconditionally; the two gift rows follow the flags that OnOpen sets
// and Buy1_99 clears.
bool MainShopPanel::Offered(const ShopConfigData& row) const {
    if (ShopItem::IsGift199(row)) return gift199;
    if (ShopItem::IsGift499(row)) return gift499;
    return true;
}

void MainShopPanel::OnOpen() {
    Create();
    // Puts the list back to its top while keeping the other two coordinates.
    if (plat::Transform* c = Tr(m_Content)) {
        plat::Vector3 p = c->localPosition();
        c->SetLocalPosition({p.x, 0, p.z});
    }
    // At most one gift is on after this: none for a player who has paid, gift499 when u_tend_iap
    // is above 5, gift199 otherwise. A value of exactly 5 still gives gift199.
    if (Paid()) {
        gift199 = gift499 = false;
    } else if (QVDUserData::GetInstance().u_tend_iap > 5) {
        gift499 = true;
        gift199 = false;
    } else {
        gift199 = true;
        gift499 = false;
    }
    RefreshUI(false);
}

// Rows are appended in config order behind the content's existing children, so RefreshUI has to
// move the fixed blocks back to the end afterwards. A kind without a template yields no row, so
// m_Rows can be shorter than the config list.
void MainShopPanel::BuildRows() {
    plat::Transform* content = Tr(m_Content);
    if (!content) return;
    for (const ShopConfigData& row : m_ShopConfigDataList) {
        plat::Transform* tmpl = nullptr;
        switch (row.kind) {
            case 0:
            case 1:
            case 2:
                tmpl = Tr(m_GiftItem2);
                break;
            case 3:
                tmpl = Tr(m_GiftItem3);
                break;
            case 4:
                tmpl = Tr(m_GiftItem1);
                break;
            case 5:
                tmpl = Tr(m_CoinItem);
                break;
            default:
                // No template exists for other kinds: the row is left out.
                Log::E("商店行的类型没有模板: ", row.id, " kind=", row.kind);
                break;
        }
        if (!tmpl) continue;
        plat::GameObject* go = plat::GameObject::Instantiate(*tmpl->gameObject(), content);
        // This name is provisional: SortRows overwrites it with the row's sort key.
        go->SetName(tmpl->gameObject()->name());
        go->SetActive(Offered(row));
        auto* item = go->AddComponent<ShopItem>();
        m_Rows.push_back(item);
        item->InitData(row, m_ResPanel.Get(), origin, this);
    }
}

void MainShopPanel::DestroyRows() {
    for (ShopItem* row : m_Rows)
        if (row && row->gameObject()) {
            // Destruction waits for the frame's end; the row leaves the page at once.
            row->gameObject()->SetActive(false);
            plat::GameObject::Destroy(row->gameObject());
        }
    // The raw pointers must go together with their objects. The empty list is also what makes the
    // next RefreshUI build new rows.
    m_Rows.clear();
}

// The sort key is stored as the object's name and compared as text, so "10" comes before "9" and
// keys need equal width to sort by number. Rows with equal keys keep their previous order.
void MainShopPanel::SortRows(bool inverted) {
    for (ShopItem* row : m_Rows)
        row->gameObject()->SetName(inverted ? row->shopConfigData().InvertedOrder
                                            : row->shopConfigData().Order);
    std::stable_sort(m_Rows.begin(), m_Rows.end(), [](ShopItem* a, ShopItem* b) {
        return a->gameObject()->name() < b->gameObject()->name();
    });
    // Moving each row to the end in turn makes the sibling order match m_Rows; the two fixed
    // blocks then follow behind the last row.
    for (ShopItem* row : m_Rows) row->transform()->SetAsLastSibling();
    if (plat::Transform* t = Tr(m_RemoveADSItem)) t->SetAsLastSibling();
    if (plat::Transform* t = Tr(m_RestoreButton)) t->SetAsLastSibling();
}

// Reduces the page to rows that help with a shortage of needCoin coins, at most two in each group
// (coin packs and bundles). The first row in list order with more coins than needed is shown, then
// one later, dearer row. Example: needCoin 500, u_iap_max 4.99, coin packs of 300, 1000 and 2500
// coins at 1.99, 4.99 and 9.99. 300 is too small, 1000 is the match, and 2500 is the extra because
// 9.99 is at least 7.99 and above 4.99.
void MainShopPanel::ApplyNeedCoin() {
    const double iapMax = QVDUserData::GetInstance().u_iap_max;
    struct Group {
        bool found = false, extra = false;
    } coins, bundles;
    for (ShopItem* row : m_Rows) {
        const ShopConfigData& d = row->shopConfigData();
        const bool gift = ShopItem::IsGift199(d) || ShopItem::IsGift499(d);
        // A gift that is not on offer is dropped before the group logic, so it cannot use up the
        // place of the matching row.
        if (gift && !Offered(d)) {
            row->gameObject()->SetActive(false);
            continue;
        }
        Group& g = d.kind == 5 ? coins : bundles;
        bool on = false;
        if (!g.found) {
            // The comparison is strict: a pack holding exactly needCoin coins does not match. Rows
            // with a count of 0 cannot match either, and for a paying player the 1.99 row is
            // passed over.
            on = row->cointCount != 0 && needCoin < row->cointCount && !(Paid() && d.usd == 1.99f);
            g.found = on;
        } else if (!g.extra && d.usd >= 7.99f && (d.usd > iapMax || d.usd == 99.99f)) {
            on = true;
            g.extra = true;
        }
        row->gameObject()->SetActive(on);
    }
}

// Brings the page in line with the current state. The order matters: rows must exist before their
// visibility is set, visibility must be settled before the animators are collected and the height
// is measured, and the fixed blocks move to the end after the sorting. A needCoin below 1 means
// the player is just browsing; a higher value is a shortage to cover.
void MainShopPanel::RefreshUI(bool isClickMore) {
    Create();
    SetActiveOf(Tr(m_RemoveADSItem), !QuvaneSDK::UserHasPerpetualRemoveAds() && needCoin < 1);
    const TreasureDataMgr* pass = TreasureDataMgr::Instance();
    const bool running = pass && pass->gOPSItem && pass->isStart;
    // The pass block is a candidate only while a pass is running and not yet bought, the player is
    // browsing, and this is not the "more offers" view. ShowItemObj adds the condition on origin.
    const bool candidate =
        running && !pass->IsBuy() && needCoin < 1 && !isClickMore && TreasureSeason::IsShowTreasure();
    ShowItemObj(candidate, false);

    if (m_Rows.empty()) {
        BuildRows();
    } else if (origin == 1 && Paid()) {
        // Moved to the end before SortRows moves the rows there, so this block ends up directly
        // ahead of the first row.
        if (plat::Transform* n = Tr(m_NeedCoins)) n->SetAsLastSibling();
        SortRows(false);
    }
    if (needCoin < 1) {
        for (ShopItem* row : m_Rows) row->gameObject()->SetActive(Offered(row->shopConfigData()));
    } else {
        ApplyNeedCoin();
    }
    // After "more offers" a paying player gets the rows in inverted order. This comes after the
    // build above, because the rows have just been recreated.
    if (isClickMore && Paid()) SortRows(true);

    // The list is rebuilt from scratch, in the order in which Update will release the entries:
    // pass block, visible rows, then the "more offers" block.
    m_AnimList.clear();
    if (origin == 1) {
        if (plat::Transform* t = Tr(m_TreasureMapItem); t && t->gameObject()->activeSelf())
            if (auto* a = t->gameObject()->GetComponent<plat::Animator>())
                m_AnimList.push_back(plat::MakeHandle(a));
        for (ShopItem* row : m_Rows)
            if (row->gameObject()->activeSelf())
                if (auto* a = row->gameObject()->GetComponent<plat::Animator>()) {
                    a->SetEnabled(true);
                    m_AnimList.push_back(plat::MakeHandle(a));
                }
    }
    SetActiveOf(Tr(m_RemainingAmount_item), false);
    // The scroll view's top edge leaves 135 units for the coin counter (set in the template).
    if (plat::Transform* t = Tr(m_RemoveADSItem)) t->SetAsLastSibling();
    if (plat::Transform* t = Tr(m_RestoreButton)) t->SetAsLastSibling();
    if (plat::GameObject* more = moreOffersGObj.Get()) {
        // The block makes sense only where a shortage has cut the list down; with needCoin at 0
        // the offered rows are already shown.
        const bool on = origin == 1 && needCoin > 0;
        more->SetActive(on);
        more->transform()->SetAsLastSibling();
        if (on)
            if (auto* a = more->GetComponent<plat::Animator>()) {
                a->SetEnabled(true);
                m_AnimList.push_back(plat::MakeHandle(a));
            }
    }
    for (auto& h : m_AnimList)
        if (plat::Animator* a = h.Get()) {
            // Play starts the clip from its beginning and speed 0 holds it there, so the entries
            // wait in their first pose until Update sets their speed to 1.
            a->Play("MainShopPanelItem_In", 0, 0);
            a->speed = 0;
        }
    ContentHeight();
    if (gameObject()->activeInHierarchy()) StartEntryAnimation();
}

// Sums one leading gap plus height and gap for each active child: children of 100 and 200 give 24
// + 124 + 224 = 372. Inactive children do not count, so this has to run again after rows are shown
// or hidden.
void MainShopPanel::ContentHeight() {
    plat::Transform* content = Tr(m_Content);
    auto* r = content ? content->gameObject()->GetComponent<plat::RectTransform>() : nullptr;
    if (!r) return;
    float h = kRowGap;
    for (plat::Transform* child : content->children())
        if (child->gameObject()->activeSelf())
            if (auto* cr = child->gameObject()->GetComponent<plat::RectTransform>())
                h += cr->sizeDelta().y + kRowGap;
    r->SetSizeDelta({r->sizeDelta().x, h});
}

void MainShopPanel::StartEntryAnimation() {
    // -1 means idle; 2 lets two updates pass before the first entry moves.
    m_AnimFrames = m_AnimList.empty() ? -1 : 2;
    m_AnimWait = 0;
}

void MainShopPanel::Update(float dt) {
    if (watch) {
        // The watch may close the store, which clears it; keep a copy while it runs.
        auto w = watch;
        // A false result ends the watch; true keeps it for the next frame.
        if (!w()) watch = nullptr;
    }
    if (m_AnimFrames < 0) return;
    if (m_AnimFrames > 0) {
        --m_AnimFrames;
        return;
    }
    // Releases at most one entry per update. At 60 frames a second, about 0.0167 s each, a wait of
    // 0.02 s lasts two updates, so an entry starts every second frame; at 0.02 s or more per frame
    // one starts on each.
    m_AnimWait -= dt;
    if (m_AnimWait > 0) return;
    if (m_AnimList.empty()) {
        m_AnimFrames = -1;
        return;
    }
    // An animator destroyed in the meantime is skipped but still takes its turn in the queue.
    if (plat::Animator* a = m_AnimList.front().Get()) a->speed = 1;
    m_AnimList.erase(m_AnimList.begin());
    m_AnimWait = 0.02f;
}

// Walks the content's children instead of m_Rows, so the result follows the displayed order. Rows
// awaiting destruction are already inactive and stay out.
std::vector<ShopItem*> MainShopPanel::ActiveRows() const {
    std::vector<ShopItem*> out;
    plat::Transform* content = Tr(m_Content);
    if (!content) return out;
    for (plat::Transform* child : content->children())
        if (child->gameObject()->activeSelf())
            if (auto* item = child->gameObject()->GetComponent<ShopItem>()) out.push_back(item);
    return out;
}

plat::GameObject* MainShopPanel::RemoveAdsRow() const {
    plat::Transform* t = Tr(m_RemoveADSItem);
    return t ? t->gameObject() : nullptr;
}
plat::GameObject* MainShopPanel::MoreOffers() const {
    return moreOffersGObj.Get();
}

void MainShopPanel::OnClick_MoreOffers() {
    // Must be cleared before RefreshUI, which would otherwise cut the list down to the shortage
    // again. Destroying the rows then forces a full rebuild.
    needCoin = 0;
    DestroyRows();
    SetActiveOf(Tr(m_NeedCoins), false);
    RefreshUI(true);
    if (plat::Transform* c = Tr(m_Content)) c->SetLocalPosition({0, 0, 0});
    if (plat::GameObject* more = moreOffersGObj.Get()) more->SetActive(false);
    ContentHeight();
    QuvaneSDK::onStoreShow(std::string(QVCName(QVCString::storeNode_moreOffers)));
}

void MainShopPanel::UpdatePrice() {
    Create();
    if (!m_Rows.empty()) {
        if (Paid()) {
            auto it = std::find_if(m_Rows.begin(), m_Rows.end(),
                                   [](ShopItem* r) { return ShopItem::IsGift199(r->shopConfigData()); });
            if (it != m_Rows.end()) {
                (*it)->gameObject()->SetActive(false);
                // The row leaves m_Rows together with its object, because the sort and the price
                // loop below go through each pointer in that list.
                plat::GameObject::Destroy((*it)->gameObject());
                m_Rows.erase(it);
            }
            SortRows(true);
        }
        for (ShopItem* row : m_Rows) row->UpdatePrice();
    }
    // The block is touched only while visible, so this can hide it after a purchase but cannot
    // bring it back; RefreshUI does that.
    if (plat::Transform* t = Tr(m_RemoveADSItem); t && t->gameObject()->activeSelf()) {
        SetTextOf(t, "buy_btn/price_text", QuvaneSDK::IapGetPrice("4.99", "inAppUnConsume", 0).price);
        t->gameObject()->SetActive(!QuvaneSDK::UserHasPerpetualRemoveAds() && needCoin < 1);
    }
    ContentHeight();
}

void MainShopPanel::OnClickBuyRemoveADS() {
    // A second tap while a purchase with this payload is under way is ignored.
    if (PurchaseLedger::Busy(PurchaseLedger::kRemoveAdsPayload)) return;
    QuvaneSDK::onStoreClick("removeAdsStatus", "");
    // The result can arrive after the page is gone. Only the page refresh depends on the handle;
    // the icon refresh and the upload run regardless.
    plat::Handle<MainShopPanel> self = plat::MakeHandle(this);
    PurchaseLedger::Buy("4.99", "inAppUnConsume", PurchaseLedger::kRemoveAdsPayload,
                        [self](PurchaseLedger::Result r) {
                            if (r != PurchaseLedger::Result::Success) return;
                            QuvaneSDK::onStoreSuccess();
                            if (MainShopPanel* page = self.Get()) page->RefreshUI(false);
                            TypeEventSystem::Send(EventType::PromotionIconRefresh{});
                            Cloud::Instance().UpLoad();
                        });
}

void MainShopPanel::OnClickRestore() {
    // The mask goes up before the request and comes down first thing in the callback, whether the
    // restore succeeded or failed.
    UIRoot::SetMask(Canvas_Mask::E_MaskType::SDK, true);
    plat::Handle<MainShopPanel> self = plat::MakeHandle(this);
    QuvaneSDK::IapRestore([self](bool ok) {
        UIRoot::SetMask(Canvas_Mask::E_MaskType::SDK, false);
        Tool_Display::ShowTip(
            UtilsString::LanguageText(std::string_view(ok ? "Home_RestoreSuccess" : "Home_RestoreFail")));
        // Checks the stored ad state rather than ok, so the layout and the remove-ads block follow
        // what the user data says after the restore.
        if (QVDUserData::GetInstance().u_ad_state == 1) {
            if (UIRoot* root = UIRoot::Ensure()) root->AdaptUI();
            if (MainShopPanel* page = self.Get()) SetActiveOf(Tr(page->m_RemoveADSItem), false);
        }
    });
}

void MainShopPanel::ShopBuySuccessCallback(const EventType::ShopBuySuccess&) {
    m_IsPlayAnim = false;
    // Goes through OnOpen rather than RefreshUI because a first purchase changes Paid, and the
    // gift flags are worked out only there. It also returns the list to the top.
    OnOpen();
}
void MainShopPanel::ShowTreasureBtn(const EventType::ShowTreasureBtn&) {
    SetActiveOf(Tr(m_TreasureMapItem), true);
    // Has the last word over the line above: with an origin other than 1 the block is hidden
    // again.
    ShowItemObj(true, false);
}
void MainShopPanel::RefreshAfterSenson(const EventType::RefreshAfterSenson&) {
    SetActiveOf(Tr(m_TreasureMapItem), false);
    ShowItemObj(false, false);
}
void MainShopPanel::AfterBuyTreasureCallback(const EventType::AfterBuyTreasure&) {
    RefreshUI(false);
}
void MainShopPanel::TreasureBuySuccess(const EventType::TreasureBuySuccess&) {
    plat::Transform* block = Tr(m_TreasureMapItem);
    if (!block || !block->gameObject()->activeSelf()) return;
    if (auto* a = block->gameObject()->GetComponent<plat::Animator>()) a->Play("MainShopPanelItem_Out");
    const TreasureDataMgr* pass = TreasureDataMgr::Instance();
    const bool running = pass && pass->gOPSItem && pass->isStart;
    ShowItemObj(!(pass && pass->IsBuy()) && running, false);
}
void MainShopPanel::Buy1_99(const EventType::Buy1_99&) {
    PlayerDataMgr* p = PlayerDataMgr::Instance();
    if (!p || !p->isBuy1_99()) return;
    for (ShopItem* row : m_Rows) {
        const ShopConfigData& d = row->shopConfigData();
        if (ShopItem::IsGift199(d) || ShopItem::IsGift499(d)) {
            // Clearing the flags as well as hiding the rows keeps a later RefreshUI from showing
            // the gifts again through Offered.
            gift199 = gift499 = false;
            row->gameObject()->SetActive(false);
        }
    }
    ContentHeight();
}
