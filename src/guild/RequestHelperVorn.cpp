#include "guild/RequestHelperVorn.h"

#include <chrono>
#include <memory>

#include "guild/GZIP.h"
#include "guild/LogUtils.h"
#include "platform/engine/Component.h"
#include "platform/net/HttpClient.h"
#include "platform/net/RetryBackoff.h"
#include "services/ranking/SignTools.h"

namespace {

constexpr uint32_t kPlatform = 2;

int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

template <typename M>
std::string Serialize(const M& m) {
    std::string out;
    m.SerializeToString(&out);
    return out;
}

std::string FailText(const char* text, int32_t code) {
    return std::string(text) + std::to_string(code);
}

// Calls a caller's callback, keeping an error it raises inside (it is never called again).
template <typename F, typename... A>
void Report(const F& cb, A&&... args) {
    if (!cb) return;
    try {
        cb(std::forward<A>(args)...);
    } catch (const std::exception& e) {
        LogUtils::e("guild callback raised: ", e.what());
    } catch (...) {
        LogUtils::e("guild callback raised an unknown error");
    }
}

// Pattern T: the reply as text.
RequestHelperVorn::onWebRequestCallback TextResult(NVCommonCallBack cb, const char* failText,
                                                   bool joinCode = false) {
    return [cb = std::move(cb), failText, joinCode](const std::string* bytes, int32_t code) {
        if (bytes)
            Report(cb, true, code, code == RequestHelperVorn::kEmpty ? std::string() : *bytes);
        else
            Report(cb, false, joinCode ? -1 : code, FailText(failText, code));
    };
}

// Pattern R: one record.
template <typename Rec, typename Cb>
RequestHelperVorn::onWebRequestCallback RecordResult(Cb cb, const char* okText, const char* failText) {
    return [cb = std::move(cb), okText, failText](const std::string* bytes, int32_t code) {
        if (!bytes) return Report(cb, false, code, FailText(failText, code), nullptr);
        if (code == RequestHelperVorn::kEmpty)
            return Report(cb, true, code, std::string("http sucess"), nullptr);
        Rec rec;
        if (!rec.ParseFromString(*bytes)) {
            LogUtils::e("guild reply does not parse: ", failText);
            return Report(cb, false, 204, std::string("reply does not parse"), nullptr);
        }
        Report(cb, true, code, std::string(okText), &rec);
    };
}

// Pattern L: a list copied out of the reply's repeated field.
template <typename Resp, typename Elem, typename Cb, typename Field>
RequestHelperVorn::onWebRequestCallback ListResult(Cb cb, std::string okText, const char* failText,
                                                   Field field, bool parseFailAs200 = false,
                                                   bool emptyAsList = false) {
    return [=](const std::string* bytes, int32_t code) {
        if (!bytes) return Report(cb, false, code, FailText(failText, code), nullptr);
        if (code == RequestHelperVorn::kEmpty && !emptyAsList) return Report(cb, true, code, okText, nullptr);
        Resp resp;
        if (!resp.ParseFromString(*bytes)) {
            LogUtils::e("guild reply does not parse: ", failText);
            if (parseFailAs200) return Report(cb, false, 200, FailText(failText, 200), nullptr);
            return Report(cb, false, 204, std::string("reply does not parse"), nullptr);
        }
        const auto& rep = field(resp);
        std::vector<Elem> list(rep.begin(), rep.end());
        Report(cb, true, code, okText, &list);
    };
}

uint32_t IndexArg(int32_t index) {
    return index < 2 ? 1u : static_cast<uint32_t>(index);
}
uint32_t NumberArg(int32_t number) {
    return number < 1 ? 50u : static_cast<uint32_t>(number);
}

}  // namespace

RequestHelperVorn& RequestHelperVorn::Instance() {
    static RequestHelperVorn instance;
    return instance;
}

void RequestHelperVorn::setMonBehaviour(plat::Component* component) {
    m_Runner = component ? plat::MakeHandle(component) : plat::Handle<plat::Component>();
}

void RequestHelperVorn::Init(const NVGuildConfig* config) {
    if (!config) return LogUtils::d("RequestHelperVorn Init: config is null");
    m_AppKey = config->appKey;
    m_HasConfig = true;
}

std::map<std::string, std::string> RequestHelperVorn::createRequestHeader(const std::string& appKey) {
    return {{"X-Version", URLConfigs::GetSignVersion()}, {"X-AppKey", appKey}};
}

