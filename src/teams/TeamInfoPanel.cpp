/*
 * Shows a team with its members, for the player's own team or one being visited, and handles
 * joining, leaving, editing and managing members. The panel is a thin shell that passes its open
 * arguments to a TeamInfo component on the same root. TeamInfo loads the guild and the member list
 * separately, counts both in loadCount, and fills Item_TeamPlayerInfo rows from its sorted players
 * vector. Member actions arrive as ChatMsgMgr posts, go to NVGuildAgent, and change the local list
 * once the reply reports success. Replies can outlive the popup, so the callbacks check a handle
 * to the root before touching it.
 */
#include "teams/TeamInfoPanel.h"

#include <algorithm>
#include <numeric>

#include "app/LevelDataMgr.h"
#include "app/QuvaneSDK.h"
#include "app/TeamDataMgr.h"
#include "app/configs/ConfigKeys.h"
#include "core/Tool.h"
#include "core/UtilsString.h"
#include "guild/GuildHandler.h"
#include "guild/NVGuildAgent.h"
#include "hud/ViewParts.h"
#include "level/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rankings/RankingDataInfoMgr.h"
#include "teams/ChatMsgMgr.h"
#include "teams/LoopItemScroll.h"
#include "teams/QVGuildMgr.h"
#include "teams/TeamEditPanel.h"
#include "teams/TeamSecondConfirmPanel.h"
#include "teams/TeamTips.h"
#include "teams/TeamTool.h"
#include "ui/Tool_Display.h"
#include "ui/UIManager.h"

namespace {
// Returns null for a null root or a path that is not found, which lets callers skip nodes a prefab
// does not have.
plat::GameObject* Child(plat::GameObject* root, const char* path) {
    plat::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}
void Tip(Language_Key key) {
    Tool_Display::ShowLableTips(UtilsString::LanguageText(key));
}
std::string MyUserId() {
    return GuildHandler::Instance().getUserId();
}
}  // namespace

void TeamInfoPanel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/Teams/TeamInfoPanel.prefab";
    m_HasOpenAnim = true;
    m_HasCloseAnim = true;
    m_IsBackGroundClose = false;
}

void TeamInfoPanel::OnAwake() {
    plat::GameObject* root = gameObject.Get();
    // Adds the logic component when the root does not already carry one; Info() looks it up there
    // later.
    if (root && !root->GetComponent<TeamInfo>()) root->AddComponent<TeamInfo>();
    viewparts::OnClick(*this, "Content/close_btn", [this] { OnClickClose(); });
}

TeamInfo* TeamInfoPanel::Info() const {
    plat::GameObject* root = gameObject.Get();
    return root ? root->GetComponent<TeamInfo>() : nullptr;
}

void TeamInfoPanel::OnOpen() {
    auto data = std::dynamic_pointer_cast<TeamInfoPanelData>(m_OpenArgs);
    // No data, or data without a guild, means the player's own team; a given guild opens the
    // visiting view with the join button.
    if (TeamInfo* info = Info()) info->OnOpen(data ? data->guildInfo : std::nullopt);
}

void TeamInfoPanel::OnClickClose() {
    UIManager::Instance().CloseUI<TeamInfoPanel>(false, true);
}

// --- the member rows ---

void Item_TeamPlayerInfo::Awake() {
    // Initialize calls Awake too, so without this guard the button would get a second listener and
    // one tap would open the tips twice.
    if (m_Bound) return;
    m_Bound = true;
    if (plat::GameObject* bg = Child(gameObject(), "Content/background"))
        if (auto* b = bg->GetComponent<plat::Button>()) b->onClick().AddListener([this] { OnClick(); });
}

// Decides whether a tap on this row offers member actions. The local player must be a manager and
// the row must be someone else; a row that is itself a manager is open to the president alone. So
// a co-leader can act on plain members but not on another co-leader.
bool Item_TeamPlayerInfo::Touchable() const {
    return NVGuildAgent::isManager() && player.user_id() != MyUserId() &&
           (!TeamTool::IsManager(player) || NVGuildAgent::isPresident());
}

