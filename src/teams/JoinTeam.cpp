/*
 * Runs the join tab as a small state machine: 0 shows recommended teams, 1 the nothing-found text,
 * 2 the results of a search. SetState lays out the view, draws the last recommended list and, for
 * 0 and 2, sends a request whose answer goes through UpdateScrollView into the rows. Answers
 * arrive later, so each callback first checks that the tab still exists, is active and is in the
 * state that asked. Marks for teams applied to live in one shared map, which ApplyJoinGuild fills
 * and new requests clear.
 */
#include "teams/JoinTeam.h"

#include "app/configs/ConfigKeys.h"
#include "app/TeamDataMgr.h"
#include "core/UtilsString.h"
#include "guild/NVGuildAgent.h"
#include "home/MainWindow.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "teams/ChatMsgMgr.h"
#include "teams/Item_JoinTeam.h"
#include "teams/LoopItemScroll.h"
#include "teams/QVGuildMgr.h"
#include "ui/Tool_Display.h"
#include "ui/PartHandles.h"

namespace {
plat::GameObject* Child(plat::GameObject* root, const char* path) {
    plat::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}
using parts::Show;
// The tips of a search answer stand a little below the middle of the screen.
constexpr plat::Vector2 kTipPosition{0, -200};
// The list's top edge under the title line (recommended) and under the search line.
constexpr plat::Vector2 kTopListOffset{0, -664}, kSearchListOffset{0, -614};

// Moves the rectangle's top-right corner (relative to its top-right anchor) to `v`, keeping the
// bottom-left corner where it is.
void SetOffsetMax(plat::RectTransform* r, plat::Vector2 v) {
    const plat::Vector2 size = r->sizeDelta(), pivot = r->pivot(), pos = r->anchoredPosition();
    const plat::Vector2 now{pos.x + size.x * (1 - pivot.x), pos.y + size.y * (1 - pivot.y)};
    const plat::Vector2 d{v.x - now.x, v.y - now.y};
    r->SetSizeDelta({size.x + d.x, size.y + d.y});
    r->SetAnchoredPosition({pos.x + d.x * pivot.x, pos.y + d.y * pivot.y});
}
}  // namespace

std::unordered_map<std::string, bool>& JoinTeam::applyDict() {
    static std::unordered_map<std::string, bool> dict;
    return dict;
}

// Uses find rather than the index operator, so asking does not add entries. A team whose mark was
// cleared still counts as pending when its own record has apply equal to 1.
bool JoinTeam::IsPending(const gp::GuildInfo& info) {
    const auto& dict = applyDict();
    auto it = dict.find(info.id());
    return (it != dict.end() && it->second) || info.apply() == 1;
}

void JoinTeam::Awake() {
    Bind();
}

// The listener is attached in Bind and stays through disabling, so applications are also marked
// while the tab is hidden. It has to be removed here because it points at this object.
void JoinTeam::OnDestroy() {
    if (m_Bound) ChatMsgMgr::RemoveAttachListener(ChatMsgCode::ApplyJoinGuild, this, &JoinTeam::ApplyJoinGuild);
}

void JoinTeam::OnEnable() {
    Bind();
    m_PerSecond = TypeEventSystem::Register<EventType::RefreshPerSecond>(this, &JoinTeam::RefreshPerSecond);
}

void JoinTeam::OnDisable() {
    m_PerSecond.Dispose();
}

void JoinTeam::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    ChatMsgMgr::AttachListener(ChatMsgCode::ApplyJoinGuild, this, &JoinTeam::ApplyJoinGuild);
    plat::GameObject* root = gameObject();
    // Request callbacks capture a copy of this handle and test it before they touch any member, as
    // the tab can be destroyed while a request is under way.
    m_Self = root->handle();
    if (plat::GameObject* g = Child(root, "searchIF"))
        searchIF = plat::MakeHandle(g->GetComponent<plat::InputField>());
    if (plat::GameObject* g = Child(root, "loadingGobj")) loadingGobj = g->handle();
    if (plat::GameObject* g = Child(root, "topTeamTMP")) topTeamTMP = g->handle();
    if (plat::GameObject* g = Child(root, "checkTeamsTMP")) checkTeamsTMP = g->handle();
    if (plat::GameObject* g = Child(root, "searchLineGObj")) searchLineGObj = g->handle();
    if (plat::GameObject* list = Child(root, "scrollRect")) {
        scrollRect = plat::MakeHandle(list->GetComponent<plat::ScrollRect>());
        if (plat::GameObject* c = Child(list, "Viewport/Content")) m_Content = c->handle();
        if (LoopItemScroll* loop = LoopItemScroll::Bind<Item_JoinTeam>(list, "Viewport/Content/Item_JoinTeam", 170, 10))
            loopItemScroll = plat::MakeHandle(loop);
    }
    auto click = [root](const char* path, std::function<void()> fn) {
        if (plat::GameObject* g = Child(root, path))
            if (auto* b = g->GetComponent<plat::Button>()) b->onClick().AddListener(std::move(fn));
    };
    click("searchBtn", [this] { OnClick_Search(); });
    click("topTeamBtn", [this] { OnClick_ShowTopTeam(); });
    click("searchIF/clearBtn", [this] { OnClick_ClearSearchText(); });
}

