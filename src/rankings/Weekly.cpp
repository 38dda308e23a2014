/*
 * Draws the weekly ranking page: a podium for the first three, a list of pooled rows and an end
 * block with claim or continue. UpdateUI rebuilds the page from WeeklyRankingDataMgr and compares
 * the current place with the rank, count and standings it remembered from the last showing. When
 * the player has climbed, it draws the old situation and OnEnter plays the climb, through Rise or
 * the podium animation. OnSecond opens the end block once the week is over, and either button
 * leads to NextWeek, which pays, clears the page and asks for new standings.
 */
#include "rankings/Weekly.h"

#include <algorithm>
#include <cmath>

#include "app/AssetType.h"
#include "app/QVCResGetFrom.h"
#include "app/QuvaneSDK.h"
#include "app/ServerManager.h"
#include "app/configs/GiftConfig.h"
#include "core/Log.h"
#include "core/Tool.h"
#include "core/UtilsString.h"
#include "core/UtilsTime.h"
#include "devtools/GM.h"
#include "fx/SoundManager.h"
#include "home/MainWindow.h"
#include "hud/IssueTowerCardPanel.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "rankings/Item_Leaderboard.h"
#include "rankings/RankingDataInfoMgr.h"
#include "rankings/WeeklyRankingDataMgr.h"
#include "services/LumatraSdkTool.h"
#include "ui/CanvasMask.h"
#include "ui/PublicLableTips.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace {
constexpr const char* kLB = "Assets/Arts/Textures/UI/Leaderboard/";
constexpr int kTipBlur = static_cast<int>(PublicLableTips::E_Color::Blur);

// Gives null when the root, the path or the component is missing, so callers test the result and
// skip that part of the layout.
template <typename T>
T* Part(plat::GameObject* root, const std::string& path) {
    if (!root) return nullptr;
    plat::Transform* t = root->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
plat::GameObject* Child(plat::GameObject* root, const std::string& path) {
    if (!root) return nullptr;
    plat::Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}
float RowAnchorY(const Item_Weekly* row) {
    auto* r = row ? row->gameObject()->GetComponent<plat::RectTransform>() : nullptr;
    return r ? r->anchoredPosition().y : 0;
}
// Changes only y; the x that the row already has is kept.
void SetRowAnchorY(Item_Weekly* row, float y) {
    if (auto* r = row ? row->gameObject()->GetComponent<plat::RectTransform>() : nullptr)
        r->SetAnchoredPosition({r->anchoredPosition().x, y});
}
}  // namespace

// ---------------------------------------------------------------- row

bool Item_Weekly::IsOwn() const {
    return WeeklyRankingDataMgr::IsOwn(playerId);
}

// Stores info and playerId first, because IsOwn, RefreshName and RefreshHead read them. Place is
// 0-based.
void Item_Weekly::Initialize(const WeeklyRankingInfo& rowInfo, const std::string& id, int place) {
    info = rowInfo;
    playerId = id;
    const bool own = IsOwn();
    plat::GameObject* go = gameObject();
    WeeklyRankingDataMgr* weekly = WeeklyRankingDataMgr::Instance();
    if (auto* t = Part<plat::Text>(go, "content/count")) {
        // The own row shows the manager's live count, which can differ from the count in the
        // standings entry.
        t->SetText(std::to_string(own && weekly ? weekly->count() : info.count));
        t->SetColor(own ? plat::Color{0.1021271f, 0.4245283f, 0.1726552f, 1}
                        : plat::Color{0.6313726f, 0.2784314f, 0.1529412f, 1});
    }
    RefreshName();
    RefreshHead();
    // Without the pass the colour index is 0. With it, a nameIndex of 0 or 1 gives 1 and anything
    // higher gives 2.
    const int nameIndex = !info.isBuyPassPort ? 0 : (info.nameIndex < 2 ? 1 : 2);
    if (auto* t = Part<plat::Text>(go, "content/name")) t->SetColor(Item_Leaderboard::NameColor(nameIndex));
    if (auto* bg = Part<plat::Image>(go, "content/bg"))
        bg->SetSprite(std::string(kLB) + (own ? "row_bg_1.png" : "row_bg_0.png"));
    SetRank(place);
}

