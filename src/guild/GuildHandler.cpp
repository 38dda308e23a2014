#include "guild/GuildHandler.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "guild/DeskCacheUtils.h"
#include "guild/GiftsMsg.h"
#include "guild/GuildSDCacheHelper.h"
#include "guild/LogUtils.h"
#include "guild/MessageHandler.h"
#include "guild/NVMessage.h"
#include "guild/RequestHelperVorn.h"

namespace {

template <typename F, typename... A>
void Call(const F& cb, A&&... args) {
    if (cb) cb(std::forward<A>(args)...);
}

constexpr const char* kNoInit = "Guild SDK init failed, please try to init again!";

}  // namespace

GuildHandler& GuildHandler::Instance() {
    static GuildHandler instance;
    return instance;
}

int64_t GuildHandler::Now() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

RequestHelperVorn& GuildHandler::Http() {
    return RequestHelperVorn::Instance();
}

void GuildHandler::setConfig(const NVGuildConfig* config) {
    if (!config) return LogUtils::e("NVGuildConfig is null");
    m_GuildConfig = *config;
    Http().Init(config);
    m_Bound = true;
    GuildSDCacheHelper::init(&DeskCacheUtils::Instance());
}

void GuildHandler::setMonBehaviour(plat::Component* component) {
    Http().setMonBehaviour(component);
}

void GuildHandler::setUserId(std::string userId) {
    std::lock_guard lock(m_Mutex);
    m_UserId = std::move(userId);
}

void GuildHandler::setUserName(std::string userName) {
    std::lock_guard lock(m_Mutex);
    m_UserName = std::move(userName);
}

std::string GuildHandler::getUserId() const {
    std::lock_guard lock(m_Mutex);
    return m_UserId;
}

std::string GuildHandler::getUserName() const {
    std::lock_guard lock(m_Mutex);
    return m_UserName;
}

std::string GuildHandler::extentInfo() const {
    std::lock_guard lock(m_Mutex);
    return m_ExtentInfo;
}

bool GuildHandler::isManager() const {
    auto r = myGuildRole();
    return r == PlayerRole::GUILD_PRESIDENT || r == PlayerRole::GUILD_MANAGER;
}
bool GuildHandler::isPresident() const {
    return myGuildRole() == PlayerRole::GUILD_PRESIDENT;
}
bool GuildHandler::isGuildMember() const {
    return myGuildRole() != PlayerRole::NO_GUILD;
}

PlayerRole GuildHandler::myGuildRole() const {
    std::lock_guard lock(m_Mutex);
    return m_MyGuildRole;
}

std::shared_ptr<const gp::GuildInfo> GuildHandler::getMyGuild() const {
    std::lock_guard lock(m_Mutex);
    return m_MyGuild;
}

std::string GuildHandler::getMyGuildId() const {
    auto g = getMyGuild();
    return g ? g->id() : std::string();
}

void GuildHandler::setMyGuild(const gp::GuildInfo* guildInfo) {
    std::lock_guard lock(m_Mutex);
    m_MyGuild = guildInfo ? std::make_shared<const gp::GuildInfo>(*guildInfo) : nullptr;
}

void GuildHandler::setMyGuildRole(int32_t guildRole) {
    std::lock_guard lock(m_Mutex);
    m_MyGuildRole = ToPlayerRole(guildRole);
}

void GuildHandler::SetHeld(std::shared_ptr<const gp::GuildInfo> guild, PlayerRole role, uint64_t joinTime) {
    std::lock_guard lock(m_Mutex);
    m_MyGuild = std::move(guild);
    m_MyGuildRole = role;
    m_JoinTime = joinTime;
}

void GuildHandler::quitGuildInfo() {
    SetHeld(nullptr, PlayerRole::NO_GUILD, 0);
}

bool GuildHandler::IsOwner() const {
    auto g = getMyGuild();
    return g && getUserId() == g->owner_id();
}

