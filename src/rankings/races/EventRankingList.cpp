/*
 * Drives one ranking list that serves four races, chosen by m_Kind, with RaceBinding giving the
 * common data and the race managers the rest. OnOpen puts up the loading state and asks for data;
 * DataChange then sets the buttons, reads the standings, lets UpdateUI lay out the list and starts
 * InAnimation. Rows are made only for the part near the view, and OnScrollMove reuses them, with
 * indexTags recording which standings have a row. The player's own row is held in me and is pinned
 * at the lower edge while its place lies further down.
 */
#include "rankings/races/EventRankingList.h"

#include <algorithm>
#include <cmath>

#include "app/QuvaneSDK.h"
#include "core/Log.h"
#include "core/UtilsString.h"
#include "fx/EffectManager.h"
#include "fx/EffectMgr.h"
#include "fx/SoundManager.h"
#include "hud/GameStartPanel.h"
#include "hud/RewardPannel.h"
#include "level/LevelInfo.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/routines/Routines.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "rankings/ChristmasRankingDataMgr.h"
#include "rankings/ClownRankingDataMgr.h"
#include "rankings/MinerRankingDataMgr.h"
#include "rankings/MoleRankingDataMgr.h"
#include "rankings/RankingRows.h"
#include "rankings/RoomRace.h"
#include "rankings/races/Item_MinerRanking.h"
#include "rankings/races/RaceBinding.h"
#include "shop/offers/SeasonOffers.h"
#include "ui/UIManager.h"

namespace {
constexpr const char* kSlide = "MainShopPanelItem_RightToLeft";
constexpr int kNewRankingEffect = 10506;

plat::GameObject* Child(plat::GameObject* root, const char* path) {
    if (!root) return nullptr;
    plat::Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}
// Holds an animator at the first frame of a state until its speed is raised.
void Freeze(plat::GameObject* go, const char* state) {
    auto* a = go ? go->GetComponent<plat::Animator>() : nullptr;
    if (!a || !a->HasState(state)) return;
    a->SetEnabled(true);
    a->Play(state, 0, 0);
    // Applies the first frame now, before the speed drops to 0; otherwise the object could show
    // its old pose until the animator's next update.
    a->Update(0);
    a->speed = 0;
}
void Release(plat::GameObject* go) {
    // The state isn't played again: it carries on from the frame where Freeze stopped it.
    if (auto* a = go ? go->GetComponent<plat::Animator>() : nullptr) a->speed = 1;
}
float Speed(plat::GameObject* go) {
    auto* a = go ? go->GetComponent<plat::Animator>() : nullptr;
    // An object without an animator counts as running, so the last step of InAnimation, which
    // looks for a speed of 0, leaves it alone.
    return a ? a->speed : 1;
}
}  // namespace

const RaceBinding& EventRankingList::race() const {
    return RaceBinding::Of(m_Kind);
}

void EventRankingList::Awake() {
    // OnEnable and OnOpen both call this, in whichever order they come. The flag makes the binding
    // happen once; a second pass would add every click listener again.
    if (m_Bound) return;
    m_Bound = true;
    plat::GameObject* go = gameObject();
    if (plat::GameObject* s = Child(go, "List")) {
        if (auto* sr = s->GetComponent<plat::ScrollRect>()) {
            scrollRect = plat::MakeHandle(sr);
            sr->onValueChanged().AddListener([this](plat::Vector2) { OnScrollMove(); });
        }
    }
    viewport = plat::MakeHandle(Child(go, "List/Viewport"));
    if (plat::GameObject* row = Child(go, "List/Viewport/Content/Item")) {
        // The row in the prefab serves only as the template that TakeRow hands on, so it is hidden
        // itself.
        itemPrefab = plat::MakeHandle(row);
        row->SetActive(false);
    }
    canNotRewardTipsRTrans = plat::MakeHandle(Child(go, "List/Viewport/Content/tips"));
    btnContentGObj = plat::MakeHandle(Child(go, "Btns"));
    newRankingTipsAnimator = plat::MakeHandle(Child(go, "newRankingTips"));
    loadingGObj = plat::MakeHandle(Child(go, "Loading"));
    if (plat::GameObject* t = Child(go, "Timer/Time")) txMP = plat::MakeHandle(t->GetComponent<plat::Text>());
    if (plat::GameObject* t = Child(go, "Btns/claim_btn/Text"))
        claimTMP = plat::MakeHandle(t->GetComponent<plat::Text>());
    // A missing node or button is skipped, so a prefab may leave out buttons its race doesn't use.
    auto bind = [&](const char* path, std::function<void()> fn) {
        if (plat::GameObject* b = Child(go, path))
            if (auto* btn = b->GetComponent<plat::Button>()) btn->onClick().AddListener(std::move(fn));
    };
    bind("Btns/go_btn", [this] { OnClick_Go(); });
    bind("Btns/buy_btn", [this] { OnClick_Go(); });
    bind("Btns/claim_btn", [this] { OnClick_Claim(); });
    bind("Btns/close_btn", [this] { OnClick_Close(); });
    bind("Btns/activity_btn", [this] { OnClick_Activity(); });
    bind("help_btn", [this] { OnClick_Help(); });
    if (plat::GameObject* t = Child(go, "Btns/go_btn/Text"))
        if (auto* x = t->GetComponent<plat::Text>()) x->SetText(UtilsString::LanguageText("Home_Text"));
    if (plat::GameObject* t = Child(go, "Btns/buy_btn/Text"))
        if (auto* x = t->GetComponent<plat::Text>()) x->SetText(UtilsString::LanguageText("Home_Text"));
}