// Places 0 to 2 show medal_1 to medal_3 and hide the number; place 3 hides the medal and shows
// "4". Rise calls this again whenever two rows change places, so it has to set both parts each
// time.
void Item_Weekly::SetRank(int place) {
    m_Rank = place;
    plat::GameObject* go = gameObject();
    const bool podium = place >= 0 && place <= 2;
    if (auto* m = Part<plat::Image>(go, "content/medal")) {
        m->gameObject()->SetActive(podium);
        if (podium) m->SetSprite(std::string(kLB) + "medal_" + std::to_string(place + 1) + ".png");
    }
    if (auto* t = Part<plat::Text>(go, "content/rankText")) {
        t->gameObject()->SetActive(!podium);
        t->SetText(std::to_string(place + 1));
        t->transform()->SetLocalScale(podium ? plat::Vector3{0.85f, 0.785f, 1}
                                             : plat::Vector3{1.1f, 1.1f, 1});
    }
}

// The own name is read from the profile and not from the entry, so a rename shows without waiting
// for new standings.
void Item_Weekly::RefreshName() {
    RankingDataInfoMgr* profile = RankingDataInfoMgr::Instance();
    if (auto* t = Part<plat::Text>(gameObject(), "content/name"))
        t->SetText(IsOwn() && profile ? profile->UseName : info.name);
}

void Item_Weekly::RefreshHead() {
    RankingDataInfoMgr* profile = RankingDataInfoMgr::Instance();
    if (auto* h = Part<plat::Image>(gameObject(), "content/head"))
        h->SetSprite(Tool::GetHeadIconPath(
            std::to_string(IsOwn() && profile ? profile->headIconId : info.headPortraitId)));
}

// ---------------------------------------------------------------- panel

void Weekly::Awake() {
    Bind();
}

// Awake, OnEnable, OnOpen and UpdateUI all call this, so the page works whichever comes first. The
// flag keeps a second call from adding the button listeners twice.
void Weekly::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    plat::GameObject* go = gameObject();
    if (auto* s = Part<plat::ScrollRect>(go, "List")) m_List = plat::MakeHandle(s);
    m_Template = plat::MakeHandle(Child(go, "Templates/Item_Weekly"));
    m_FlyAsset = plat::MakeHandle(Child(go, "Templates/FlyAsset"));
    m_Loading = plat::MakeHandle(Child(go, "Loading"));
    m_Podium = plat::MakeHandle(Child(go, "top3"));
    m_End = plat::MakeHandle(Child(go, "End"));
    m_Claim = plat::MakeHandle(Child(go, "End/claim_btn"));
    m_Continue = plat::MakeHandle(Child(go, "End/continue_btn"));
    m_PodiumAnimator = plat::MakeHandle(Part<plat::Animator>(go, "top3"));
    m_EndAnimator = plat::MakeHandle(Part<plat::Animator>(go, "End"));
    if (auto* b = Part<plat::Button>(go, "End/claim_btn"))
        b->onClick().AddListener([this] { OnClick_Claim(); });
    if (auto* b = Part<plat::Button>(go, "End/continue_btn"))
        b->onClick().AddListener([this] { OnClick_Continue(); });
    for (int i = 0; i < 3; ++i)
        if (auto* b = Part<plat::Button>(go, "top3/place_" + std::to_string(i) + "/chest"))
            b->onClick().AddListener([this, i] { OnClick_Chest(i); });
    if (auto* t = Part<plat::Text>(go, "End/claim_btn/Text"))
        t->SetText(UtilsString::LanguageText("RewardLevel_Claim"));
    if (auto* t = Part<plat::Text>(go, "End/continue_btn/Text"))
        t->SetText(UtilsString::LanguageText("GameFail_ContitueBottom"));
    for (int i = 0; i < 10; ++i)
        if (Item_Weekly* row = TakeRow()) {
            row->gameObject()->SetActive(false);
            m_ItemPool.push_back(plat::MakeHandle(row));
        }
}