void Item_TeamPlayerInfo::Initialize(const gp::Player& member, const Guild_PlayerExtenInfo& info) {
    Awake();
    plat::GameObject* go = gameObject();
    // Hide shrinks Content to zero, so a row used again after a kick must get its full scale back.
    if (plat::GameObject* c = Child(go, "Content")) c->transform()->SetLocalScale({1, 1, 1});
    // Both fields are set before SetMe and Touchable run, because those read the row's data from
    // them.
    player = member;
    extenInfo = info;
    const bool me = member.user_id() == MyUserId();
    RankingDataInfoMgr* ranking = RankingDataInfoMgr::Instance();
    auto text = [go](const char* path, const std::string& s) {
        if (plat::GameObject* g = Child(go, path))
            if (auto* t = g->GetComponent<plat::Text>()) t->SetText(s);
    };
    // The player's own row takes name and head icon from the local ranking data when it exists,
    // since the server's list may lag behind.
    text("Content/nameTMP", me && ranking ? ranking->UseName : member.user_name());
    if (plat::GameObject* head = Child(go, "Content/headPortraitImg"))
        if (auto* img = head->GetComponent<plat::Image>())
            img->SetSprite(
                Tool::GetHeadIcon(me && ranking ? std::to_string(ranking->headIconId) : member.user_icon()));
    SetMe(me);
    // A row that offers no actions does not catch taps at all.
    if (plat::GameObject* bg = Child(go, "Content/background"))
        if (auto* img = bg->GetComponent<plat::Image>()) img->raycastTarget = Touchable();
    // Help counts are shown just when the local player belongs to the same guild as this member,
    // so they stay hidden while visiting another team.
    const bool ownTeam =
        NVGuildAgent::isGuildMember() && member.guild_id() == GuildHandler::Instance().getMyGuildId();
    if (plat::GameObject* help = Child(go, "Content/help")) help->SetActive(ownTeam);
    text("Content/help/helpCountTMP", std::to_string(member.help()));
    // rank counts from zero: ranks 0 to 2 show the tag, and the label prints rank + 1, so rank 0
    // reads "1".
    if (plat::GameObject* tag = Child(go, "Content/tagImg")) tag->SetActive(rank >= 0 && rank <= 2);
    text("Content/indexTMP", std::to_string(rank + 1));
    const bool manager = TeamTool::IsManager(member);
    if (plat::GameObject* role = Child(go, "Content/leaderTMP")) role->SetActive(manager);
    // The text is set even for plain members, but the node was switched off just above for them.
    text("Content/leaderTMP",
         UtilsString::LanguageText(TeamTool::IsPresident(member) ? Language_Key::TeamInfo_Leader
                                                                 : Language_Key::TeamInfo_CoLeader));
    if (plat::GameObject* mark = Child(go, "Content/presidentIconGObj"))
        mark->SetActive(TeamTool::IsPresident(member));
}

// Sets the row's colour, level and feathers. The local player's values come from the local
// managers, other members' from the server data stored by Initialize.
void Item_TeamPlayerInfo::SetMe(bool isMe) {
    plat::GameObject* go = gameObject();
    if (plat::GameObject* bg = Child(go, "Content/background"))
        if (auto* img = bg->GetComponent<plat::Image>())
            img->SetColor(isMe ? plat::Color{0.85f, 1, 0.7f, 1} : plat::Color{1, 0.93f, 0.82f, 1});
    // Own feathers are cupCount less one, never below zero: a cupCount of 3 gives 2. Without a
    // LevelDataMgr the count is taken as 1, which gives 0 and hides the feather below.
    const int feathers =
        isMe ? std::max((LevelDataMgr::Instance() ? LevelDataMgr::Instance()->cupCount : 1) - 1, 0)
             : extenInfo.featherCount;
    const int level = isMe ? LevelManager::CurrentPlusPassLevel() : static_cast<int>(player.level());
    if (plat::GameObject* g = Child(go, "Content/scoreTMP"))
        if (auto* t = g->GetComponent<plat::Text>()) t->SetText(std::to_string(level));
    if (plat::GameObject* g = Child(go, "Content/feather/featherCountTMP"))
        if (auto* t = g->GetComponent<plat::Text>()) t->SetText(std::to_string(feathers));
    if (plat::GameObject* f = Child(go, "Content/feather")) f->SetActive(feathers >= 1);
}

// Shrinks the Content child over 0.25 s and leaves the row object itself unscaled.
void Item_TeamPlayerInfo::Hide() {
    if (plat::GameObject* c = Child(gameObject(), "Content"))
        plat::Tween::Scale(c->transform(), 0.0f, 0.25f).SetEase(plat::Ease::OutQuad);
}