void GuildHandler::startInit(InitCallBack initCallBack) {
    const std::string userId = getUserId();
    if (userId.empty()) return Call(initCallBack, false, 104, "Please login first!");
    Http().GetPlayerInfo(userId, [this, initCallBack](bool ok, int32_t code, const std::string& msg,
                                                      const gp::Player* player) {
        if (!ok) return Call(initCallBack, false, code, msg);
        // A success without a record is no sign-in: nothing held changes.
        if (!player) return Call(initCallBack, false, code, "sign-in answered without a player record");
        PlayerRole role = ToPlayerRole(player->role());
        {
            std::lock_guard lock(m_Mutex);
            m_MyLevel = player->level();
            m_MyScore = player->score();
            m_ExtentInfo = player->extended_info();
        }
        if (!player->guild_id().empty() && role != PlayerRole::NO_GUILD)
            return initMyGuildInfo(player->guild_id(), role, player->guild_time(), initCallBack);
        quitGuildInfo();
        Call(initCallBack, true, code, msg);
    });
}

// The role and the guild record are held together: when the guild cannot be fetched, both stay
// as they were, so no screen sees a member without a guild.
void GuildHandler::initMyGuildInfo(const std::string& guildId, PlayerRole role, uint64_t joinTime,
                                   InitCallBack initCallBack) {
    Http().GetGuildInfo(guildId,
                        [this, role, joinTime, initCallBack](bool ok, int32_t code, const std::string& msg,
                                                             const gp::GuildInfo* guild) {
                            if (!ok) return Call(initCallBack, false, code, msg);
                            if (!guild)
                                return Call(initCallBack, false, code, "guild answered without a record");
                            SetHeld(std::make_shared<const gp::GuildInfo>(*guild), role, joinTime);
                            MessageHandler::Instance().delAllNotInGuildMsg();
                            Call(initCallBack, true, code, msg);
                        });
}

void GuildHandler::createGuild(const std::string& guildName, const std::string& guildBadge,
                               const std::string& description, int32_t minLevel, const std::string& geo,
                               GuildJoinModle joinModle, NVCommonCallBack callBack) {
    int32_t mode = static_cast<int32_t>(joinModle);
    if (guildName.empty() || mode < 1 || mode > 4)
        return Call(callBack, false, 104, "guildName or joinModle is invalid!");
    if (getUserId().empty()) return Call(callBack, false, 204, "Please login first!");
    if (getMyGuild()) return Call(callBack, false, 304, "current user has join a guild!");
    Http().CreateGuild(
        getUserId(), guildName, guildBadge, description, minLevel, geo, joinModle,
        [this, callBack](bool ok, int32_t code, const std::string& msg, const gp::GuildInfo* g) {
            if (ok && !g) return Call(callBack, false, code, "create answered without a guild");
            if (ok)
                SetHeld(std::make_shared<const gp::GuildInfo>(*g), PlayerRole::GUILD_PRESIDENT, g->ctime());
            Call(callBack, ok, code, msg);
        });
}

void GuildHandler::updateGuildInfo(const std::string& guildName, const std::string& guildBadge,
                                   const std::string& description, int32_t minLevel, const std::string& geo,
                                   GuildJoinModle joinModle, NVCommonCallBack callBack) {
    int32_t mode = static_cast<int32_t>(joinModle);
    if (guildName.empty() || mode < 1 || mode > 4)
        return Call(callBack, false, 104, "guildName or joinModle is invalid!");
    if (getUserId().empty()) return Call(callBack, false, 204, "Please login first!");
    if (!getMyGuild()) return Call(callBack, false, 304, kNoInit);
    if (!isManager()) return Call(callBack, false, 504, "Current user is not the manager!");
    Http().UpdateGuildInfo(
        getUserId(), getMyGuildId(), guildName, guildBadge, description, minLevel, geo, joinModle,
        [=, this](bool ok, int32_t code, const std::string& msg) {
            if (ok) {
                std::lock_guard lock(m_Mutex);
                auto g = m_MyGuild ? std::make_shared<gp::GuildInfo>(*m_MyGuild)
                                   : std::make_shared<gp::GuildInfo>();
                g->set_name(guildName), g->set_badge(guildBadge), g->set_description(description);
                g->set_type(static_cast<uint32_t>(mode)), g->set_level(static_cast<uint32_t>(minLevel));
                m_MyGuild = g;
            }
            Call(callBack, ok, code, msg);
        });
}

