/*
 * Fills and scrolls a recycled list of standings. OnOpen puts up the loading sign and either uses
 * the saved standings or asks the manager for new ones; StarRankingDataChange then copies them
 * into infos, and UpdateUI sizes the content and lets OnScrollMove place the rows in view. infos,
 * indexTags and the content height belong together: a tag tells whether that place has a row, and
 * row positions are computed from the height, so a new list must go through UpdateUI first.
 */
#include "rankings/star/StarRanking.h"

#include <algorithm>
#include <cmath>

#include "app/QVCResGetFrom.h"
#include "app/configs/StarRankingPrizeConfig.h"
#include "core/Tool.h"
#include "core/UtilsString.h"
#include "hud/RewardPannel.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/routines/Routines.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "rankings/RankingRows.h"
#include "rankings/RoomRace.h"
#include "rankings/StarRankingDataMgr.h"
#include "rankings/star/Item_StarRanking.h"
#include "rankings/star/StarRankingPanel.h"
#include "rankings/star/StarRankingStartPanel.h"
#include "ui/UIManager.h"

namespace {
constexpr const char* kSlide = "MainShopPanelItem_RightToLeft";
int PrizeRows() {
    return static_cast<int>(StarRankingPrizeConfig::Instance().dataArray.size());
}
}  // namespace