void EventRankingList::OnEnable() {
    Awake();
    m_OnSecond =
        TypeEventSystem::Register<EventType::RefreshPerSecond>(this, &EventRankingList::RefreshPerSecond);
    Listen();
}

void EventRankingList::OnDisable() {
    m_OnSecond = {};
    Unlisten();
}

plat::GameObject* EventRankingList::Button(const char* name) const {
    plat::GameObject* bar = btnContentGObj.Get();
    return bar ? Child(bar, name) : nullptr;
}

void EventRankingList::SetShown(plat::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

plat::RectTransform* EventRankingList::Content() const {
    plat::ScrollRect* s = scrollRect.Get();
    return s ? s->content.Get() : nullptr;
}

// The scroll view is stretched over the panel; its bottom edge sits `bottom` units above the
// panel's bottom, its top stays where it is.
void EventRankingList::SetBottom(float bottom) {
    // With stretched anchors sizeDelta is the difference from the parent's size, so it can be
    // negative. Take y 0, height -200 and pivot 0.5: the top is -100. For a bottom of 150 the
    // height becomes -250 and y becomes 150 - 125 = 25, and the top is still 25 - 125 = -100.
    plat::ScrollRect* s = scrollRect.Get();
    auto* r = s ? s->GetComponent<plat::RectTransform>() : nullptr;
    if (!r) return;
    const plat::Vector2 size = r->sizeDelta(), pos = r->anchoredPosition(), pivot = r->pivot();
    const float top = pos.y + size.y * (1 - pivot.y);
    const float height = top - bottom;
    r->SetSizeDelta({size.x, height});
    r->SetAnchoredPosition({pos.x, bottom + height * pivot.y});
}

float EventRankingList::BottomOffset() const {
    plat::ScrollRect* s = scrollRect.Get();
    auto* r = s ? s->GetComponent<plat::RectTransform>() : nullptr;
    if (!r) return 0;
    // The reverse of SetBottom: y 25, height -250 and pivot 0.5 give 25 + 125 = 150.
    return r->anchoredPosition().y - r->sizeDelta().y * r->pivot().y;
}

void EventRankingList::OnOpen() {
    Awake();
    const RaceBinding& rb = race();
    if (m_Kind != RankingItemType::Miner) SetShown(newRankingTipsAnimator.Get(), false);
    // Only the Clown branch of DataChange reads this. Clearing it here lets one answer through per
    // opening.
    isRequestData = false;
    SetShown(btnContentGObj.Get(), false);
    SetBottom(kBottom);
    SetShown(Button("activity_btn"), false);
    SetShown(loadingGObj.Get(), true);
    SetShown(viewport.Get(), false);
    SetShown(Button("claim_btn"), false);
    if (m_Kind != RankingItemType::Clown) SetShown(Button("close_btn"), true);
    SetShown(Button("go_btn"), false);
    SetShown(Button("buy_btn"), false);
    RefreshPerSecond();
    // An answer can arrive after the list is gone, so the callback keeps a handle and checks it
    // instead of capturing this.
    plat::Handle<EventRankingList> self = plat::MakeHandle(this);
    auto handler = [self] {
        if (EventRankingList* l = self.Get()) l->DataChange();
    };
    switch (rb.kind) {
        case RankingItemType::Christmas: {
            ChristmasRankingDataMgr* m = ChristmasRankingDataMgr::Instance();
            // In a state other than 0 or 1 the upload has to succeed before the ranking is
            // requested; in 0 or 1 it is requested directly. The ranking callbacks are empty, so
            // these requests don't call DataChange themselves.
            if (m->isExpire() != 0 && m->isExpire() != 1)
                m->UpLoadMoleData([](bool ok) {
                    if (ok) ChristmasRankingDataMgr::Instance()->GetRankingInfo([] {});
                });
            else
                m->GetRankingInfo([] {});
            break;
        }
        case RankingItemType::Mole: {
            MoleRankingDataMgr* m = MoleRankingDataMgr::Instance();
            if (m->isExpire() != 0 && m->isExpire() != 1)
                m->UpLoadMoleData([](bool ok) {
                    if (ok) MoleRankingDataMgr::Instance()->GetRankingInfo([] {});
                });
            else
                m->GetRankingInfo([] {});
            break;
        }
        case RankingItemType::Clown: {
            ClownRankingDataMgr* m = ClownRankingDataMgr::Instance();
            // State 1 only needs the standings and offers no close button. Otherwise a player
            // without a room, or in a state other than 0, joins first and then loads the ranking,
            // while one who already has a room just updates their entry.
            if (m->isExpire() == 1) {
                SetShown(Button("close_btn"), false);
                m->GetRankingInfo(handler);
            } else {
                SetShown(Button("close_btn"), true);
                if (m->isExpire() != 0 || m->currentJoinRoom().empty())
                    m->JoinClownRanking([handler](bool ok) {
                        if (ok) ClownRankingDataMgr::Instance()->GetRankingInfo(handler);
                    });
                else
                    m->UpdateMyinfo(handler);
            }
            break;
        }
        case RankingItemType::Miner: {
            MinerRankingDataMgr* m = MinerRankingDataMgr::Instance();
            // In state 1 nothing is requested: the list shows at once what the manager already
            // holds.
            if (m->isExpire() == 1)
                DataChange();
            else
                m->ReflushMinerService(true);
            break;
        }
    }
}

void EventRankingList::RefreshPerSecond(const EventType::RefreshPerSecond&) {
    if (plat::Text* t = txMP.Get()) t->SetText(race().TimeText());
}

void EventRankingList::DataChange() {
    // An answer that comes while the list is hidden is dropped, because the layout and the routine
    // below are meant for a visible list.
    if (!gameObject() || !gameObject()->activeInHierarchy()) return;
    const RaceBinding& rb = race();
    if (m_Kind == RankingItemType::Clown) {
        // The Clown list takes the first answer after opening and ignores later ones, so the rows
        // aren't rebuilt and animated again.
        if (isRequestData) return;
        isRequestData = true;
    }
    if (m_Kind == RankingItemType::Christmas) {
        // These calls come before rb.State() is read, so the buttons below reflect whatever they
        // change.
        ChristmasRankingDataMgr::UpdateQVOPSItem();
        ChristmasRankingDataMgr::Instance()->UpdateMyToCloud();
        ChristmasRankingDataMgr::Instance()->CheckRoundEnd();
    } else if (m_Kind == RankingItemType::Mole) {
        MoleRankingDataMgr::UpdateQVOPSItem();
        MoleRankingDataMgr::Instance()->UpdateMyToCloud();
        MoleRankingDataMgr::Instance()->CheckRoundEnd();
    }
    SetShown(loadingGObj.Get(), false);
    SetShown(viewport.Get(), true);
    // Of claim, go and buy exactly one is shown: claim wins, then go if free play is on, else buy.
    // The Clown race also offers the claim when its item is missing or its end time is below 1,
    // even if the state is not 1.
    bool claim = rb.State() == 1;
    if (m_Kind == RankingItemType::Clown) {
        const QVOPSItem* item = rb.Item();
        claim = claim || !item || item->GetEndTime() < 1;
    }
    const bool go = !claim && rb.FreePlay();
    SetShown(Button("claim_btn"), claim);
    SetShown(Button("go_btn"), go);
    SetShown(Button("buy_btn"), !claim && !go);
    if (m_Kind != RankingItemType::Clown) SetShown(Button("close_btn"), !claim);
    // An empty node name means the race has no offer. The Miner race also holds its offer back
    // until isGuide is set.
    const bool offer = *rb.offerNode && !claim &&
                       (m_Kind != RankingItemType::Miner || MinerRankingDataMgr::Instance()->isGuide);
    if (offer) {
        // Looked up only until one is found, then kept, because OnClick_Activity opens the panel
        // from this stored item.
        if (!qvopsItem) qvopsItem = QuvaneSDK::GetOPSItem(rb.offerNode);
        SetShown(Button("activity_btn"), qvopsItem.has_value());
    }
    if (claim)
        if (plat::Text* t = claimTMP.Get())
            t->SetText(
                UtilsString::LanguageText(rb.HasPrize() ? "RewardLevel_Claim" : "GameFail_ContitueBottom"));
    // The bottom is reset before the height is measured. Pinning the own row moves the bottom
    // edge, and a height taken in that state would shift the pinning threshold in OnScrollMove.
    SetBottom(kBottom);
    if (plat::ScrollRect* s = scrollRect.Get())
        if (auto* r = s->GetComponent<plat::RectTransform>()) scrollHeight = r->rect().height;
    infos = rb.Standings();
    UpdateUI();
    // UpdateUI has to make the rows first. They are then held at the first frame of the slide, and
    // InAnimation lets them go one by one.
    for (const auto& h : items)
        if (Item_MinerRanking* row = h.Get()) Freeze(row->gameObject(), kSlide);
    if (plat::GameObject* tip = canNotRewardTipsRTrans.Get(); tip && tip->activeSelf()) Freeze(tip, kSlide);
    plat::Routines::Start(this, InAnimation());
}

plat::Routine EventRankingList::InAnimation() {
    if (m_Kind == RankingItemType::Clown || m_Kind == RankingItemType::Miner) co_await plat::WaitFrames(1);
    if (plat::GameObject* bar = btnContentGObj.Get()) {
        bar->SetActive(true);
        if (auto* a = bar->GetComponent<plat::Animator>();
            a && a->HasState("ClownRankingPanel_BtnsDownToUp")) {
            a->SetEnabled(true);
            a->Play("ClownRankingPanel_BtnsDownToUp", 0, 0);
            if (m_Kind == RankingItemType::Clown) a->Update(0);
        }
    }
    // A copy, because scrolling during the waits can add to items and sort it. The handles are
    // checked again when used, since a row may be gone by then.
    const std::vector<plat::Handle<Item_MinerRanking>> rows = items;
    for (size_t i = 0; i < rows.size(); ++i) {
        co_await plat::WaitFrames(1);
        plat::GameObject* tip = canNotRewardTipsRTrans.Get();
        const bool tipShown = tip && tip->activeSelf();
        // The tip slides in with the rows around it. With firstZeroIndex 3, the Miner list
        // releases it just before row 3 and the other lists just before row 2; at 0 the others
        // release it ahead of the first row.
        const bool tipNow = m_Kind == RankingItemType::Miner
                                ? static_cast<int>(i) == firstZeroIndex
                                : firstZeroIndex == 0 || firstZeroIndex == static_cast<int>(i) + 1;
        if (tipShown && tipNow) {
            Release(tip);
            co_await plat::WaitFrames(1);
        }
        if (Item_MinerRanking* row = rows[i].Get()) Release(row->gameObject());
    }
    // The loop misses the tip when its row was never made, for example when firstZeroIndex lies
    // beyond the rows in view. It would stay frozen at the start of its slide, so it is released
    // and put straight into its normal state.
    if (plat::GameObject* tip = canNotRewardTipsRTrans.Get(); tip && tip->activeSelf() && Speed(tip) <= 0) {
        Release(tip);
        if (auto* a = tip->GetComponent<plat::Animator>(); a && a->HasState("MainShopPanelItem_Normal"))
            a->Play("MainShopPanelItem_Normal");
    }
}

float EventRankingList::ContentHeight() const {
    plat::RectTransform* c = Content();
    return c ? c->sizeDelta().y : 0;
}

float EventRankingList::RowY(int index) const {
    // Positions count from the middle of the content, so half the height is its top edge, and row
    // 0 lies kTop below that. Each further row is kPitch lower, and rows from firstZeroIndex on
    // make room for the tip. The content height must be set before any row is placed.
    const float h = ContentHeight();
    float y = h / 2 - (index * kPitch + kTop);
    if (IsTipShown() && index >= firstZeroIndex) y -= kTipHeight;
    return y;
}

int EventRankingList::IndexOf(float v) const {
    return RankingRows::IndexAt(v, static_cast<int>(infos.size()), kTop, kPitch);
}

Item_MinerRanking* EventRankingList::TakeRow() {
    return RankingRows::Take(itemPool, items, itemPrefab.Get(), Content());
}

void EventRankingList::PlaceRow(Item_MinerRanking* row, int index) {
    // The index must lie within infos and indexTags; nothing here checks it. The tag set at the
    // end stops OnScrollMove from making a second row for the same entry.
    row->Initialize(infos[static_cast<size_t>(index)], index, m_Kind);
    if (auto* r = row->gameObject()->GetComponent<plat::RectTransform>())
        r->SetAnchoredPosition({0, RowY(index)});
    indexTags[static_cast<size_t>(index)] = true;
}

void EventRankingList::UpdateUI() {
    // The old rows go back to the pool before the new standings are laid out, so a refresh reuses
    // them instead of creating more.
    RankingRows::ReturnAll(items, itemPool);
    const int n = static_cast<int>(infos.size());
    // The first entry with no score: counts of 9, 4, 0, 0 give 2. If everyone has scored it stays
    // n, one past the last row.
    firstZeroIndex = n;
    for (int i = 0; i < n; ++i)
        if (infos[static_cast<size_t>(i)].info.goldCount == 0) {
            firstZeroIndex = i;
            break;
        }
    // The tip appears when the scoring entries don't fill the prize places. With 10 prize rows and
    // 4 scorers, 4 < 10 shows it above row 4. With only 5 entries that all scored, it stands below
    // the last one.
    const bool tip = firstZeroIndex < race().PrizeRows();
    SetShown(canNotRewardTipsRTrans.Get(), tip);
    if (plat::RectTransform* c = Content()) {
        c->SetAnchoredPosition({0, 0});
        // The size must be set before the tip and the rows are placed, because both positions are
        // worked out from the content height.
        c->SetSizeDelta({c->sizeDelta().x, n * kPitch + kExtra + (tip ? kTipHeight : 0)});
    }
    if (plat::GameObject* t = canNotRewardTipsRTrans.Get())
        if (auto* r = t->GetComponent<plat::RectTransform>())
            r->SetAnchoredPosition({0, ContentHeight() / 2 - (firstZeroIndex * kPitch + kTop)});
    // The old own row may come back from the pool for another entry, so its pinning is undone
    // before OnScrollMove takes rows again.
    RankingRows::Unpin(me.Get());
    me.Reset();
    // No entry has a row any more, so every tag is cleared; a leftover one would leave a gap in
    // the list.
    indexTags.assign(static_cast<size_t>(n), false);
    OnScrollMove();
    for (const auto& h : items)
        if (Item_MinerRanking* row = h.Get(); row && row->IsOwnEntry()) me = h;
    // The own entry may lie far below the rows just made. It gets a row all the same, since the
    // pinning needs one to work on. An own entry that isn't in the standings leaves me empty and
    // nothing is pinned.
    if (!me.Get())
        for (int i = 0; i < n; ++i)
            if (infos[static_cast<size_t>(i)].playerId == RoomRace::OwnId()) {
                if (Item_MinerRanking* row = TakeRow()) {
                    PlaceRow(row, i);
                    me = plat::MakeHandle(row);
                }
                break;
            }
    if (Item_MinerRanking* mine = me.Get()) mine->SetMe(true);
    // The first call filled the view while me was still empty. This one sets the pinning, now that
    // the own row is known.
    OnScrollMove();
    // Comes last because the tip is attached to the own row, and because the buttons it looks at
    // were set earlier in DataChange.
    NewRankingCheck();
}

void EventRankingList::OnScrollMove() {
    plat::RectTransform* c = Content();
    plat::ScrollRect* s = scrollRect.Get();
    if (!c || !s) return;
    const float y = c->anchoredPosition().y;
    auto* sr = s->GetComponent<plat::RectTransform>();
    const float h = sr ? sr->rect().height : 0;
    const int n = static_cast<int>(infos.size());
    // The range reaches kLookAhead beyond the view on both sides, so rows are in place before they
    // scroll in. The loop below uses these bounds on indexTags unchecked and relies on IndexAt
    // staying inside the list; n > 0 covers the empty one.
    const int start = IndexOf(std::max(0.0f, y) - kLookAhead);
    const int end = IndexOf(std::max(0.0f, y + h) + kLookAhead);
    bool placed = false;
    for (int i = start; n > 0 && i <= end; ++i) {
        if (indexTags[static_cast<size_t>(i)]) continue;
        // A row that has left the range is preferred to one from the pool, which keeps the number
        // of row objects small. The own row is passed along so the search can tell it apart.
        Item_MinerRanking* row = RankingRows::OutOfView(items, me.Get(), start, end, indexTags);
        if (!row) row = TakeRow();
        if (!row) break;
        PlaceRow(row, i);
        placed = true;
    }
    if (placed && m_Kind != RankingItemType::Clown) {
        // Reused rows end up anywhere in items. Sorting by rank and then moving each in turn to
        // the end makes the sibling order, and with it the drawing order, follow the ranking, with
        // the tip on top.
        std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
            return (a.Get() ? a->rankIndex() : 0) < (b.Get() ? b->rankIndex() : 0);
        });
        for (const auto& hnd : items)
            if (Item_MinerRanking* r = hnd.Get()) r->transform()->SetAsLastSibling();
        if (plat::GameObject* tip = canNotRewardTipsRTrans.Get(); tip && tip->activeSelf())
            tip->transform()->SetAsLastSibling();
    }
    if (Item_MinerRanking* mine = me.Get()) {
        auto* r = mine->gameObject()->GetComponent<plat::RectTransform>();
        // How far the own row lies below the top of the view. With a content height of 2000, a row
        // at y -300 and a scroll of 400 this is 1000 + 300 - 400 = 900.
        const float distance = ContentHeight() / 2 - (r ? r->anchoredPosition().y : 0) - y;
        // If scrollHeight - kPin is 800, a distance of 900 locks the row and lifts its content by
        // 100. The test uses the height stored by DataChange rather than the current one, because
        // pinning changes the bottom edge and the result could otherwise flip from call to call.
        if (distance > scrollHeight - kPin) {
            mine->Lock(true);
            mine->SetContentY(distance - (scrollHeight - kPin));
            SetBottom(kBottomPinned);
            mine->transform()->SetAsLastSibling();
        } else {
            mine->Lock(false);
            mine->SetContentY(0);
            SetBottom(kBottom);
        }
    }
}

