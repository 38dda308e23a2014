#pragma once
// The game's bridge to the guild client: signs the player in (ids, player sync, guild state)
// one step every 0.5 s, retries steps that did not reach the service, reports the outcome once
// through InitSuccessAction, and wraps the guild operations the team screens call directly.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "guild/NVGuildTypes.h"
#include "platform/engine/Handle.h"

namespace plat {
class Component;
}

using onGuildBoolCallback = std::function<void(bool isComplete)>;
using onGuildListCallBack = std::function<void(bool isSucess, const std::vector<gp::GuildInfo>* list)>;

class QVGuildMgr : public Singleton<QVGuildMgr> {
public:
    // What used to be built in: server addresses and app keys, with their defaults.
    struct Settings {
        std::string socketIP = "127.0.0.1";
        uint16_t socketPort = 51319;
        std::string httpHost = "http://127.0.0.1:51320";
        std::string appkeyDebug = "com.quvane.ballchain.debug";
        std::string appkeyRelease = "com.quvane.ballchain";
        bool IsInland = false;
    };
    // Where the player's ids and the build flag come from (the publisher SDK in the shipped game).
    struct Sources {
        std::function<std::string()> attributionId;
        std::function<std::string()> userCountry;
        std::function<bool()> isDebug;
    };

    void SetSettings(Settings s) { m_Settings = std::move(s); }
    const Settings& settings() const { return m_Settings; }
    void SetSources(Sources s) { m_Sources = std::move(s); }
    std::string GetAppKey() const;

    // Starts the sign-in routine. `routineRunner` stands for the SDK's scene component (without
    // it nothing starts); `requestRunner` is the UI root's component that runs guild requests.
    void Init(int32_t level, const std::string& userName, const std::string& icon,
              const std::string& userExtenInfo, plat::Component* routineRunner,
              plat::Component* requestRunner);
    // One step of the routine; the routine calls it every 0.5 s, tests may call it directly.
    // False once the routine has ended.
    bool Step();

    void CreateGuild(const std::string& guildName, const std::string& guildBadge,
                     const std::string& description, int32_t minLevel, int32_t guildJoinModle,
                     onGuildBoolCallback callback);
    void UpdateGuildInfo(const std::string& guildName, const std::string& guildBadge,
                         const std::string& description, int32_t minLevel, int32_t guildJoinModle,
                         onGuildBoolCallback callback);
    void GetRecommondedGuilds(int32_t index, int32_t number, onGuildListCallBack callBack);
    void QuitGuild(onGuildBoolCallback callback);
    std::shared_ptr<const gp::GuildInfo> GetMyGuild() const;

    bool m_IsInitSuccess = false;
    std::string m_UserId;
    std::string m_Geo;
    int32_t m_InitStatus = 0;
    std::vector<std::function<void(bool success, int32_t code)>> InitSuccessAction;

private:
    void GetId();
    void SyncPlayerInfo();
    void StartGuildInit();
    void Tell(bool success, int32_t code);

    Settings m_Settings;
    Sources m_Sources;
    bool m_IsSyncPlayerInfo = false;
    bool m_IsStartGuildInit = false;
    int32_t m_Level = 0;
    std::string m_UserName, m_Icon, m_UserExtenInfo;
    plat::Handle<plat::Component> m_RoutineRunner, m_RequestRunner;
    int m_SystemId = -1;
    double m_NextStepAt = 0;
};
