/*
 * Runs the leaderboard page: four boards behind tabs, of which players (kind 1) and teams (kind 2)
 * share one recycled list, while weekly (0) and hall of fame (3) have their own components.
 * OnClick_Kind switches boards and starts a request; the answer is parsed on a worker, collected
 * by Update, merged with the player's own data and drawn by UpdateScrollContent. OnScrollMove
 * keeps rows around the view, pins the player's own row and controls the jump buttons. id,
 * subIdDict and indexTags are shared by these steps, so late answers are checked against them
 * before drawing.
 */
#include "rankings/Leaderboard.h"

#include <algorithm>
#include <cmath>

#include "app/ConfigLimits.h"
#include "app/PlayerDataMgr.h"
#include "app/QVUNetworkTime.h"
#include "app/QuvaneSDK.h"
#include "app/ServerManager.h"
#include "app/TreasureDataMgr.h"
#include "core/Log.h"
#include "core/UtilsString.h"
#include "core/UtilsTime.h"
#include "guild/NVGuildAgent.h"
#include "home/ProfilePanel.h"
#include "level/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/routines/Routines.h"
#include "platform/store/Addressables.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "rankings/HallOfFame.h"
#include "rankings/Item_Leaderboard.h"
#include "rankings/Item_TeamScore.h"
#include "rankings/LeaderboardScrollRect.h"
#include "rankings/RankingDataInfoMgr.h"
#include "rankings/Weekly.h"
#include "rankings/WeeklyRankingDataMgr.h"
#include "services/LumatraSdkTool.h"
#include "ui/UIManager.h"

