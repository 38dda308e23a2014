/*
 * Runs the team chat room: it loads the message history once the socket is connected, shows it as
 * a scrolling list and sends the player's lines and life requests. NVMessages, talkPointYs and
 * indexTags run in step: entry i is a message, its distance from the top of the list and the
 * placeholder that keeps its place. Rows come from pools for placeholders in or near view and are
 * reused as the list scrolls. Build comes first: it finds the UI parts, fills the pools and joins
 * the message bus. Opening leads through Connected to ShowHistory and UpdateUI; later events lead
 * to PushTalk or IE_RemoveTalk.
 */
#include "teams/Teams.h"

#include <algorithm>
#include <cctype>

#include "app/G.h"
#include "app/QuvaneSDK.h"
#include "app/TeamDataMgr.h"
#include "app/TreasureDataMgr.h"
#include "app/configs/ConfigKeys.h"
#include "core/Log.h"
#include "core/Tool.h"
#include "core/UtilsString.h"
#include "core/UtilsTime.h"
#include "guild/GuildHandler.h"
#include "guild/NVGuildAgent.h"
#include "guild/NVMessage.h"
#include "guild/SocketConfigs.h"
#include "home/MainWindow.h"
#include "platform/engine/GameObject.h"
#include "platform/routines/Routines.h"
#include "platform/store/Addressables.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "teams/ChatMsgMgr.h"
#include "teams/ConnectStateListenerCallback.h"
#include "teams/MainTeamsPanel.h"
#include "teams/MessageListenerCallback.h"
#include "teams/TeamInfoPanel.h"
#include "teams/TeamSession.h"
#include "teams/rows/Item_TeamsApplyJoin.h"
#include "teams/rows/Item_TeamsBuyPassport.h"
#include "teams/rows/Item_TeamsHelpLife.h"
#include "teams/rows/Item_TeamsMessage.h"
#include "teams/rows/Item_TeamsTips.h"
#include "ui/Tool_Display.h"
#include "ui/UIManager.h"
#include "ui/UtilsUI.h"

namespace {
using Kind = TeamLoopItem::Kind;

// Ties a row kind to its prefab; the name serves both as the file name under kRowFolder and as the
// name of the pool.
struct RowInfo {
    Kind kind;
    const char* name;
};
// Build loads one pool per entry. A new kind needs an entry here as well as a case in KindOf,
// NewRow and GetTalk and a height in GetItemHeight.
constexpr RowInfo kRows[] = {{Kind::Tips, "Item_TeamsTips"},
                             {Kind::MeHelpLife, "Item_TeamsMeHelpLife"},
                             {Kind::OtherHelpLife, "Item_TeamsOtherHelpLife"},
                             {Kind::ApplyJoin, "Item_TeamsApplyJoin"},
                             {Kind::BuyPassport, "Item_TeamsBuyPassport"},
                             {Kind::OtherMessage, "Item_TeamsOtherMessage"},
                             {Kind::MeMessage, "Item_TeamsMeMessage"}};

// Parsed chat records by message id. Map nodes do not move on insertion, so a reference to an
// entry holds until ClearCaches.
std::map<std::string, TeamTool::ChatMsg>& ChatCache() {
    static std::map<std::string, TeamTool::ChatMsg> m;
    return m;
}
// Sender records by message id. An empty optional marks a text that could not be read, so it is
// not parsed again on each redraw.
std::map<std::string, std::optional<TeamTool::Chat_ExtentMsg>>& ExtentCache() {
    static std::map<std::string, std::optional<TeamTool::Chat_ExtentMsg>> m;
    return m;
}

// Undoes the backslash escapes a message text may carry before its JSON is read.
std::string Unescaped(const std::string& text) {
    // When the unescaping fails, the raw text is handed on and the JSON reader decides.
    std::string out;
    return GuildJson::Unescape(text, out) ? out : text;
}

// The returned reference points at one shared string that is refreshed on each call; copy it where
// the earlier value must survive a later call.
const std::string& MyId() {
    static std::string id;
    id = GuildHandler::Instance().getUserId();
    return id;
}

// The payload must hold exactly an NVMessagePtr. A pointer to a derived message type, or an empty
// payload, does not match and gives null.
NVMessagePtr AsPtr(const std::any& payload) {
    if (const auto* p = std::any_cast<NVMessagePtr>(&payload)) return *p;
    return nullptr;
}

// Messages from the socket and the store may come as the plain base record: the room works on
// the record of their kind.
NVMessagePtr Typed(const NVMessagePtr& m) {
    // Null passes through, so callers can test the result instead of the input.
    if (!m) return m;
    // The cast test leaves a message that already has its full type alone; it is then returned as
    // the same object, not a copy.
    if (m->msgType == MessageType::SUPPORT_REQUEST && !dynamic_cast<NVHelpMessage*>(m.get())) {
        auto h = std::make_shared<NVHelpMessage>();
        // This assignment fills just the base fields. The fields of the derived type come from
        // parsing the content below, so both steps are needed before the static casts in Help and
        // GetTalk can be relied on.
        static_cast<NVMessage&>(*h) = *m;
        h->msgType = MessageType::SUPPORT_REQUEST;
        h->ParseJsonContent(m->content);
        return h;
    }
    if (m->msgType == MessageType::SYSTEM && !dynamic_cast<NVSystemMessage*>(m.get())) {
        auto s = std::make_shared<NVSystemMessage>();
        static_cast<NVMessage&>(*s) = *m;
        s->msgType = MessageType::SYSTEM;
        s->ParseJsonContent(m->content);
        return s;
    }
    if (m->msgType == MessageType::APPLY_GUILD && !dynamic_cast<NVApply2JoinMessage*>(m.get())) {
        auto a = std::make_shared<NVApply2JoinMessage>();
        static_cast<NVMessage&>(*a) = *m;
        a->msgType = MessageType::APPLY_GUILD;
        a->ParseJsonContent(m->content);
        return a;
    }
    return m;
}

// Server time in seconds; callers treat a value below 1 as time not known.
int64_t ServerNow() {
    return QuvaneSDK::UTGetUtcTime();
}
}  // namespace

// Parses a chat line once per message id and answers from the cache afterwards, because sorting,
// measuring, counting and drawing all ask for the same record.
const TeamTool::ChatMsg& Teams::GetChatMsg(const NVMessage& message) {
    auto& cache = ChatCache();
    auto it = cache.find(message.messageid);
    if (it != cache.end() && !message.messageid.empty()) return it->second;
    TeamTool::ChatMsg parsed;
    if (!parsed.FromJson(Unescaped(message.content))) {
        // A line that is no record of ours is shown as the text it carries.
        parsed = {};
        parsed.content = message.content;
    }
    // Without an id there is nothing to cache under. The result then sits in one shared scratch
    // record, which the next message without an id overwrites.
    if (message.messageid.empty()) {
        static TeamTool::ChatMsg scratch;
        scratch = parsed;
        return scratch;
    }
    return cache[message.messageid] = parsed;
}