plat::RetryBackoff& RequestHelperVorn::Backoff() {
    static plat::RetryBackoff pause(2.0, 60.0);
    return pause;
}

std::function<void()> RequestHelperVorn::IEWebRequest(std::string url,
                                                      std::map<std::string, std::string> extraHeaders,
                                                      std::string originalBytes,
                                                      onWebRequestCallback callback) {
    return [url = std::move(url), headers = std::move(extraHeaders), body = std::move(originalBytes),
            callback = std::move(callback), runner = m_Runner]() mutable {
        auto it = headers.find("X-AppKey");
        const std::string appKey = it == headers.end() ? std::string() : it->second;
        if (appKey.empty()) {
            LogUtils::e("guild request refused: the app key is empty ", url);
            if (callback) callback(nullptr, kNoAppKey);
            return;
        }
        const std::string nid = SignTools::NewNonce();
        const bool gzip = GZIP::hasGzip(body);
        std::string data = GZIP::compress(body);
        SignTools::simple_xor(data, appKey);
        const std::string sn = SignTools::getMD5Byte(data, nid);
        LogUtils::d("guild request ", url, " nid=", nid, " sn=", sn, " gzip=", gzip, " bytes=", data.size());

        plat::HttpRequest req;
        req.method = "POST";
        req.url = url;
        req.headers = {{"x-guild-bid", appKey}, {"x-guild-nid", nid}, {"x-guild-sn", sn}};
        if (gzip) req.headers.emplace_back("content-encoding", "gzip");
        req.body = std::move(data);
        req.timeoutSeconds = kTimeoutSeconds;
        req.maxBodyBytes = kMaxAnswerBytes;
        req.backoff = &Backoff();
        plat::HttpClient::Instance().Send(std::move(req), [url, appKey, callback = std::move(callback),
                                                           runner](const plat::HttpResponse& res) {
            if (!runner) return;  // the component running guild requests is gone: nothing is reported
            if (!callback) return;
            if (res.networkError) {
                LogUtils::d("guild request failed ", url, " ", res.error);
                return callback(nullptr, kNoReply);
            }
            if (res.status != 200) {
                LogUtils::d("guild request failed ", url, " ", res.error);
                return callback(nullptr, static_cast<int32_t>(res.status));
            }
            if (res.body.empty()) {
                const std::string empty;
                return callback(&empty, kEmpty);
            }
            std::string reply = res.body;
            SignTools::simple_xor(reply, appKey);
            LogUtils::d("guild reply ", url, " bytes=", reply.size());
            callback(&reply, kOk);
        });
    };
}

void RequestHelperVorn::Post(URLConfigs::Action action, const std::string& body, onWebRequestCallback handler,
                             const std::function<void(int32_t, const std::string&)>& fail) {
    if (!m_Runner) return fail(kNoRunner, "the scene component that runs guild requests is missing");
    if (m_AppKey.empty()) return fail(kNoAppKey, "the guild app key is empty");
    const std::string url = URLConfigs::GetUrlAction(action);
    LogUtils::d("guild post ", url, " body bytes=", body.size());
    IEWebRequest(url, createRequestHeader(m_AppKey), body, std::move(handler))();
}

#define FAIL4(cb) [&](int32_t c, const std::string& m) { Report(cb, false, c, m, nullptr); }
#define FAIL3(cb) [&](int32_t c, const std::string& m) { Report(cb, false, c, m); }

void RequestHelperVorn::CreateGuild(const std::string& userId, const std::string& guildName,
                                    const std::string& guildBadge, const std::string& description,
                                    int32_t minLevel, const std::string& geo, GuildJoinModle joinModle,
                                    NVGuildCallBack callBack) {
    gp::GuildCreateRequest r;
    r.set_user_id(userId), r.set_app_key(m_AppKey), r.set_platform(kPlatform), r.set_name(guildName);
    r.set_badge(guildBadge), r.set_description(description), r.set_type(static_cast<uint32_t>(joinModle));
    r.set_level(static_cast<uint32_t>(minLevel)), r.set_geo(geo);
    auto handler = [=](const std::string* bytes, int32_t code) {
        if (!bytes) return Report(callBack, false, code, std::string("创建公会失败 "), nullptr);
        if (code == kEmpty) return Report(callBack, true, code, std::string("http sucess"), nullptr);
        gp::GuildCreateResponse resp;
        if (!resp.ParseFromString(*bytes))
            return Report(callBack, false, 204, std::string("reply does not parse"), nullptr);
        if (resp.guild_id().empty())
            return Report(callBack, false, 104, std::string("Server error"), nullptr);
        gp::GuildInfo g;
        g.set_id(resp.guild_id()), g.set_name(guildName), g.set_badge(guildBadge),
            g.set_description(description);
        g.set_type(static_cast<uint32_t>(joinModle)), g.set_owner_id(userId), g.set_count(1);
        g.set_ctime(static_cast<int64_t>(resp.ctime()) > 999 ? resp.ctime() : static_cast<uint64_t>(NowMs()));
        g.set_level(static_cast<uint32_t>(minLevel)), g.set_help(0);
        Report(callBack, true, code, std::string("http sucess"), &g);
    };
    Post(URLConfigs::Action::CREATE_GUILD, Serialize(r), handler, FAIL4(callBack));
}