void GuildHandler::getGuildInfo(const std::string& guildId, NVGuildCallBack callBack) {
    if (guildId.empty()) return Call(callBack, false, 104, "guildId is empty!", nullptr);
    Http().GetGuildInfo(
        guildId, [callBack](bool ok, int32_t code, const std::string& msg, const gp::GuildInfo* g) {
            if (ok && !g)
                return Call(callBack, false, code, std::string("no guild record in the reply"), nullptr);
            Call(callBack, ok, code, msg, g);
        });
}

void GuildHandler::addGuildManager(const gp::Player* player, NVCommonCallBack callBack) {
    if (!player || player->user_id().empty()) return Call(callBack, false, 104, "player is empty!");
    auto g = getMyGuild();
    if (!g || myGuildRole() != PlayerRole::GUILD_PRESIDENT)
        return Call(callBack, false, 204,
                    "current user have no power, guild is null or is not the president!");
    if (player->guild_id() != g->id())
        return Call(callBack, false, 304, "no power, you are not a same guile!");
    if (player->user_id() == getUserId()) return Call(callBack, false, 504, "can not set for your self!");
    if (player->role() == 2) return Call(callBack, false, 604, "the play is the guild president!");
    Http().SetPlayerRole(g->id(), getUserId(), player->user_id(), PlayerRole::GUILD_MANAGER, callBack);
}

void GuildHandler::delGuildManager(const gp::Player* player, NVCommonCallBack callBack) {
    if (!player || player->user_id().empty()) return Call(callBack, false, 104, "player is empty!");
    auto g = getMyGuild();
    if (!g || myGuildRole() != PlayerRole::GUILD_PRESIDENT)
        return Call(callBack, false, 204,
                    "current user have no power, guild is null or is not the president!");
    if (player->guild_id() != g->id())
        return Call(callBack, false, 304, "no power, you are not a same guile!");
    if (player->user_id() == getUserId()) return Call(callBack, false, 504, "can not set for your self!");
    if (player->role() == 2) return Call(callBack, false, 604, "the player is the guild president!");
    Http().SetPlayerRole(g->id(), getUserId(), player->user_id(), PlayerRole::GUILD_MEMBER, callBack);
}

void GuildHandler::updatePlayerLevel(int32_t level, NVCommonCallBack callBack) {
    if (getUserId().empty()) return Call(callBack, false, 104, "currentUser is empty!");
    if (level <= 0) return Call(callBack, false, 204, "level <= 0!");
    Http().UpdatePlayerInfo("", getUserId(), level, "", 0,
                            [this, level, callBack](bool ok, int32_t code, const std::string& msg) {
                                if (ok) m_MyLevel = static_cast<uint32_t>(level);
                                Call(callBack, ok, code, msg);
                            });
}

void GuildHandler::updateCurrentUser(int32_t level, const std::string& extentInfo, int64_t score,
                                     NVCommonCallBack callBack) {
    if (getUserId().empty()) return Call(callBack, false, 104, "currentUser is empty!");
    if (extentInfo.empty()) return Call(callBack, false, 204, "extended_info is empty!");
    if (level < 0) return Call(callBack, false, 204, "level < 0!");
    if (score < 0) return Call(callBack, false, 204, "score < 0!");
    Http().UpdatePlayerInfo("", getUserId(), level, extentInfo, score,
                            [=, this](bool ok, int32_t code, const std::string& msg) {
                                if (ok) {
                                    std::lock_guard lock(m_Mutex);
                                    m_ExtentInfo = extentInfo;
                                    // Both values the service accepted are kept.
                                    if (level >= 1) m_MyLevel = static_cast<uint32_t>(level);
                                    if (score >= 1) m_MyScore = static_cast<uint64_t>(score);
                                }
                                Call(callBack, ok, code, msg);
                            });
}