// Gives the sender record, or null when the content is not readable. The result is cached under
// the message id, so the content counts just on the first call for an id.
const TeamTool::Chat_ExtentMsg* Teams::GetExtentMsg(const NVMessage& message, const std::string& content) {
    auto& cache = ExtentCache();
    auto it = cache.find(message.messageid);
    if (it == cache.end()) {
        TeamTool::Chat_ExtentMsg e;
        std::optional<TeamTool::Chat_ExtentMsg> v;
        if (e.FromJson(Unescaped(content))) v = e;
        it = cache.emplace(message.messageid, v).first;
    }
    // The pointer leads into the cache entry and stays good until ClearCaches.
    return it->second ? &*it->second : nullptr;
}

// References from GetChatMsg and pointers from GetExtentMsg end here; nothing may hold on to them
// across this call.
void Teams::ClearCaches() {
    ChatCache().clear();
    ExtentCache().clear();
}

// Sort rank of the history, low ranks at the top. The list opens scrolled to its end, so join
// applications (4) and life requests (3) are what the player meets first, below plain chat (0).
// Unknown types get -1 and go to the very top.
int Teams::GetPriority(const NVMessage& message) {
    switch (message.msgType) {
        case MessageType::TEXT:
            return GetChatMsg(message).chatType == TeamTool::ChatType::BuyPassport ? 2 : 0;
        case MessageType::SYSTEM:
            return 1;
        case MessageType::SUPPORT_REQUEST:
            return 3;
        case MessageType::APPLY_GUILD:
            return 4;
        default:
            return -1;
    }
}

// Picks the row for a message. No value means there is no row to draw: the message then gets a
// placeholder of height 0 and GetTalk skips it.
std::optional<Kind> Teams::KindOf(const NVMessage& message) {
    switch (message.msgType) {
        case MessageType::TEXT:
            // Asked before the sender is compared, so a passport line has the same row kind for
            // its buyer and for the others.
            if (GetChatMsg(message).chatType == TeamTool::ChatType::BuyPassport) return Kind::BuyPassport;
            return message.fid == MyId() ? Kind::MeMessage : Kind::OtherMessage;
        case MessageType::SUPPORT_REQUEST:
            return message.fid == MyId() ? Kind::MeHelpLife : Kind::OtherHelpLife;
        case MessageType::SYSTEM:
            return Kind::Tips;
        case MessageType::APPLY_GUILD:
            return Kind::ApplyJoin;
        default:
            return std::nullopt;
    }
}

void Teams::Build() {
    // A second run would add the button and bus listeners again, and each event would then be
    // handled twice.
    if (m_Built) return;
    m_Built = true;
    plat::GameObject* root = gameObject();
    auto find = [root](const char* path) -> plat::GameObject* {
        plat::Transform* t = root->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    };
    if (plat::GameObject* c = find("Content")) contentGObj = c->handle();
    nameTMP = plat::MakeHandle(UtilsUI::GetComponent<plat::Text>(root, "Content/Header/nameTMP"));
    // The team name is text chosen by players; with rich text off, markup in it is shown as typed.
    if (plat::Text* t = nameTMP.Get()) t->richText = false;
    if (auto* b = UtilsUI::GetComponent<plat::Button>(root, "Content/Header/info_btn"))
        b->onClick().AddListener([this] { OnClick_TeamInfo(); });
    scrollRect = plat::MakeHandle(UtilsUI::GetComponent<plat::ScrollRect>(root, "Content/Scroll"));
    m_Viewport =
        plat::MakeHandle(UtilsUI::GetComponent<plat::RectTransform>(root, "Content/Scroll/Viewport"));
    m_Content =
        plat::MakeHandle(UtilsUI::GetComponent<plat::RectTransform>(root, "Content/Scroll/Viewport/List"));
    if (plat::ScrollRect* s = scrollRect.Get()) {
        // Links already set in the prefab are kept; just missing ones are filled in.
        if (!s->content) s->content = m_Content;
        if (!s->viewport) s->viewport = m_Viewport;
        s->onValueChanged().AddListener([this](plat::Vector2) { OnScrollMove(); });
    }
    messageIF = plat::MakeHandle(UtilsUI::GetComponent<plat::InputField>(root, "Content/Bottom/Input"));
    if (plat::InputField* f = messageIF.Get()) {
        // Submit, change and end of edit each have their own part: send the line, filter it, and
        // give the scrolling back.
        f->onSubmit().AddListener([this](const std::string& text) { MsgSubmit(text); });
        f->onValueChanged().AddListener([this](const std::string&) { MsgChangeEdit(); });
        f->onEndEdit().AddListener([this](const std::string&) { MsgEndEdit(); });
        if (plat::Text* t = f->textComponent.Get()) t->richText = false;
    }
    // The send button stands for the keyboard's send key.
    if (auto* b = UtilsUI::GetComponent<plat::Button>(root, "Content/Bottom/send_btn"))
        b->onClick().AddListener([this] {
            if (plat::InputField* f = messageIF.Get()) MsgSubmit(f->text());
        });
    if (auto* b = UtilsUI::GetComponent<plat::Button>(root, "Content/Bottom/help_btn"))
        b->onClick().AddListener([this] { OnClick_Help(); });
    if (plat::GameObject* g = find("Content/Bottom/help_btn/can")) canRequestLifeTrans = g->handle();
    if (plat::GameObject* g = find("Content/Bottom/help_btn/cd")) cdRequestLifeTrans = g->handle();
    requestLifeTimeTMP =
        plat::MakeHandle(UtilsUI::GetComponent<plat::Text>(root, "Content/Bottom/help_btn/cd/time"));

    loopEmptyPool = GameObjectPool(
        plat::Addressables::LoadTemplate(std::string(kRowFolder) + "LoopEmptyItem.prefab"), "LoopEmptyItem");
    // Addresses are built as folder, name and suffix, so the names in kRows must match the prefab
    // files.
    for (const RowInfo& r : kRows) {
        const std::string address = std::string(kRowFolder) + r.name + ".prefab";
        pools[r.kind] = GameObjectPool(plat::Addressables::LoadTemplate(address), r.name);
    }
    // Chat lines are measured on a hidden copy of the player's message row.
    if (plat::GameObject* probe = plat::Addressables::InstantiateSync(
            std::string(kRowFolder) + "Item_TeamsMeMessage.prefab", root->transform())) {
        // The copy stays inactive and is never put in the list; GetItemHeight uses it to measure
        // chat rows of both sides.
        probe->SetName("MeasureRow");
        probe->SetActive(false);
        m_Templates[Kind::MeMessage] = probe->handle();
    }

    // Socket events reach the room through the bus, also for a player who joined this run.
    NVGuildAgent::setConnectListener(std::make_shared<ConnectStateListenerCallback>());
    NVGuildAgent::setMessageListener(std::make_shared<MessageListenerCallback>());
    // Tells OnDestroy that there are listeners to take off; a room that was never built has none.
    m_BusAttached = true;
    ChatMsgMgr::AttachListener(ChatMsgCode::ChatRoomConnected, this, &Teams::Connected);
    ChatMsgMgr::AttachListener(ChatMsgCode::ChatRoomConnectFailed, this, &Teams::ConnectFailed);
    ChatMsgMgr::AttachListener(ChatMsgCode::ChatRoomDisconnected, this, &Teams::Disconnected);
    ChatMsgMgr::AttachListener(ChatMsgCode::NewMsg, this, &Teams::NewMsg);
    ChatMsgMgr::AttachListener(ChatMsgCode::SendSuccessMsg, this, &Teams::SendSuccess);
    ChatMsgMgr::AttachListener(ChatMsgCode::SendFailMsg, this, &Teams::SendFail);
    ChatMsgMgr::AttachListener(ChatMsgCode::Help, this, &Teams::Help);
    ChatMsgMgr::AttachListener(ChatMsgCode::ProcessMessages, this, &Teams::ProcessMessages);
    ChatMsgMgr::AttachListener(ChatMsgCode::GetCoin, this, &Teams::OnGetCoin);
    ChatMsgMgr::AttachListener(ChatMsgCode::BuyPassport, this, &Teams::OnBuyPassport);
}