// State 2 is let through even when already current, because the keyword may have changed since the
// last search.
void JoinTeam::state(int v) {
    if (v == 2 || v != _state) SetState(v);
}

void JoinTeam::ClearSearchField() {
    plat::InputField* f = searchIF.Get();
    if (!f) return;
    f->SetText("");
    if (plat::GameObject* hint = Child(f->gameObject(), "Placeholder")) hint->SetActive(true);
}

// Switches the view at once and fills it later. The last recommended list, or an empty one, is
// drawn first in every state; state 1 hides it and asks for nothing, while 0 and 2 hide it behind
// the loading sign until their answer comes.
void JoinTeam::SetState(int v) {
    Bind();
    _state = v;
    UpdateUI();
    UpdateScrollView(topList ? *topList : std::vector<gp::GuildInfo>{});
    plat::Handle<plat::GameObject> alive = m_Self;
    if (v == 2) {
        // From here until the next ApplyJoinGuild, pending rests only on the apply value inside
        // each team's record.
        applyDict().clear();
        SetLoadingActive(true);
        const std::string keyword = searchIF ? searchIF->text() : std::string();
        NVGuildAgent::searchGuilds(
            keyword, 0, kListNumber,
            [this, alive](bool ok, int32_t, const std::string&, const std::vector<gp::GuildInfo>* list) {
                // Drops the answer when the player has left the search meanwhile, for example by
                // clearing the field, which moves to state 1.
                if (!alive || _state != 2 || !gameObject()->activeInHierarchy()) return;
                SetLoadingActive(false);
                if (!ok) {
                    Tool_Display::ShowLableTips(UtilsString::LanguageText(Language_Key::Game_NoInternet),
                                                kTipPosition);
                    return;
                }
                // Results are shown but not stored in topList, so the recommended list is still
                // there when state 0 returns.
                if (list && !list->empty()) return UpdateScrollView(*list);
                if (_state != 1) SetState(1);
                Tool_Display::ShowLableTips(UtilsString::LanguageText(Language_Key::Team_SearchTip_NoResult),
                                            kTipPosition);
            });
        return;
    }
    if (v == 0) {
        ClearSearchField();
        applyDict().clear();
        SetLoadingActive(true);
        // Stamped when asking, not when answered, so a failed request also waits out the full
        // interval before the timed refresh tries again.
        preSuggestTime = plat::Time::realtimeSinceStartup();
        QVGuildMgr::Instance().GetRecommondedGuilds(
            0, kListNumber, [this, alive](bool ok, const std::vector<gp::GuildInfo>* list) {
                // Tests the tab's own active flag only, so unlike the search answer this one is
                // also taken while just a parent object is hidden.
                if (!alive || _state != 0 || !gameObject()->activeSelf()) return;
                SetLoadingActive(false);
                if (!ok) return;
                // topList stays unset until a first successful answer, and the timed refresh waits
                // for that. A null list is stored as an empty one and so counts as answered.
                topList = list ? *list : std::vector<gp::GuildInfo>{};
                UpdateScrollView(*topList);
            });
    }
}

// The list's top edge is moved for states 0 and 2 only; in state 1 the list content is hidden, so
// its old position can stay.
void JoinTeam::UpdateUI() {
    Show(topTeamTMP, _state == 0);
    Show(checkTeamsTMP, _state == 1);
    Show(m_Content, _state != 1);
    Show(searchLineGObj, _state == 2);
    plat::ScrollRect* s = scrollRect.Get();
    auto* r = s ? s->gameObject()->GetComponent<plat::RectTransform>() : nullptr;
    if (!r) return;
    if (_state == 0) SetOffsetMax(r, kTopListOffset);
    if (_state == 2) SetOffsetMax(r, kSearchListOffset);
}