void RequestHelperVorn::UpdateGuildInfo(const std::string& userId, const std::string& guildId,
                                        const std::string& guildName, const std::string& guildBadge,
                                        const std::string& description, int32_t minLevel,
                                        const std::string& geo, GuildJoinModle joinModle,
                                        NVCommonCallBack callBack) {
    gp::GuildModifyRequest r;
    r.set_user_id(userId), r.set_app_key(m_AppKey), r.set_platform(kPlatform), r.set_guild_id(guildId);
    r.set_name(guildName), r.set_badge(guildBadge), r.set_description(description);
    r.set_type(static_cast<uint32_t>(joinModle)), r.set_level(static_cast<uint32_t>(minLevel)),
        r.set_geo(geo);
    Post(URLConfigs::Action::MODIFY_GUILD, Serialize(r), TextResult(callBack, "修改公会信息失败 "),
         FAIL3(callBack));
}

void RequestHelperVorn::GetGuildInfo(const std::string& guildId, NVGuildCallBack callBack) {
    gp::GuildGetInfoRequest r;
    r.set_guild_id(guildId), r.set_app_key(m_AppKey), r.set_platform(kPlatform);
    Post(URLConfigs::Action::GET_GUILD_INFO, Serialize(r),
         RecordResult<gp::GuildInfo>(callBack, "getGuildInfo http Sucess", "获取公会信息失败 "),
         FAIL4(callBack));
}

void RequestHelperVorn::UpdatePlayerInfo(const std::string& guildId, const std::string& userId, int32_t level,
                                         const std::string& extended_info, int64_t score,
                                         NVCommonCallBack callBack) {
    gp::GuildModifyUserRequest r;
    r.set_guild_id(guildId), r.set_app_key(m_AppKey), r.set_platform(kPlatform), r.set_user_id(userId);
    r.set_level(static_cast<uint32_t>(level)), r.set_extended_info(extended_info);
    if (score > 0) r.set_score(score);
    Post(URLConfigs::Action::MODIFY_USER, Serialize(r), TextResult(callBack, "修改用户在公会中的信息失败 "),
         FAIL3(callBack));
}

void RequestHelperVorn::SetPlayerRole(const std::string& guildId, const std::string& fromId,
                                      const std::string& userId, PlayerRole playerRole,
                                      NVCommonCallBack callBack) {
    gp::GuildModifyUserRoleRequest r;
    r.set_guild_id(guildId), r.set_app_key(m_AppKey), r.set_platform(kPlatform), r.set_from_id(fromId);
    r.set_to_id(userId), r.set_role(static_cast<uint32_t>(playerRole));
    Post(URLConfigs::Action::MODIFY_USER_ROLE, Serialize(r), TextResult(callBack, "修改用户角色信息失败 "),
         FAIL3(callBack));
}

void RequestHelperVorn::TransferGuild(const std::string& guildId, const std::string& from,
                                      const std::string& to, NVCommonCallBack callBack) {
    gp::GuildTransferRequest r;
    r.set_guild_id(guildId), r.set_app_key(m_AppKey), r.set_platform(kPlatform), r.set_from(from),
        r.set_to(to);
    Post(URLConfigs::Action::TRANSFER_GUILD, Serialize(r), TextResult(callBack, "转让公会失败 "),
         FAIL3(callBack));
}

void RequestHelperVorn::QuitGuild(const std::string& guildId, const std::string& userId,
                                  NVCommonCallBack callBack) {
    gp::GuildQuitRequest r;
    r.set_user_id(userId), r.set_app_key(m_AppKey), r.set_platform(kPlatform), r.set_guild_id(guildId);
    Post(URLConfigs::Action::QUIT_GUILD, Serialize(r), TextResult(callBack, "退出公会 "), FAIL3(callBack));
}

