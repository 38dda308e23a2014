#pragma once
// The guild client's HTTP operations: each fills its protobuf request, posts it compressed,
// scrambled with the app key and signed, and turns the reply into exactly one callback call on
// the main thread.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "guild/NVGuildConfig.h"
#include "guild/NVGuildTypes.h"
#include "guild/URLConfigs.h"
#include "platform/engine/Handle.h"

namespace plat {
class Component;
class RetryBackoff;
}  // namespace plat

class RequestHelperVorn {
public:
    // Result codes of the transport besides HTTP statuses.
    static constexpr int32_t kOk = 200, kEmpty = 2001, kNoReply = 4000, kNoRunner = -104, kNoAppKey = -105;
    static constexpr int kTimeoutSeconds = 8;
    // Longest guild answer taken (a team list, the chat history); a longer one fails the request.
    static constexpr size_t kMaxAnswerBytes = 1u << 20;
    // (bytes or null, code): null bytes mean failure.
    using onWebRequestCallback = std::function<void(const std::string* bytes, int32_t code)>;

    static RequestHelperVorn& Instance();
    // The guild service's retry pause, shared by every guild request.
    static plat::RetryBackoff& Backoff();

    void setMonBehaviour(plat::Component* component);
    void Init(const NVGuildConfig* config);
    const std::string& appKey() const { return m_AppKey; }

    static std::map<std::string, std::string> createRequestHeader(const std::string& appKey);
    // The routine of one POST; nothing is sent until it is run.
    std::function<void()> IEWebRequest(std::string url, std::map<std::string, std::string> extraHeaders,
                                       std::string originalBytes, onWebRequestCallback callback);

    void CreateGuild(const std::string& userId, const std::string& guildName, const std::string& guildBadge,
                     const std::string& description, int32_t minLevel, const std::string& geo,
                     GuildJoinModle joinModle, NVGuildCallBack callBack);
    void UpdateGuildInfo(const std::string& userId, const std::string& guildId, const std::string& guildName,
                         const std::string& guildBadge, const std::string& description, int32_t minLevel,
                         const std::string& geo, GuildJoinModle joinModle, NVCommonCallBack callBack);
    void GetGuildInfo(const std::string& guildId, NVGuildCallBack callBack);
    void UpdatePlayerInfo(const std::string& guildId, const std::string& userId, int32_t level,
                          const std::string& extended_info, int64_t score, NVCommonCallBack callBack);
    void SetPlayerRole(const std::string& guildId, const std::string& fromId, const std::string& userId,
                       PlayerRole playerRole, NVCommonCallBack callBack);
    void TransferGuild(const std::string& guildId, const std::string& from, const std::string& to,
                       NVCommonCallBack callBack);
    void QuitGuild(const std::string& guildId, const std::string& userId, NVCommonCallBack callBack);
    void KickoutFromGuild(const std::string& guildId, const std::string& fromId, const std::string& toId,
                          NVCommonCallBack callBack);
    void JoinGuild(const std::string& guildId, const std::string& userId, NVCommonCallBack callBack);
    void DismissGuild(const std::string& userId, const std::string& guildId, NVCommonCallBack callBack);
    void GetRecommondedGuilds(const std::string& userId, uint32_t level, int32_t index, int32_t number,
                              NVGuildListCallBack callBack);
    void SearchGuilds(const std::string& userId, const std::string& keyword, int32_t index, int32_t number,
                      NVGuildListCallBack callBack);
    void GetPlayerInfo(const std::string& userId, NVPlayerInfoCallBack callBack);
    void SyncPlayerInfo(const std::string& userId, int32_t level, const std::string& name,
                        const std::string& icon, const std::string& geo, const std::string& userExtenInfo,
                        NVCommonCallBack callBack);
    void GetAllMembersWithGuild(const std::string& guildId, NVPlayerListCallBack callBack);
    void SendOfflineMsg(const std::string& fid, const std::string& tid, const std::string& guildId,
                        int32_t msgType, const std::string& content, NVCommonCallBack callBack);
    void GetOfflineMsgs(const std::string& targetId, const std::vector<int32_t>& msgTypes,
                        int64_t localLastCTime, NVOfflineMsgCallBack callBack);
    void GetOfflineValidMsgs(const std::string& guildId, const std::vector<int32_t>& msgTypes,
                             NVOfflineMsgCallBack callBack);
    void HandleOfflineMsg(const std::string& messageId, const std::string& userId, int32_t action,
                          NVCommonCallBack callBack);
    void GetRankingSorce(const std::string& ranking_id, int32_t start_index, int32_t end_index,
                         const std::string& geo, NVRankingListCallBack callback);

private:
    // Checks the runner and the key, then starts the POST; `fail` reports a refusal at once.
    void Post(URLConfigs::Action action, const std::string& body, onWebRequestCallback handler,
              const std::function<void(int32_t code, const std::string& msg)>& fail);

    plat::Handle<plat::Component> m_Runner;
    std::string m_AppKey;
    bool m_HasConfig = false;
};
