#pragma once
// Addresses and action paths of the guild HTTP service. The base address is a setting.
#include <string>

class URLConfigs {
public:
    enum class Action : int {
        A_S_REWARD_LIST,
        A_S_REWARD_CLAIM,
        A_S_MEBER_FETCH,
        A_S_GUILD_FETCH,
        A_S_COMMIT,
        A_S_FLAG,
        MEMBER_FETCH,
        GUILD_FETCH,
        GUILD_CHECK,
        GUILD_COMMIT,
        GUILD_JOIN,
        GUILD_RANKING,
        CREATE_GUILD,
        MODIFY_GUILD,
        GET_GUILD_INFO,
        TRANSFER_GUILD,
        RECOMMONDED_GUILDS,
        SEARCH_GUILDS,
        QUIT_GUILD,
        KICKOUT_GUILD,
        JOIN_GUILD,
        MIGRATE_GUILD,
        DISMISS_GUILD,
        MODIFY_USER,
        MODIFY_USER_ROLE,
        GET_USER_INFO,
        SYNC_USER_INFO,
        GET_GUILD_USERS,
        SEARCH_PLAYERS,
        RECOMMONDED_PLAYERS,
        SEND_OUTLINE_MSG,
        GET_OUTLINE_MSG,
        GET_VALID_OUTLINE_MSG,
        HANDLE_OUTLINE_MSG,
        HANDLELIST_OUTLINE_MSG,
        SEND_SYSTEM_MSG,
    };

    // Base of every request URL: scheme, host and port, no trailing slash. Defaults to the
    // local guild-service.
    static const std::string& HOST_RELEASE() { return s_HostRelease; }
    static void SetHostRelease(std::string host) { s_HostRelease = std::move(host); }

    static std::string GetUrlAction(Action action) { return s_HostRelease + MemberStr(action); }
    static const char* MemberStr(Action action);
    static std::string GetSignVersion() { return "2.0"; }

private:
    static inline std::string s_HostRelease = "http://127.0.0.1:51320";
};