void RequestHelperVorn::KickoutFromGuild(const std::string& guildId, const std::string& fromId,
                                         const std::string& toId, NVCommonCallBack callBack) {
    gp::GuildKickoutRequest r;
    r.set_guild_id(guildId), r.set_app_key(m_AppKey), r.set_platform(kPlatform), r.set_from_id(fromId);
    r.set_to_id(toId);
    Post(URLConfigs::Action::KICKOUT_GUILD, Serialize(r), TextResult(callBack, "将某人踢出公会失败 "),
         FAIL3(callBack));
}

void RequestHelperVorn::JoinGuild(const std::string& guildId, const std::string& userId,
                                  NVCommonCallBack callBack) {
    gp::GuildJoinRequest r;
    r.set_user_id(userId), r.set_app_key(m_AppKey), r.set_platform(kPlatform), r.set_guild_id(guildId);
    Post(URLConfigs::Action::JOIN_GUILD, Serialize(r), TextResult(callBack, "加入公会失败 ", true),
         FAIL3(callBack));
}

void RequestHelperVorn::DismissGuild(const std::string& userId, const std::string& guildId,
                                     NVCommonCallBack callBack) {
    gp::GuildDismissRequest r;
    r.set_user_id(userId), r.set_app_key(m_AppKey), r.set_platform(kPlatform), r.set_guild_id(guildId);
    Post(URLConfigs::Action::DISMISS_GUILD, Serialize(r), TextResult(callBack, "解散公会失败 "),
         FAIL3(callBack));
}

void RequestHelperVorn::GetRecommondedGuilds(const std::string& userId, uint32_t level, int32_t index,
                                             int32_t number, NVGuildListCallBack callBack) {
    gp::GuildGetRecommondedGuildsRequest r;
    r.set_user_id(userId), r.set_app_key(m_AppKey), r.set_platform(kPlatform), r.set_level(level);
    r.set_index(IndexArg(index)), r.set_number(NumberArg(number));
    Post(URLConfigs::Action::RECOMMONDED_GUILDS, Serialize(r),
         ListResult<gp::GuildGetRecommondedGuildsResponse, gp::GuildInfo>(
             callBack, "getRecommondedGuilds http sucess", "获取推荐公会失败 ",
             [](const gp::GuildGetRecommondedGuildsResponse& r) -> const auto& { return r.guildinfo(); }),
         FAIL4(callBack));
}

void RequestHelperVorn::SearchGuilds(const std::string& userId, const std::string& keyword, int32_t index,
                                     int32_t number, NVGuildListCallBack callBack) {
    gp::GuildSearchGuildRequest r;
    r.set_user_id(userId), r.set_app_key(m_AppKey), r.set_platform(kPlatform), r.set_keyword(keyword);
    r.set_index(IndexArg(index)), r.set_number(NumberArg(number));
    Post(URLConfigs::Action::SEARCH_GUILDS, Serialize(r),
         ListResult<gp::GuildSearchGuildResponse, gp::GuildInfo>(
             callBack, "searchGuilds http sucess", "搜索公会失败 ",
             [](const gp::GuildSearchGuildResponse& r) -> const auto& { return r.guild(); }, true),
         FAIL4(callBack));
}

void RequestHelperVorn::GetPlayerInfo(const std::string& userId, NVPlayerInfoCallBack callBack) {
    gp::GuildGetUserInfoRequest r;
    r.set_user_id(userId), r.set_app_key(m_AppKey), r.set_platform(kPlatform);
    Post(URLConfigs::Action::GET_USER_INFO, Serialize(r),
         RecordResult<gp::Player>(callBack, "getPlayerInfo http sucess", "获取公会中的玩家信息失败 "),
         FAIL4(callBack));
}

void RequestHelperVorn::SyncPlayerInfo(const std::string& userId, int32_t level, const std::string& name,
                                       const std::string& icon, const std::string& geo,
                                       const std::string& userExtenInfo, NVCommonCallBack callBack) {
    gp::GuildSyncUserInfoRequest r;
    r.set_user_id(userId), r.set_app_key(m_AppKey), r.set_platform(kPlatform),
        r.set_level(static_cast<uint32_t>(level));
    r.set_name(name), r.set_icon(icon), r.set_geo(geo), r.set_extended_info(userExtenInfo);
    Post(URLConfigs::Action::SYNC_USER_INFO, Serialize(r), TextResult(callBack, "同步玩家信息失败 "),
         FAIL3(callBack));
}