void EventRankingList::NewRankingCheck() {
    // An earlier tip may still be waiting in its routine. It is stopped before the tip is hidden,
    // or it could show the tip again afterwards.
    plat::Routines::Stop(m_NewRankingTip);
    SetShown(newRankingTipsAnimator.Get(), false);
    const RaceBinding& rb = race();
    // True when neither claim nor go is shown, which after DataChange means the buy button is.
    // Offers open by themselves only then.
    const bool idle = !IsButtonShown("claim_btn") && !IsButtonShown("go_btn");
    switch (m_Kind) {
        case RankingItemType::Clown: {
            ClownRankingDataMgr* m = ClownRankingDataMgr::Instance();
            // Compares scores, not places: with beforTime 5 and a count of 8 the tip shows and 8
            // is stored, so the next check stays quiet. A lower count changes nothing.
            if (m->beforTime < m->goldCount() && m->goldCount() != 0) {
                ShowNewRankingTip();
                m->beforTime = m->goldCount();
            }
            return;
        }
        case RankingItemType::Christmas:
        case RankingItemType::Mole: {
            const bool xmas = m_Kind == RankingItemType::Christmas;
            // A reference, so the assignment further down updates the manager's own value.
            int& pre = xmas ? ChristmasRankingDataMgr::Instance()->preRanking
                            : MoleRankingDataMgr::Instance()->preRanking;
            const bool guide = xmas && ChristmasRankingDataMgr::Instance()->isGuide;
            const int p = rb.Place();
            // A smaller place is better. Going from 7 to 4 saves and shows the tip; from 4 to 7
            // shows none, though Christmas may open its offer. The new place is stored either way,
            // but with a count of 0 it isn't stored at all.
            if (p != pre && rb.Count() != 0) {
                if (p < pre) {
                    if (xmas)
                        ChristmasRankingDataMgr::Instance()->Save();
                    else
                        MoleRankingDataMgr::Instance()->Save();
                    ShowNewRankingTip();
                } else if (xmas && idle && guide) {
                    OpenOffer(rb.offerPopNode);
                }
                pre = p;
            } else if (xmas && idle && guide) {
                OpenOffer(rb.offerPopNode);
            }
            return;
        }
        case RankingItemType::Miner: {
            MinerRankingDataMgr* m = MinerRankingDataMgr::Instance();
            const int p = m->rankingIndex();
            // As for Christmas and Mole, but the place comes from the manager and an unchanged
            // place can still lead to the offer.
            if (p != m->preRanking && m->goldCount() != 0) {
                if (p < m->preRanking) {
                    m->Save();
                    ShowNewRankingTip();
                } else if (idle && m->isGuide) {
                    OpenOffer(rb.offerPopNode);
                }
                m->preRanking = p;
            } else if (idle && m->isGuide) {
                OpenOffer(rb.offerPopNode);
            }
            return;
        }
    }
}