void Item_TeamPlayerInfo::OnClick() {
    // Asked again at tap time, because roles can change after Initialize set the raycast flag.
    if (!Touchable()) return;
    plat::GameObject* head = Child(gameObject(), "Content/headPortraitImg");
    TeamTips::Instance().Show(player, gameObject(), head ? head->transform()->position() : plat::Vector3{},
                              {0, 40});
}

// --- the popup's logic ---

void TeamInfo::Awake() {
    Bind();
}

// Finds the nodes and connects the buttons once. Both Awake and OnOpen call it, so the popup works
// whichever of them comes first.
void TeamInfo::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    // The callbacks copy this handle to learn whether the popup still exists when their reply
    // arrives.
    m_Root = gameObject()->handle();
    plat::GameObject* root = gameObject();
    scrollRect = LoopItemScroll::Bind<Item_TeamPlayerInfo>(Child(root, "Content/scrollRect"),
                                                           "Viewport/Content/Item_TeamPlayerInfo", 150, 8);
    auto click = [root](const char* path, std::function<void()> fn) {
        if (plat::GameObject* g = Child(root, path))
            if (auto* b = g->GetComponent<plat::Button>()) b->onClick().AddListener(std::move(fn));
    };
    click("Content/leaveBtn", [this] { OnClick_QuitGuild(); });
    click("Content/editBtn", [this] { OnClick_EditorGuild(); });
    click("Content/joinBtn", [this] { OnClick_Join(); });
}

void TeamInfo::OnEnable() {
    // OnDisable must remove the same four pairs of code and method, so that a disabled popup
    // receives no posts.
    ChatMsgMgr::AttachListener(ChatMsgCode::ChangeTeamInfo, this, &TeamInfo::ChangeTeamInfo);
    ChatMsgMgr::AttachListener(ChatMsgCode::SetCo_Leader, this, &TeamInfo::SetCo_Leader);
    ChatMsgMgr::AttachListener(ChatMsgCode::CancelCo_Leader, this, &TeamInfo::CancelCo_Leader);
    ChatMsgMgr::AttachListener(ChatMsgCode::KickPlayer, this, &TeamInfo::KickPlayer);
}

void TeamInfo::OnDisable() {
    ChatMsgMgr::RemoveAttachListener(ChatMsgCode::ChangeTeamInfo, this, &TeamInfo::ChangeTeamInfo);
    ChatMsgMgr::RemoveAttachListener(ChatMsgCode::SetCo_Leader, this, &TeamInfo::SetCo_Leader);
    ChatMsgMgr::RemoveAttachListener(ChatMsgCode::CancelCo_Leader, this, &TeamInfo::CancelCo_Leader);
    ChatMsgMgr::RemoveAttachListener(ChatMsgCode::KickPlayer, this, &TeamInfo::KickPlayer);
}

void TeamInfo::SetActive(const char* path, bool on) {
    if (plat::GameObject* g = Child(gameObject(), path)) g->SetActive(on);
}

void TeamInfo::SetText(const char* path, const std::string& text) {
    if (plat::GameObject* g = Child(gameObject(), path))
        if (auto* t = g->GetComponent<plat::Text>()) t->SetText(text);
}

void TeamInfo::SetLoading(bool on) {
    SetActive("Content/loadingGObj", on);
}

void TeamInfo::OnOpen(const std::optional<gp::GuildInfo>& info) {
    Bind();
    // Each opening waits for two parts, the guild details and the member list. Whichever brings
    // the count to 2 calls LoadComplete.
    loadCount = 0;
    std::string id;
    plat::Handle<plat::GameObject> alive = m_Root;
    if (info) {
        SetActive("Content/leaveBtn", false);
        SetActive("Content/joinBtn", true);
        SetActive("Content/editBtn", false);
        // A visited team's details are already at hand, so they are drawn at once and make up the
        // first of the two parts; no guild request is sent.
        guildInfo = *info;
        UpdateGuildInfoUI();
        id = guildInfo.id();
    } else {
        auto mine = NVGuildAgent::getMyGuild();
        if (mine) guildInfo = *mine;
        SetActive("Content/leaveBtn", true);
        SetActive("Content/joinBtn", false);
        // Editing stays hidden until the guild reply arrives and the agent confirms that the
        // player is a manager.
        SetActive("Content/editBtn", false);
        id = guildInfo.id();
        NVGuildAgent::getGuildInfo(
            id, [this, alive](bool ok, int32_t, const std::string&, const gp::GuildInfo* g) {
                if (!ok || !g || !alive) return;
                guildInfo = *g;
                // The agent's own copy is refreshed as well, since ChangeTeamInfo later reads the
                // guild from there.
                NVGuildAgent::setMyGuild(g);
                SetActive("Content/editBtn", NVGuildAgent::isManager());
                UpdateGuildInfoUI();
            });
    }
    SetLoading(true);
    NVGuildAgent::getAllMembersWithGuild(
        id, [this, alive](bool ok, int32_t, const std::string&, const std::vector<gp::Player>* list) {
            if (!ok || !alive) return;
            OnMembers(ok, list);
        });
}

