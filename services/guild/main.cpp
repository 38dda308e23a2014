// guild-service --http-port P --chat-port Q --db PATH [--host H] [--app-keys K1,K2]
// The guild HTTP operations and the guild chat server; loopback unless --host says otherwise.
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "services/common/ServiceHost.h"
#include "services/guild/GuildService.h"

int main(int argc, char** argv) {
    svc::ServiceOptions options;
    int chatPort = -1;
    std::string keys;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string name = argv[i], value = argv[i + 1];
        if (name == "--http-port")
            options.port = std::atoi(value.c_str());
        else if (name == "--chat-port")
            chatPort = std::atoi(value.c_str());
        else if (name == "--db")
            options.db = value;
        else if (name == "--host")
            options.host = value;
        else if (name == "--app-keys")
            keys = value;
        else {
            std::fprintf(stderr, "unknown option %s\n", name.c_str());
            return 2;
        }
    }
    if (argc % 2 == 0 || options.port < 0 || chatPort < 0 || chatPort > 65535 || options.db.empty()) {
        std::fprintf(
            stderr,
            "usage: guild-service --http-port P --chat-port Q --db PATH [--host H] [--app-keys K1,K2]\n");
        return 2;
    }
    std::set<std::string> appKeys;
    std::stringstream ss(keys);
    for (std::string k; std::getline(ss, k, ',');)
        if (!k.empty()) appKeys.insert(k);
    if (appKeys.empty()) appKeys = gsvc::GuildService::DefaultAppKeys();

    gsvc::GuildService service;
    std::string error;
    if (!service.Open(options.db, appKeys, error)) {
        std::fprintf(stderr, "guild-service cannot open %s: %s\n", options.db.c_str(), error.c_str());
        return 1;
    }
    uint16_t chat = service.StartChat(options.host, static_cast<uint16_t>(chatPort));
    if (!chat) {
        std::fprintf(stderr, "guild-service cannot listen for chat on %s:%d\n", options.host.c_str(),
                     chatPort);
        return 1;
    }
    std::printf("guild-service chat listening on %s:%u\n", options.host.c_str(), static_cast<unsigned>(chat));
    std::fflush(stdout);
    int rc = svc::ServiceHost::Run(service.http(), options, "guild-service");
    service.Stop();
    return rc;
}