// Takes off the ten listeners Build attached. They carry this object's pointer, so a listener
// added in Build needs its counterpart here, or the bus would go on calling a destroyed room.
void Teams::OnDestroy() {
    if (!m_BusAttached) return;
    m_BusAttached = false;
    ChatMsgMgr::RemoveAttachListener(ChatMsgCode::ChatRoomConnected, this, &Teams::Connected);
    ChatMsgMgr::RemoveAttachListener(ChatMsgCode::ChatRoomConnectFailed, this, &Teams::ConnectFailed);
    ChatMsgMgr::RemoveAttachListener(ChatMsgCode::ChatRoomDisconnected, this, &Teams::Disconnected);
    ChatMsgMgr::RemoveAttachListener(ChatMsgCode::NewMsg, this, &Teams::NewMsg);
    ChatMsgMgr::RemoveAttachListener(ChatMsgCode::SendSuccessMsg, this, &Teams::SendSuccess);
    ChatMsgMgr::RemoveAttachListener(ChatMsgCode::SendFailMsg, this, &Teams::SendFail);
    ChatMsgMgr::RemoveAttachListener(ChatMsgCode::Help, this, &Teams::Help);
    ChatMsgMgr::RemoveAttachListener(ChatMsgCode::ProcessMessages, this, &Teams::ProcessMessages);
    ChatMsgMgr::RemoveAttachListener(ChatMsgCode::GetCoin, this, &Teams::OnGetCoin);
    ChatMsgMgr::RemoveAttachListener(ChatMsgCode::BuyPassport, this, &Teams::OnBuyPassport);
}

void Teams::OnEnable() {
    // The list owns the registrations made while the room is shown; OnDisable drops it and them
    // together.
    m_Shown = std::make_unique<DisposableList>();
    m_Shown->Add(TypeEventSystem::Register<EventType::RefreshPerSecond>(this, &Teams::OnRefreshPerSecond));
    m_Shown->Add(TypeEventSystem::Register<EventType::UpdateLangUage>(this, &Teams::OnUpdateLanguage));
}

void Teams::OnDisable() {
    // The chat socket belongs to the guild session, which keeps it for the whole run (lives
    // asked and given arrive while the page is hidden): hiding the room only stops its timers.
    m_Shown.reset();
}

void Teams::OnUpdateLanguage(const EventType::UpdateLangUage&) {
    // Rebuilding the list runs Initialize again for the rows in view. A hidden or empty room skips
    // this.
    if (!NVMessages.empty() && gameObject()->activeInHierarchy())
        UpdateUI(std::vector<NVMessagePtr>(NVMessages));
}

// Looks at the content's own flag, not at whether the page is visible. It stays true while the
// page is hidden, so messages arriving then still join the list.
bool Teams::contentShown() const {
    plat::GameObject* c = contentGObj.Get();
    return c && c->activeSelf();
}

void Teams::SetLoading(bool on) {
    if (MainTeamsPanel* page = MainTeamsPanel::instance())
        if (plat::GameObject* l = page->loadingGObj()) l->SetActive(on);
}

// Brings the room up. If the content is already shown on a live connection, nothing is done and
// the list and its scroll position stay as they were.
void Teams::OnOpen() {
    // Both questions are asked, so a state that is neither connected nor disconnected takes the
    // connect path too. The content then stays hidden until Connected has fetched the history.
    if (NVGuildAgent::isDisconnected() || !NVGuildAgent::isConnected()) {
        SetLoading(true);
        if (plat::GameObject* c = contentGObj.Get()) c->SetActive(false);
        NVGuildAgent::startConnect();
        return;
    }
    // Connected before the room was shown (the session connects at sign-in): the history now.
    if (!contentShown()) {
        SetLoading(true);
        Connected();
    }
}

// Runs after each successful connect, first or repeated, and reloads the whole history, so lines
// missed while offline come in with it.
void Teams::Connected() {
    reconnectCount = 0;
    // The answer arrives later and the room may be gone by then; the handle gives null in that
    // case, where a captured this would dangle.
    plat::Handle<Teams> self = plat::MakeHandle(this);
    NVGuildAgent::getAllHistoryMessage(
        TeamSession::kHistoryMinutes, GuildHandler::Now(),
        [self](bool ok, int32_t code, const std::string&, const std::vector<NVMessagePtr>* list) {
            if (!ok) return Log::E("guild: chat room history not fetched, code ", code);
            std::vector<NVMessagePtr> sorted;
            // An answer without a list is taken as an empty history, and the room opens with no
            // rows.
            if (list)
                for (const auto& m : *list) sorted.push_back(Typed(m));
            // Orders by rank first, then by time: a chat line of time 50 stands above a life
            // request of time 10. Equal entries keep the order in which the service sent them.
            std::stable_sort(sorted.begin(), sorted.end(), [](const NVMessagePtr& a, const NVMessagePtr& b) {
                const int pa = GetPriority(*a), pb = GetPriority(*b);
                if (pa != pb) return pa < pb;
                return a->ctime < b->ctime;
            });
            if (Teams* room = self.Get()) room->ShowHistory(std::move(sorted));
        });
}