void TeamInfo::UpdateGuildInfoUI() {
    SetText("Content/GuildInfoContent/nameTMP", guildInfo.name());
    SetText("Content/GuildInfoContent/levelCountTMP", std::to_string(guildInfo.level()));
    // Type 2 reads as closed, any other value as open.
    SetText("Content/GuildInfoContent/teamTypeTMP",
            UtilsString::LanguageText(guildInfo.type() == 2 ? Language_Key::TeamInfo_TeamType_Closed
                                                            : Language_Key::TeamInfo_TeamType_Open));
    SetText("Content/GuildInfoContent/desTMP", guildInfo.description());
    if (plat::GameObject* g = Child(gameObject(), "Content/GuildInfoContent/teamIconImg"))
        if (auto* img = g->GetComponent<plat::Image>()) img->SetSprite(Tool::GetTeamIcon(guildInfo.badge()));
    const int active = TeamTool::GetActive(guildInfo.activity_time());
    // Low activity is the default; just the results 1 (high) and 2 (medium) replace the label and
    // its colour.
    Language_Key key = Language_Key::TeamInfo_Activity_Low;
    plat::Color color{0.9056604f, 0.3203987f, 0.3828266f, 1};
    if (active == 1) key = Language_Key::TeamInfo_Activity_High, color = {0.5741373f, 1, 0.0235849f, 1};
    if (active == 2) key = Language_Key::TeamInfo_Activity_Medium, color = {1, 0.6156863f, 0.0627451f, 1};
    SetText("Content/GuildInfoContent/activityTypeTMP", UtilsString::LanguageText(key));
    if (plat::GameObject* g = Child(gameObject(), "Content/GuildInfoContent/activityTypeTMP"))
        if (auto* t = g->GetComponent<plat::Text>()) t->SetColor(color);
    // Testing for exactly 2 means later redraws, such as the one after an edit, count past it and
    // do not run LoadComplete again.
    if (++loadCount == 2) LoadComplete();
}

// Orders by level, then help, then feathers, highest first. With levels equal at 50, a member with
// 5 helps comes before one with 3. A member without an entry in ext counts as having 0 feathers,
// and full ties have no fixed order because std::sort is not stable.
void TeamInfo::SortMembers(std::vector<gp::Player>& members,
                           const std::map<std::string, Guild_PlayerExtenInfo>& ext) {
    auto feathers = [&ext](const gp::Player& p) {
        auto it = ext.find(p.user_id());
        return it == ext.end() ? 0 : it->second.featherCount;
    };
    std::sort(members.begin(), members.end(), [&](const gp::Player& a, const gp::Player& b) {
        if (a.level() != b.level()) return a.level() > b.level();
        if (a.help() != b.help()) return a.help() > b.help();
        return feathers(a) > feathers(b);
    });
}