void Weekly::OnEnable() {
    Bind();
    // Asks for a refresh only at the first enable; later ones rely on the standings already held
    // or on OnOpen.
    if (!m_Refreshed) {
        m_Refreshed = true;
        WeeklyRankingDataMgr::Instance()->ReflushService(true);
    }
    // An answer without standings (the service down, or no room yet) keeps the loading block
    // rather than drawing an empty podium and list.
    m_OnData = TypeEventSystem::Register<EventType::WeeklyRankingDataChange>(this, [this](const auto&) {
        // Draws only while no rows are shown. Standings that arrive later do not rebuild a list
        // the player is looking at.
        if (m_Items.empty() && !WeeklyRankingDataMgr::Instance()->severRankingInfos().empty()) UpdateUI(true);
    });
    m_OnSecond = TypeEventSystem::Register<EventType::RefreshPerSecond>(this, &Weekly::OnSecond);
    m_OnHead = TypeEventSystem::Register<EventType::ChangeHead>(this, [this](const auto&) {
        if (Item_Weekly* m = me.Get()) {
            m->RefreshHead();
            // The podium has its own copy of the head, so a player in place 0 to 2 needs it
            // changed there too.
            if (m->rank() < 3)
                if (auto* i =
                        Part<plat::Image>(m_Podium.Get(), "place_" + std::to_string(m->rank()) + "/head"))
                    i->SetSprite(
                        Tool::GetHeadIconPath(std::to_string(RankingDataInfoMgr::Instance()->headIconId)));
        }
    });
    m_OnName = TypeEventSystem::Register<EventType::ChangeName>(this, [this](const auto&) {
        if (Item_Weekly* m = me.Get()) {
            m->RefreshName();
            if (m->rank() < 3)
                if (auto* t =
                        Part<plat::Text>(m_Podium.Get(), "place_" + std::to_string(m->rank()) + "/name"))
                    t->SetText(RankingDataInfoMgr::Instance()->UseName);
        }
    });
    // Sets a score by hand, uploads it and plays the resulting climb. The setter holds a handle
    // and not this, because the page may be destroyed while the command exists.
    GM::AddCommand<MainWindow>(
        "周榜分数", [] { return std::to_string(WeeklyRankingDataMgr::Instance()->count()); },
        [h = plat::MakeHandle(this)](int n) {
            WeeklyRankingDataMgr::Instance()->SetCount(n);
            LumatraSdkTool::WeeklySaveData();
            if (Weekly* w = h.Get()) {
                w->UpdateUI(false);
                w->OnEnter();
            }
        });
    // A Rise that did not reach its end leaves the row at scale 1.05 and the list locked; this and
    // the next step bring both back to normal.
    if (Item_Weekly* m = me.Get())
        plat::Tween::Scale(m->transform(), 1.0f, 0.2f).SetEase(plat::Ease::OutSine);
    if (plat::ScrollRect* s = m_List.Get()) s->SetEnabled(true);
}

// Undoes what OnEnable set up. The command is removed by its label, so the text must match the one
// used in AddCommand.
void Weekly::OnDisable() {
    m_OnData = {};
    m_OnSecond = {};
    m_OnHead = {};
    m_OnName = {};
    GM::RemoveCommand("周榜分数");
}

plat::RectTransform* Weekly::Content() const {
    plat::ScrollRect* s = m_List.Get();
    return s ? s->content.Get() : nullptr;
}

float Weekly::ViewHeight() const {
    auto* r = m_List ? m_List->GetComponent<plat::RectTransform>() : nullptr;
    return r ? r->rect().height : 0;
}

// Positions run downwards from the top of the content, so they are negative: row 0 lies at -kTop
// and each further row one height plus one gap lower.
float Weekly::RowY(int index) const {
    return -(kTop + static_cast<float>(index) * (kRowHeight + kRowSpace));
}

// There is one gap fewer than there are rows, hence the single kRowSpace taken off at the end.
float Weekly::ContentHeight() const {
    const float n = static_cast<float>(m_Items.size());
    return n * (kRowHeight + kRowSpace) + kTop + kBottom - kRowSpace;
}

// Takes rows from the end of the pool, dropping handles whose row is gone, and creates a new one
// only when the pool is used up. Null means the template or the list content is missing.
Item_Weekly* Weekly::TakeRow() {
    while (!m_ItemPool.empty()) {
        auto h = m_ItemPool.back();
        m_ItemPool.pop_back();
        if (Item_Weekly* r = h.Get()) {
            r->gameObject()->SetActive(true);
            return r;
        }
    }
    plat::GameObject* tpl = m_Template.Get();
    plat::RectTransform* content = Content();
    if (!tpl || !content) return nullptr;
    plat::GameObject* go = plat::GameObject::Instantiate(*tpl, content->transform());
    go->SetActive(true);
    return go->AddComponent<Item_Weekly>();
}

// Puts rows back in a neutral state: a tween left running or a scale of 1.05 would otherwise show
// on whichever player gets the row next. The handle to the own row is dropped for the same reason,
// as that row may soon belong to someone else.
void Weekly::ReturnRows() {
    for (auto& h : m_Items)
        if (Item_Weekly* r = h.Get()) {
            plat::Tweens::Kill(r->transform());
            r->transform()->SetLocalScale({1, 1, 1});
            r->gameObject()->SetActive(false);
            m_ItemPool.push_back(h);
        }
    m_Items.clear();
    me.Reset();
}