void Teams::ShowHistory(std::vector<NVMessagePtr> list) {
    // When the answer comes while the page is not visible, other listeners are told that the guild
    // state has changed.
    if (!gameObject()->activeInHierarchy()) ChatMsgMgr::TriggerMessage(ChatMsgCode::GuildStateChange);
    SetLoading(false);
    if (plat::GameObject* c = contentGObj.Get()) c->SetActive(true);
    UpdateUI(list);
    // A passport bought while the room could not post it is still flagged; this sends the event
    // again now that the room is connected and filled. OnBuyPassport clears the flag.
    if (TeamDataMgr::Instance()->isBuyPassport) ChatMsgMgr::TriggerMessage(ChatMsgCode::BuyPassport);
}

// Failures 1 and 2 retry at once. Failure 3 reports the lost connection and starts the slow retry
// loop. From failure 4 on just the counter moves, which is what that loop waits for; starting it
// at exactly 3 keeps a single loop running per series of failures.
void Teams::ConnectFailed() {
    ++reconnectCount;
    if (reconnectCount <= 2) return NVGuildAgent::startConnect();
    if (reconnectCount == 3) {
        ChatMsgMgr::TriggerMessage(ChatMsgCode::ConnectionLost);
        plat::Routines::Start(this, IE_DelayConnect());
    }
}

// Retries about every eight seconds while the team page is visible, and ends once connected.
plat::Routine Teams::IE_DelayConnect() {
    int seen = reconnectCount;
    while (!NVGuildAgent::isConnected()) {
        co_await plat::WaitSeconds(8);
        while (!(MainTeamsPanel::instance() && MainTeamsPanel::instance()->gameObject()->activeInHierarchy()))
            co_await plat::WaitFrames(1);
        // The wait for the page can last long, and OnOpen may have connected in the meantime.
        if (NVGuildAgent::isConnected()) break;
        // The attempt is over when the counter changes: ConnectFailed raises it, for instance from
        // 3 to 4, and Connected sets it to 0. Waiting for that keeps two attempts from overlapping
        // here.
        NVGuildAgent::startConnect();
        while (reconnectCount == seen) co_await plat::WaitFrames(1);
        seen = reconnectCount;
    }
}

void Teams::Disconnected() {
    // After leaving the team a closed socket is expected, so no reconnect is started.
    if (!NVGuildAgent::isGuildMember()) return;
    SetLoading(true);
    NVGuildAgent::startConnect();
}

// Takes a message from the socket, or one of the player's own after it was sent. While the content
// is hidden it is dropped, because the history is fetched before the content shows again.
void Teams::NewMsg(const std::any& payload) {
    NVMessagePtr msg = Typed(AsPtr(payload));
    if (!msg || !contentShown()) return;
    if (msg->msgType != MessageType::SYSTEM) return PushTalk(msg);
    auto* sys = static_cast<NVSystemMessage*>(msg.get());
    const bool aboutMe = sys->SetUserid == MyId();
    // Whom the notice is about decides. About another member, types 101, 102, 103 and 108 add a
    // line. About the player, 108 adds a line, 101 and 103 do nothing, and 102 goes on to the
    // handling of 104, which drops the guild info and announces the change.
    switch (sys->Type) {
        case 101:
        case 102:
        case 103:
        case 108:
            if (!aboutMe) {
                // With these two types the member's open life request is taken out of the list
                // before the notice is added.
                if (sys->Type == 102 || sys->Type == 103)
                    for (const auto& m : NVMessages)
                        if (m->msgType == MessageType::SUPPORT_REQUEST && m->fid == sys->SetUserid) {
                            // The removal edits NVMessages, so the loop has to stop right after
                            // it.
                            RemoveMsg(m);
                            break;
                        }
                return PushTalk(msg);
            }
            if (sys->Type == 108) return PushTalk(msg);
            if (sys->Type != 102) return;
            [[fallthrough]];
        case 104:
            NVGuildAgent::quitGuildInfo();
            ChatMsgMgr::TriggerMessage(ChatMsgCode::GuildStateChange);
            return;
        default:
            return;
    }
}

// The player's own lines enter the list here, after the service has accepted them, and not when
// they are sent.
void Teams::SendSuccess(const std::any& payload) {
    NVMessagePtr msg = AsPtr(payload);
    if (!msg) return;
    // A value above 0 means a request was made in this run. Its time is copied to the team data
    // just now, so a refused request does not start the lasting cooldown.
    if (msg->msgType == MessageType::SUPPORT_REQUEST && lastRequstLifeTime > 0) {
        TeamDataMgr::Instance()->lastRequstLifeTime = lastRequstLifeTime;
        QuvaneSDK::onEventOn({{"event_node", "team_request"}});
    }
    NewMsg(payload);
}

void Teams::SendFail(const std::any& payload) {
    NVMessagePtr msg = AsPtr(payload);
    // Dropping the local time lets the later of the two times fall back to the stored one, and the
    // next refresh of the button shows that state.
    if (msg && msg->msgType == MessageType::SUPPORT_REQUEST && lastRequstLifeTime > 0) lastRequstLifeTime = 0;
}

void Teams::Help(const std::any& payload) {
    const auto* p = std::any_cast<ChatHelpPayload>(&payload);
    if (!p) return;
    // The list size stands for not found, as no entry has that index.
    size_t index = NVMessages.size();
    for (size_t i = 0; i < NVMessages.size(); ++i)
        if (NVMessages[i]->messageid == p->msgid && dynamic_cast<NVHelpMessage*>(NVMessages[i].get())) {
            index = i;
            break;
        }
    if (index == NVMessages.size()) return UpdateNeedHelpCount();
    // A copy of the pointer keeps the message alive if it is removed from NVMessages during the
    // steps below.
    NVMessagePtr msg = NVMessages[index];
    auto* help = static_cast<NVHelpMessage*>(msg.get());
    help->Received += p->count;
    if (index < indexTags.size()) {
        auto* row = dynamic_cast<Item_TeamsHelpLifeBase*>(RowAt(index));
        if (row && row->gameObject()->activeSelf())
            row->UpdateProgressByAnimation(help->Received);
        else
            ChatMsgMgr::TriggerMessage(ChatMsgCode::ProcessMessages, msg);
    }
    // Help for the player's own request means new lives to collect, so the gift list is fetched
    // again.
    if (msg->fid == MyId()) TeamTool::GetGiftsMsgList();
    UpdateNeedHelpCount();
}

