#pragma once
// The one entry of the guild client for the game: static operations that forward to the guild
// state (GuildHandler) and the chat handler (MessageHandler).
#include <cstdint>
#include <memory>
#include <string>

#include "guild/MsgSocketListeners.h"
#include "guild/NVGuildConfig.h"
#include "guild/NVGuildTypes.h"

namespace plat {
class Component;
}
class NVApply2JoinMessage;
class NVHelpMessage;

class NVGuildAgent {
public:
    using InitCallBack = ::InitCallBack;
    using NVCommonCallBack = ::NVCommonCallBack;
    using NVGuildCallBack = ::NVGuildCallBack;
    using NVGuildListCallBack = ::NVGuildListCallBack;
    using NVRankingListCallBack = ::NVRankingListCallBack;
    using NVPlayerInfoCallBack = ::NVPlayerInfoCallBack;
    using NVPlayerListCallBack = ::NVPlayerListCallBack;
    using NVGiftsMsgListCallBack = ::NVGiftsMsgListCallBack;
    using NVHistoryIMMsgListener = ::NVHistoryIMMsgListener;

    static void setMonBehaviour(plat::Component* monBehaviour);
    static void setSociketIP(const std::string& socketIP);
    static void setUserId(const std::string& userId);
    static void setUserName(const std::string& userName);
    static void setConfig(const NVGuildConfig* config);

    static void startGuildInit(InitCallBack initCallback);
    static void createGuild(const std::string& guildName, const std::string& guildBadge,
                            const std::string& description, int32_t minLevel, const std::string& geo,
                            GuildJoinModle joinModle, NVCommonCallBack callBack);
    static void updateGuildInfo(const std::string& guildName, const std::string& guildBadge,
                                const std::string& description, int32_t minLevel, const std::string& geo,
                                GuildJoinModle joinModle, NVCommonCallBack callBack);
    static void getGuildInfo(const std::string& guildId, NVGuildCallBack callBack);
    static void addGuildManager(const gp::Player& player, NVCommonCallBack callBack);
    static void delGuildManager(const gp::Player& player, NVCommonCallBack callBack);
    static void updateCurrentUserLevel(int32_t level, NVCommonCallBack callBack);
    static void updateCurrentUser(int32_t level, const std::string& extentInfo, int64_t score,
                                  NVCommonCallBack callBack);
    static void quitGuild(NVCommonCallBack callBack);
    static void kickoutFromGuild(const gp::Player& player, NVCommonCallBack callBack);
    static void getRecommondedGuilds(int32_t index, int32_t number, NVGuildListCallBack callBack);
    static void getRankingSorce(const std::string& ranking_id, int32_t start_index, int32_t end_index,
                                const std::string& geo, NVRankingListCallBack callBack);
    static void searchGuilds(const std::string& keyword, int32_t index, int32_t number,
                             NVGuildListCallBack callBack);
    static void getPlayerInfo(const std::string& userId, NVPlayerInfoCallBack callBack);
    static void syncPlayerInfo(int32_t level, const std::string& icon, const std::string& geo,
                               const std::string& userExtenInfo, NVCommonCallBack callBack);
    static void getAllMembersWithGuild(const std::string& guildId, NVPlayerListCallBack callBack);
    static void apply2JoinGuild(const std::string& guildId, const std::string& extents,
                                NVCommonCallBack callBack);
    static void handleNVApply2JoinMessage(const NVApply2JoinMessage& message, bool accept,
                                          NVCommonCallBack callBack);
    static void getGiftsMsgList(NVGiftsMsgListCallBack callBack);
    static void delMsg(const std::string& id, NVCommonCallBack callBack);
    static void responseHelper(const NVHelpMessage& msg, int32_t count, const std::string& extents,
                               NVCommonCallBack callBack);

    static bool isManager();
    static bool isPresident();
    static bool isGuildMember();
    static std::shared_ptr<const gp::GuildInfo> getMyGuild();
    static void setMyGuild(const gp::GuildInfo* guildInfo);
    static void setMyGuildRole(int32_t guildRole);
    static void quitGuildInfo();

    static void setConnectListener(std::shared_ptr<ConnectStateListener> connectListener);
    static void setMessageListener(std::shared_ptr<MessageListener> messageListener);
    static void startConnect();
    static void closeConnection();
    static void sendMessage(const NVMessagePtr& msg);
    static void requestHelper(const NVMessagePtr& msg);
    static bool isConnected();
    static bool isDisconnected();
    static void getAllHistoryMessage(int64_t time, int64_t currentTime,
                                     NVHistoryIMMsgListener historyMsgsListener);
    static void getAllHistoryMessage(int64_t time, int64_t currentTime);
};