bool Weekly::IsLoadingShown() const {
    return m_Loading && m_Loading->activeInHierarchy();
}
bool Weekly::IsEndShown() const {
    return m_End && m_End->activeInHierarchy();
}
bool Weekly::IsClaimShown() const {
    // The button sits directly under the end block, so once that is visible the button's own flag
    // decides.
    return IsEndShown() && m_Claim && m_Claim->activeSelf();
}
// ShowList switches off the blocks of places that have no player, so this is false for place 2 in
// a list of two.
bool Weekly::IsPodiumShown(int place) const {
    plat::GameObject* p = Child(m_Podium.Get(), "place_" + std::to_string(place));
    return p && p->activeInHierarchy();
}

// With standings at hand the page is drawn at once. Otherwise everything but the loading block is
// hidden, and the data event registered in OnEnable draws the page when rows arrive.
void Weekly::OnOpen() {
    Bind();
    WeeklyRankingDataMgr* weekly = WeeklyRankingDataMgr::Instance();
    if (!weekly->severRankingInfos().empty()) {
        UpdateUI(false);
        return;
    }
    if (plat::GameObject* p = m_Podium.Get()) p->SetActive(false);
    if (m_List) m_List->gameObject()->SetActive(false);
    if (plat::GameObject* e = m_End.Get()) e->SetActive(false);
    if (plat::GameObject* l = m_Loading.Get()) l->SetActive(true);
    weekly->ReflushService(true);
}

// Expects a sorted list, since the index of an entry becomes its place, and an empty m_Items,
// since rows are appended to it. UpdateUI ensures the latter with ReturnRows.
void Weekly::ShowList(const std::vector<WeeklyRankingInfoAndId>& list) {
    plat::RectTransform* content = Content();
    for (size_t i = 0; i < list.size(); ++i) {
        Item_Weekly* row = TakeRow();
        if (!row) break;
        // A pooled row keeps its old sibling position, so each one is moved to the end to make the
        // sibling order follow the list.
        row->transform()->SetAsLastSibling();
        row->Initialize(list[i].info, list[i].playerId, static_cast<int>(i));
        m_Items.push_back(plat::MakeHandle(row));
    }
    RankingDataInfoMgr* profile = RankingDataInfoMgr::Instance();
    for (int p = 0; p < 3; ++p) {
        plat::GameObject* block = Child(m_Podium.Get(), "place_" + std::to_string(p));
        if (!block) continue;
        const bool has = p < static_cast<int>(list.size());
        block->SetActive(has);
        if (!has) continue;
        const bool own = WeeklyRankingDataMgr::IsOwn(list[p].playerId);
        if (auto* t = Part<plat::Text>(block, "name")) t->SetText(own ? profile->UseName : list[p].info.name);
        if (auto* i = Part<plat::Image>(block, "head"))
            i->SetSprite(Tool::GetHeadIconPath(
                std::to_string(own ? profile->headIconId : list[p].info.headPortraitId)));
    }
    // Needs m_Items filled, because ContentHeight counts its entries.
    if (content) content->SetSizeDelta({content->sizeDelta().x, ContentHeight()});
    for (size_t i = 0; i < m_Items.size(); ++i) SetRowAnchorY(m_Items[i].Get(), RowY(static_cast<int>(i)));
}

