/*
 * Runs guild sign-in as a small state machine and passes guild requests on to NVGuildAgent. Init
 * registers a frame system that calls Step, and m_InitStatus picks the work: 0 collects the ids, 1
 * syncs the player, 2 starts the guild state, and 3 ends the routine. Replies from the agent move
 * the status on, while two in-flight flags keep the repeated steps from sending a request twice.
 * Guild updates are refused until sign-in has succeeded.
 */
#include "teams/QVGuildMgr.h"

#include "guild/LogUtils.h"
#include "guild/NVGuildAgent.h"
#include "guild/SocketConfigs.h"
#include "guild/URLConfigs.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"

std::string QVGuildMgr::GetAppKey() const {
    // Without an isDebug source the build counts as release, so the release key is returned.
    bool debug = m_Sources.isDebug && m_Sources.isDebug();
    return debug ? m_Settings.appkeyDebug : m_Settings.appkeyRelease;
}

void QVGuildMgr::Init(int32_t level, const std::string& userName, const std::string& icon,
                      const std::string& userExtenInfo, plat::Component* routineRunner,
                      plat::Component* requestRunner) {
    LogUtils::isDebug = m_Sources.isDebug && m_Sources.isDebug();
    // The log flag above is set even when there is no runner and nothing starts.
    if (!routineRunner) return;
    m_Level = level, m_UserName = userName, m_Icon = icon, m_UserExtenInfo = userExtenInfo;
    m_RoutineRunner = plat::MakeHandle(routineRunner);
    m_RequestRunner = requestRunner ? plat::MakeHandle(requestRunner) : plat::Handle<plat::Component>();
    // A repeated Init refreshes the player data and both runners but keeps the system already
    // registered. If the routine has already ended, a new system is added, and with m_InitStatus
    // at 3 its first step ends it again.
    if (m_SystemId >= 0) return;
    m_NextStepAt = plat::Time::unscaledTimeAsDouble();
    m_SystemId = plat::Engine::AddSystem(plat::FramePhase::Routines, [this] {
        // With the runner gone the system stays registered but idle; a later Init with a live
        // runner lets it continue.
        if (!m_RoutineRunner || m_SystemId < 0) return;
        double now = plat::Time::unscaledTimeAsDouble();
        if (now < m_NextStepAt) return;
        // The next step counts from the actual time, so late frames are not made up for: a step
        // due at 10.5 that runs at 10.7 puts the next one at 11.2.
        m_NextStepAt = now + 0.5;
        if (!Step()) {
            plat::Engine::RemoveSystem(m_SystemId);
            m_SystemId = -1;
        }
    });
}

bool QVGuildMgr::Step() {
    LogUtils::i("guild sign-in step ", m_InitStatus);
    switch (m_InitStatus) {
        case 0:
            GetId();
            return true;
        case 1:
            SyncPlayerInfo();
            return true;
        case 2:
            StartGuildInit();
            return true;
        default:
            LogUtils::i("guild sign-in routine ends");
            return false;
    }
}

void QVGuildMgr::GetId() {
    // Ids already present are kept, and an empty answer is asked for again on the next step.
    // Status 1 needs both the user id and the country.
    if (m_UserId.empty() && m_Sources.attributionId) m_UserId = m_Sources.attributionId();
    if (m_Geo.empty() && m_Sources.userCountry) m_Geo = m_Sources.userCountry();
    if (!m_UserId.empty() && !m_Geo.empty()) m_InitStatus = 1;
}