void RequestHelperVorn::GetAllMembersWithGuild(const std::string& guildId, NVPlayerListCallBack callBack) {
    gp::GuildGetMembersRequest r;
    r.set_guild_id(guildId), r.set_app_key(m_AppKey), r.set_platform(kPlatform);
    Post(URLConfigs::Action::GET_GUILD_USERS, Serialize(r),
         ListResult<gp::GuildGetMembersResponse, gp::Player>(
             callBack, "getAllMembersWithGuild http sucess", "获取公会成员列表失败 ",
             [](const gp::GuildGetMembersResponse& r) -> const auto& { return r.member(); }),
         FAIL4(callBack));
}

void RequestHelperVorn::SendOfflineMsg(const std::string& fid, const std::string& tid,
                                       const std::string& guildId, int32_t msgType,
                                       const std::string& content, NVCommonCallBack callBack) {
    gp::Message r;
    r.set_app_key(m_AppKey), r.set_platform(kPlatform), r.set_mid(SignTools::NewNonce()), r.set_fid(fid);
    r.set_tid(tid), r.set_type(static_cast<uint32_t>(msgType)), r.set_content(content),
        r.set_guild_id(guildId);
    Post(URLConfigs::Action::SEND_OUTLINE_MSG, Serialize(r), TextResult(callBack, "发送离线消息失败 "),
         FAIL3(callBack));
}

void RequestHelperVorn::GetOfflineMsgs(const std::string& targetId, const std::vector<int32_t>& msgTypes,
                                       int64_t localLastCTime, NVOfflineMsgCallBack callBack) {
    gp::MessageGetRequest r;
    r.set_app_key(m_AppKey), r.set_platform(kPlatform), r.set_tid(targetId);
    for (int32_t t : msgTypes) r.add_type(static_cast<uint32_t>(t));
    r.set_ctime(static_cast<uint64_t>(localLastCTime));
    Post(URLConfigs::Action::GET_OUTLINE_MSG, Serialize(r),
         ListResult<gp::MessageListResponse, gp::Message>(
             callBack, "getOfflineMsgs http sucess", "获取离线消息失败 ",
             [](const gp::MessageListResponse& r) -> const auto& { return r.list(); }),
         FAIL4(callBack));
}

void RequestHelperVorn::GetOfflineValidMsgs(const std::string& guildId, const std::vector<int32_t>& msgTypes,
                                            NVOfflineMsgCallBack callBack) {
    gp::MessageGetValidRequest r;
    r.set_app_key(m_AppKey), r.set_platform(kPlatform), r.set_gid(guildId), r.set_count(50);
    for (int32_t t : msgTypes) r.add_validtype(static_cast<uint32_t>(t));
    Post(URLConfigs::Action::GET_VALID_OUTLINE_MSG, Serialize(r),
         ListResult<gp::MessageListResponse, gp::Message>(
             callBack, "getOfflineValidMsgs http sucess", "获取离线消息失败 ",
             [](const gp::MessageListResponse& r) -> const auto& { return r.list(); }),
         FAIL4(callBack));
}

void RequestHelperVorn::HandleOfflineMsg(const std::string& messageId, const std::string& userId,
                                         int32_t action, NVCommonCallBack callBack) {
    gp::MessageHandleRequest r;
    r.set_app_key(m_AppKey), r.set_platform(kPlatform), r.set_message_id(messageId);
    r.set_action(static_cast<uint32_t>(action)), r.set_user_id(userId);
    Post(URLConfigs::Action::HANDLE_OUTLINE_MSG, Serialize(r), TextResult(callBack, "处理离线消息失败 "),
         FAIL3(callBack));
}

void RequestHelperVorn::GetRankingSorce(const std::string& ranking_id, int32_t start_index, int32_t end_index,
                                        const std::string& geo, NVRankingListCallBack callback) {
    gp::GuildRankingReq r;
    r.set_app_key(m_AppKey), r.set_ranking_id(ranking_id), r.set_start_index(start_index);
    r.set_end_index(static_cast<int64_t>(static_cast<uint32_t>(end_index))), r.set_geo(geo);
    auto inner = [callback](const std::string* bytes, int32_t code) {
        ListResult<gp::GuildRankingResp, gp::GuildInfo>(
            callback, "[getRankingSorce] sucess:" + std::to_string(code), "获取公会排行榜失败 ",
            [](const gp::GuildRankingResp& r) -> const auto& { return r.list(); }, false, true)(bytes, code);
    };
    Post(URLConfigs::Action::GUILD_RANKING, Serialize(r), inner, FAIL4(callback));
}