// Redraws everything and decides whether there is a climb to show. Passing true leaves the scroll
// position alone; false moves the list to the player's row.
void Weekly::UpdateUI(bool isAnimation) {
    Bind();
    // A running Rise uses indexes into m_Items, which is emptied and refilled below.
    if (m_Rise.IsRunning()) plat::Routines::Stop(m_Rise);
    if (plat::GameObject* p = m_Podium.Get()) p->SetActive(true);
    if (m_List) m_List->gameObject()->SetActive(true);
    if (plat::GameObject* l = m_Loading.Get()) l->SetActive(false);
    ReturnRows();
    WeeklyRankingDataMgr* weekly = WeeklyRankingDataMgr::Instance();
    const int cur = weekly->curRank();
    const std::vector<WeeklyRankingInfoAndId>& L = weekly->severRankingInfos();
    bool rise = false;
    // No remembered place, no current place, or no improvement: a smaller number is better, so
    // going from 5 to 5 or to 8 lands here. The standings are drawn as they are and remembered for
    // the next comparison.
    if (rank == -1 || cur == -1 || cur >= rank) {
        oldInfoAndIds = L;
        rank = cur;
        count = weekly->count();
        ShowList(L);
    } else if (cur < 3) {
        if (plat::Animator* a = m_PodiumAnimator.Get()) {
            a->Play("Weekly_iconJump", 0, 0);
            // Holds the podium on the first frame of the jump until OnEnter plays it.
            a->speed = 0;
        }
        ShowList(L);
        rise = true;
    } else {
        // The player stands where the last shown score put them; the rise carries them up.
        std::vector<WeeklyRankingInfoAndId> copy = L;
        for (auto& row : copy)
            if (WeeklyRankingDataMgr::IsOwn(row.playerId)) {
                row.info = weekly->GetMyData();
                // Gives the own row the score that was last shown. With a remembered rank of 9 and
                // a current one of 5, the row is drawn at its earlier standing and Rise(5) moves
                // it up.
                row.info.count = count;
            }
        WeeklyRankingDataMgr::Sort(copy, oldInfoAndIds);
        ShowList(copy);
        rise = true;
    }
    for (auto& h : m_Items)
        if (Item_Weekly* r = h.Get(); r && r->IsOwn()) {
            me = h;
            break;
        }
    // Still -1 when the manager gave no place but the own row is in the list; the row's place then
    // becomes the basis for the next comparison.
    if (Item_Weekly* m = me.Get(); m && rank == -1) {
        rank = m->rank();
        count = m->info.count;
    }
    if (!isAnimation) Positioning();
    MainWindow* home = MainWindow::Instance();
    // The climb plays now only if the home window's selecId is 0. Otherwise rank keeps its old
    // value, so a later OnEnter still finds the climb to play.
    if (rise && home && home->selecId == 0) OnEnter();
}

// Scrolls so that the row above the player comes near the top: for place 6 the content moves by
// five row steps. The limit h - view stops it at the end of the list, and a list that fits the
// view is not moved.
void Weekly::Positioning() {
    plat::RectTransform* content = Content();
    Item_Weekly* m = me.Get();
    const float h = ContentHeight(), view = ViewHeight();
    if (!content || !m || h <= view) return;
    const int r = std::max(0, m->rank() - 1);
    content->SetAnchoredPosition({0, std::min(static_cast<float>(r) * (kRowHeight + kRowSpace), h - view)});
}

// Plays a climb that UpdateUI prepared. The remembered values are updated at the end, so calling
// it again does not repeat the animation.
void Weekly::OnEnter() {
    WeeklyRankingDataMgr* weekly = WeeklyRankingDataMgr::Instance();
    const int target = weekly->curRank();
    if (rank == -1 || target == -1 || target >= rank) {
        // UpdateUI may have set the speed to 0, so it is restored even when there is nothing to
        // play.
        if (plat::Animator* a = m_PodiumAnimator.Get()) a->speed = 1;
        return;
    }
    if (target < 3) {
        // The handle is passed as a parameter because parameters are copied into the coroutine's
        // frame, while the captures of a temporary lambda would be gone after the first wait. It
        // also shows whether the page still exists after the half second.
        plat::Routines::Start(this, [](plat::Handle<Weekly> h) -> plat::Routine {
            co_await plat::WaitSeconds(0.5f);
            Weekly* w = h.Get();
            if (!w) co_return;
            SoundManager::PlayAudioEffect("Rank_RiseTo123");
            if (plat::Animator* a = w->m_PodiumAnimator.Get()) {
                a->Play("Weekly_iconJump", 0, 0);
                a->speed = 1;
            }
        }(plat::MakeHandle(this)));
    } else if (me) {
        m_Rise = plat::Routines::Start(this, Rise(target));
    }
    oldInfoAndIds = weekly->severRankingInfos();
    rank = weekly->curRank();
    count = weekly->count();
    // After the week has ended the badges tell of the result, so they are cleared only while it
    // runs.
    if (!weekly->IsFinished()) SetBadges(false, false);
}

