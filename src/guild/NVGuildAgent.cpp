#include "guild/NVGuildAgent.h"

#include "guild/Apply2JoinMsg.h"
#include "guild/GuildHandler.h"
#include "guild/MessageHandler.h"
#include "guild/NVMessage.h"
#include "guild/SocketConfigs.h"

namespace {
GuildHandler& G() {
    return GuildHandler::Instance();
}
MessageHandler& M() {
    return MessageHandler::Instance();
}
}  // namespace

void NVGuildAgent::setMonBehaviour(plat::Component* monBehaviour) {
    G().setMonBehaviour(monBehaviour);
}
void NVGuildAgent::setSociketIP(const std::string& socketIP) {
    SocketConfigs::SetSociketIP(socketIP);
}
void NVGuildAgent::setUserId(const std::string& userId) {
    G().setUserId(userId);
}
void NVGuildAgent::setUserName(const std::string& userName) {
    G().setUserName(userName);
}

void NVGuildAgent::setConfig(const NVGuildConfig* config) {
    G().setConfig(config);
    if (config) M().init(*config);
}

void NVGuildAgent::startGuildInit(InitCallBack cb) {
    G().startInit(std::move(cb));
}

void NVGuildAgent::createGuild(const std::string& guildName, const std::string& guildBadge,
                               const std::string& description, int32_t minLevel, const std::string& geo,
                               GuildJoinModle joinModle, NVCommonCallBack callBack) {
    G().createGuild(guildName, guildBadge, description, minLevel, geo, joinModle, std::move(callBack));
}

void NVGuildAgent::updateGuildInfo(const std::string& guildName, const std::string& guildBadge,
                                   const std::string& description, int32_t minLevel, const std::string& geo,
                                   GuildJoinModle joinModle, NVCommonCallBack callBack) {
    G().updateGuildInfo(guildName, guildBadge, description, minLevel, geo, joinModle, std::move(callBack));
}

void NVGuildAgent::getGuildInfo(const std::string& guildId, NVGuildCallBack cb) {
    G().getGuildInfo(guildId, std::move(cb));
}
void NVGuildAgent::addGuildManager(const gp::Player& p, NVCommonCallBack cb) {
    G().addGuildManager(&p, std::move(cb));
}
void NVGuildAgent::delGuildManager(const gp::Player& p, NVCommonCallBack cb) {
    G().delGuildManager(&p, std::move(cb));
}
void NVGuildAgent::updateCurrentUserLevel(int32_t level, NVCommonCallBack cb) {
    G().updatePlayerLevel(level, std::move(cb));
}

void NVGuildAgent::updateCurrentUser(int32_t level, const std::string& extentInfo, int64_t score,
                                     NVCommonCallBack cb) {
    G().updateCurrentUser(level, extentInfo, score, std::move(cb));
}

void NVGuildAgent::quitGuild(NVCommonCallBack cb) {
    G().quitGuild(std::move(cb));
}
void NVGuildAgent::kickoutFromGuild(const gp::Player& p, NVCommonCallBack cb) {
    G().kickoutFromGuild(&p, std::move(cb));
}

void NVGuildAgent::getRecommondedGuilds(int32_t index, int32_t number, NVGuildListCallBack cb) {
    G().getRecommondedGuilds(index, number, std::move(cb));
}

void NVGuildAgent::getRankingSorce(const std::string& ranking_id, int32_t start_index, int32_t end_index,
                                   const std::string& geo, NVRankingListCallBack cb) {
    G().GetRankingSorce(ranking_id, start_index, end_index, geo, std::move(cb));
}

void NVGuildAgent::searchGuilds(const std::string& keyword, int32_t index, int32_t number,
                                NVGuildListCallBack cb) {
    G().searchGuilds(keyword, index, number, std::move(cb));
}

void NVGuildAgent::getPlayerInfo(const std::string& userId, NVPlayerInfoCallBack cb) {
    G().getPlayerInfo(userId, std::move(cb));
}

void NVGuildAgent::syncPlayerInfo(int32_t level, const std::string& icon, const std::string& geo,
                                  const std::string& userExtenInfo, NVCommonCallBack cb) {
    G().syncPlayerInfo(level, icon, geo, userExtenInfo, std::move(cb));
}

void NVGuildAgent::getAllMembersWithGuild(const std::string& guildId, NVPlayerListCallBack cb) {
    G().getAllMembersWithGuild(guildId, std::move(cb));
}

void NVGuildAgent::apply2JoinGuild(const std::string& guildId, const std::string& extents,
                                   NVCommonCallBack cb) {
    G().apply2JoinGuild(guildId, extents, std::move(cb));
}

void NVGuildAgent::handleNVApply2JoinMessage(const NVApply2JoinMessage& message, bool accept,
                                             NVCommonCallBack cb) {
    Apply2JoinMsg a;
    a.MessageId = message.messageid;
    a.UserId = message.fid;
    a.UserName = message.content;
    a.Ctime = message.ctime;
    G().handleApply2JoinMsg(&a, accept ? 2 : 3, std::move(cb));
}

void NVGuildAgent::getGiftsMsgList(NVGiftsMsgListCallBack cb) {
    G().getGiftsMsgList(std::move(cb));
}
void NVGuildAgent::delMsg(const std::string& id, NVCommonCallBack cb) {
    G().delMsg(id, std::move(cb));
}

void NVGuildAgent::responseHelper(const NVHelpMessage& msg, int32_t count, const std::string& extents,
                                  NVCommonCallBack cb) {
    G().responseHelper(&msg, count, extents, std::move(cb));
}

bool NVGuildAgent::isManager() {
    return G().isManager();
}
bool NVGuildAgent::isPresident() {
    return G().isPresident();
}
bool NVGuildAgent::isGuildMember() {
    return G().isGuildMember();
}
std::shared_ptr<const gp::GuildInfo> NVGuildAgent::getMyGuild() {
    return G().getMyGuild();
}
void NVGuildAgent::setMyGuild(const gp::GuildInfo* guildInfo) {
    G().setMyGuild(guildInfo);
}
void NVGuildAgent::setMyGuildRole(int32_t guildRole) {
    G().setMyGuildRole(guildRole);
}
void NVGuildAgent::quitGuildInfo() {
    G().quitGuildInfo();
}

void NVGuildAgent::setConnectListener(std::shared_ptr<ConnectStateListener> l) {
    M().setConnectListener(std::move(l));
}
void NVGuildAgent::setMessageListener(std::shared_ptr<MessageListener> l) {
    M().setMessageListener(std::move(l));
}
void NVGuildAgent::startConnect() {
    M().startConnect();
}
void NVGuildAgent::closeConnection() {
    M().closeConnection();
}
void NVGuildAgent::sendMessage(const NVMessagePtr& msg) {
    M().sendGuildIMMessage(msg);
}
void NVGuildAgent::requestHelper(const NVMessagePtr& msg) {
    M().sendGuildIMMessage(msg);
}
bool NVGuildAgent::isConnected() {
    return M().isConnected();
}
bool NVGuildAgent::isDisconnected() {
    return M().isDisconnected();
}

void NVGuildAgent::getAllHistoryMessage(int64_t time, int64_t currentTime, NVHistoryIMMsgListener l) {
    M().getAllHistoryAndOnlyKitMessageAndApplyMsg(time, currentTime, std::move(l));
}

void NVGuildAgent::getAllHistoryMessage(int64_t time, int64_t currentTime) {
    M().getAllHistoryMessage(time, currentTime);
}