plat::GameObject* StarRanking::Child(const char* path) const {
    plat::Transform* t = transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

// Runs from OnEnable and OnOpen as well; m_Bound keeps a later call from adding the click and
// scroll listeners a second time.
void StarRanking::Awake() {
    if (m_Bound) return;
    m_Bound = true;
    if (plat::GameObject* s = Child("List"))
        if (auto* sr = s->GetComponent<plat::ScrollRect>()) {
            scrollRect = plat::MakeHandle(sr);
            sr->onValueChanged().AddListener([this](plat::Vector2) { OnScrollMove(); });
        }
    viewport = plat::MakeHandle(Child("List/Viewport"));
    if (plat::GameObject* row = Child("List/Viewport/Content/Item")) {
        itemPrefab = plat::MakeHandle(row);
        row->SetActive(false);
    }
    claimBtnGObj = plat::MakeHandle(Child("Btns/claim_btn"));
    closeBtnGobj = plat::MakeHandle(Child("Btns/close_btn"));
    loadingGObj = plat::MakeHandle(Child("Loading"));
    if (plat::GameObject* t = Child("Timer/Time")) txMP = plat::MakeHandle(t->GetComponent<plat::Text>());
    if (plat::GameObject* t = Child("Btns/claim_btn/Text"))
        claimTMP = plat::MakeHandle(t->GetComponent<plat::Text>());
    auto bind = [&](const char* path, std::function<void()> fn) {
        if (plat::GameObject* b = Child(path))
            if (auto* btn = b->GetComponent<plat::Button>()) btn->onClick().AddListener(std::move(fn));
    };
    bind("Btns/claim_btn", [this] { OnClick_Claim(); });
    bind("Btns/close_btn", [this] { OnClick_Close(); });
    bind("help_btn", [this] { OnClick_Help(); });
}

void StarRanking::OnEnable() {
    Awake();
    m_OnSecond = TypeEventSystem::Register<EventType::RefreshPerSecond>(this, &StarRanking::RefreshPerSecond);
    m_OnData = TypeEventSystem::Register<EventType::StarRankingDataChange>(
        this, &StarRanking::StarRankingDataChange);
}

void StarRanking::OnDisable() {
    m_OnSecond = {};
    m_OnData = {};
}

plat::RectTransform* StarRanking::Content() const {
    plat::ScrollRect* s = scrollRect.Get();
    return s ? s->content.Get() : nullptr;
}

// No banner strip on this platform: the buttons' height is the view root's bottom offset (0).
float StarRanking::GetButtonHeight() const {
    return 0;
}

// Moves the list's lower edge to bottom and keeps the upper edge in place, whatever the pivot.
// With y 800, height 1000 and pivot 0.5 the top is 1300; a bottom of 313 gives height 987 and y
// 806.5, and 806.5 + 493.5 is 1300 again.
void StarRanking::SetBottom(float bottom) {
    plat::ScrollRect* s = scrollRect.Get();
    auto* r = s ? s->GetComponent<plat::RectTransform>() : nullptr;
    if (!r) return;
    const plat::Vector2 size = r->sizeDelta(), pos = r->anchoredPosition(), pivot = r->pivot();
    const float top = pos.y + size.y * (1 - pivot.y);
    const float height = top - bottom;
    r->SetSizeDelta({size.x, height});
    r->SetAnchoredPosition({pos.x, bottom + height * pivot.y});
}

void StarRanking::OnOpen() {
    Awake();
    StarRankingDataMgr* m = StarRankingDataMgr::Instance();
    for (int i = 0; i < 5; ++i)
        if (plat::GameObject* g = Child(("multiple/item_" + std::to_string(i)).c_str()))
            g->SetActive(i == m->multipleIndex());
    // Has to be cleared before the data is asked for below: StarRankingDataChange returns at once
    // while it is set.
    isRequestData = false;
    SetBottom(GetButtonHeight() + kClaimArea);
    if (plat::GameObject* g = loadingGObj.Get()) g->SetActive(true);
    if (plat::GameObject* g = viewport.Get()) g->SetActive(false);
    if (plat::GameObject* g = claimBtnGObj.Get()) g->SetActive(false);
    if (plat::GameObject* g = closeBtnGobj.Get()) g->SetActive(true);
    RefreshPerSecond();
    if (m->isExpire() == 1)
        StarRankingDataChange();
    else
        m->ReflushService(true);
    if (StarRankingDataMgr::IsFinished() && !m->severRankingInfos().empty())
        plat::Routines::Start(this, FinishedWait());
}

// A finished race whose last answer does not come within 8 s shows the saved standings as final.
plat::Routine StarRanking::FinishedWait() {
    co_await plat::WaitSeconds(8);
    if (isRequestData) co_return;
    // Set before the call, because StarRankingDataChange reads isExpire to choose between the
    // claim and the close button.
    StarRankingDataMgr::Instance()->SetIsExpire(1);
    StarRankingDataChange();
}

void StarRanking::RefreshPerSecond(const EventType::RefreshPerSecond&) {
    const std::optional<QVOPSItem>& item = StarRankingDataMgr::qVOPSItem();
    if (plat::Text* t = txMP.Get()) t->SetText(Tool::GetTimeStr(item ? &*item : nullptr, false));
}

// Takes one set of standings per opening; OnOpen allows the next. A call while the object is
// inactive returns before the flag is set, so a later one can still fill the list.
void StarRanking::StarRankingDataChange(const EventType::StarRankingDataChange&) {
    if (isRequestData || !gameObject() || !gameObject()->activeInHierarchy()) return;
    isRequestData = true;
    StarRankingDataMgr* m = StarRankingDataMgr::Instance();
    const bool claim = m->isExpire() == 1;
    if (plat::GameObject* g = claimBtnGObj.Get()) g->SetActive(claim);
    if (plat::GameObject* g = closeBtnGobj.Get()) g->SetActive(!claim);
    if (claim)
        if (plat::Text* t = claimTMP.Get()) {
            // Zero-based place. With 10 prize rows, 9 still gets the claim label, while 10 and -1
            // get the continue label.
            const int p = m->rankingIndex();
            t->SetText(UtilsString::LanguageText(p >= 0 && p < PrizeRows() ? "RewardLevel_Claim"
                                                                           : "GameFail_ContitueBottom"));
        }
    if (plat::GameObject* g = loadingGObj.Get()) g->SetActive(false);
    if (plat::GameObject* g = viewport.Get()) g->SetActive(true);
    // scrollHeight is measured with the lower edge at kClaimArea. OnScrollMove moves that edge
    // later; if it compared with the live height, pinning would shift its own limit.
    SetBottom(GetButtonHeight() + kClaimArea);
    if (plat::ScrollRect* s = scrollRect.Get())
        if (auto* r = s->GetComponent<plat::RectTransform>()) scrollHeight = r->rect().height;
    infos = m->severRankingInfos();
    UpdateUI();
}

float StarRanking::ContentHeight() const {
    plat::RectTransform* c = Content();
    return c ? c->sizeDelta().y : 0;
}

int StarRanking::IndexOf(float v) const {
    return RankingRows::IndexAt(v, static_cast<int>(infos.size()), kTop, kPitch);
}

Item_StarRanking* StarRanking::TakeRow() {
    return RankingRows::Take(itemPool, items, itemPrefab.Get(), Content());
}

// Positions count from the middle of the content. Ten entries make it 10 * 172 + 45 = 1765 high,
// so index 0 lies at 882.5 - 30 = 852.5 and index 2 at 882.5 - 374 = 508.5. The tag keeps
// OnScrollMove from giving the place a second row.
void StarRanking::PlaceRow(Item_StarRanking* row, int index) {
    row->Initialize(infos[static_cast<size_t>(index)], index);
    if (auto* r = row->gameObject()->GetComponent<plat::RectTransform>())
        r->SetAnchoredPosition({0, ContentHeight() * 0.5f - (index * kPitch + kTop)});
    indexTags[static_cast<size_t>(index)] = true;
}

void StarRanking::UpdateUI() {
    RankingRows::ReturnAll(items, itemPool);
    const int n = static_cast<int>(infos.size());
    if (plat::RectTransform* c = Content()) {
        c->SetAnchoredPosition({0, 0});
        c->SetSizeDelta({c->sizeDelta().x, n * kPitch + kExtra});
    }
    RankingRows::Unpin(me.Get());
    me.Reset();
    // The rows went back to the pool, so no place has one now; the size must match infos before
    // OnScrollMove reads the tags.
    indexTags.assign(static_cast<size_t>(n), false);
    OnScrollMove();
    for (const auto& h : items)
        if (Item_StarRanking* row = h.Get(); row && row->IsOwnEntry()) me = h;
    // The player's place can lie outside the first screen. It gets a row all the same, since
    // pinning needs a row to work on.
    if (!me.Get())
        for (int i = 0; i < n; ++i) {
            if (RoomRace::IsOwnMember(infos[static_cast<size_t>(i)].playerId)) {
                if (Item_StarRanking* row = TakeRow()) {
                    PlaceRow(row, i);
                    me = plat::MakeHandle(row);
                }
                break;
            }
        }
    if (Item_StarRanking* mine = me.Get()) mine->SetMe(true);
    // The first pass ran without me and could only place rows; this one pins the player's row if
    // needed.
    OnScrollMove();
    // The rows come in one per frame, top first.
    std::vector<plat::Handle<Item_StarRanking>> rows = items;
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return (a.Get() ? a->rankIndex() : 0) < (b.Get() ? b->rankIndex() : 0);
    });
    for (const auto& h : rows)
        if (Item_StarRanking* r = h.Get())
            if (auto* a = r->gameObject()->GetComponent<plat::Animator>(); a && a->HasState(kSlide)) {
                // Play and Update(0) put the row into the first pose of the slide at once, and
                // speed 0 holds it there until its turn comes below.
                a->SetEnabled(true);
                a->Play(kSlide, 0, 0);
                a->Update(0);
                a->speed = 0;
            }
    // The list is a parameter because a coroutine keeps its parameters in its own frame, whereas
    // captures would end with the temporary lambda. The first row starts after one frame, the
    // third after three.
    plat::Routines::Start(this, [](std::vector<plat::Handle<Item_StarRanking>> list) -> plat::Routine {
        co_await plat::WaitFrames(1);
        for (const auto& h : list) {
            if (Item_StarRanking* r = h.Get())
                if (auto* a = r->gameObject()->GetComponent<plat::Animator>()) a->speed = 1;
            co_await plat::WaitFrames(1);
        }
    }(rows));
}