// Scrolls up after the climbing row. Here y is how far the row's centre lies above the middle of
// the view; beyond 181 the content is set so that it is exactly 181, but not past the top. With a
// view of 1000, a centre 600 from the top and a scroll of 500, y is 400 and the new scroll is 281.
void Weekly::KeepInView(float rowY) {
    plat::RectTransform* content = Content();
    if (!content) return;
    const float view = ViewHeight();
    const float centreFromTop = -rowY + kRowHeight / 2;
    const float y = view / 2 - (centreFromTop - content->anchoredPosition().y);
    if (y > 181) content->SetAnchoredPosition({0, std::max(0.0f, centreFromTop - view / 2 + 181)});
}

// Carries the own row from its drawn place up to target, while the rows it passes slide down one
// place each. It goes at a steady speed until 100 units are left and then eases out. After each
// wait the row's handle is tested again, since the row can disappear in between.
plat::Routine Weekly::Rise(int target) {
    Item_Weekly* m = me.Get();
    if (!m) co_return;
    // A copy of its own, because ReturnRows resets me.
    plat::Handle<Item_Weekly> meH = me;
    // Dragging would work against the scrolling done by KeepInView.
    if (plat::ScrollRect* s = m_List.Get()) s->SetEnabled(false);
    co_await plat::WaitSeconds(0.5f);
    if (!meH) co_return;
    // The last sibling is drawn on top, so the row passes over the others.
    meH->transform()->SetAsLastSibling();
    SoundManager::PlayAudioEffect("Rank_Up");
    plat::Tween::Scale(meH->transform(), 1.05f, 0.2f).SetEase(plat::Ease::InOutSine);
    co_await plat::WaitSeconds(0.15f);
    const float aim = RowY(target);
    int next = meH->rank() - 1;
    // Rows on their way down, with the place the player's row had when each started.
    struct Moving {
        plat::Handle<Item_Weekly> row;
        int mePlace;
        bool swapped;
    };
    std::vector<Moving> moving;
    // Called after every move with the player's new y. It starts the next row down when the
    // player's row reaches it, then swaps place numbers with rows that have been passed.
    auto shift = [&](float p) {
        Item_Weekly* self = meH.Get();
        if (!self) return;
        if (next >= 0 && next < static_cast<int>(m_Items.size())) {
            Item_Weekly* row = m_Items[next].Get();
            // True once the player's top edge is above the lower edge of that row. The row at
            // target - 1 stays where it is, as it lies a full row plus the gap above the final
            // position.
            if (row && RowAnchorY(row) < p + kRowHeight) {
                SoundManager::PlayAudioEffect("Rank_Rise");
                plat::Tween::AnchorPosY(row->gameObject()->GetComponent<plat::RectTransform>(),
                                        RowY(next + 1), (kRowHeight + kRowSpace) / 400.0f)
                    .SetEase(plat::Ease::Linear);
                moving.push_back({plat::MakeHandle(row), self->rank(), false});
                // Moves on to the row above, so a row is sent down only once.
                --next;
            }
        }
        for (Moving& mv : moving) {
            Item_Weekly* row = mv.row.Get();
            if (!row || mv.swapped) continue;
            // The numbers change when the two rows cross, not when the slide starts. If the player
            // has 8 and the row 7, the row takes 8 and the player 7; swapped stops this from
            // happening again.
            if (RowAnchorY(row) < RowAnchorY(self) && row->rank() < self->rank()) {
                const int place = row->rank();
                row->SetRank(mv.mePlace);
                self->SetRank(place);
                mv.swapped = true;
            }
        }
    };
    while (meH && std::fabs(aim - RowAnchorY(meH.Get())) > 100) {
        const float y = RowAnchorY(meH.Get());
        const float step = 800 * plat::Time::deltaTime();
        // Moves 800 units a second, twice the speed of the sliding rows, and the min keeps a long
        // frame from overshooting.
        SetRowAnchorY(meH.Get(), y + std::min(step, aim - y));
        KeepInView(RowAnchorY(meH.Get()));
        shift(RowAnchorY(meH.Get()));
        co_await plat::WaitFrames(1);
    }
    const float from = meH ? RowAnchorY(meH.Get()) : aim;
    // Covers the remaining distance in 0.3 seconds, with k going from 0 to 1, slowing towards the
    // end.
    for (float t = 0; meH && t < 0.3f; t += plat::Time::deltaTime()) {
        const float k = std::clamp(
            plat::Easing::Evaluate(plat::Ease::OutQuad, std::clamp(t / 0.3f, 0.0f, 1.0f)), 0.0f, 1.0f);
        SetRowAnchorY(meH.Get(), from + (aim - from) * k);
        KeepInView(RowAnchorY(meH.Get()));
        shift(RowAnchorY(meH.Get()));
        co_await plat::WaitFrames(1);
    }
    Item_Weekly* self = meH.Get();
    if (!self) co_return;
    // The loop can stop just short of k = 1, so the exact position and place are set here.
    SetRowAnchorY(self, aim);
    self->SetRank(target);
    // Moves the handle to its new index, so that the index in m_Items again matches the place, as
    // RowY and the search for the next row expect.
    auto it = std::find(m_Items.begin(), m_Items.end(), meH);
    if (it != m_Items.end()) {
        m_Items.erase(it);
        m_Items.insert(m_Items.begin() + std::min<size_t>(target, m_Items.size()), meH);
    }
    SoundManager::PlayAudioEffect("TreasureIn");
    plat::Tween::Scale(self->transform(), 1.0f, 0.2f).SetEase(plat::Ease::OutSine);
    if (plat::ScrollRect* s = m_List.Get()) s->SetEnabled(true);
}