void Teams::ProcessMessages(const std::any& payload) {
    if (NVMessagePtr msg = AsPtr(payload)) RemoveMsg(msg);
}

void Teams::RemoveMsg(const NVMessagePtr& message) {
    plat::Routines::Start(this, IE_RemoveTalk(message));
}

// Counts what the player can still do for others: life requests not yet answered and passport
// rewards not yet claimed. Own messages do not count. Just the number changes here;
// UpdateRequestLifeBtnUI puts it on the badge.
void Teams::UpdateNeedHelpCount() {
    TeamDataMgr* team = TeamDataMgr::Instance();
    const std::string& me = MyId();
    int n = 0;
    for (const auto& m : NVMessages) {
        if (m->fid == me) continue;
        if (m->msgType == MessageType::SUPPORT_REQUEST && !team->IsClickHelp(*m)) ++n;
        if (m->msgType == MessageType::TEXT && GetChatMsg(*m).chatType == TeamTool::ChatType::BuyPassport &&
            !team->IsReceivePassportReward(TeamTool::GetMsgOnlyMark(*m)))
            ++n;
    }
    needHelpCount = n;
}

void Teams::UpdateRequestLifeBtnUI() {
    const int64_t now = ServerNow();
    // Without server time no cooldown can be worked out: both badges go off and the button keeps
    // its last look.
    if (now < 1) return MainTeamsPanel::SetTabBadges(false, false);
    TeamDataMgr* team = TeamDataMgr::Instance();
    // The local time covers a request still waiting for its answer, the stored one the last
    // accepted request; the later one rules.
    const int64_t last = std::max(lastRequstLifeTime, team->lastRequstLifeTime);
    const bool ready = now - last >= TeamConfig::RequstLifeSpaceTime;
    if (plat::GameObject* g = canRequestLifeTrans.Get()) g->SetActive(ready);
    if (plat::GameObject* g = cdRequestLifeTrans.Get()) g->SetActive(!ready);
    // The time left is the end of the cooldown less now: asked 100 seconds ago, it shows
    // RequstLifeSpaceTime less 100.
    if (!ready)
        if (plat::Text* t = requestLifeTimeTMP.Get())
            t->SetText(UtilsTime::GetTimeStr(last + TeamConfig::RequstLifeSpaceTime - now));
    const bool shown = contentShown();
    // Green means the player could ask now: the cooldown is over and the waiting lives leave room
    // for at least five more, the smaller request target in OnClick_Help.
    const bool green =
        ready && team->helpInfos.size() <= static_cast<size_t>(TeamConfig::MaxRequstLife - 5) && shown;
    // Red gives way to green, so the two badges are never on together.
    const bool red = !green && needHelpCount >= 1 && shown;
    MainTeamsPanel::SetTabBadges(green, red);
    if (red)
        if (plat::Text* t = MainWindow::teamRedPointCountTMP.Get()) t->SetText(std::to_string(needHelpCount));
}

// Uses the same time and room limits as the button's look, but answers each refusal with its own
// tip: no server time, cooldown running, or too many lives waiting.
void Teams::OnClick_Help() {
    const int64_t now = ServerNow();
    TeamDataMgr* team = TeamDataMgr::Instance();
    const int64_t last = std::max(lastRequstLifeTime, team->lastRequstLifeTime);
    if (now < 1) {
        Tool_Display::ShowLableTips(UtilsString::LanguageText(Language_Key::Game_NoInternet));
    } else if (now - last < TeamConfig::RequstLifeSpaceTime) {
        Tool_Display::ShowLableTips(UtilsString::LanguageText(Language_Key::Team_RequestTip_AskAgain));
    } else if (team->helpInfos.size() > static_cast<size_t>(TeamConfig::MaxRequstLife - 5)) {
        Tool_Display::ShowLableTips(UtilsString::LanguageText(Language_Key::Team_RequestTip_AskLives));
    } else {
        // Set before sending, so a second tap is refused while the first is under way. SendSuccess
        // makes the time lasting, SendFail takes it back.
        lastRequstLifeTime = now;
        // The number of lives asked for: 8 when the treasure data says bought, else 5.
        const int target = TreasureDataMgr::Instance()->isBuy ? 8 : 5;
        NVGuildAgent::requestHelper(
            std::make_shared<NVHelpMessage>(0, target, TeamTool::GetMyExtentMsgStr()));
        UpdateRequestLifeBtnUI();
    }
}

void Teams::OnClick_TeamInfo() {
    // The player's own team's information (no guild info given: the popup reads the own team).
    UIManager::Instance().OpenUI<TeamInfoPanel>(std::make_shared<TeamInfoPanelData>());
}

// Posts the passport line. When the room cannot send, it returns with the flag still set, and
// ShowHistory tries again after the next history load.
void Teams::OnBuyPassport() {
    if (!gameObject()->activeInHierarchy() || !NVGuildAgent::isConnected() || !NVGuildAgent::isGuildMember())
        return;
    TeamTool::ChatMsg msg = TeamTool::GetChatMsg("");
    msg.chatType = TeamTool::ChatType::BuyPassport;
    NVGuildAgent::sendMessage(std::make_shared<NVMessage>(msg.ToJson()));
    // Cleared as soon as the line is handed over, so a later history load does not post it a
    // second time.
    TeamDataMgr::Instance()->isBuyPassport = false;
}

Teams::LineCheck Teams::CheckLine(const std::string& text) {
    // True for a text of length zero as well. The unsigned parameter matters: isspace is undefined
    // for negative values, which bytes of UTF-8 text can be as plain char.
    if (std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); }))
        return LineCheck::Empty;
    if (G::IsSensitiveWords(text)) return LineCheck::BadWord;
    // The service takes lines of at most 250 UTF-16 units, the record around the text included.
    if (GuildJson::Utf16Length(TeamTool::GetChatMsg(text).ToJson()) >
        static_cast<size_t>(SocketConfigs::MSG_CONTENT_MAX_LENGTH))
        return LineCheck::TooLong;
    return LineCheck::Ok;
}

void Teams::MsgSubmit(const std::string& text) {
    plat::InputField* f = messageIF.Get();
    if (!f || text.empty()) return;
    // A line of white space is wiped instead of sent. Other lines go to SendMassage, which reads
    // the field itself and checks again.
    if (CheckLine(text) == LineCheck::Empty) return f->SetText("");
    SendMassage();
}