void StarRanking::OnScrollMove() {
    plat::RectTransform* c = Content();
    plat::ScrollRect* s = scrollRect.Get();
    if (!c || !s) return;
    const float y = c->anchoredPosition().y;
    auto* sr = s->GetComponent<plat::RectTransform>();
    const float h = sr ? sr->rect().height : 0;
    const int n = static_cast<int>(infos.size());
    // The window reaches 78 beyond the view on both sides: y 500 and height 1000 cover 422 to
    // 1578. A negative y, from pulling past the top, counts as 0.
    const int start = IndexOf(std::max(0.0f, y) - kLookAhead);
    const int end = IndexOf(std::max(0.0f, y + h) + kLookAhead);
    for (int i = start; n > 0 && i <= end; ++i) {
        if (indexTags[static_cast<size_t>(i)]) continue;
        // A row that left the window is reused before a new one is taken. me goes in as well,
        // because the player's row must not be given to another place.
        Item_StarRanking* row = RankingRows::OutOfView(items, me.Get(), start, end, indexTags);
        if (!row) row = TakeRow();
        if (!row) break;
        PlaceRow(row, i);
    }
    if (Item_StarRanking* mine = me.Get()) {
        auto* r = mine->gameObject()->GetComponent<plat::RectTransform>();
        // Distance of the player's row below the top of the view. Index 10 at y 0 gives 1750. With
        // scrollHeight 1200 and the claim button shown the limit is 1200 - 160 - 313 = 727, so the
        // row is pinned and SetContentY gets the excess, 1750 - 727 = 1023.
        const float d = -(r ? r->anchoredPosition().y : 0) - y + ContentHeight() / 2;
        const float lift = IsClaimShown() ? kClaimArea : 0;
        if (d > scrollHeight - kPinLift - lift) {
            mine->Lock(true);
            mine->SetContentY(lift + d - (scrollHeight - kPinLift));
            SetBottom(lift + GetButtonHeight() + 50);
            mine->transform()->SetAsLastSibling();
        } else {
            mine->Lock(false);
            mine->SetContentY(0);
            SetBottom(lift + GetButtonHeight());
        }
    }
}