void Weekly::SetBadges(bool green, bool red) {
    MainWindow* home = MainWindow::Instance();
    if (!home) return;
    if (plat::GameObject* g = home->GetGameObject("bottom/book/cubeall/IconBox/greenDot_img"))
        g->SetActive(green);
    if (plat::GameObject* r = home->GetGameObject("bottom/book/cubeall/IconBox/RedPoint")) r->SetActive(red);
}

// Acts only after the week has finished. The end block being visible, or a closing under way,
// stops it from opening the block again every second.
void Weekly::OnSecond(const EventType::RefreshPerSecond&) {
    WeeklyRankingDataMgr* weekly = WeeklyRankingDataMgr::Instance();
    if (!weekly->IsFinished() || IsEndShown() || m_Closing) return;
    if (weekly->isExpire() == 1) {
        if (plat::GameObject* e = m_End.Get()) e->SetActive(true);
        if (plat::Animator* a = m_EndAnimator.Get()) a->Play("Leaderboard_End", 0, 0);
        Positioning();
        const int cur = weekly->curRank();
        // Places 0 to 2 have a prize: they get the claim button and the green badge, the others
        // the continue button and the red one.
        const bool prized = cur >= 0 && cur <= 2;
        SetBadges(prized, !prized);
        if (plat::GameObject* c = m_Claim.Get()) c->SetActive(prized);
        if (plat::GameObject* c = m_Continue.Get()) c->SetActive(!prized);
    } else if (!ServerManager::Instance().IsHaveMicroService(WeeklyRankingDataMgr::ServerName)) {
        weekly->ReflushService(true);
    }
}

void Weekly::OnClick_Chest(int index) {
    // Place 0 uses gift row 10200, place 2 row 10202; NextWeek pays from the same rows.
    const GiftConfigData* gift = GiftConfig::GetData(10200 + index);
    plat::GameObject* chest = Child(m_Podium.Get(), "place_" + std::to_string(index) + "/chest");
    UIRoot* root = UIRoot::Instance();
    if (!gift || !chest || !root) return;
    root->ShowTips(gift->rewards, chest->transform()->position(),
                   index == 0 ? plat::Vector2{7, 35} : plat::Vector2{7, 25}, 0, kTipBlur, chest);
}

// Reads the place and reports the result before the state changes, then hands the place to
// NextWeek for the payout. m_Closing makes a second tap do nothing.
void Weekly::OnClick_Claim() {
    if (m_Closing) return;
    m_Closing = true;
    WeeklyRankingDataMgr* weekly = WeeklyRankingDataMgr::Instance();
    const int place = weekly->curRank();
    QuvaneSDK::onEventTaskEnd("task_cycle_weeklyRanking",
                              {{"task_rank", std::to_string(rank)},
                               {"task_score", std::to_string(weekly->count())},
                               {"task_start_time", std::to_string(weekly->endTime - 604800)}});
    weekly->SetIsExpire(2);
    if (plat::Animator* a = m_EndAnimator.Get()) a->Play("Leaderborad_EndOut", 0, 0);
    SetBadges(false, false);
    // Stays on until NextWeek switches it off after the flights.
    UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, true);
    SoundManager::PlayAudioEffect("claim");
    plat::Routines::Start(this, NextWeek(true, place));
}

// Closes a week without a prize. NextWeek gets false and -1, so it skips the payout and only
// resets the page.
void Weekly::OnClick_Continue() {
    if (m_Closing) return;
    m_Closing = true;
    WeeklyRankingDataMgr* weekly = WeeklyRankingDataMgr::Instance();
    weekly->SetIsExpire(2);
    if (plat::Animator* a = m_EndAnimator.Get()) a->Play("Leaderborad_EndOut", 0, 0);
    UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, true);
    plat::Routines::Start(this, NextWeek(false, -1));
}

