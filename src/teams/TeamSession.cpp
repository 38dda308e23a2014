/*
 * Drives the guild sign-in and then the chat connection of a team member from one shared state
 * record. Start hands the sign-in to QVGuildMgr, whose answer reaches OnSignIn; for a member that
 * attaches the bus listeners, registers Step and makes the first Connect. Connection events return
 * through the bus to OnConnected or OnConnectionLost, and a loss only sets a due time that Step
 * later acts on. Stop clears the started flag before closing, so a late event schedules nothing.
 */
#include "teams/TeamSession.h"

#include <algorithm>
#include <memory>
#include <random>

#include "app/QuvaneSDK.h"
#include "app/TeamDataMgr.h"
#include "core/Log.h"
#include "guild/GuildHandler.h"
#include "guild/NVGuildAgent.h"
#include "level/LevelManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/net/RetryBackoff.h"
#include "rankings/RankingDataInfoMgr.h"
#include "services/ServiceSettings.h"
#include "teams/ChatMsgMgr.h"
#include "teams/ConnectStateListenerCallback.h"
#include "teams/MessageListenerCallback.h"
#include "teams/TeamTool.h"

namespace {

TeamSession::State& St() {
    static TeamSession::State s;
    return s;
}

EngineSystem& Reconnector() {
    static EngineSystem s;
    return s;
}

// Kept apart from State so that a repeated sign-in does not attach the bus listeners twice.
bool g_BusAttached = false;

double Jitter() {
    static std::minstd_rand rng{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(rng);
}

}  // namespace

const TeamSession::State& TeamSession::state() {
    return St();
}

double TeamSession::ReconnectPause(int failures) {
    double pause = kFirstReconnectPause;
    // Doubles once per failure after the first: 1 gives 8 s, 2 gives 16, 3 gives 32, 4 gives 64,
    // and 5 reaches 128, which is cut to 120. The loop ends at the cap, so a large failure count
    // costs nothing and cannot overflow.
    for (int i = 1; i < failures && pause < kMaxReconnectPause; ++i) pause *= 2;
    return std::min(pause, kMaxReconnectPause);
}

QVGuildMgr::Sources TeamSession::SdkSources() {
    return {[] { return QuvaneSDK::GetAttributionId(); },
            [] { return QuvaneSDK::GetAttribution("user_country"); },
            [] { return QuvaneSDK::IsDebugBuild(); }};
}

QVGuildMgr::Settings TeamSession::ServiceGuildSettings() {
    const ServiceSettings& services = ServiceSettings::Current();
    QVGuildMgr::Settings s;
    s.httpHost = services.guild.Text();
    s.socketIP = services.chatHost;
    s.socketPort = services.chatPort;
    s.appkeyRelease = ServiceSettings::GuildKey(false);
    s.appkeyDebug = ServiceSettings::GuildKey(true);
    return s;
}

void TeamSession::Start(const QVGuildMgr::Settings& settings, const QVGuildMgr::Sources& sources,
                        plat::Component* host) {
    auto& s = St();
    if (s.started || !host) return;
    s.started = true;
    QVGuildMgr& mgr = QVGuildMgr::Instance();
    mgr.SetSettings(settings);
    mgr.SetSources(sources);
    // Registered before Init so that the answer finds its handler however early it comes.
    mgr.InitSuccessAction.push_back([](bool success, int32_t code) { OnSignIn(success, code); });
    const auto* ranking = RankingDataInfoMgr::Instance();
    Log::I("guild: signing in to ", settings.httpHost);
    mgr.Init(LevelManager::CurrentPlusPassLevel(), ranking->UseName, std::to_string(ranking->headIconId),
             TeamTool::GetMyPlayerExtenInfo().ToJson(), host, host);
}

void TeamSession::OnSignIn(bool success, int32_t code) {
    auto& s = St();
    s.signInEnded = true;
    s.signedIn = success;
    s.signInCode = code;
    if (!success) {
        Log::E("guild: sign-in refused with code ", code, "; the game goes on without its team");
        return;
    }
    const bool member = NVGuildAgent::isGuildMember();
    Log::I("guild: signed in", member ? " as a team member" : " without a team");
    // The lives teammates gave, and the deletions of collected gifts still due on the service.
    TeamTool::GetGiftsMsgList();
    // Iterates a copy, because the answer to DelHelpMsg erases its id from helpedIds and would
    // disturb a loop over the list itself.
    const auto due = TeamDataMgr::Instance()->helpedIds;
    for (const auto& id : due) TeamTool::DelHelpMsg(id);
    if (!member) return;
    if (!g_BusAttached) {
        g_BusAttached = true;
        ChatMsgMgr::AttachListener(ChatMsgCode::ChatRoomConnected, &TeamSession::OnConnected);
        ChatMsgMgr::AttachListener(ChatMsgCode::ChatRoomConnectFailed, &TeamSession::OnConnectionLost);
        ChatMsgMgr::AttachListener(ChatMsgCode::ChatRoomDisconnected, &TeamSession::OnConnectionLost);
    }
    // Listeners and Step are in place before the first Connect, so its outcome has somewhere to
    // go.
    NVGuildAgent::setConnectListener(std::make_shared<ConnectStateListenerCallback>());
    NVGuildAgent::setMessageListener(std::make_shared<MessageListenerCallback>());
    Reconnector().Ensure(plat::FramePhase::Routines, [] { Step(); });
    Connect();
}

void TeamSession::Connect() {
    // Clearing the due time marks the attempt as under way: Step will not start a second one, and
    // OnConnectionLost can schedule the next if this one fails.
    St().nextConnectAt = -1;
    // The socket connects on its own thread; the outcome comes back through the bus.
    NVGuildAgent::startConnect();
}

void TeamSession::OnConnected() {
    auto& s = St();
    s.chatConnected = true;
    s.connectFailures = 0;
    s.nextConnectAt = -1;
    Log::I("guild: chat connected");
    NVGuildAgent::getAllHistoryMessage(
        kHistoryMinutes, GuildHandler::Now(),
        [](bool ok, int32_t code, const std::string&, const std::vector<NVMessagePtr>* list) {
            // Counts failed answers too; it tells that a request ended, not that it brought
            // messages.
            ++St().historyFetches;
            if (!ok) return Log::E("guild: chat history not fetched, code ", code);
            Log::I("guild: chat history holds ", list ? list->size() : 0, " messages");
        });
}

void TeamSession::OnConnectionLost() {
    auto& s = St();
    s.chatConnected = false;
    // A due time already set means this loss was counted, so a second event for it neither raises
    // the failure count nor moves the attempt. After Stop, or once the player has left the team,
    // no attempt is scheduled.
    if (!s.started || s.nextConnectAt >= 0 || !NVGuildAgent::isGuildMember()) return;
    ++s.connectFailures;
    // Wall-clock seconds with a random spread of a fifth, so that a headless run's fast frames
    // do not hammer a closed port and many players do not come back in step.
    const double pause = ReconnectPause(s.connectFailures) * (0.8 + 0.4 * Jitter());
    // Logged for the first failure in a row only, which keeps a long outage from filling the log.
    if (s.connectFailures == 1) Log::E("guild: chat connection lost; trying again in ", pause, " s");
    s.nextConnectAt = plat::RetryBackoff::Now() + pause;
}

void TeamSession::Step() {
    auto& s = St();
    if (s.nextConnectAt < 0 || plat::RetryBackoff::Now() < s.nextConnectAt) return;
    // A connection that came up in the meantime makes the due attempt needless.
    if (NVGuildAgent::isConnected()) {
        s.nextConnectAt = -1;
        return;
    }
    Connect();
}

void TeamSession::Stop() {
    auto& s = St();
    if (!s.started) return;
    // Must precede closeConnection: OnConnectionLost checks this flag and would otherwise schedule
    // a reconnect for the closing itself.
    s.started = false;
    s.nextConnectAt = -1;
    Reconnector().Remove();
    // A level report sent in the last frames is still on its way: the one quit wait of the game
    // (LumatraSdkTool::FlushAtQuit) covers it with every other request in flight.
    NVGuildAgent::closeConnection();
}

void TeamSession::ResetForTests() {
    Reconnector().Remove();
    if (g_BusAttached) {
        g_BusAttached = false;
        ChatMsgMgr::RemoveAttachListener(ChatMsgCode::ChatRoomConnected, &TeamSession::OnConnected);
        ChatMsgMgr::RemoveAttachListener(ChatMsgCode::ChatRoomConnectFailed, &TeamSession::OnConnectionLost);
        ChatMsgMgr::RemoveAttachListener(ChatMsgCode::ChatRoomDisconnected, &TeamSession::OnConnectionLost);
    }
    St() = {};
}