void EventRankingList::ShowNewRankingTip() {
    SoundManager::PlayAudioEffect("NewRecord");
    // One tip object is shared, so only one routine may move it at a time.
    plat::Routines::Stop(m_NewRankingTip);
    m_NewRankingTip = plat::Routines::Start(this, IE_ShowNewRankingTip());
}

// The tip pops onto the player's row a moment after the list settles, and bursts once there.
plat::Routine EventRankingList::IE_ShowNewRankingTip() {
    co_await plat::WaitSeconds(0.3f);
    // Looked up after the wait, since the own row may have changed or gone in the meantime.
    plat::GameObject* tip = newRankingTipsAnimator.Get();
    Item_MinerRanking* mine = me.Get();
    if (!tip || !mine) co_return;
    tip->SetActive(true);
    if (plat::RectTransform* inner = mine->contentRTrans.Get()) {
        // Hung inside the row's content, the tip moves along with the row, also while that is
        // pinned. With false it takes its place from the local values set next and not from where
        // it was on screen.
        tip->transform()->SetParent(inner->transform(), false);
        tip->transform()->SetLocalPosition({418.4f, 77.3f, 0});
    }
    co_await plat::WaitSeconds(0.2f);
    // Checked again after the second wait: if the list or the tip was hidden meanwhile, no effect
    // is played.
    tip = newRankingTipsAnimator.Get();
    if (!tip || !tip->activeInHierarchy()) co_return;
    const plat::Vector3 at = tip->transform()->position();
    // The circus and gold race lists play it inside their own canvas; the others on the
    // interface effect layer.
    if (m_Kind == RankingItemType::Clown || m_Kind == RankingItemType::Miner)
        EffectMgr::Play(kNewRankingEffect, at, {0, 0, 0}, transform());
    else
        EffectManager::Instance().PlayByWorldPos(kNewRankingEffect, at, {0, 0});
}

