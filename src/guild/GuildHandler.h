#pragma once
// The signed-in player's guild state and every guild operation: local permission checks, the
// request, the local effect on success, and one report through the caller's callback.
// Held state is changed on the main thread only; the chat threads read it through the locked
// getters.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "guild/Apply2JoinMsg.h"
#include "guild/NVGuildConfig.h"
#include "guild/NVGuildTypes.h"

namespace plat {
class Component;
}
class NVHelpMessage;
class RequestHelperVorn;

class GuildHandler {
public:
    static GuildHandler& Instance();

    void setConfig(const NVGuildConfig* config);
    void setMonBehaviour(plat::Component* component);
    void setUserId(std::string userId);
    void setUserName(std::string userName);
    std::string getUserId() const;
    std::string getUserName() const;
    // The device clock in Unix milliseconds.
    static int64_t Now();

    void startInit(InitCallBack initCallBack);
    void createGuild(const std::string& guildName, const std::string& guildBadge,
                     const std::string& description, int32_t minLevel, const std::string& geo,
                     GuildJoinModle joinModle, NVCommonCallBack callBack);
    void updateGuildInfo(const std::string& guildName, const std::string& guildBadge,
                         const std::string& description, int32_t minLevel, const std::string& geo,
                         GuildJoinModle joinModle, NVCommonCallBack callBack);
    void getGuildInfo(const std::string& guildId, NVGuildCallBack callBack);
    void addGuildManager(const gp::Player* player, NVCommonCallBack callBack);
    void delGuildManager(const gp::Player* player, NVCommonCallBack callBack);
    void updatePlayerLevel(int32_t level, NVCommonCallBack callBack);
    void updateCurrentUser(int32_t level, const std::string& extentInfo, int64_t score,
                           NVCommonCallBack callBack);
    void quitGuild(NVCommonCallBack callBack);
    void kickoutFromGuild(const gp::Player* player, NVCommonCallBack callBack);
    void getRecommondedGuilds(int32_t index, int32_t number, NVGuildListCallBack callBack);
    void GetRankingSorce(const std::string& ranking_id, int32_t start_index, int32_t end_index,
                         const std::string& geo, NVRankingListCallBack callBack);
    void searchGuilds(const std::string& keyword, int32_t index, int32_t number,
                      NVGuildListCallBack callBack);
    void getPlayerInfo(const std::string& userId, NVPlayerInfoCallBack callBack);
    void syncPlayerInfo(int32_t level, const std::string& icon, const std::string& geo,
                        const std::string& userExtenInfo, NVCommonCallBack callBack);
    void getAllMembersWithGuild(const std::string& guildId, NVPlayerListCallBack callBack);
    void apply2JoinGuild(const std::string& guildId, const std::string& extents, NVCommonCallBack callBack);
    void handleApply2JoinMsg(const Apply2JoinMsg* msg, int32_t action, NVCommonCallBack callBack);
    void getGiftsMsgList(NVGiftsMsgListCallBack callBack);
    void delMsg(const std::string& id, NVCommonCallBack callBack);
    void responseHelper(const NVHelpMessage* msg, int32_t count, const std::string& extents,
                        NVCommonCallBack callBack);
    void transferGuild(const gp::Player* player, NVCommonCallBack callBack);
    void dismissGuild(NVCommonCallBack callBack);
    void getApply2JoinUserList(NVOfflineMsgCallBack callBack);
    void getOfflineMsgList(const std::string& tid, const std::vector<int32_t>& msgTypes,
                           int64_t localLastCTime, NVOfflineMsgCallBack callBack);
    void getOfflineValidMsgs(const std::string& tid, const std::vector<int32_t>& msgTypes,
                             NVOfflineMsgCallBack callBack);

    bool isManager() const;
    bool isPresident() const;
    bool isGuildMember() const;
    std::shared_ptr<const gp::GuildInfo> getMyGuild() const;
    std::string getMyGuildId() const;
    void setMyGuild(const gp::GuildInfo* guildInfo);
    void setMyGuildRole(int32_t guildRole);
    PlayerRole myGuildRole() const;
    void quitGuildInfo();
    uint32_t myLevel() const { return m_MyLevel; }
    uint64_t myScore() const { return m_MyScore; }
    uint64_t joinTime() const { return m_JoinTime; }
    std::string extentInfo() const;
    static PlayerRole getPlayerRole(int64_t role) { return ToPlayerRole(role); }

    // Application content and the extents rule (escaped once, then written as JSON again).
    static std::string ApplyContent(const std::string& userName, const std::string& extents);
    static std::string GiftContent(int32_t helpType, int32_t count, const std::string& fname,
                                   const std::string& extents);

private:
    void initMyGuildInfo(const std::string& guildId, PlayerRole role, uint64_t joinTime,
                         InitCallBack initCallBack);
    void SetHeld(std::shared_ptr<const gp::GuildInfo> guild, PlayerRole role, uint64_t joinTime);
    bool IsOwner() const;
    RequestHelperVorn& Http();

    mutable std::mutex m_Mutex;
    std::shared_ptr<const gp::GuildInfo> m_MyGuild;
    PlayerRole m_MyGuildRole = PlayerRole::NO_GUILD;
    uint64_t m_JoinTime = 0;
    uint32_t m_MyLevel = 0;
    uint64_t m_MyScore = 0;
    std::string m_ExtentInfo;
    std::string m_UserId, m_UserName;
    std::optional<NVGuildConfig> m_GuildConfig;
    bool m_Bound = false;
};