// Turns the server's list into rows and totals. The local player's entry is corrected before
// sorting, so that the order, the rows and the score agree on the same numbers. A null list is
// treated as an empty team and shows "0/50".
void TeamInfo::OnMembers(bool ok, const std::vector<gp::Player>* list) {
    if (!ok) return;
    std::vector<gp::Player> members = list ? *list : std::vector<gp::Player>{};
    SetText("Content/GuildInfoContent/progressTMP", std::to_string(members.size()) + "/50");
    // Cleared so that members of a previously shown team do not linger.
    extenInfoDict.clear();
    for (auto& m : members) {
        Guild_PlayerExtenInfo e;
        e.FromJson(m.extended_info());
        if (m.user_id() == MyUserId()) {
            NVGuildAgent::setMyGuildRole(static_cast<int32_t>(m.role()));
            // The level field is unsigned, so a negative local level is raised to 0 first; cast
            // directly it would become a huge number and sort to the top.
            m.set_level(static_cast<uint32_t>(std::max(LevelManager::CurrentPlusPassLevel(), 0)));
            // The same rule as in SetMe; the two must stay alike, or the player's row would show a
            // feather count other than the one used for sorting.
            e.featherCount =
                std::max((LevelDataMgr::Instance() ? LevelDataMgr::Instance()->cupCount : 1) - 1, 0);
        }
        extenInfoDict[m.user_id()] = e;
    }
    SortMembers(members, extenInfoDict);
    // Stored before LoadData, whose row callback reads players by index.
    players = std::move(members);
    if (scrollRect)
        scrollRect->LoadData(static_cast<int>(players.size()), [this](LoopItem* item, int i) {
            auto* row = dynamic_cast<Item_TeamPlayerInfo*>(item);
            // The scroll may ask for an index outside the current list, which can shrink after a
            // kick; such requests are ignored.
            if (!row || i < 0 || i >= static_cast<int>(players.size())) return;
            row->Initialize(players[static_cast<size_t>(i)],
                            extenInfoDict[players[static_cast<size_t>(i)].user_id()]);
        });
    int64_t score = 0;
    // The team score is the sum of levels and feathers: members at 120 with 2 feathers and 80 with
    // none give 202.
    for (const auto& p : players) score += p.level() + extenInfoDict[p.user_id()].featherCount;
    SetText("Content/GuildInfoContent/teamScoreTMP", std::to_string(score));
    if (++loadCount == 2) LoadComplete();
}

void TeamInfo::LoadComplete() {
    SetActive("Content/scrollRect", true);
    SetLoading(false);
}

// Runs after a successful edit: takes the guild from the agent again and redraws the details
// without reloading the members.
void TeamInfo::ChangeTeamInfo() {
    if (auto mine = NVGuildAgent::getMyGuild()) guildInfo = *mine;
    UpdateGuildInfoUI();
}

// Returns -1 when the member is no longer in the list.
int TeamInfo::IndexOf(const std::string& userId) const {
    for (size_t i = 0; i < players.size(); ++i)
        if (players[i].user_id() == userId) return static_cast<int>(i);
    return -1;
}

// Shared path of the three member actions: checks the payload, shows the loading sign, sends the
// request through ask, and calls done with the member's row index if the request succeeded.
void TeamInfo::ActOnMember(const std::any& payload, void (*ask)(const gp::Player&, NVCommonCallBack),
                           std::function<void(int)> done) {
    // The pointer form of any_cast gives null for a payload of another type, so such a post is
    // dropped rather than throwing.
    const auto* member = std::any_cast<gp::Player>(&payload);
    if (!member || !isActiveAndEnabled()) return;
    SetLoading(true);
    plat::Handle<plat::GameObject> alive = m_Root;
    // The id is copied because member points into the payload, which need not live until the
    // reply.
    const std::string id = member->user_id();
    ask(*member, [this, alive, id, done = std::move(done)](bool ok, int32_t code, const std::string&) {
        lastMemberAnswer = std::make_pair(ok, code);
        if (!alive) return;
        SetLoading(false);
        // The row is looked up when the reply arrives, not when the request is sent, since a
        // reload or another kick may have moved or removed it.
        const int i = IndexOf(id);
        if (!ok || i < 0) return;
        done(i);
    });
}

void TeamInfo::SetCo_Leader(const std::any& payload) {
    ActOnMember(payload, &NVGuildAgent::addGuildManager, [this](int i) {
        // Role 3 is the one set for a co-leader and 4 for a plain member. The local copy is
        // changed first, because UpdateUI redraws the row from players.
        players[static_cast<size_t>(i)].set_role(3);
        if (scrollRect) scrollRect->UpdateUI(i);
    });
}

void TeamInfo::CancelCo_Leader(const std::any& payload) {
    ActOnMember(payload, &NVGuildAgent::delGuildManager, [this](int i) {
        players[static_cast<size_t>(i)].set_role(4);
        if (scrollRect) scrollRect->UpdateUI(i);
    });
}