// Keeps a copy in guildInfos because the row builder reads it by index when it runs, after the
// caller's list may be gone. Row i shows guildInfos[i], which ApplyJoinGuild relies on.
void JoinTeam::UpdateScrollView(const std::vector<gp::GuildInfo>& list) {
    guildInfos = list;
    LoopItemScroll* loop = loopItemScroll.Get();
    if (!loop) return;
    loop->LoadData(static_cast<int>(guildInfos.size()), [this](LoopItem* item, int i) {
        auto* row = dynamic_cast<Item_JoinTeam*>(item);
        if (!row || i < 0 || i >= static_cast<int>(guildInfos.size())) return;
        row->Initialized(guildInfos[static_cast<size_t>(i)]);
    });
}

// Loading and list content exclude each other here. Ending the loading does not bring the
// nothing-found text back; that is left to UpdateUI.
void JoinTeam::SetLoadingActive(bool isActive) {
    Show(loadingGobj, isActive);
    if (isActive) Show(checkTeamsTMP, false);
    Show(m_Content, !isActive);
}

bool JoinTeam::IsGetReSuggestList() const {
    return plat::Time::realtimeSinceStartup() - preSuggestTime >=
           static_cast<float>(TeamConfig::GetSuggestSpaceTime);
}

// Renews the recommended list only in state 0, after a first answer, once the interval has passed
// and with the team tab selected in the home window.
void JoinTeam::RefreshPerSecond(const EventType::RefreshPerSecond&) {
    if (_state != 0 || !topList || !IsGetReSuggestList()) return;
    MainWindow* home = MainWindow::Instance();
    if (!home || home->selecId != kTeamTab) return;
    preSuggestTime = plat::Time::realtimeSinceStartup();
    // Shows the sign directly instead of through SetLoadingActive, which would hide the rows; the
    // old list stays readable during the refresh.
    Show(loadingGobj, true);
    plat::Handle<plat::GameObject> alive = m_Self;
    QVGuildMgr::Instance().GetRecommondedGuilds(
        0, kListNumber, [this, alive](bool ok, const std::vector<gp::GuildInfo>* list) {
            if (!alive || _state != 0 || !gameObject()->activeInHierarchy()) return;
            Show(loadingGobj, false);
            if (!ok) return;
            // Cleared only once the new list has arrived, so a failed refresh keeps the marks next
            // to the old rows.
            applyDict().clear();
            topList = list ? *list : std::vector<gp::GuildInfo>{};
            UpdateScrollView(*topList);
        });
}

void JoinTeam::ApplyJoinGuild(const std::any& payload) {
    // The pointer form of any_cast gives null for a payload of another type, which is then ignored
    // instead of throwing.
    const auto* team = std::any_cast<gp::GuildInfo>(&payload);
    if (!team) return;
    // The mark is set even when the team is not in the current list, so a later list that contains
    // it shows it as pending, unless the map was cleared in between.
    applyDict()[team->id()] = true;
    for (size_t i = 0; i < guildInfos.size(); ++i)
        if (guildInfos[i].id() == team->id())
            if (LoopItemScroll* loop = loopItemScroll.Get()) loop->UpdateUI(static_cast<int>(i));
}

void JoinTeam::OnClick_Search() {
    const std::string text = searchIF ? searchIF->text() : std::string();
    if (text.empty()) return;
    // Goes straight to SetState, so pressing search again repeats the request even for the same
    // keyword.
    SetState(2);
}

// When the recommended list is already current, only the layout is refreshed and no new request is
// sent.
void JoinTeam::OnClick_ShowTopTeam() {
    if (_state != 0) SetState(0);
    UpdateUI();
}

// An empty field means there is nothing to do. From state 2 this leads to state 1, which also
// makes a running search drop its answer; in state 0 the recommended list stays and only the text
// and loading sign go.
void JoinTeam::OnClick_ClearSearchText() {
    const std::string text = searchIF ? searchIF->text() : std::string();
    if (text.empty()) return;
    Show(loadingGobj, false);
    ClearSearchField();
    if (_state != 0) {
        if (_state != 1) SetState(1);
        UpdateUI();
    }
}