void Teams::SendMassage() {
    plat::InputField* f = messageIF.Get();
    if (!f) return;
    const std::string text = f->text();
    const LineCheck check = CheckLine(text);
    if (check == LineCheck::BadWord || check == LineCheck::TooLong) {
        // Nothing goes out; the line stays in the field to be mended.
        if (check == LineCheck::TooLong)
            Log::I("chat line of ", text.size(), " bytes is over the limit; not sent");
        // Marks that the field is being focused again, so the end of edit that may come with it
        // leaves the scroll lock as it is.
        isReSelectMsg = true;
        f->ActivateInputField();
        return;
    }
    if (check != LineCheck::Ok) return;
    NVGuildAgent::sendMessage(std::make_shared<NVMessage>(TeamTool::GetChatMsg(text).ToJson()));
    f->SetText("");
}

void Teams::MsgChangeEdit() {
    plat::InputField* f = messageIF.Get();
    if (!f) return;
    const std::string cleaned = TeamTool::OnInputFieldValueChang(f->text());
    // Set without notice, because a normal set would call this handler again. The comparison
    // leaves the field untouched when the filter changed nothing.
    if (cleaned != f->text()) f->SetTextWithoutNotify(cleaned);
}

// While the player types, the list is held at its newest line and cannot be dragged; MsgEndEdit
// lifts this.
void Teams::MsgEditing() {
    isReSelectMsg = false;
    if (plat::ScrollRect* s = scrollRect.Get()) s->vertical = false;
    ContentToButton();
    OnScrollMove();
}

void Teams::MsgEndEdit() {
    // After a refused line the field stays in use, so scrolling is not given back yet. The mark
    // holds for one end of edit.
    if (!isReSelectMsg)
        if (plat::ScrollRect* s = scrollRect.Get()) s->vertical = true;
    isReSelectMsg = false;
}

// ---- the list ----

float Teams::ViewHeight() const {
    plat::RectTransform* v = m_Viewport.Get();
    return v ? v->rect().height : 0;
}

// 0 at the top of the list and growing as the player scrolls down, so it compares directly with
// talkPointYs.
float Teams::ContentY() const {
    plat::RectTransform* c = m_Content.Get();
    return c ? c->anchoredPosition().y : 0;
}

float Teams::contentHeight() const {
    plat::RectTransform* c = m_Content.Get();
    return c ? c->sizeDelta().y : 0;
}

// Null when the index is out of range, the placeholder is gone or it has no row at the moment.
TeamLoopItem* Teams::RowAt(size_t i) const {
    if (i >= indexTags.size()) return nullptr;
    plat::GameObject* slot = indexTags[i].Get();
    auto* e = slot ? slot->GetComponent<LoopEmptyItem>() : nullptr;
    return e ? e->loopItem.Get() : nullptr;
}

// Gives the height from the message alone, because the list is laid out before rows exist. Chat
// lines are measured by their text; the other kinds have fixed heights.
float Teams::GetItemHeight(const NVMessage& message) {
    const auto kind = KindOf(message);
    if (!kind) return 0;
    if (*kind == Kind::MeMessage || *kind == Kind::OtherMessage)
        return Item_TeamsChatRow::GetHeight(m_Templates[Kind::MeMessage].Get(), GetChatMsg(message).content);
    // Both life request rows take the player's request row's height.
    const Kind k = *kind == Kind::OtherHelpLife ? Kind::MeHelpLife : *kind;
    static const std::map<Kind, float> heights = {
        {Kind::Tips, 120}, {Kind::MeHelpLife, 300}, {Kind::ApplyJoin, 260}, {Kind::BuyPassport, 260}};
    auto it = heights.find(k);
    // 0 here also covers a kind missing from the table.
    return it == heights.end() ? 0 : it->second;
}

void Teams::AddLoopEmptyItem(float y, float h) {
    plat::RectTransform* content = m_Content.Get();
    plat::GameObject* slot = content ? loopEmptyPool.Pop(content->transform()) : nullptr;
    if (!slot) return;
    auto* e = slot->GetComponent<LoopEmptyItem>();
    if (!e) e = slot->AddComponent<LoopEmptyItem>();
    // An empty link is how OnScrollMove recognises a placeholder that needs a row.
    e->loopItem.Reset();
    indexTags.push_back(slot->handle());
    if (auto* r = slot->GetComponent<plat::RectTransform>()) {
        // Tops are counted downwards as positive numbers, while the UI's y axis points up: top 150
        // becomes y -150.
        r->SetAnchoredPosition({0, -y});
        r->SetSizeDelta({kPlaceholderWidth, h});
    }
}

// The row goes back to the pool of its own kind, so NewRow finds the matching prefab there.
void Teams::Clear(TeamLoopItem* row) {
    if (!row) return;
    auto it = pools.find(row->kind());
    if (it != pools.end()) it->second.Push(row->gameObject());
}

void Teams::ClearPlaceholder(plat::GameObject* slot) {
    if (!slot) return;
    // The row is a child of the placeholder, so it goes back to its pool first; otherwise it would
    // be put away together with the placeholder.
    if (auto* e = slot->GetComponent<LoopEmptyItem>()) {
        Clear(e->loopItem.Get());
        e->loopItem.Reset();
    }
    loopEmptyPool.Push(slot);
}

// Empties the positions and placeholders but not NVMessages or the content height; UpdateUI sets
// those around this call.
void Teams::Clear() {
    talkPointYs.clear();
    for (auto& h : indexTags) ClearPlaceholder(h.Get());
    indexTags.clear();
}

// Rebuilds the whole list from the given messages. The content height must be set before
// ContentToButton, and the scroll position before OnScrollMove picks the rows to fill.
void Teams::UpdateUI(const std::vector<NVMessagePtr>& list) {
    if (auto guild = NVGuildAgent::getMyGuild()) {
        if (plat::Text* t = nameTMP.Get()) t->SetText(guild->name());
        if (auto* img = UtilsUI::GetComponent<plat::Image>(gameObject(), "Content/Header/teamIcon"))
            img->SetSprite(Tool::GetTeamIcon(guild->badge()));
    }
    NVMessages = list;
    UpdateNeedHelpCount();
    Clear();
    float y = kFirstTop;
    float sum = 0;
    for (const auto& m : NVMessages) {
        const float h = GetItemHeight(*m);
        talkPointYs.push_back(y);
        AddLoopEmptyItem(y, h);
        // Next top is this top plus height plus gap: two notices of 120 stand at kFirstTop and
        // kFirstTop + 120 + kGap.
        y += h + kGap;
        sum += h;
    }
    // Two notices of 120 give 540 + 2 * kGap + 240. An empty list still counts one gap, which
    // IE_RemoveTalk relies on when it takes out the last message.
    if (plat::RectTransform* c = m_Content.Get())
        c->SetSizeDelta({c->sizeDelta().x,
                         540 + kGap * static_cast<float>(std::max<size_t>(NVMessages.size(), 1)) + sum});
    ContentToButton();
    OnScrollMove();
    UpdateRequestLifeBtnUI();
}