void StarRanking::OnClick_Claim() {
    StarRankingDataMgr* m = StarRankingDataMgr::Instance();
    // The manager ends the race, reports it and grants the place's prize once.
    const std::vector<int> rewards = m->ClaimPrize();
    UIManager::Instance().CloseUI<StarRankingPanel>(true, true);
    if (!rewards.empty())
        RewardPannel::Open(rewards, RewardPannelData::E_RewardType::Rewards,
                           QVCResGetFrom::starCollectRewards, {});
}

void StarRanking::OnClick_Help() {
    UIManager::Instance().OpenUI<StarRankingStartPanel>();
}

// Does nothing while the claim button has taken the close button's place; the panel is then left
// through OnClick_Claim.
void StarRanking::OnClick_Close() {
    if (IsCloseShown()) UIManager::Instance().CloseUI<StarRankingPanel>(true, true);
}

// The row object lives on in items and can show somebody else next time, so the player's look, the
// pin and the offset are taken off before me is dropped.
void StarRanking::OnClose() {
    if (Item_StarRanking* mine = me.Get()) {
        mine->SetMe(false);
        mine->Lock(false);
        mine->SetContentY(0);
    }
    SetBottom(GetButtonHeight() + kClaimArea);
    me.Reset();
}

std::vector<Item_StarRanking*> StarRanking::ShownRows() const {
    std::vector<Item_StarRanking*> out;
    for (const auto& h : items)
        if (Item_StarRanking* r = h.Get(); r && r->gameObject()->activeSelf()) out.push_back(r);
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->rankIndex() < b->rankIndex(); });
    return out;
}

bool StarRanking::IsLoadingShown() const {
    plat::GameObject* g = loadingGObj.Get();
    return g && g->activeSelf();
}
bool StarRanking::IsClaimShown() const {
    plat::GameObject* g = claimBtnGObj.Get();
    return g && g->activeSelf();
}
bool StarRanking::IsCloseShown() const {
    plat::GameObject* g = closeBtnGobj.Get();
    return g && g->activeSelf();
}
std::string StarRanking::ClaimLabel() const {
    plat::Text* t = claimTMP.Get();
    return t ? t->text() : std::string();
}
