// Load generator for ranking-service and backend-service: starts both executables on ephemeral
// loopback ports with throw-away databases, drives them through the game's own clients with a
// fixed number of requests in flight, and prints requests per second and the 99th-percentile latency.
//   bench_ServiceLoadBench [--requests N] [--concurrency C] [--services DIR]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/net/MainThreadQueue.h"
#include "services/backend/BackendResponses.h"
#include "services/backend/LumatraSdk.h"
#include "services/ranking/QVRURLConfig.h"
#include "services/ranking/VEVozudARU.h"

namespace {

using Clock = std::chrono::steady_clock;

// A Service whose drain thread has started must go through Stop before it is destroyed, since
// destroying a joinable std::thread ends the program. The pid of -1 marks a service that was not
// launched.
struct Service {
    pid_t pid = -1;
    int port = 0;
    std::thread drain;
};

// Starts exe --port 0 --db db [extra]; reads the chosen port from its first line and drains the rest.
bool Start(Service& s, const std::string& exe, const std::string& db, std::vector<std::string> extra = {}) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    s.pid = fork();
    if (s.pid == 0) {
        // The child's standard output becomes the pipe, which is how the parent learns the port
        // chosen for "--port 0".
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        std::vector<std::string> args = {exe, "--port", "0", "--db", db};
        args.insert(args.end(), extra.begin(), extra.end());
        // argv holds pointers into the strings of args, so args must not change from here until
        // execv, which also needs the closing null pointer.
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(exe.c_str(), argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stdio buffers copied
        // from the parent; the parent then reads end of file instead of a first line and returns
        // false.
        _exit(127);
    }
    // The parent must drop its own write end, or reads would never report end of file after the
    // service exits.
    close(fds[1]);
    FILE* out = fdopen(fds[0], "r");
    char line[512] = {};
    // Blocks until the service prints a line or closes its output.
    if (!fgets(line, sizeof line, out)) return false;
    const char* p = std::strstr(line, "127.0.0.1:");
    if (!p) return false;
    s.port = std::atoi(p + 10);
    // Keeps the pipe from filling up, which would block the service on its next print. The thread
    // owns the stream and closes it at end of file.
    s.drain = std::thread([out] {
        char buf[4096];
        while (fgets(buf, sizeof buf, out)) {
        }
        fclose(out);
    });
    return s.port > 0;
}

// The order matters: the drain thread ends only when the service's exit closes the pipe, so
// joining before the signal would hang. The pid test also matters, because kill with -1 would
// signal every process the user may signal. A service that was never started passes through
// untouched.
void Stop(Service& s) {
    if (s.pid > 0) {
        kill(s.pid, SIGTERM);
        waitpid(s.pid, nullptr, 0);
    }
    if (s.drain.joinable()) s.drain.join();
}

// Runs `total` requests with `concurrency` in flight; issue(i, done) starts request i.
void Drive(const char* name, int total, int concurrency,
           const std::function<void(int, std::function<void(bool)>)>& issue) {
    // No lock guards these locals, so completions have to run on the thread that called Drive,
    // which pumps the queue below.
    std::vector<double> latencies;
    latencies.reserve(total);
    int started = 0, finished = 0, failed = 0;
    // Each completion starts the next request, which holds the number in flight steady. With 4000
    // requests and 32 in flight, the loop below starts 32 and completions start the other 3968.
    std::function<void()> next = [&] {
        // The index is claimed before issue runs, so a request that completes at once and
        // re-enters next gets a fresh one.
        int i = started++;
        auto t0 = Clock::now();
        issue(i, [&, t0](bool ok) {
            latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            ++finished;
            if (!ok) ++failed;
            if (started < total) next();
        });
    };
    auto begin = Clock::now();
    // The second condition covers runs smaller than the concurrency: 10 requests with 32 allowed
    // start just 10.
    for (int i = 0; i < concurrency && started < total; ++i) next();
    // Each run gets at most 120 seconds; past that, the printed request count is lower than the
    // total asked for.
    auto deadline = begin + std::chrono::seconds(120);
    while (finished < total && Clock::now() < deadline) {
        // Sleeps only when nothing was pumped, so a busy queue is emptied without pauses.
        if (plat::MainThreadQueue::Pump() == 0) std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    double secs = std::chrono::duration<double>(Clock::now() - begin).count();
    std::sort(latencies.begin(), latencies.end());
    // For 4000 samples the index is 3960, leaving 39 slower ones above it. Failed requests are in
    // the samples too, as they are in the request rate.
    double p99 =
        latencies.empty() ? 0 : latencies[std::min(latencies.size() - 1, latencies.size() * 99 / 100)];
    double p50 = latencies.empty() ? 0 : latencies[latencies.size() / 2];
    std::printf("%-34s %6d requests  %2d in flight  %8.0f req/s  p50 %6.2f ms  p99 %6.2f ms  failed %d\n",
                name, finished, concurrency, finished / secs, p50, p99, failed);
}

}  // namespace

int main(int argc, char** argv) {
    int requests = 4000, concurrency = 32;
    // Resolved from the executable's real path, two levels up: /build/bench/tool gives
    // /build/services.
    std::string dir =
        std::filesystem::canonical("/proc/self/exe").parent_path().parent_path().string() + "/services";
    // Arguments are read as flag and value pairs. A last flag without a value is ignored, and an
    // unknown flag is skipped together with its value.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--requests") requests = std::atoi(argv[i + 1]);
        if (a == "--concurrency") concurrency = std::atoi(argv[i + 1]);
        if (a == "--services") dir = argv[i + 1];
    }
    // The process id keeps the databases of simultaneous runs apart.
    auto tmp = std::filesystem::temp_directory_path() / ("service_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(tmp);
    Service rankingSvc, backendSvc;
    // If the first start fails the second is not tried, and Stop then finds backendSvc with its
    // pid still at -1.
    if (!Start(rankingSvc, dir + "/ranking/ranking-service", (tmp / "ranking.db").string(),
               {"--bundles", "com.bench.balls"}) ||
        !Start(backendSvc, dir + "/backend/backend-service", (tmp / "backend.db").string())) {
        std::fprintf(stderr, "cannot start the services from %s\n", dir.c_str());
        Stop(rankingSvc);
        Stop(backendSvc);
        return 1;
    }

    plat::Component runner;
    auto& rank = VEVozudARU::Instance();
    QVRURLConfig::SetBaseUrl("http://127.0.0.1:" + std::to_string(rankingSvc.port) + "/");
    rank.Init("com.bench.balls", "", "DE");
    rank.setMonBehaviour(&runner);
    const std::string info =
        "{\"name\":\"player\",\"level\":120,\"cups\":3400,\"avatar\":7,\"country\":\"DE\"}";
    // Commits cycle through 1000 users, so 4000 requests write each user four times. This run also
    // fills the table that the next one reads.
    Drive("ranking commit", requests, concurrency, [&](int i, std::function<void(bool)> done) {
        rank.CommitRankingScore("user" + std::to_string(i % 1000), "world.player.ranking", {i * 7 % 5000, i},
                                info, [done](bool ok, int, const auto&) { done(ok); });
    });
    // A reply counts as good only with exactly 1000 entries, which relies on the run before having
    // committed that many different users; --requests below 1000 does not provide them.
    Drive("ranking fetch 0..1000", requests / 4, concurrency, [&](int, std::function<void(bool)> done) {
        rank.FetchRanking("world.player.ranking", 0, 1000,
                          [done](bool ok, int, const auto&, const auto& list) {
                              done(ok && list && list->size() == 1000);
                          });
    });
    // Even requests write and odd ones read, so reads overlap with writes. Here any returned list
    // passes, whatever its length.
    Drive("ranking commit + fetch 0..1000", requests / 2, concurrency,
          [&](int i, std::function<void(bool)> done) {
              if (i % 2 == 0)
                  rank.CommitRankingScore("user" + std::to_string(i % 1000), "world.player.ranking",
                                          {i % 5000}, info, [done](bool ok, int, const auto&) { done(ok); });
              else
                  rank.FetchRanking(
                      "world.player.ranking", 0, 1000,
                      [done](bool ok, int, const auto&, const auto& list) { done(ok && list); });
          });
    // Sized up front because join callbacks write to slots by index. The fetch run repeats the
    // same request numbers, so each slot it reads is one that a join was issued for.
    std::vector<std::string> rooms(1000);
    Drive("activity join", requests, concurrency, [&](int i, std::function<void(bool)> done) {
        rank.JoinActivity("user" + std::to_string(i % 1000), 1, "league", 1, 2000000000, info, i, "", i, "",
                          [done, &rooms, i](bool ok, int, const auto&, const auto& room) {
                              if (room) rooms[i % 1000] = *room;
                              done(ok && room);
                          });
    });
    Drive("activity room fetch", requests, concurrency, [&](int i, std::function<void(bool)> done) {
        rank.FetchActivityRoom("league", rooms[i % 1000],
                               [done](bool ok, int, const auto&, const auto& list) { done(ok && list); });
    });

    Lumatra::LumatraSdk::SetLogStatus(false);
    Lumatra::SdkConfig config;
    config.hostName = std::string("127.0.0.1");
    config.port = backendSvc.port;
    config.projectId = std::string("balls");
    config.platformId = 2;
    config.userCategory = std::string("normal");
    Lumatra::LumatraSdk::Init(&config);
    // Carries results between runs: logins fill users, and joins fill groups for the queries.
    std::vector<std::string> users(1000), groups(1000);
    // The count is fixed at 1000, not taken from --requests, because the group run below can index
    // any of the 1000 users.
    Drive("backend login", 1000, concurrency, [&](int i, std::function<void(bool)> done) {
        Lumatra::LumatraSdk::UserUidLogin("device" + std::to_string(i), "deviceId",
                                          [done, &users, i](std::optional<Lumatra::Res_UserUidLogin> r) {
                                              bool ok = r && r->code == 200 && r->serverUserInfo;
                                              if (ok) users[i] = r->serverUserInfo->userId.value_or("");
                                              done(ok);
                                          });
    });
    Drive("backend group join + query", requests, concurrency, [&](int i, std::function<void(bool)> done) {
        // Two consecutive requests share a user: 0 and 1 use user 0, 2 and 3 use user 1, and 2000
        // wraps back to user 0.
        int u = (i / 2) % 1000;
        // An odd request queries only once its user's group id is known. Request 1 goes out right
        // behind request 0, and if that join is still pending it joins as well, so the mix is not
        // exactly half and half.
        if (i % 2 == 0 || groups[u].empty())
            Lumatra::LumatraSdk::GroupJoin(users[u], 1700000000000, 1700600000000, info, 1,
                                           [done, &groups, u](std::optional<Lumatra::Res_GroupInfo> r) {
                                               bool ok = r && r->code == 200 && r->groupId;
                                               if (ok) groups[u] = *r->groupId;
                                               done(ok);
                                           });
        else
            Lumatra::LumatraSdk::GroupQuery(groups[u], 1, [done](std::optional<Lumatra::Res_GroupInfo> r) {
                done(r && r->code == 200 && r->memberInfoDict);
            });
    });

    // Both services must have exited before the directory holding their databases is removed.
    Stop(rankingSvc);
    Stop(backendSvc);
    std::filesystem::remove_all(tmp);
    return 0;
}