// Jumps to the newest line. Leftover scroll speed and a running slide from PushTalk are stopped
// first, as either would move the content away again.
void Teams::ContentToButton() {
    if (plat::ScrollRect* s = scrollRect.Get()) s->StopMovement();
    plat::RectTransform* c = m_Content.Get();
    if (!c) return;
    plat::Tweens::Kill(c);
    const float h = contentHeight(), view = ViewHeight();
    // Content of 1500 in a view of 900 goes to y 600; content that fits stays at 0.
    c->SetAnchoredPosition({c->anchoredPosition().x, view < h ? h - view : 0});
}

// Gives the first and last index to draw, both inclusive. With tops 100, 240, 380 and 520, a
// scroll of 250 and a view of 200, the view spans 250 to 450: the first top past 250 is index 2,
// so start is 1, the row reaching into view; the first top past 450 is index 3, so end is 3.
std::pair<int, int> Teams::GetScreenIndex() const {
    const int n = static_cast<int>(talkPointYs.size());
    // The pair for an empty list still names index 0, so callers check against the list size.
    if (n == 0) return {0, 0};
    const float top = std::max(ContentY(), 0.0f);
    const float bottom = std::max(ContentY() + ViewHeight(), 0.0f);
    // The last index stands when no top lies past the edge, as at the end of the list.
    int start = n - 1, end = n - 1;
    for (int i = 0; i < n; ++i)
        if (talkPointYs[static_cast<size_t>(i)] > top) {
            start = i <= 1 ? 0 : i - 1;
            break;
        }
    for (int i = 0; i < n; ++i)
        if (talkPointYs[static_cast<size_t>(i)] > bottom) {
            end = i;
            break;
        }
    return {start, end};
}

void Teams::OnScrollMove() {
    const auto [start, end] = GetScreenIndex();
    for (int i = start; i <= end && i < static_cast<int>(indexTags.size()); ++i) {
        plat::GameObject* slot = indexTags[static_cast<size_t>(i)].Get();
        auto* e = slot ? slot->GetComponent<LoopEmptyItem>() : nullptr;
        // Filled placeholders are left alone, so calling this on each scroll step costs little. A
        // reused row leaves its former placeholder empty, and it is filled again when it comes
        // back into range.
        if (e && !e->loopItem) GetTalk(NVMessages[static_cast<size_t>(i)], start, end, i);
    }
}

// Finds a row of this kind outside the drawn range, first above, then below. Rows in an animation
// are passed over, since moving one would carry the animation to another message.
TeamLoopItem* Teams::GetIdleItem(Kind kind, int start, int end) {
    auto scan = [&](int from, int to) -> TeamLoopItem* {
        for (int i = from; i < to && i < static_cast<int>(indexTags.size()); ++i)
            if (TeamLoopItem* row = RowAt(static_cast<size_t>(i));
                row && row->kind() == kind && !row->isPlayAnimation)
                return row;
        return nullptr;
    };
    if (TeamLoopItem* r = scan(0, start)) return r;
    return scan(end + 1, static_cast<int>(indexTags.size()));
}

// Takes a row from the pool when none in the list can be reused; null when the pool gives nothing.
TeamLoopItem* Teams::NewRow(Kind kind, plat::Transform* parent) {
    plat::GameObject* go = pools[kind].Pop(parent);
    if (!go) return nullptr;
    // The pointer argument just names the type. A pooled object may already carry the component
    // from earlier use, so one is added only if missing.
    auto ensure = [go]<typename T>(T*) -> TeamLoopItem* {
        T* c = go->GetComponent<T>();
        return c ? c : go->AddComponent<T>();
    };
    switch (kind) {
        case Kind::Tips:
            return ensure(static_cast<Item_TeamsTips*>(nullptr));
        case Kind::MeHelpLife:
            return ensure(static_cast<Item_TeamsMeHelpLife*>(nullptr));
        case Kind::OtherHelpLife:
            return ensure(static_cast<Item_TeamsOtherHelpLife*>(nullptr));
        case Kind::ApplyJoin:
            return ensure(static_cast<Item_TeamsApplyJoin*>(nullptr));
        case Kind::BuyPassport:
            return ensure(static_cast<Item_TeamsBuyPassport*>(nullptr));
        case Kind::OtherMessage:
            return ensure(static_cast<Item_TeamsOtherMessage*>(nullptr));
        case Kind::MeMessage:
            return ensure(static_cast<Item_TeamsMeMessage*>(nullptr));
    }
    return nullptr;
}

// Puts a row for the message into the placeholder at rank, reusing one from outside start to end
// where possible. Null when the message has no row kind, the rank is out of range or no row could
// be made.
TeamLoopItem* Teams::GetTalk(const NVMessagePtr& message, int start, int end, int rank) {
    const auto kind = KindOf(*message);
    if (!kind || rank < 0 || rank >= static_cast<int>(indexTags.size())) return nullptr;
    plat::GameObject* slot = indexTags[static_cast<size_t>(rank)].Get();
    if (!slot) return nullptr;
    TeamLoopItem* row = GetIdleItem(*kind, start, end);
    if (!row) row = NewRow(*kind, slot->transform());
    if (!row) return nullptr;
    switch (*kind) {
        case Kind::Tips:
            static_cast<Item_TeamsTips*>(row)->Initialize(message);
            break;
        case Kind::MeHelpLife:
            static_cast<Item_TeamsMeHelpLife*>(row)->Initialize(message);
            break;
        case Kind::OtherHelpLife: {
            // The cast holds because Typed gave messages of this type their derived class before
            // they entered the list. The sender record passed on may be null.
            auto* help = static_cast<NVHelpMessage*>(message.get());
            static_cast<Item_TeamsOtherHelpLife*>(row)->Initialize(message,
                                                                   GetExtentMsg(*message, help->ExtentInfo));
            break;
        }
        case Kind::ApplyJoin: {
            auto* apply = static_cast<NVApply2JoinMessage*>(message.get());
            static_cast<Item_TeamsApplyJoin*>(row)->Initialize(GetExtentMsg(*message, apply->ExtentInfo),
                                                               message);
            break;
        }
        case Kind::BuyPassport:
            static_cast<Item_TeamsBuyPassport*>(row)->Initialize(GetChatMsg(*message), message);
            break;
        case Kind::OtherMessage:
        case Kind::MeMessage:
            static_cast<Item_TeamsChatRow*>(row)->Initialize(GetChatMsg(*message), message);
            break;
    }
    // A reused row still hangs under its old placeholder. That link must be cleared before the row
    // moves, or the old place would count as filled and stay blank when scrolled back to.
    if (plat::Transform* p = row->transform()->parent())
        if (auto* old = p->gameObject()->GetComponent<LoopEmptyItem>(); old && old->loopItem.Get() == row)
            old->loopItem.Reset();
    slot->GetComponent<LoopEmptyItem>()->loopItem = plat::MakeHandle(row);
    row->transform()->SetParent(slot->transform(), false);
    if (auto* r = row->GetComponent<plat::RectTransform>()) r->SetAnchoredPosition({0, 0});
    row->gameObject()->SetActive(true);
    return row;
}

