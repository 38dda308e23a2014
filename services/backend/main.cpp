// backend-service --port P --db PATH [--host H] [--scramble-byte N] [--project ID] [--group-size N]
#include <cstdio>

#include "services/backend/BackendServer.h"
#include "services/common/ServiceHost.h"

int main(int argc, char** argv) {
    svc::ServiceOptions options;
    std::string error;
    if (!options.Parse(argc, argv, {{"scramble-byte", "90"}, {"project", ""}, {"group-size", "50"}}, error)) {
        std::fprintf(stderr,
                     "backend-service: %s\nusage: backend-service --port P --db PATH [--host H] "
                     "[--scramble-byte 0-255] [--project ID] [--group-size N]\n",
                     error.c_str());
        return 2;
    }
    backend::BackendSettings settings;
    try {
        int b = std::stoi(options.Setting("scramble-byte"), nullptr, 0);
        if (b < 0 || b > 255) throw std::out_of_range("byte");
        settings.scrambleByte = static_cast<uint8_t>(b);
        settings.groupSize = std::stoi(options.Setting("group-size"));
    } catch (const std::exception&) {
        std::fprintf(stderr, "backend-service: --scramble-byte takes 0-255 and --group-size a number\n");
        return 2;
    }
    settings.project = options.Setting("project");
    backend::BackendStore store;
    if (!store.Open(options.db, error)) {
        std::fprintf(stderr, "backend-service: cannot open %s: %s\n", options.db.c_str(), error.c_str());
        return 1;
    }
    httplib::Server server;
    svc::ServiceHost::Configure(server, "backend-service");
    backend::BackendServer app(store, settings);
    app.Install(server);
    return svc::ServiceHost::Run(server, options, "backend-service");
}