void EventRankingList::OpenOffer(const char* node) {
    // No node name or no matching item means there is nothing to offer, and no panel opens.
    if (!node || !*node) return;
    std::optional<QVOPSItem> item = QuvaneSDK::GetOPSItem(node);
    if (!item) return;
    const MinerActivityType type =
        m_Kind == RankingItemType::Christmas ? MinerActivityType::Christmas : MinerActivityType::Miner;
    UIManager::Instance().OpenUI<MinerPromotionPanel>(std::make_shared<MinerPromotionPanelData>(*item, type));
}

void EventRankingList::OnClose() {
    plat::Routines::Stop(m_NewRankingTip);
    // The own row and the bottom edge go back to their unpinned state, so the next opening doesn't
    // start with a shortened view.
    if (Item_MinerRanking* mine = me.Get()) {
        mine->SetMe(false);
        mine->Lock(false);
        mine->SetContentY(0);
        SetBottom(kBottom);
    }
    me.Reset();
}

void EventRankingList::OnClick_Close() {
    // Follows the button's visibility: DataChange hides it while a prize waits in the races other
    // than Clown, so the list can't be left this way before claiming.
    if (IsButtonShown("close_btn")) race().CloseRankingPanel();
}

void EventRankingList::OnClick_Go() {
    const RaceBinding& rb = race();
    const std::vector<LevelInfo>& levels = rb.Levels();
    if (levels.empty()) {
        Log::E("EventRankingList: the ", rb.name, " race has no level");
        return;
    }
    // The level table is LevelManager's; the start panel only reads the row it is given.
    LevelInfo* first = const_cast<LevelInfo*>(&levels[0]);
    UIManager::Instance().OpenUI<GameStartPanel>(
        std::make_shared<GameStartPanelData>(rb.levelType(), 0, first, false, nullptr));
}

