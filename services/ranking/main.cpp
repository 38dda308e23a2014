// ranking-service --port P --db PATH [options]; --help lists them.
#include <chrono>
#include <cstdio>
#include <sstream>

#include "services/common/PeriodicTask.h"
#include "services/common/ServiceHost.h"
#include "services/ranking/RankingServer.h"

// Exit codes: 1 when the store cannot be opened, 2 when no bundle id is left, 3 when the server
// itself ended with 0 but acknowledged commits stayed unwritten; otherwise the code from the
// option parser or from Run.
int main(int argc, char** argv) {
    svc::ServiceHost::BlockStopSignals();  // before the store's and the pruner's threads start
    svc::CommandLine cmd("ranking-service",
                         "Rankings, activity rooms and their top history over the signed protobuf protocol.");
    cmd.Int("port", 0, 0, 65535, "port to listen on; 0 lets the system choose", true);
    cmd.Text("db", "", "SQLite file of the service (created when missing)", true);
    svc::ServiceHost::AddHostOptions(cmd);
    cmd.Text("bundles", ranking::RankingSettings::kGameBundleId,
             "comma-separated bundle ids served; requests for others are refused with 403");
    cmd.Int("room-size", 50, 1, 100000, "members per activity room");
    cmd.Int("history-top", 3, 1, 1000, "entries per finished period in the top history");
    cmd.Int("flush-ms", 50, 1, 60000,
            "write-behind window of ranking commits; a crash loses at most the commits of the last "
            "window plus the time two batch writes take");
    cmd.Int("page-cache-mib", 32, 0, 4096,
            "MiB the answered ranking pages kept for repeated fetches may take (0 keeps none)");
    cmd.Int("keep-finished-days", 180, 0, 36500, "days a room is kept after its period ended");
    cmd.Int("prune-interval-s", 3600, 1, 86400 * 7, "seconds between two deletions of expired rooms");
    // A negative result means carry on; zero or above is an exit code, returned before any file or
    // port is opened.
    if (int rc = cmd.ParseOrExit(argc, argv); rc >= 0) return rc;

    svc::ServiceOptions options;
    options.port = static_cast<int>(cmd.GetInt("port"));
    options.db = cmd.Get("db");
    svc::ServiceHost::ReadHostOptions(cmd, options);
    ranking::RankingSettings settings;
    settings.roomSize = static_cast<int>(cmd.GetInt("room-size"));
    settings.historyTop = static_cast<int>(cmd.GetInt("history-top"));
    // Shifting by 20 turns MiB into bytes, so the default 32 becomes 33554432. The cast comes
    // first so that the shift is done in size_t.
    settings.pageCacheBytes = static_cast<size_t>(cmd.GetInt("page-cache-mib")) << 20;
    // Drops whatever a fresh RankingSettings holds, so that the option alone decides which bundles
    // are served. Empty pieces are skipped, so "a,,b" gives a and b; spaces are kept as part of an
    // id.
    settings.bundles.clear();
    std::stringstream bundles(cmd.Get("bundles"));
    for (std::string b; std::getline(bundles, b, ',');)
        if (!b.empty()) settings.bundles.insert(b);
    // Reached with a value such as "," or an empty one, where no piece survives the split.
    if (settings.bundles.empty()) {
        std::fprintf(stderr, "ranking-service: --bundles names no bundle id\n%s", cmd.Usage().c_str());
        return 2;
    }

    // Declared before the server and the pruner because locals are destroyed in reverse order, and
    // the lambdas below keep a reference to this store.
    ranking::RankingStore store;
    std::string error;
    if (!store.Open(options.db, error, std::chrono::milliseconds(cmd.GetInt("flush-ms")))) {
        std::fprintf(stderr, "ranking-service: cannot open %s: %s\n", options.db.c_str(), error.c_str());
        return 1;
    }
    svc::HttpServer server;
    svc::ServiceHost::Configure(server, "ranking-service", options.limits);
    ranking::RankingServer app(store, settings);
    app.Install(server);

    svc::PeriodicTask pruner;
    svc::ServiceHost::StartPruner(
        pruner, cmd, "ranking-service", "rooms",
        [&store](int64_t now, int64_t keep) { return store.PruneRooms(now, keep); });
    // WriteProblem is empty while the queue is being written, so a non-empty text is the reason
    // for a failing state.
    svc::ServiceHost::SetHealthCheck([&store] { return store.WriteProblem(); });
    int rc = svc::ServiceHost::Run(server, options, "ranking-service");
    // The pruner and the health check both call into the store, so they are detached before Close.
    pruner.Stop();
    svc::ServiceHost::SetHealthCheck(nullptr);
    // Writes the commits of the last window; acknowledged commits that cannot be written are
    // reported and make the exit code non-zero.
    if (!store.Close()) {
        // Counted after Close has given up, so it covers just the commits that are still queued.
        const size_t pending = store.PendingCount();
        std::printf("ranking-service: the stop could not write %zu acknowledged ranking commits: %s\n",
                    pending, store.WriteProblem().c_str());
        std::fflush(stdout);
        std::fprintf(stderr, "ranking-service: the stop could not write %zu acknowledged ranking commits\n",
                     pending);
        // A non-zero code from Run is kept, since it tells of an earlier failure; 3 replaces only
        // a clean 0.
        return rc == 0 ? 3 : rc;
    }
    return rc;
}