void GuildHandler::quitGuild(NVCommonCallBack callBack) {
    const std::string userId = getUserId();
    if (userId.empty()) return Call(callBack, false, 104, "current user is null!");
    auto g = getMyGuild();
    if (!g) return Call(callBack, false, 204, kNoInit);
    const std::string guildId = g->id();
    auto finishQuit = [this, userId, guildId, callBack] {
        Http().QuitGuild(guildId, userId,
                         [this, userId, guildId, callBack](bool ok, int32_t code, const std::string& msg) {
                             if (ok) {
                                 MessageHandler::Instance().delRequestMsg(userId, guildId);
                                 quitGuildInfo();
                             }
                             Call(callBack, ok, code, msg);
                         });
    };
    if (!IsOwner()) return finishQuit();
    const std::string owner = g->owner_id();
    getAllMembersWithGuild(
        guildId, [this, owner, finishQuit, callBack](bool ok, int32_t, const std::string&,
                                                     const std::vector<gp::Player>* members) {
            if (!ok || !members) return Call(callBack, false, 304, "can not transfer guild to other user!");
            const gp::Player* successor = nullptr;
            for (const auto& p : *members) {
                if (p.user_id() == owner) continue;
                if (!successor || p.level() > successor->level()) successor = &p;
            }
            if (!successor) {
                return dismissGuild(callBack);
            }
            transferGuild(successor, [finishQuit, callBack](bool tok, int32_t code, const std::string& msg) {
                if (!tok) return Call(callBack, false, code, msg);
                finishQuit();
            });
        });
}

void GuildHandler::kickoutFromGuild(const gp::Player* player, NVCommonCallBack callBack) {
    if (!player) return Call(callBack, false, 104, "player is null!");
    auto g = getMyGuild();
    if (!g) return Call(callBack, false, 204, kNoInit);
    if (!isManager()) return Call(callBack, false, 304, "current user is not the manager!");
    if (player->user_id() == g->owner_id())
        return Call(callBack, false, 504, "the user is president, can not kickout!");
    if (player->role() == 3 && myGuildRole() == PlayerRole::GUILD_MANAGER)
        return Call(callBack, false, 604, "current user no power!");
    if (player->role() == 2) return Call(callBack, false, 504, "the user is president, can not kickout!");
    Http().KickoutFromGuild(g->id(), getUserId(), player->user_id(), callBack);
}

void GuildHandler::getRecommondedGuilds(int32_t index, int32_t number, NVGuildListCallBack callBack) {
    if (getUserId().empty()) return Call(callBack, false, 104, "Please login first!", nullptr);
    Http().GetRecommondedGuilds(getUserId(), m_MyLevel, index, number, callBack);
}

void GuildHandler::GetRankingSorce(const std::string& ranking_id, int32_t start_index, int32_t end_index,
                                   const std::string& geo, NVRankingListCallBack callBack) {
    if (ranking_id.empty()) return Call(callBack, false, 104, "ranking_id is null!", nullptr);
    Http().GetRankingSorce(ranking_id, start_index, end_index, geo, callBack);
}

void GuildHandler::searchGuilds(const std::string& keyword, int32_t index, int32_t number,
                                NVGuildListCallBack callBack) {
    if (getUserId().empty()) return Call(callBack, false, 104, "Please login first!", nullptr);
    if (keyword.empty()) return Call(callBack, false, 204, "keyword is null!", nullptr);
    Http().SearchGuilds(getUserId(), keyword, index, number, callBack);
}

void GuildHandler::getPlayerInfo(const std::string& userId, NVPlayerInfoCallBack callBack) {
    if (userId.empty()) return Call(callBack, false, 204, "userId is null!", nullptr);
    Http().GetPlayerInfo(
        userId, [callBack](bool ok, int32_t code, const std::string& msg, const gp::Player* p) {
            if (ok && !p)
                return Call(callBack, false, code, std::string("no player record in the reply"), nullptr);
            Call(callBack, ok, code, msg, p);
        });
}

void GuildHandler::syncPlayerInfo(int32_t level, const std::string& icon, const std::string& geo,
                                  const std::string& userExtenInfo, NVCommonCallBack callBack) {
    if (getUserId().empty()) return Call(callBack, false, 204, "userId is null!");
    Http().SyncPlayerInfo(getUserId(), level, getUserName(), icon, geo, userExtenInfo, callBack);
}

void GuildHandler::getAllMembersWithGuild(const std::string& guildId, NVPlayerListCallBack callBack) {
    if (guildId.empty()) return Call(callBack, false, 204, "guildId is null!", nullptr);
    Http().GetAllMembersWithGuild(guildId, callBack);
}