void QVGuildMgr::SyncPlayerInfo() {
    // Step comes here every 0.5 s while the status is 1, so the flag holds back further requests
    // until the reply arrives.
    if (m_IsSyncPlayerInfo) return;
    m_IsSyncPlayerInfo = true;
    NVGuildConfig config(GetAppKey(), m_Settings.IsInland);
    URLConfigs::SetHostRelease(m_Settings.httpHost);
    SocketConfigs::SetPort(m_Settings.socketPort);
    NVGuildAgent::setMonBehaviour(m_RequestRunner.Get());
    NVGuildAgent::setSociketIP(m_Settings.socketIP);
    NVGuildAgent::setUserId(m_UserId);
    NVGuildAgent::setUserName(m_UserName);
    NVGuildAgent::setConfig(&config);
    NVGuildAgent::syncPlayerInfo(m_Level, m_Icon, m_Geo, m_UserExtenInfo,
                                 [this](bool ok, int32_t code, const std::string& message) {
                                     if (ok) {
                                         // The status moves first, so that if the guild start
                                         // below has to be retried, Step finds it under case 2.
                                         // Calling it directly saves waiting for the next step.
                                         m_InitStatus = 2;
                                         return StartGuildInit();
                                     }
                                     LogUtils::e("guild player sync failed ", code, " ", message);
                                     // Code 4000 clears the flag and leaves the status at 1, so
                                     // the next step sends the sync again. Any other failure is
                                     // reported and ends the routine.
                                     if (code == 4000) {
                                         m_IsSyncPlayerInfo = false;
                                         return;
                                     }
                                     Tell(false, code);
                                     m_InitStatus = 3;
                                 });
}

void QVGuildMgr::StartGuildInit() {
    if (m_IsStartGuildInit) return;
    m_IsStartGuildInit = true;
    NVGuildAgent::startGuildInit([this](bool ok, int32_t code, const std::string& message) {
        // Set before Tell, so a listener that calls UpdateGuildInfo from its callback already
        // passes the sign-in check.
        m_IsInitSuccess = ok;
        if (ok) {
            m_InitStatus = 3;
            return Tell(true, code);
        }
        LogUtils::e("guild init failed ", code, " ", message);
        // Same retry rule as the player sync: 4000 reopens the step under status 2, and other
        // codes are final.
        if (code == 4000) {
            m_IsStartGuildInit = false;
            return;
        }
        Tell(false, code);
        m_InitStatus = 3;
    });
}

void QVGuildMgr::Tell(bool success, int32_t code) {
    // Iterates over a copy, so a listener may add or remove entries in InitSuccessAction while it
    // is being called. Such changes take effect with the next Tell.
    auto actions = InitSuccessAction;
    for (auto& a : actions)
        if (a) a(success, code);
}

void QVGuildMgr::CreateGuild(const std::string& guildName, const std::string& guildBadge,
                             const std::string& description, int32_t minLevel, int32_t guildJoinModle,
                             onGuildBoolCallback callback) {
    // Unlike UpdateGuildInfo, this does not check m_IsInitSuccess. The country comes from sign-in,
    // and the caller learns just success or failure, not the code.
    NVGuildAgent::createGuild(guildName, guildBadge, description, minLevel, m_Geo,
                              static_cast<GuildJoinModle>(guildJoinModle),
                              [callback](bool ok, int32_t, const std::string&) {
                                  if (callback) callback(ok);
                              });
}

void QVGuildMgr::UpdateGuildInfo(const std::string& guildName, const std::string& guildBadge,
                                 const std::string& description, int32_t minLevel, int32_t guildJoinModle,
                                 onGuildBoolCallback callback) {
    // Before a successful sign-in the callback runs with false inside this call, so callers must
    // have their own state ready before they call.
    if (!m_IsInitSuccess) {
        if (callback) callback(false);
        return;
    }
    NVGuildAgent::updateGuildInfo(guildName, guildBadge, description, minLevel, m_Geo,
                                  static_cast<GuildJoinModle>(guildJoinModle),
                                  [callback](bool ok, int32_t, const std::string&) {
                                      if (callback) callback(ok);
                                  });
}

void QVGuildMgr::GetRecommondedGuilds(int32_t index, int32_t number, onGuildListCallBack callBack) {
    NVGuildAgent::getRecommondedGuilds(
        index, number,
        [callBack](bool ok, int32_t, const std::string&, const std::vector<gp::GuildInfo>* list) {
            // The list pointer is handed on as received, without a copy.
            if (callBack) callBack(ok, list);
        });
}

void QVGuildMgr::QuitGuild(onGuildBoolCallback callback) {
    NVGuildAgent::quitGuild([callback](bool ok, int32_t, const std::string&) {
        if (callback) callback(ok);
    });
}

std::shared_ptr<const gp::GuildInfo> QVGuildMgr::GetMyGuild() const {
    return NVGuildAgent::getMyGuild();
}
