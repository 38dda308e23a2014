// backend-service --port P --db PATH [options]; --help lists them.
#include <chrono>
#include <cstdio>

#include "services/backend/BackendServer.h"
#include "services/common/PeriodicTask.h"
#include "services/common/ServiceHost.h"

// Parses the options, opens the store, installs the routes and runs the server until it ends, with
// a periodic task deleting expired groups alongside. The exit code is the parser's when parsing
// ends the program, 1 when the database cannot be opened, and otherwise the server's result. The
// store is declared before the server, the app and the pruner, which use it by reference, so it is
// destroyed after them.
int main(int argc, char** argv) {
    svc::ServiceHost::BlockStopSignals();  // before the store's and the pruner's threads start
    svc::CommandLine cmd("backend-service",
                         "Device login and event groups over scrambled positional MessagePack bodies.");
    cmd.Int("port", 0, 0, 65535, "port to listen on; 0 lets the system choose", true);
    cmd.Text("db", "", "SQLite file of the service (created when missing)", true);
    svc::ServiceHost::AddHostOptions(cmd);
    cmd.Int("scramble-byte", 90, 0, 255,
            "the byte every body byte is XORed with (the client's default 90 = 0x5a)");
    cmd.Text("project", "", "the only project id accepted; any when empty");
    cmd.Int("group-size", 50, 1, 100000, "members per group");
    cmd.Int("keep-finished-days", 30, 0, 36500, "days a group is kept after its period ended");
    cmd.Int("prune-interval-s", 3600, 1, 86400 * 7, "seconds between two deletions of expired groups");
    // A negative result means carry on; zero or more is an exit code, so 0 also ends the program.
    if (int rc = cmd.ParseOrExit(argc, argv); rc >= 0) return rc;

    svc::ServiceOptions options;
    options.port = static_cast<int>(cmd.GetInt("port"));
    options.db = cmd.Get("db");
    svc::ServiceHost::ReadHostOptions(cmd, options);
    backend::BackendSettings settings;
    // The option's range of 0 to 255 keeps this cast from losing bits.
    settings.scrambleByte = static_cast<uint8_t>(cmd.GetInt("scramble-byte"));
    settings.groupSize = static_cast<int>(cmd.GetInt("group-size"));
    settings.project = cmd.Get("project");

    backend::BackendStore store;
    std::string error;
    if (!store.Open(options.db, error)) {
        std::fprintf(stderr, "backend-service: cannot open %s: %s\n", options.db.c_str(), error.c_str());
        return 1;
    }
    svc::HttpServer server;
    svc::ServiceHost::Configure(server, "backend-service", options.limits);
    backend::BackendServer app(store, settings);
    app.Install(server);

    svc::PeriodicTask pruner;
    svc::ServiceHost::StartPruner(
        pruner, cmd, "backend-service", "groups",
        [&store](int64_t now, int64_t keep) { return store.PruneGroups(now, keep); });
    int rc = svc::ServiceHost::Run(server, options, "backend-service");
    // Stopped once the server has returned, while the store its callback uses still exists.
    pruner.Stop();
    return rc;
}