std::string GuildHandler::ApplyContent(const std::string& userName, const std::string& extents) {
    nlohmann::ordered_json j;
    j["username"] = userName;
    if (!extents.empty()) {
        std::string esc = GuildJson::Escape(extents);
        while (!esc.empty() && esc.front() == '"') esc.erase(0, 1);
        while (!esc.empty() && esc.back() == '"') esc.pop_back();
        j["extentinfo"] = esc;
    }
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string GuildHandler::GiftContent(int32_t helpType, int32_t count, const std::string& fname,
                                      const std::string& extents) {
    nlohmann::ordered_json j;
    j["type"] = helpType;
    j["count"] = count;
    j["fname"] = fname;
    if (!extents.empty()) {
        std::string esc = GuildJson::Escape(extents);
        while (!esc.empty() && esc.front() == '"') esc.erase(0, 1);
        while (!esc.empty() && esc.back() == '"') esc.pop_back();
        j["extentinfo"] = esc;
    }
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void GuildHandler::apply2JoinGuild(const std::string& guildId, const std::string& extents,
                                   NVCommonCallBack callBack) {
    if (getUserId().empty()) return Call(callBack, false, 104, "Please login first!");
    if (guildId.empty()) return Call(callBack, false, 204, "guilId is null!");
    getGuildInfo(guildId, [this, extents, callBack](bool ok, int32_t code, const std::string& msg,
                                                    const gp::GuildInfo* g) {
        if (!ok || !g) return Call(callBack, false, code, msg);
        const uint32_t myLevel = m_MyLevel;
        if (g->level() > myLevel)
            return Call(callBack, false, 305,
                        "This guild's minLevel is " + std::to_string(g->level()) + ", your level is " +
                            std::to_string(myLevel));
        auto guild = std::make_shared<const gp::GuildInfo>(*g);
        if (g->type() == 1 || g->type() == 3) {
            return Http().JoinGuild(
                g->id(), getUserId(),
                [this, guild, callBack](bool jok, int32_t jcode, const std::string& jmsg) {
                    if (!jok) return Call(callBack, false, jcode, jmsg);
                    SetHeld(guild, PlayerRole::GUILD_MEMBER, static_cast<uint64_t>(Now()));
                    Call(callBack, true, 8001, jmsg);
                });
        }
        Http().SendOfflineMsg(getUserId(), g->id(), g->id(), 108, ApplyContent(getUserName(), extents),
                              callBack);
    });
}

void GuildHandler::handleApply2JoinMsg(const Apply2JoinMsg* msg, int32_t action, NVCommonCallBack callBack) {
    if (getUserId().empty()) return Call(callBack, false, 104, "Please login first!");
    if (!msg) return Call(callBack, false, 204, "this msg is null!");
    if (!getMyGuild() || !isManager()) return Call(callBack, false, 304, "current user has not power!");
    Http().HandleOfflineMsg(msg->MessageId, getUserId(), action, callBack);
}

void GuildHandler::getGiftsMsgList(NVGiftsMsgListCallBack callBack) {
    if (getUserId().empty()) return Call(callBack, false, 104, "Please login first!", nullptr);
    getOfflineMsgList(
        getUserId(), {kGiftMessageType}, 0,
        [callBack](bool ok, int32_t code, const std::string& msg, const std::vector<gp::Message>* list) {
            if (!ok) return Call(callBack, false, code, msg, nullptr);
            if (!list || list->empty()) return Call(callBack, true, code, msg, nullptr);
            std::vector<GiftsMsg> gifts;
            for (const auto& m : *list) {
                GiftsMsg g;
                g.Id = m.mid(), g.Fuid = m.fid(), g.Ctime = static_cast<int64_t>(m.ctime());
                g.HasCollected = m.status() != 0;
                g.parseJSONContent(m.content());
                gifts.push_back(std::move(g));
            }
            Call(callBack, true, code, msg, &gifts);
        });
}

void GuildHandler::delMsg(const std::string& id, NVCommonCallBack callBack) {
    if (getUserId().empty()) return Call(callBack, false, 104, "Please login first!");
    Http().HandleOfflineMsg(id, getUserId(), 4, callBack);
}

void GuildHandler::responseHelper(const NVHelpMessage* msg, int32_t count, const std::string& extents,
                                  NVCommonCallBack callBack) {
    if (getUserId().empty()) return Call(callBack, false, 104, "Please login first!");
    if (!MessageHandler::Instance().isConnected())
        return Call(callBack, false, 204, "The connection with server had desconnected!");
    if (!msg || msg->fid.empty()) return Call(callBack, false, 304, "message is null!");
    if (msg->Target == msg->Received) return Call(callBack, false, 305, "this help is completed");
    if (count <= 0) return Call(callBack, false, 306, "help count must be above 0!");
    const int32_t helpType = msg->HelpType;
    const std::string to = msg->fid;
    // The stored request takes the count first; the gift leaves only once that is stored, and a
    // gift that cannot be sent gives the count back.
    MessageHandler::Instance().responseHelp(
        std::make_shared<NVHelpMessage>(*msg), count,
        [=, this](std::shared_ptr<NVHelpMessage> stored, int32_t taken, int32_t code,
                  const std::string& text) {
            if (!stored) return Call(callBack, false, code, text);
            Http().SendOfflineMsg(
                getUserId(), to, getMyGuildId(), kGiftMessageType,
                GiftContent(helpType, taken, getUserName(), extents),
                [stored, taken, callBack](bool ok, int32_t sendCode, const std::string& sendText) {
                    if (!ok) {
                        MessageHandler::Instance().undoResponseHelp(stored, taken);
                        return Call(callBack, false, sendCode, sendText);
                    }
                    Call(callBack, true, sendCode, sendText);
                    MessageHandler::Instance().sendHelpAnswer(stored, taken);
                });
        });
}

void GuildHandler::transferGuild(const gp::Player* player, NVCommonCallBack callBack) {
    if (getUserId().empty()) return Call(callBack, false, 104, "Please login first!");
    if (!getMyGuild()) return Call(callBack, false, 204, kNoInit);
    if (!IsOwner()) return Call(callBack, false, 304, "current user is not the president of the guild!");
    if (!player || player->user_id().empty()) return Call(callBack, false, 504, "player is null!");
    const std::string to = player->user_id();
    Http().TransferGuild(getMyGuildId(), getUserId(), to,
                         [this, to, callBack](bool ok, int32_t code, const std::string& msg) {
                             if (ok) {
                                 std::lock_guard lock(m_Mutex);
                                 auto g = m_MyGuild ? std::make_shared<gp::GuildInfo>(*m_MyGuild)
                                                    : std::make_shared<gp::GuildInfo>();
                                 g->set_owner_id(to);
                                 m_MyGuild = g;
                                 m_MyGuildRole = PlayerRole::GUILD_MEMBER;
                             }
                             Call(callBack, ok, code, msg);
                         });
}

void GuildHandler::dismissGuild(NVCommonCallBack callBack) {
    if (!getMyGuild()) return Call(callBack, false, 204, kNoInit);
    if (!IsOwner()) return Call(callBack, false, 104, "current user is not president of guild!");
    Http().DismissGuild(getUserId(), getMyGuildId(),
                        [this, callBack](bool ok, int32_t code, const std::string& msg) {
                            if (ok) quitGuildInfo();
                            Call(callBack, ok, code, msg);
                        });
}

void GuildHandler::getApply2JoinUserList(NVOfflineMsgCallBack callBack) {
    if (!getMyGuild() || !isManager())
        return Call(callBack, false, 204, "current user has not power!", nullptr);
    getOfflineMsgList(
        getMyGuildId(), {108}, 0,
        [callBack](bool ok, int32_t code, const std::string& msg, const std::vector<gp::Message>* list) {
            if (!ok) return Call(callBack, false, code, msg, nullptr);
            if (!list || list->empty()) return Call(callBack, true, code, msg, nullptr);
            std::vector<gp::Message> unique;
            for (const auto& m : *list) {
                bool dup = false;
                for (const auto& u : unique) dup = dup || u.SerializeAsString() == m.SerializeAsString();
                if (!dup) unique.push_back(m);
            }
            Call(callBack, true, code, msg, &unique);
        });
}

void GuildHandler::getOfflineMsgList(const std::string& tid, const std::vector<int32_t>& msgTypes,
                                     int64_t localLastCTime, NVOfflineMsgCallBack callBack) {
    Http().GetOfflineMsgs(tid, msgTypes, localLastCTime, callBack);
}

void GuildHandler::getOfflineValidMsgs(const std::string& tid, const std::vector<int32_t>& msgTypes,
                                       NVOfflineMsgCallBack callBack) {
    Http().GetOfflineValidMsgs(tid, msgTypes, callBack);
}
