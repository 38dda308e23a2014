// ranking-service --port P --db PATH [--host H] [--room-size N] [--history-top N]
#include <cstdio>

#include "services/common/ServiceHost.h"
#include "services/ranking/RankingServer.h"

int main(int argc, char** argv) {
    svc::ServiceOptions options;
    std::string error;
    if (!options.Parse(argc, argv, {{"room-size", "50"}, {"history-top", "3"}}, error)) {
        std::fprintf(stderr,
                     "ranking-service: %s\nusage: ranking-service --port P --db PATH [--host H] "
                     "[--room-size N] [--history-top N]\n",
                     error.c_str());
        return 2;
    }
    ranking::RankingSettings settings;
    try {
        settings.roomSize = std::stoi(options.Setting("room-size"));
        settings.historyTop = std::stoi(options.Setting("history-top"));
    } catch (const std::exception&) {
        std::fprintf(stderr, "ranking-service: --room-size and --history-top take numbers\n");
        return 2;
    }
    ranking::RankingStore store;
    if (!store.Open(options.db, error)) {
        std::fprintf(stderr, "ranking-service: cannot open %s: %s\n", options.db.c_str(), error.c_str());
        return 1;
    }
    httplib::Server server;
    svc::ServiceHost::Configure(server, "ranking-service");
    ranking::RankingServer app(store, settings);
    app.Install(server);
    return svc::ServiceHost::Run(server, options, "ranking-service");
}
