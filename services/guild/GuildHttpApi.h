#pragma once
// The HTTP guild operations of guild-service: each POST is checked (known app key, signature
// over the scrambled body and the nonce), unscrambled, inflated when marked gzip, decoded, and
// then the service decides the rights from the roles it stores.
#include <httplib.h>

#include <set>
#include <string>

namespace gsvc {

class ChatServer;
class GuildStore;

class GuildHttpApi {
public:
    // Extra statuses the game's screens act on.
    static constexpr int kTeamFull = 801, kJoinRefused = 810, kAlreadyHandled = 813,
                         kApplicationWaiting = 814;

    GuildHttpApi(GuildStore& store, ChatServer& chat, std::set<std::string> appKeys);
    void Register(httplib::Server& server);

private:
    GuildStore& m_Store;
    ChatServer& m_Chat;
    std::set<std::string> m_AppKeys;
};

}  // namespace gsvc