void EventRankingList::OnClick_Help() {
    race().OpenStartPanel(false);
}

void EventRankingList::OnClick_Activity() {
    if (!qvopsItem) return;
    const MinerActivityType type =
        m_Kind == RankingItemType::Christmas ? MinerActivityType::Christmas : MinerActivityType::Miner;
    UIManager::Instance().OpenUI<MinerPromotionPanel>(
        std::make_shared<MinerPromotionPanelData>(*qvopsItem, type));
}

void EventRankingList::OnClick_Claim() {
    const RaceBinding& rb = race();
    // Clown passes in other states too, because its claim button also appears when the item is
    // missing or over.
    if (rb.State() != 1 && m_Kind != RankingItemType::Clown) return;
    // Place and count are read before Claim, so the report below carries the values the prize was
    // given for, whatever the claim resets.
    const int p = rb.Place();
    const int c = rb.Count();
    const std::vector<int> rewards = rb.Claim();
    if (m_Kind == RankingItemType::Christmas || m_Kind == RankingItemType::Mole)
        QuvaneSDK::onEventTaskEnd(rb.taskId, {{"task_process", std::to_string(c)},
                                              {"task_id", rb.taskId},
                                              {"task_rank", std::to_string(p)},
                                              {"task_score", std::to_string(c)}});
    // A circus round that ended without its item (state still 0) ends the participation too.
    if (m_Kind == RankingItemType::Clown && ClownRankingDataMgr::Instance()->isExpire() != 2) {
        ClownRankingDataMgr::Instance()->SetIsExpire(2);
        // With the stored score back at 0, the first points of the next round count as a rise and
        // show the tip.
        ClownRankingDataMgr::Instance()->beforTime = 0;
    }
    rb.CloseRankingPanel();
    // The manager has granted the prize; the panel only shows it.
    if (!rewards.empty()) RewardPannel::Open(rewards, RewardPannelData::E_RewardType::Rewards, rb.source, {});
}