void TeamInfo::KickPlayer(const std::any& payload) {
    ActOnMember(payload, &NVGuildAgent::kickoutFromGuild, [this](int i) {
        // Erased before the scroll is told, so rows refilled by RemoveItem read the shortened
        // list. Kicking index 2 of 5 moves the old index 3 to 2.
        players.erase(players.begin() + i);
        if (scrollRect) {
            // The row has to be fetched before RemoveItem, while index i still refers to the
            // kicked member's row.
            if (auto* row = dynamic_cast<Item_TeamPlayerInfo*>(scrollRect->GetItem(i))) row->Hide();
            scrollRect->RemoveItem(i);
        }
    });
}

// Picks the tip for a join reply. Success with 8001 needs none, since the player is in the team;
// any other success is an application still waiting. For failures, 305, 810 and -1 read as
// rejected, 801 as full, 814 as waiting, and all other codes as no internet.
std::optional<std::string> TeamInfo::JoinTip(bool ok, int32_t code) {
    if (ok) return code == 8001 ? std::nullopt : std::optional<std::string>("Team_Join_Tip_Wait");
    if (code == 305 || code == 810 || code == -1) return "Team_Join_Tip_Reject";
    if (code == 801) return "Team_JoinTip_Full";
    if (code == 814) return "Team_Join_Tip_Wait";
    return "Game_NoInternet";
}

void TeamInfo::OnClick_Join() {
    SetLoading(true);
    plat::Handle<plat::GameObject> alive = m_Root;
    // A copy, so the post below names the team that was applied to even if guildInfo has changed
    // since.
    const gp::GuildInfo team = guildInfo;
    NVGuildAgent::apply2JoinGuild(team.id(), TeamTool::GetMyExtentMsgStr(),
                                  [this, alive, team](bool ok, int32_t code, const std::string&) {
                                      lastJoinAnswer = std::make_pair(ok, code);
                                      if (!alive) return;
                                      // Done before the panel closes, as the popup's nodes may be
                                      // gone afterwards.
                                      SetLoading(false);
                                      UIManager::Instance().CloseUI<TeamInfoPanel>(false, true);
                                      if (ok) QuvaneSDK::Event("event_node", "team_join");
                                      if (ok && code == 8001) {
                                          // The player has joined at once, so listeners are told
                                          // of a new guild state; nothing is counted as a pending
                                          // application.
                                          ChatMsgMgr::TriggerMessage(ChatMsgCode::GuildStateChange);
                                          return;
                                      }
                                      if (ok) {
                                          // Reached for applications that still need approval;
                                          // failures do not raise the count.
                                          if (TeamDataMgr* t = TeamDataMgr::Instance()) t->applyCount += 1;
                                          ChatMsgMgr::TriggerMessage(ChatMsgCode::ApplyJoinGuild,
                                                                     std::any(team));
                                      }
                                      if (auto tip = JoinTip(ok, code))
                                          Tool_Display::ShowLableTips(UtilsString::LanguageText(*tip));
                                  });
}

void TeamInfo::OnClick_EditorGuild() {
    // The edit panel gets a copy, so unsaved changes there never show up here. A saved edit comes
    // back through ChangeTeamInfo.
    UIManager::Instance().OpenUI<TeamEditPanel>(std::make_shared<TeamEditPanelData>(guildInfo));
}

void TeamInfo::OnClick_QuitGuild() {
    // Two waits lie ahead, the player's confirmation and the server's reply, and the popup can
    // disappear during either, so the handle is tested after both.
    plat::Handle<plat::GameObject> alive = m_Root;
    TeamSecondConfirmPanel::Show(std::make_shared<TeamSecondConfirmPanelData>(
        UtilsString::LanguageText(Language_Key::Team_LeaveTitle),
        UtilsString::LanguageText(Language_Key::Team_Leave_Desc), [this, alive] {
            if (alive) SetLoading(true);
            QVGuildMgr::Instance().QuitGuild([this, alive](bool ok) {
                // The popup closes whether or not leaving worked. On success the state change is
                // posted; otherwise the player sees the no-internet tip.
                UIManager::Instance().CloseUI<TeamInfoPanel>(false, true);
                if (ok)
                    ChatMsgMgr::TriggerMessage(ChatMsgCode::GuildStateChange);
                else
                    Tip(Language_Key::Game_NoInternet);
                // Checked anew, because CloseUI above may already have destroyed the popup.
                if (alive) SetLoading(false);
            });
        }));
}

void TeamInfo::OnClick_Close() {
    UIManager::Instance().CloseUI<TeamInfoPanel>(false, true);
}
