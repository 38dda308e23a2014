#pragma once
// guild-service's command line: every option checked whole (numbers in range, no junk, no
// unknown names), with the documented defaults.
#include <set>
#include <string>

#include "services/common/HttpServer.h"
#include "services/guild/ChatServer.h"
#include "services/guild/GuildStore.h"

namespace gsvc {

struct GuildOptions {
    std::string host = "127.0.0.1";
    int httpPort = -1;
    int chatPort = -1;
    std::string db;
    std::set<std::string> appKeys;  // empty: the game's default keys
    svc::ServiceLimits limits;      // the HTTP limits every service takes
    ChatLimits chat;
    GuildStoreSettings store;
    bool help = false;

    static const char* Usage();
    // False with a reason on a bad command line; `help` set when --help was asked.
    bool Parse(int argc, const char* const* argv, std::string& error);
};

}  // namespace gsvc