std::vector<Item_MinerRanking*> EventRankingList::ShownRows() const {
    std::vector<Item_MinerRanking*> out;
    for (const auto& h : items)
        if (Item_MinerRanking* r = h.Get(); r && r->gameObject()->activeSelf()) out.push_back(r);
    // Sorted here because items follows the ranking only after OnScrollMove has sorted it, which
    // it doesn't do for Clown. The result holds plain pointers, so use it right away and don't
    // keep it.
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->rankIndex() < b->rankIndex(); });
    return out;
}

bool EventRankingList::IsLoadingShown() const {
    plat::GameObject* g = loadingGObj.Get();
    return g && g->activeInHierarchy();
}

bool EventRankingList::IsButtonShown(const char* name) const {
    plat::GameObject* b = Button(name);
    // Asks for the button's own switch, not its visibility on screen. NewRankingCheck runs before
    // InAnimation turns the button bar on, and a check through the parents would then find every
    // button hidden.
    return b && b->activeSelf();
}

bool EventRankingList::IsTipShown() const {
    plat::GameObject* g = canNotRewardTipsRTrans.Get();
    return g && g->activeSelf();
}

bool EventRankingList::IsNewRankingTipShown() const {
    plat::GameObject* g = newRankingTipsAnimator.Get();
    return g && g->activeSelf();
}

std::string EventRankingList::ClaimLabel() const {
    plat::Text* t = claimTMP.Get();
    return t ? t->text() : std::string();
}

std::string EventRankingList::TimeText() const {
    plat::Text* t = txMP.Get();
    return t ? t->text() : std::string();
}

int EventRankingList::RowObjects() const {
    // Rows in use plus those waiting in the pool, so the sum stays the same when a row moves from
    // one to the other.
    return static_cast<int>(items.size() + itemPool.size());
}