// Pays and shows the prize if there is one, then prepares the page for the next standings.
// OnSecond and both buttons stay inactive until m_Closing is cleared at the end.
plat::Routine Weekly::NextWeek(bool flight, int place) {
    if (flight && place >= 0 && place <= 2) {
        const GiftConfigData* gift = GiftConfig::GetData(10200 + place);
        const std::vector<int> rewards = gift ? gift->rewards : std::vector<int>{};
        // Paid at once, before anything can interrupt the flight.
        Tool::AddRes(rewards, QVCResGetFrom::weeklyRankingRewards);
        // Rewards come in groups of three numbers, so more than three means at least two flights,
        // placed 60 to the left and right in turn. A single one flies up the middle.
        const std::vector<float> offsets =
            rewards.size() > 3 ? std::vector<float>{-60, 60} : std::vector<float>{0};
        plat::GameObject* chest = Child(m_Podium.Get(), "place_" + std::to_string(place) + "/chest");
        // The bound i + 2 leaves out an incomplete group at the end.
        for (size_t i = 0, k = 0; i + 2 < rewards.size(); i += 3, ++k) {
            plat::GameObject* tpl = m_FlyAsset.Get();
            if (tpl && chest) {
                plat::GameObject* fly = plat::GameObject::Instantiate(*tpl, gameObject()->transform());
                fly->SetActive(true);
                if (auto* icon = Part<plat::Image>(fly, "AssetContainer/icon"))
                    icon->SetSprite("Assets/Arts/Textures/Single/AssetIcon/" + std::to_string(rewards[i]) +
                                    "-0.png");
                if (auto* t = Part<plat::Text>(fly, "AssetContainer/count"))
                    t->SetText(rewards[i + 1] == 1 ? UtilsTime::GetTimeStr(rewards[i + 2])
                                                   : "x" + std::to_string(rewards[i + 2]));
                if (auto* a = fly->GetComponent<plat::Animator>()) a->Play("FlyAsset_Up", 0, 0);
                fly->transform()->SetLocalScale({0.7f, 0.7f, 1});
                const plat::Vector3 at = chest->transform()->position();
                // First placed on the chest in world space, then shifted in the layout's own
                // units, so the order matters.
                fly->transform()->SetPosition(at);
                if (auto* r = fly->GetComponent<plat::RectTransform>())
                    r->SetAnchoredPosition(r->anchoredPosition() +
                                           plat::Vector2{offsets[k % offsets.size()], 100});
                plat::Tween::AnchorPosY(fly->GetComponent<plat::RectTransform>(),
                                        fly->GetComponent<plat::RectTransform>()->anchoredPosition().y + 300,
                                        0.8f)
                    .OnComplete([h = plat::MakeHandle(fly)] {
                        // The flight may already have been destroyed along with the page, so the
                        // handle is checked first.
                        if (plat::GameObject* g = h.Get()) plat::GameObject::Destroy(g);
                    });
            }
            co_await plat::WaitSeconds(0.25f);
        }
        co_await plat::WaitSeconds(0.5f);
        // Shooter chips among the rewards are drawn and booked as fragments by the card panel.
        int chips = 0;
        for (size_t i = 0; i + 2 < rewards.size(); i += 3)
            if (rewards[i] == static_cast<int>(AssetType::TowerChip)) chips += rewards[i + 2];
        if (chips >= 1)
            UIManager::Instance().OpenUI<IssueTowerCardPanel>(std::make_shared<IssueTowerCardPanelData>(
                nullptr, chips, QVCResGetFrom::weeklyRankingRewards, nullptr));
    }
    co_await plat::WaitSeconds(0.2f);
    UIRoot::SetMask(Canvas_Mask::E_MaskType::Animation, false);
    if (plat::GameObject* l = m_Loading.Get()) l->SetActive(true);
    // Emptying m_Items lets the data event draw again, as it does so only when no rows are shown.
    ReturnRows();
    // Forgets the old place, so the first drawing of the new standings is not taken for a climb.
    rank = -1;
    WeeklyRankingDataMgr::Instance()->ReflushService(true);
    if (plat::GameObject* e = m_End.Get()) e->SetActive(false);
    m_Closing = false;
}