namespace {
constexpr const char* kTabNormal = "Assets/Arts/Textures/UI/Common/btn_blue.png";
constexpr const char* kTabSelected = "Assets/Arts/Textures/UI/Common/btn_yellow.png";

template <typename T>
T* Find(plat::GameObject* root, const char* path) {
    if (!root) return nullptr;
    plat::Transform* t = root->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
plat::GameObject* FindObject(plat::GameObject* root, const char* path) {
    if (!root) return nullptr;
    plat::Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}
}  // namespace

// Gives the page component of an object, adding it if needed. Calling it again is harmless because
// Build runs its setup once.
Leaderboard* Leaderboard::AttachTo(plat::GameObject* pageObject) {
    if (!pageObject) return nullptr;
    auto* page = pageObject->GetComponent<Leaderboard>();
    if (!page) page = pageObject->AddComponent<Leaderboard>();
    page->Build();
    return page;
}

void Leaderboard::Awake() {
    s_Instance = plat::MakeHandle(this);
}

void Leaderboard::Build() {
    if (m_Built) return;
    // Set before the template is loaded, so a missing template is logged once and the setup is not
    // tried again.
    m_Built = true;
    s_Instance = plat::MakeHandle(this);
    plat::GameObject* root = gameObject();
    // The page may already be part of the object; the template is instantiated only if no direct
    // child is called Page.
    bool hasPage = false;
    for (int i = 0; i < root->transform()->childCount(); ++i)
        if (root->transform()->GetChild(i)->gameObject()->name() == "Page") hasPage = true;
    if (!hasPage) {
        plat::GameObject* page = plat::Addressables::InstantiateSync(kPageAddress, root->transform());
        if (!page) {
            Log::E("Leaderboard: 排行榜页面模板缺失 ", kPageAddress);
            return;
        }
        page->SetName("Page");
    }
    LeaderboardMaxLevel = ConfigLimits::GlobalInt(Global_Key::Level_Count);
    m_ListArea = plat::MakeHandle(FindObject(root, "Page/List"));
    if (auto* s = Find<plat::ScrollRect>(root, "Page/List")) {
        m_List = plat::MakeHandle(s);
        s->onValueChanged().AddListener([this](plat::Vector2) { OnScrollMove(); });
        // Letting go of the list starts the 2 s after which the jump buttons hide.
        if (auto* drag = dynamic_cast<LeaderboardScrollRect*>(s)) {
            // The handler already on the scroll rect is moved into the new one and still runs
            // first, so adding the timer does not replace existing behaviour.
            std::function<void()> chained = std::move(drag->OnEndDragFunc);
            drag->OnEndDragFunc = [this, chained] {
                if (chained) chained();
                topBtnInTime = 0;
                isStartCaletopBtnInTime = true;
            };
        }
    }
    m_Loading = plat::MakeHandle(FindObject(root, "Page/Loading"));
    m_SubKinds = plat::MakeHandle(FindObject(root, "Page/SubKind"));
    m_TopBtn = plat::MakeHandle(FindObject(root, "Page/TopBtn"));
    m_BottomBtn = plat::MakeHandle(FindObject(root, "Page/BottomBtn"));
    m_WeeklyTime = plat::MakeHandle(Find<plat::Text>(root, "Page/Tabs/tab_0/time"));
    const char* rowPaths[] = {"Page/Templates/Item_Leaderboard", "Page/Templates/Item_TeamScore"};
    for (int k = 0; k < 2; ++k) m_RowTemplate[k] = plat::MakeHandle(FindObject(root, rowPaths[k]));
    for (int i = 0; i < 4; ++i) {
        const std::string path = "Page/Tabs/tab_" + std::to_string(i);
        m_Tabs.push_back(plat::MakeHandle(FindObject(root, path.c_str())));
        // The tab position is captured, not the board kind, because themeIds can change later;
        // OnClick_Theme does the translation on each click.
        if (auto* b = Find<plat::Button>(root, path.c_str()))
            b->onClick().AddListener([this, i] { OnClick_Theme(i); });
    }
    if (auto* b = Find<plat::Button>(root, "Page/SubKind/world_btn"))
        b->onClick().AddListener([this] { OnClick_SubKind(0); });
    if (auto* b = Find<plat::Button>(root, "Page/SubKind/country_btn"))
        b->onClick().AddListener([this] { OnClick_SubKind(1); });
    if (auto* b = Find<plat::Button>(root, "Page/TopBtn"))
        b->onClick().AddListener([this] { OnClick_Top(); });
    if (auto* b = Find<plat::Button>(root, "Page/BottomBtn"))
        b->onClick().AddListener([this] { OnClick_Button(); });
    if (auto* b = Find<plat::Button>(root, "Page/SettingBtn"))
        b->onClick().AddListener([this] { OnClick_Setting(); });
    if (plat::GameObject* h = FindObject(root, "Page/HallOfFame")) {
        auto* hall = h->GetComponent<HallOfFame>();
        if (!hall) hall = h->AddComponent<HallOfFame>();
        hall->Bind(this);
        m_HallOfFame = plat::MakeHandle(hall);
    }
    if (plat::GameObject* w = FindObject(root, "Page/Weekly")) {
        auto* panel = w->GetComponent<Weekly>();
        if (!panel) panel = w->AddComponent<Weekly>();
        m_Weekly = plat::MakeHandle(panel);
    }
    if (auto* r = Find<plat::RectTransform>(root, "Page/List")) scrollHeight = r->rect().height;
    WeeklyRankingDataMgr* weeklyData = WeeklyRankingDataMgr::Instance();
    // Comes after the tabs and the weekly panel have been found: HasWeekly looks at m_Weekly, and
    // SetWeeklyVisible writes to the tabs in m_Tabs. Without an open weekly race the page starts
    // on the players' board.
    if (weeklyData && weeklyData->isOpen && HasWeekly()) {
        SetWeeklyVisible(true);
    } else {
        SetWeeklyVisible(false);
        id = 1;
        // Makes enough hidden player rows ahead of time to fill the view: a height of 1720 gives
        // 1720 / 172 = 10, plus one, so 11 rows.
        const int rows = static_cast<int>(std::nearbyint(scrollHeight / (157.0f + 15.0f))) + 1;
        for (int i = 0; i < rows; ++i)
            if (Item_RankBase* row = TakeRow(1)) {
                row->gameObject()->SetActive(false);
                leaderboardPool.push_back(plat::MakeHandle(row));
            }
    }
    // Without a user id, a login is attempted through a service bound at an interval of 5, which
    // removes itself after the first success.
    if (PlayerDataMgr::Instance()->lumatraUserId().empty())
        ServerManager::Instance().BindMicroService(
            LumatraSdkTool::kLoginServiceName, 5,
            [](ServerManager::Completion) {
                LumatraSdkTool::GetUserId([](bool ok) {
                    if (ok) ServerManager::Instance().UnbindMicroService(LumatraSdkTool::kLoginServiceName);
                });
            },
            true);
    ShowJumpButton(m_TopBtn.Get(), false);
    ShowJumpButton(m_BottomBtn.Get(), false);
    WantUpdate(true);
}

// The registrations are held in members that OnDisable clears, so an event added here needs its
// counterpart there.
void Leaderboard::OnEnable() {
    m_OnSecond = TypeEventSystem::Register<EventType::RefreshPerSecond>(this, &Leaderboard::RefreshPerSecond);
    m_OnHead = TypeEventSystem::Register<EventType::ChangeHead>(
        this, [this](const EventType::ChangeHead&) { RefreshOwnRow(); });
    m_OnName = TypeEventSystem::Register<EventType::ChangeName>(
        this, [this](const EventType::ChangeName&) { RefreshOwnRow(); });
    m_OnPass = TypeEventSystem::Register<EventType::ChangePossPartState>(
        this, [this](const EventType::ChangePossPartState&) { RefreshOwnRow(); });
    // Passing a level changes the player's own sort value, so the lists are merged and sorted
    // again and, on a list board, fresh data is requested.
    m_OnLevelPass = TypeEventSystem::Register<EventType::ThemeLevelPass>(
        this, [this](const EventType::ThemeLevelPass&) { UpdateRankingData(false); });
    m_OnAdapt = TypeEventSystem::Register<EventType::AdaptUI>(this, [this](const EventType::AdaptUI&) {
        if (auto* r = m_ListArea ? m_ListArea->GetComponent<plat::RectTransform>() : nullptr)
            scrollHeight = r->rect().height;
    });
    // Setting the same visibility again rewrites the tab and button labels in the new language.
    m_OnLang = TypeEventSystem::Register<EventType::UpdateLangUage>(
        this, [this](const EventType::UpdateLangUage&) { SetWeeklyVisible(m_WeeklyVisible); });
}

void Leaderboard::OnDisable() {
    m_OnSecond = {};
    m_OnHead = {};
    m_OnName = {};
    m_OnPass = {};
    m_OnLevelPass = {};
    m_OnAdapt = {};
    m_OnLang = {};
}

void Leaderboard::OnDestroy() {
    // The parse tasks touch only their own lists; wait for them so none outlives the page.
    for (Parse& p : m_Parsing)
        if (p.rows.valid()) p.rows.wait();
    m_Parsing.clear();
}

// Redraws just the own row after a change of name, avatar or pass; me is empty while no own row is
// shown, and then nothing happens.
void Leaderboard::RefreshOwnRow() {
    if (Item_RankBase* m = me.Get()) m->UpdateUI();
}

std::string Leaderboard::GetThemeStr(int kind) {
    switch (kind) {
        case 0:
            return UtilsString::LanguageText("LeaderBoard_Weekly");
        case 1:
            return UtilsString::LanguageText("LeaderBoard_Players");
        case 2:
            return UtilsString::LanguageText("Home_Team_Unjoin");
        case 3:
            return UtilsString::LanguageText("LeaderBoard_Master");
        default:
            return std::string();
    }
}

int Leaderboard::TabOf(int kind) const {
    // The mapping is its own inverse: read by kind it gives the tab position.
    return kind >= 0 && kind < 4 ? themeIds[kind] : -1;
}

// The world or country choice is remembered separately for each kind; one that was never chosen
// defaults to 0, the world board.
int Leaderboard::SubKind(int kind) const {
    auto it = subIdDict.find(kind);
    return it == subIdDict.end() ? 0 : it->second;
}

// Reassigns which board each tab opens and refreshes every label. It can run at any time after
// Build, and does not switch the board on screen.
void Leaderboard::SetWeeklyVisible(bool visible) {
    m_WeeklyVisible = visible;
    if (visible) {
        for (int i = 0; i < 4; ++i) themeIds[i] = i;
    } else {
        themeIds[0] = 1;
        themeIds[2] = 2;
        themeIds[3] = 3;
    }
    // The weekly tab is the one whose kind is 0; its count-down shows only while it is shown.
    for (int i = 0; i < 4; ++i) {
        plat::GameObject* tab = m_Tabs.size() > static_cast<size_t>(i) ? m_Tabs[i].Get() : nullptr;
        if (!tab) continue;
        tab->SetActive(visible || themeIds[i] != 0);
        if (auto* t = Find<plat::Text>(tab, "Text")) {
            t->SetText(GetThemeStr(themeIds[i]));
            // Only the weekly tab carries a count-down under its label.
            if (auto* r = t->gameObject()->GetComponent<plat::RectTransform>())
                r->SetAnchoredPosition({0, i == 0 && visible ? 12.0f : 0.0f});
        }
    }
    if (auto* t = Find<plat::Text>(m_SubKinds.Get(), "world_btn/Text"))
        t->SetText(UtilsString::LanguageText("LeaderBoard_World"));
    if (auto* t = Find<plat::Text>(m_SubKinds.Get(), "country_btn/Text"))
        t->SetText(UtilsString::LanguageText("LeaderBoard_Country"));
    if (auto* t = Find<plat::Text>(m_TopBtn.Get(), "Text"))
        t->SetText(UtilsString::LanguageText("LeaderBoard_TopBtn"));
    if (auto* t = Find<plat::Text>(m_BottomBtn.Get(), "Text"))
        t->SetText(UtilsString::LanguageText("LeaderBoard_BottomBtn"));
    if (plat::Text* t = m_WeeklyTime.Get()) t->gameObject()->SetActive(visible);
}

bool Leaderboard::HasWeekly() const {
    return static_cast<bool>(m_Weekly);
}

// Outside the weekly board this merges the player's current level and feathers into the lists, and
// redraws and requests again if a list board is selected.
void Leaderboard::OnOpen() {
    if (id == 0 && gameObject()->activeInHierarchy() && HasWeekly()) {
        m_Weekly->OnOpen();
        OnClick_Kind(0, false);
    } else {
        UpdateRankingData(false);
    }
}

void Leaderboard::OpenWeeklyPanle() {
    if (!HasWeekly()) return;
    SetWeeklyVisible(true);
    OnClick_Kind(0, false);
}

void Leaderboard::OnEnter() {
    if (id == 0)
        if (Weekly* w = m_Weekly.Get()) w->OnEnter();
}

void Leaderboard::OnClose() {
    // The weekly panel is only repositioned if it is the active one.
    if (Weekly* w = m_Weekly.Get())
        if (w->gameObject()->activeSelf()) w->Positioning();
}

void Leaderboard::OnClick_Theme(int tab) {
    if (tab < 0 || tab > 3) return;
    OnClick_Kind(themeIds[tab], false);
}

void Leaderboard::OnClick_SubKind(int sub) {
    subIdDict[id] = sub;
    OnClick_Kind(id, false);
}

void Leaderboard::ShowOffline(bool on) {
    plat::GameObject* l = m_Loading.Get();
    if (auto* t = Find<plat::Text>(l, "offline")) {
        t->SetText(UtilsString::LanguageText("Game_NoInternet"));
        t->gameObject()->SetActive(on);
    }
}

bool Leaderboard::IsOfflineShown() const {
    auto* t = Find<plat::Text>(m_Loading.Get(), "offline");
    return IsLoadingShown() && t && t->gameObject()->activeSelf();
}

void Leaderboard::ShowLoading(bool on) {
    if (plat::GameObject* l = m_Loading.Get()) l->SetActive(on);
    // The offline notice lives inside the loading view, so it is cleared here; otherwise it would
    // still be there the next time loading is shown.
    if (!on) ShowOffline(false);
    // Frozen: the list neither scrolls nor shows rows while its data is missing.
    m_Frozen = on;
    if (plat::ScrollRect* s = m_List.Get()) {
        s->StopMovement();
        s->vertical = !on;
    }
    if (plat::RectTransform* c = ListContent()) c->gameObject()->SetActive(!on);
}

plat::RectTransform* Leaderboard::ListContent() const {
    plat::ScrollRect* s = m_List.Get();
    return s ? s->content.Get() : nullptr;
}

// Switches to a board. isRequestCallFunc is true when the call was caused by data that just
// arrived, and then no new request is sent.
void Leaderboard::OnClick_Kind(int kind, bool isRequestCallFunc) {
    // Has to be worked out before id and the loading view change below: rows slide in only if the
    // players' board was already selected and was still waiting for its data.
    const bool animate = kind == 1 && id == 1 && m_Loading && m_Loading->activeSelf();
    for (int i = 0; i < 4 && i < static_cast<int>(m_Tabs.size()); ++i)
        if (auto* img = m_Tabs[i] ? m_Tabs[i]->GetComponent<plat::Image>() : nullptr)
            img->SetSprite(i == TabOf(kind) ? kTabSelected : kTabNormal);
    id = kind;
    const int sub = SubKind(kind);
    const char* subPaths[] = {"world_btn", "country_btn"};
    for (int s = 0; s < 2; ++s)
        if (plat::GameObject* b = FindObject(m_SubKinds.Get(), subPaths[s])) {
            if (auto* img = b->GetComponent<plat::Image>())
                img->SetSprite(s == sub ? kTabSelected : kTabNormal);
            // The chosen region's button is disabled, so pressing it again cannot send another
            // request.
            if (auto* btn = b->GetComponent<plat::Button>()) btn->SetInteractable(s != sub);
        }
    if (kind == 1 || kind == 2) itemHeight = 185;
    Weekly* weeklyPanel = m_Weekly.Get();
    if (kind == 0) {
        if (weeklyPanel) {
            weeklyPanel->gameObject()->SetActive(true);
            if (HallOfFame* h = m_HallOfFame.Get()) h->gameObject()->SetActive(false);
            if (plat::GameObject* a = m_ListArea.Get()) a->SetActive(false);
            if (plat::GameObject* l = m_Loading.Get()) l->SetActive(false);
            if (plat::GameObject* s = m_SubKinds.Get()) s->SetActive(false);
            ShowJumpButton(m_TopBtn.Get(), false);
            ShowJumpButton(m_BottomBtn.Get(), false);
            weeklyPanel->OnOpen();
        }
        return;
    }
    if (weeklyPanel) weeklyPanel->gameObject()->SetActive(false);
    HallOfFame* hall = m_HallOfFame.Get();
    // The hall is activated before its OnOpen, since OnAnswer draws only while the hall is active
    // in the hierarchy.
    if (hall) hall->gameObject()->SetActive(kind == 3);
    if (plat::GameObject* a = m_ListArea.Get()) a->SetActive(kind != 3);
    if (plat::GameObject* s = m_SubKinds.Get()) s->SetActive(kind == 1 || kind == 2);
    // The list is shared by two row classes, so the rows of the previous board go back to their
    // pools before the next board takes any.
    ReturnAllRows();
    if (HallOfFame* h = m_HallOfFame.Get()) h->Clear();
    if (plat::ScrollRect* s = m_List.Get()) s->StopMovement();
    if (kind == 3) {
        ShowJumpButton(m_TopBtn.Get(), false);
        ShowJumpButton(m_BottomBtn.Get(), false);
        if (plat::GameObject* l = m_Loading.Get()) l->SetActive(false);
        if (hall) hall->OnOpen();
        return;
    }
    // Players' data that is already here is shown at once while newer data is fetched; the loading
    // view appears only if the chosen region has none.
    ShowLoading(infoss[sub].empty() && kind == 1);
    // Guards against a loop: a request ends in Update, which calls UpdateRankingData(true) and
    // from there this method again. Sending a request on that path would repeat endlessly.
    if (!isRequestCallFunc) RequstLatestData(sub == 0);
    if (kind == 2) {
        // The callbacks can fire after the page is gone or another tab was chosen, so they hold a
        // handle and check the board again. The offline notice also needs the same region and an
        // empty team list.
        teamsRank.OnOpen(
            sub,
            [handle = plat::MakeHandle(this)](int k, int s) {
                if (Leaderboard* page = handle.Get()) page->UpdateScrollContent(k, s);
            },
            [handle = plat::MakeHandle(this)](bool on) {
                if (Leaderboard* page = handle.Get(); page && page->id == 2) page->ShowLoading(on);
            },
            [handle = plat::MakeHandle(this), sub] {
                Leaderboard* page = handle.Get();
                if (page && page->id == 2 && page->SubKind(2) == sub && page->teamsRank.infos.empty())
                    page->ShowOffline(true);
            });
    } else {
        UpdateScrollContent(1, sub);
        if (animate) SlideRowsIn();
    }
    for (auto* pool : {&leaderboardPool, &teamScorePool})
        for (auto& h : *pool)
            if (Item_RankBase* r = h.Get()) r->gameObject()->SetActive(false);
}

// Players' data has just arrived for the board on screen: the rows wait at the first frame of
// their slide and start one frame after another, in list order.
void Leaderboard::SlideRowsIn() {
    static constexpr const char* kSlide = "MainShopPanelItem_RightToLeft";
    std::vector<plat::Handle<plat::Animator>> rows;
    for (Item_RankBase* row : ShownRows())
        if (auto* a = row->gameObject()->GetComponent<plat::Animator>(); a && a->HasState(kSlide)) {
            a->SetEnabled(true);
            a->Play(kSlide, 0, 0);
            a->Update(0);
            // Speed 0 after the zero-length update holds the row on its first pose; the routine
            // below later releases it.
            a->speed = 0;
            rows.push_back(plat::MakeHandle(a));
        }
    if (rows.empty()) return;
    // The list is passed as a parameter and not captured: a coroutine keeps its parameters in its
    // own frame, whereas the temporary lambda and its captures are gone after the first
    // suspension.
    plat::Routines::Start(this, [](std::vector<plat::Handle<plat::Animator>> list) -> plat::Routine {
        co_await plat::WaitFrames(1);
        for (const auto& h : list) {
            // Rows start 1/60 s apart after one frame of waiting. The handle is checked each time
            // because a row may be destroyed in between.
            if (plat::Animator* a = h.Get()) a->speed = 1;
            co_await plat::WaitSeconds(1.0f / 60);
        }
    }(std::move(rows)));
}

void Leaderboard::RequstLatestData(bool world) {
    LumatraSdkTool::FetchTopInfo(world, [handle = plat::MakeHandle(this), world](
                                            bool ok, const std::optional<std::vector<QVRankingInfo>>& list) {
        if (Leaderboard* page = handle.Get()) page->OnTopInfo(world, ok, list);
    });
}

void Leaderboard::OnTopInfo(bool world, bool ok, const std::optional<std::vector<QVRankingInfo>>& list) {
    // No list means either a failure or an empty board, told apart by ok. The notice changes only
    // if that very board is on screen with nothing to show; older rows stay visible.
    if (!list) {
        Log::I(ok ? "排行榜为空 world=" : "排行榜请求失败 world=", world);
        const bool current = id == 1 && SubKind(1) == (world ? 0 : 1);
        if (current && infoss[world ? 0 : 1].empty()) ShowOffline(!ok);
        return;
    }
    AnalysisData(*list, world);
}

void Leaderboard::AnalysisData(const std::vector<QVRankingInfo>& list, bool world) {
    Parse p;
    p.world = world;
    // The list is copied into the task and the result comes back through the future, so the worker
    // touches no member of the page and needs no lock.
    p.rows = std::async(std::launch::async, [list] {
        std::vector<PlayerLeaderboardInfoAndId> rows;
        rows.reserve(list.size());
        for (const QVRankingInfo& entry : list) {
            PlayerLeaderboardInfoAndId row;
            // An entry that cannot be parsed is logged and left out, so one bad record does not
            // cost the whole board.
            if (!PlayerLeaderboardInfo::FromText(entry.extends_info, row.info)) {
                Log::E("排行榜条目无法解析，跳过：", entry.user_id);
                continue;
            }
            row.playerId = entry.user_id;
            rows.push_back(std::move(row));
        }
        return rows;
    });
    m_Parsing.push_back(std::move(p));
}

void Leaderboard::Update(float) {
    bool arrived = false;
    for (auto it = m_Parsing.begin(); it != m_Parsing.end();) {
        // A wait of zero only asks whether the task is done, so the frame is not held up by
        // parsing that is still running.
        if (it->rows.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++it;
            continue;
        }
        std::vector<PlayerLeaderboardInfoAndId> rows = it->rows.get();
        const int index = it->world ? 0 : 1;
        it = m_Parsing.erase(it);
        // Entries are added or overwritten, not cleared, so the hall of fame can still look up
        // players who have dropped off the current boards.
        for (const auto& r : rows) infoDict[r.playerId] = r.info;
        infoss[index] = std::move(rows);
        // Taken from the first world row as it arrived, before the player's own data is merged:
        // with 5000 levels configured and a leader at 5200, the maximum becomes 5200.
        if (index == 0 && !infoss[0].empty())
            LeaderboardMaxLevel =
                std::max(ConfigLimits::GlobalInt(Global_Key::Level_Count), infoss[0].front().info.level);
        arrived = true;
    }
    // Runs after the loop, so two lists finishing in the same frame cause one redraw.
    if (arrived) UpdateRankingData(true);
    // The timer starts when a drag or a jump ends. OnScrollMove sets it back to 0, so the buttons
    // hide after two seconds without movement.
    if (isStartCaletopBtnInTime) {
        topBtnInTime += plat::Time::deltaTime();
        if (topBtnInTime >= 2) {
            isStartCaletopBtnInTime = false;
            ShowJumpButton(m_TopBtn.Get(), false);
            ShowJumpButton(m_BottomBtn.Get(), false);
        }
    }
}

// Brings both player lists up to date with local data, which may be newer than the service's
// answer, then redraws if a list board is selected.
void Leaderboard::UpdateRankingData(bool isRequestCallFunc) {
    const std::string myId = QuvaneSDK::GetAttributionId();
    const PlayerLeaderboardInfo mine = LumatraSdkTool::GetUserData();
    for (auto& list : infoss) {
        auto own = std::find_if(list.begin(), list.end(), [&myId](const PlayerLeaderboardInfoAndId& r) {
            return !myId.empty() && r.playerId == myId;
        });
        // Name and avatar are not copied here because the row reads them from the profile itself.
        if (own != list.end()) {
            own->info.level = mine.level;
            own->info.featherCount = mine.featherCount;
            own->info.nameIndex = mine.nameIndex;
            own->info.headFramId = mine.headFramId;
        } else if (!list.empty() && !myId.empty()) {
            list.push_back({mine, myId});
        }
        // Level decides first, feathers only between equal levels: level 120 with 3 feathers comes
        // before 120 with 1, and both before 119 with 50.
        std::sort(list.begin(), list.end(),
                  [](const PlayerLeaderboardInfoAndId& a, const PlayerLeaderboardInfoAndId& b) {
                      if (a.info.level != b.info.level) return a.info.level > b.info.level;
                      return a.info.featherCount > b.info.featherCount;
                  });
        // Adding the player to a full list of 1000 makes 1001, so the last entry after sorting is
        // dropped, which is the player's own if it ranks lowest.
        if (list.size() > 1000) list.pop_back();
    }
    if (id == 1 || id == 2) OnClick_Kind(id, isRequestCallFunc);
}

int Leaderboard::DataCount(int kind) const {
    if (kind == 1) return static_cast<int>(infoss[SubKind(1)].size());
    if (kind == 2) return static_cast<int>(teamsRank.infos.size());
    return 0;
}

// Hides the rows in use and files them by class, since a team row cannot display a player. The
// tags are cleared with them, so no index still claims a row.
void Leaderboard::ReturnAllRows() {
    for (auto& h : leaderboards) {
        Item_RankBase* row = h.Get();
        if (!row) continue;
        row->gameObject()->SetActive(false);
        (dynamic_cast<Item_TeamScore*>(row) ? teamScorePool : leaderboardPool).push_back(h);
    }
    leaderboards.clear();
    indexTags.assign(indexTags.size(), false);
}

// Reuses a pooled row of the right class, skipping handles whose object is gone, before
// instantiating the template. The caller must add the row to leaderboards, or ReturnAllRows will
// not find it again.
Item_RankBase* Leaderboard::TakeRow(int kind) {
    auto& pool = kind == 2 ? teamScorePool : leaderboardPool;
    while (!pool.empty()) {
        plat::Handle<Item_RankBase> h = pool.back();
        pool.pop_back();
        if (Item_RankBase* row = h.Get()) {
            row->gameObject()->SetActive(true);
            return row;
        }
    }
    plat::GameObject* tpl = m_RowTemplate[kind == 2 ? 1 : 0].Get();
    plat::RectTransform* content = ListContent();
    if (!tpl || !content) return nullptr;
    plat::GameObject* go = plat::GameObject::Instantiate(*tpl, content->transform());
    go->SetActive(true);
    Item_RankBase* row = kind == 2 ? static_cast<Item_RankBase*>(go->AddComponent<Item_TeamScore>())
                                   : static_cast<Item_RankBase*>(go->AddComponent<Item_Leaderboard>());
    return row;
}

// Distance from the top of the content to the row's upper edge, growing downwards. GetIndex is the
// reverse of it.
float Leaderboard::RowY(int index) const {
    return static_cast<float>(top + index * (space + itemHeight));
}

// Binds a row to a list index: rank, contents, position and tag are set together. The index must
// lie inside the current list. The row comes out in the ordinary look if it is a player row.
void Leaderboard::InitRow(Item_RankBase* row, int kind, int index) {
    row->rank = index;
    if (kind == 2) {
        if (auto* t = dynamic_cast<Item_TeamScore*>(row)) t->Initialized(teamsRank.infos[index], index);
    } else if (auto* p = dynamic_cast<Item_Leaderboard*>(row)) {
        const auto& data = infoss[SubKind(1)][index];
        p->Initialize(data.info, data.playerId, index);
    }
    if (plat::RectTransform* r = row->rectTransform()) r->SetAnchoredPosition({0, -RowY(index)});
    if (index < static_cast<int>(indexTags.size())) indexTags[index] = true;
}

bool Leaderboard::IsOwnTeam(const gp::GuildInfo& g) const {
    auto mine = NVGuildAgent::getMyGuild();
    return mine && !mine->id().empty() && mine->id() == g.id();
}

// Rebuilds the list from the top for the current board. It is also called from team callbacks, so
// a result for a board or region the player has left is ignored.
void Leaderboard::UpdateScrollContent(int kind, int subKind) {
    if (kind != id || subKind != SubKind(id)) return;
    // Done before the count is taken, because DataCount and InitRow read teamsRank.infos.
    if (kind == 2) teamsRank.Select(subKind);
    ReturnAllRows();
    const int n = DataCount(kind);
    if (kind == 2) ShowLoading(n == 0);
    if (kind == 1 && n == 0) {
        ShowLoading(true);
        return;
    }
    if (plat::ScrollRect* s = m_List.Get()) s->StopMovement();
    plat::RectTransform* content = ListContent();
    if (content) {
        content->SetAnchoredPosition({0, 0});
        // The height is both margins, n rows and the n - 1 gaps between them.
        content->SetSizeDelta(
            {content->sizeDelta().x, static_cast<float>(bottom + space * (n - 1) + n * itemHeight + top)});
    }
    // The former own row is about to be reused for someone else, so its look, lock and lifted
    // content are reset first.
    if (Item_RankBase* old = me.Get()) {
        old->SetMe(false);
        old->Lock(false);
        old->SetContentY(0);
    }
    me.Reset();
    indexTags.assign(static_cast<size_t>(std::max(n, 0)), false);
    // A value that no normal offset equals, so the remembered position cannot pass for the new
    // one.
    contentY = -10000;
    // The first pass fills the visible range, so that the search below can find the own row if it
    // is already there.
    OnScrollMove(true);
    for (auto& h : leaderboards)
        if (Item_RankBase* r = h.Get(); r && r->IsMe()) {
            me = h;
            break;
        }
    // The own entry may be far outside the view, and then it has no row yet. One is taken for it
    // alone, so that it can be pinned from the start.
    if (!me && n > 0) {
        int own = -1;
        const std::string myId = QuvaneSDK::GetAttributionId();
        for (int i = 0; i < n && own < 0; ++i) {
            if (kind == 1 && !myId.empty() && infoss[SubKind(1)][i].playerId == myId) own = i;
            if (kind == 2 && IsOwnTeam(teamsRank.infos[i])) own = i;
        }
        if (own >= 0)
            if (Item_RankBase* row = TakeRow(kind)) {
                InitRow(row, kind, own);
                leaderboards.push_back(plat::MakeHandle(row));
                me = plat::MakeHandle(row);
            }
    }
    if (Item_RankBase* m = me.Get()) {
        m->SetMe(true);
        m->gameObject()->transform()->SetAsLastSibling();
    }
    contentY = -10000;
    // The second pass runs with me set, which lets it pin the own row and fade the rows around it.
    OnScrollMove(true);
    isTopBtnClick = isButtonBtnClick = false;
    ShowJumpButton(m_TopBtn.Get(), false);
    ShowJumpButton(m_BottomBtn.Get(), false);
}

// Gives the row at an offset, clamped to the list: RowY(3) gives 3, and an offset above the first
// row gives 0.
int Leaderboard::GetIndex(float y) const {
    const int n = static_cast<int>(indexTags.size());
    if (n == 0) return 0;
    int i =
        static_cast<int>(std::floor((y - static_cast<float>(top)) / static_cast<float>(space + itemHeight)));
    return std::clamp(i, 0, n - 1);
}

// Recycles rows for the current offset, then pins or releases the own row, fades its neighbours
// and updates the jump buttons. force repeats the work although the offset is unchanged.
void Leaderboard::OnScrollMove(bool force) {
    if (id == 3) {
        if (HallOfFame* h = m_HallOfFame.Get()) h->OnScrollMove();
        return;
    }
    if (id != 1 && id != 2) return;
    plat::RectTransform* content = ListContent();
    if (!content || m_Frozen) return;
    const float cy = content->anchoredPosition().y;
    if (!force && cy == contentY) return;
    if (auto* r = m_ListArea ? m_ListArea->GetComponent<plat::RectTransform>() : nullptr)
        scrollHeight = r->rect().height;
    topBtnInTime = 0;
    const int n = static_cast<int>(indexTags.size());
    const float contentHeight = content->sizeDelta().y;
    bool placed = false;
    if (n > 0) {
        // Half a row is added at both ends, so a row is in place slightly before its edge becomes
        // visible.
        const int half = itemHeight / 2;
        const int first = GetIndex(std::max(cy, 0.0f) - static_cast<float>(half));
        const int last = GetIndex(std::max(cy + scrollHeight, 0.0f) + static_cast<float>(half));
        Item_RankBase* own = me.Get();
        for (int i = first; i <= last; ++i) {
            if (indexTags[i]) continue;
            Item_RankBase* row = nullptr;
            for (auto& h : leaderboards) {
                Item_RankBase* r = h.Get();
                // The own row is exempt from recycling, since it has to stay available for pinning
                // however far the list scrolls.
                if (!r || r == own || (r->rank >= first && r->rank <= last)) continue;
                if (r->rank >= 0 && r->rank < n) indexTags[r->rank] = false;
                row = r;
                break;
            }
            if (!row) {
                row = TakeRow(id);
                if (!row) break;
                leaderboards.push_back(plat::MakeHandle(row));
            }
            InitRow(row, id, i);
            if (row == own) row->SetMe(true);
            placed = true;
        }
    }
    if (placed) {
        // Reused rows end up in arbitrary order, so the drawing order is rebuilt to follow the
        // ranks. This also moves the own row back among the others, which is why it is raised
        // again below.
        std::sort(leaderboards.begin(), leaderboards.end(),
                  [](const auto& a, const auto& b) { return a.Get()->rank < b.Get()->rank; });
        int sibling = 0;
        for (auto& h : leaderboards) h.Get()->gameObject()->transform()->SetSiblingIndex(sibling++);
    }
    Item_RankBase* own = me.Get();
    // The own row rests at the bottom edge while its place is below the view.
    float ownVisualY = 0;
    bool pinned = false;
    if (own) {
        // d is how far the own row lies below the top of the view. With a view of 1500 the edge is
        // 1080; a row at 3000 and an offset of 500 give d = 2500, so its content is lifted by 1420
        // and appears at 1080.
        const float d = RowY(own->rank) - cy;
        const float edge = scrollHeight - 420;
        if (d > edge) {
            own->Lock(true);
            own->SetContentY(d - edge);
            if (placed) own->gameObject()->transform()->SetAsLastSibling();
            pinned = true;
        } else {
            own->Lock(false);
            own->SetContentY(0);
        }
        ownVisualY = -RowY(own->rank) + own->ContentY();
        if (!pinned) own->gameObject()->transform()->SetAsLastSibling();
    }
    for (auto& h : leaderboards) {
        Item_RankBase* r = h.Get();
        if (!r || r == own) continue;
        if (!pinned) {
            r->SetAlpha(1);
            continue;
        }
        // f falls as rows lie lower. A row 100 above the pinned one has f = 0 and is opaque, one
        // level with it has f = -100 and alpha 0.67, and one 200 below has f = -300 and is
        // invisible.
        const float f = -RowY(r->rank) - ownVisualY - 100;
        r->SetAlpha(f < 0 ? (300 - std::fabs(f)) / 300 : 1);
    }
    if (own) own->SetAlpha(1);
    // A 20-unit margin keeps the buttons away at the very ends: content of 5000 in a view of 1500
    // shows the bottom button below offset 3480. The flags stop a running jump from bringing its
    // own button back.
    ShowJumpButton(m_TopBtn.Get(), cy > 20 && !isTopBtnClick);
    ShowJumpButton(m_BottomBtn.Get(), cy < contentHeight - scrollHeight - 20 && !isButtonBtnClick);
    contentY = cy;
}

void Leaderboard::ShowJumpButton(plat::GameObject* button, bool show) {
    if (!button) return;
    auto* g = button->GetComponent<plat::CanvasGroup>();
    if (show) {
        // A fade still running would go on to hide the button, so it is stopped before the alpha
        // is restored.
        if (g) {
            plat::Tweens::Kill(g);
            g->alpha = 1;
        }
        button->SetActive(true);
        return;
    }
    // An alpha below 1 means a fade is already on its way, so a repeated call does not start a
    // second one.
    if (!button->activeSelf() || (g && g->alpha < 1)) return;
    if (!g) {
        button->SetActive(false);
        return;
    }
    plat::Tween::Fade(g, 0, 0.2f).OnComplete([h = plat::MakeHandle(button)] {
        if (plat::GameObject* b = h.Get()) b->SetActive(false);
    });
}

void Leaderboard::OnClick_Top() {
    plat::RectTransform* content = ListContent();
    if (!content) return;
    ShowJumpButton(m_TopBtn.Get(), false);
    // Stays set for the whole movement, because the tween moves the content and OnScrollMove would
    // otherwise show the button again. The end of the movement starts the hide timer.
    isTopBtnClick = true;
    plat::Tween::AnchorPosY(content, 0, 0.3f)
        .SetEase(plat::Ease::OutCirc)
        .OnComplete([h = plat::MakeHandle(this)] {
            if (Leaderboard* p = h.Get()) {
                p->isTopBtnClick = false;
                p->topBtnInTime = 0;
                p->isStartCaletopBtnInTime = true;
            }
        });
}

void Leaderboard::OnClick_Button() {
    plat::RectTransform* content = ListContent();
    if (!content) return;
    ShowJumpButton(m_BottomBtn.Get(), false);
    isButtonBtnClick = true;
    // A list shorter than the view would give a negative target, so it stays at 0.
    plat::Tween::AnchorPosY(content, std::max(0.0f, content->sizeDelta().y - scrollHeight), 0.3f)
        .SetEase(plat::Ease::OutCirc)
        .OnComplete([h = plat::MakeHandle(this)] {
            if (Leaderboard* p = h.Get()) {
                p->isButtonBtnClick = false;
                p->topBtnInTime = 0;
                p->isStartCaletopBtnInTime = true;
            }
        });
}

void Leaderboard::OnClick_Setting() {
    if (RankingDataInfoMgr* profile = RankingDataInfoMgr::Instance()) profile->isClickHeadBtn = true;
    UIManager::Instance().OpenUI<ProfilePanel>();
}

void Leaderboard::RefreshPerSecond(const EventType::RefreshPerSecond&) {
    plat::Text* t = m_WeeklyTime.Get();
    // The count-down is skipped while its label is not visible.
    if (!t || !t->gameObject()->activeInHierarchy()) return;
    const int64_t now = QuvaneSDK::UTGetUtcTime();
    // A time below 1 means that no network time is available, so no remaining time can be worked
    // out.
    if (now < 1) {
        t->SetText("00:00");
        return;
    }
    WeeklyRankingDataMgr* w = WeeklyRankingDataMgr::Instance();
    // Until the weekly data supplies an end time, the label counts down to a moment calculated
    // from the network clock.
    if (!w || w->endTime < 1) {
        t->SetText(
            UtilsTime::GetTimeStr(QVUNetworkTime::Instance().GetTimeStampByWeekAndHour(false, 7, 24) - now));
        return;
    }
    const int64_t left = w->endTime - now;
    t->SetText(left < 1 ? UtilsString::LanguageText("Goldmap_Timefinish") : UtilsTime::GetTimeStr(left));
}

// The pointer leads into infoDict, whose entries Update overwrites when new lists arrive, so read
// it at once and do not keep it. Null means an empty or unknown id.
const PlayerLeaderboardInfo* Leaderboard::GetPlayerLeaderboardInfo(const std::string& playerId) const {
    if (playerId.empty()) return nullptr;
    auto it = infoDict.find(playerId);
    return it == infoDict.end() ? nullptr : &it->second;
}

// Sorted by rank because the order in leaderboards reflects recycling; SlideRowsIn relies on this
// to start the rows from top to bottom.
std::vector<Item_RankBase*> Leaderboard::ShownRows() const {
    std::vector<Item_RankBase*> out;
    for (const auto& h : leaderboards)
        if (Item_RankBase* r = h.Get(); r && r->gameObject()->activeSelf()) out.push_back(r);
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->rank < b->rank; });
    return out;
}

bool Leaderboard::IsLoadingShown() const {
    return m_Loading && m_Loading->activeInHierarchy();
}

bool Leaderboard::IsListShown() const {
    plat::RectTransform* c = ListContent();
    return m_ListArea && m_ListArea->activeInHierarchy() && c && c->gameObject()->activeSelf();
}

// Counts player and team rows together, both those in use and those waiting in the pools.
int Leaderboard::RowObjects() const {
    return static_cast<int>(leaderboards.size() + leaderboardPool.size() + teamScorePool.size());
}
