// guild-service --http-port P --chat-port Q --db PATH [--host H] [--app-keys K1,K2] [limits]
// The guild HTTP operations and the guild chat server; loopback unless --host says otherwise.
#include <cstdio>
#include <string>

#include "services/guild/GuildOptions.h"
#include "services/guild/GuildService.h"

int main(int argc, char** argv) {
    // Before any thread exists: every thread inherits the mask, so only the service's own wait
    // takes SIGINT and SIGTERM.
    gsvc::GuildService::BlockStopSignals();
    gsvc::GuildOptions options;
    std::string error;
    if (!options.Parse(argc, argv, error)) {
        std::fprintf(stderr, "guild-service: %s\n%s", error.c_str(), gsvc::GuildOptions::Usage());
        return 2;
    }
    if (options.help) {
        std::fputs(gsvc::GuildOptions::Usage(), stdout);
        return 0;
    }
    return gsvc::GuildService::Run(options);
}