// Adds one message at the end without rebuilding the list. A player has one open life request in
// the list, so a new one pushes out the earlier one.
void Teams::PushTalk(const NVMessagePtr& message) {
    if (message->msgType == MessageType::SUPPORT_REQUEST)
        for (const auto& m : NVMessages)
            if (m->msgType == MessageType::SUPPORT_REQUEST && m->fid == message->fid) {
                RemoveMsg(m);
                break;
            }
    // The old end of the list is read after the removal above, which may have changed it, and
    // before push_back makes the new message the last.
    const bool hadRows = !talkPointYs.empty();
    const float prevTop = hadRows ? talkPointYs.back() : 0;
    const float prevHeight = hadRows ? GetItemHeight(*NVMessages.back()) : 0;
    NVMessages.push_back(message);
    if (message->msgType == MessageType::SUPPORT_REQUEST) UpdateNeedHelpCount();
    const float h = GetItemHeight(*message);
    // With the last top at 300 and its height 120, the new top is 420 + kGap.
    const float y = hadRows ? prevTop + kGap + prevHeight : kFirstTop;
    AddLoopEmptyItem(y, h);
    // Taken before the new top is stored, so the range covers the rows seen until now and GetTalk
    // does not take one of those for the new line.
    const auto [start, end] = GetScreenIndex();
    if (TeamLoopItem* row = GetTalk(message, start, end, static_cast<int>(indexTags.size()) - 1)) row->In();
    talkPointYs.push_back(y);
    plat::RectTransform* c = m_Content.Get();
    if (!c) return;
    c->SetSizeDelta({c->sizeDelta().x, y + h + kGap + kBottom});
    if (plat::ScrollRect* s = scrollRect.Get()) s->StopMovement();
    const float total = contentHeight(), view = ViewHeight();
    // Slides to the new end in half a second; a list that fits the view needs no move.
    if (view < total) plat::Tween::AnchorPosY(c, total - view, 0.5f).SetEase(plat::Ease::OutCubic);
    UpdateRequestLifeBtnUI();
}

// Takes a message out of the lists at once, then plays the closing of the gap. The pointer is
// passed by value because the list entry it came from is erased here.
plat::Routine Teams::IE_RemoveTalk(NVMessagePtr message) {
    size_t index = NVMessages.size();
    // Compared by id, not by pointer, as the caller may hold another object for the same message.
    // An id no longer in the list ends the routine, so a repeated removal does nothing.
    for (size_t i = 0; i < NVMessages.size(); ++i)
        if (NVMessages[i]->messageid == message->messageid) {
            index = i;
            break;
        }
    if (index == NVMessages.size()) co_return;
    // Kept as a handle, since the placeholder may be destroyed during the waits below;
    // ClearPlaceholder accepts null.
    plat::Handle<plat::GameObject> slotHandle = indexTags[index];
    plat::GameObject* slot = slotHandle.Get();
    auto* slotRect = slot ? slot->GetComponent<plat::RectTransform>() : nullptr;
    float d = slotRect ? slotRect->sizeDelta().y : 0;
    const bool wasLast = index + 1 == NVMessages.size();
    // All three lists shrink before the first wait, so events handled in between find them in
    // step.
    indexTags.erase(indexTags.begin() + static_cast<std::ptrdiff_t>(index));
    NVMessages.erase(NVMessages.begin() + static_cast<std::ptrdiff_t>(index));
    talkPointYs.erase(talkPointYs.begin() + static_cast<std::ptrdiff_t>(index));
    // The gap goes with the row, except for the last message left: UpdateUI counts one gap for an
    // empty list too.
    if (!NVMessages.empty()) d += kGap;
    for (size_t i = index; i < talkPointYs.size(); ++i) talkPointYs[i] -= d;
    plat::RectTransform* c = m_Content.Get();
    if (c) c->SetSizeDelta({c->sizeDelta().x, c->sizeDelta().y - d});
    TeamLoopItem* row = nullptr;
    if (slot)
        if (auto* e = slot->GetComponent<LoopEmptyItem>()) row = e->loopItem.Get();
    if (row) row->Die();
    std::vector<std::pair<plat::RectTransform*, float>> slides;
    const float total = contentHeight(), view = ViewHeight();
    // Asks, with the height already reduced, whether the view now reaches past the end of a list
    // that still fills it.
    const bool endInView = c && total < ContentY() + view && view <= total;
    // The content moves down by d and the placeholders up by d, so nothing jumps. With d 140 and
    // the removed top at 440, the row below goes from -580 to -440, its new place, while the row
    // above goes from -300 to -160 and slides back to -300. The gap closes from above.
    if (endInView && !wasLast) {
        c->SetAnchoredPosition({c->anchoredPosition().x, c->anchoredPosition().y - d});
        for (size_t i = 0; i < indexTags.size(); ++i)
            if (auto* r = indexTags[i] ? indexTags[i]->GetComponent<plat::RectTransform>() : nullptr) {
                plat::Tweens::Kill(r);
                r->SetAnchoredPosition({0, r->anchoredPosition().y + d});
                slides.push_back({r, talkPointYs[i]});
            }
    } else {
        // Otherwise the scroll position stays and the rows below the gap slide up.
        for (size_t i = index; i < indexTags.size(); ++i)
            if (auto* r = indexTags[i] ? indexTags[i]->GetComponent<plat::RectTransform>() : nullptr) {
                plat::Tweens::Kill(r);
                slides.push_back({r, talkPointYs[i]});
            }
    }
    UpdateNeedHelpCount();
    UpdateRequestLifeBtnUI();
    // Gives the row's Die a moment before the others close up; without a row there is nothing to
    // wait for.
    if (row) co_await plat::WaitSeconds(0.1f);
    if (!slides.empty()) {
        for (auto& [r, top] : slides) plat::Tween::AnchorPosY(r, -top, 0.5f).SetEase(plat::Ease::OutCubic);
        co_await plat::WaitSeconds(0.5f);
    }
    // The placeholder and its row go back to the pools after the animation. Being out of indexTags
    // since the start, the row could not be picked by GetIdleItem meanwhile.
    ClearPlaceholder(slotHandle.Get());
    // The shift may have brought empty placeholders into view.
    OnScrollMove();
}
