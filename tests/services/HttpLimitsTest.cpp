// The HTTP front of all three services under careless and hostile clients, against the real
// executables on loopback: bodies past the limit whatever their framing, clients that send
// their request slowly, bursts of connections, and the command line.
#include <fcntl.h>
#include <netinet/in.h>
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <atomic>
#include <thread>

#include "ChildService.h"
#include "ServiceFixture.h"
#include "services/ranking/VEVozudARU.h"
#include "services/ranking/SignTools.h"
#include "services/ranking/QVRWebRequestMgr.h"
#include "services/ranking/QVRURLConfig.h"
#include "rankinglist.pb.h"
#include "platform/engine/Component.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Exe {
    const char* name;
    std::string path;
    std::vector<std::string> args;
};

std::vector<Exe> AllServices(const std::string& db) {
    return {{"ranking", RANKING_SERVICE_EXE, {"--port", "0", "--db", db + "-r"}},
            {"backend", BACKEND_SERVICE_EXE, {"--port", "0", "--db", db + "-b"}},
            {"guild", GUILD_SERVICE_EXE, {"--http-port", "0", "--chat-port", "0", "--db", db + "-g"}}};
}

int Status(const std::string& reply) {
    return reply.rfind("HTTP/1.1 ", 0) == 0 ? std::atoi(reply.c_str() + 9) : 0;
}

double MsSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

TEST(HttpLimits, BodiesPastTheLimitAreRefusedAsSoonAsTheyPassIt) {
    for (const auto& exe : AllServices(testsvc::FreshDbPath("limits"))) {
        auto c = testsvc::SpawnService(exe.path, exe.args);
        ASSERT_GT(c.port, 0) << exe.name;

        // Chunked: 320 KiB of chunks and no last chunk; the answer must not wait for the end.
        int fd = testsvc::Connect(c.port);
        ASSERT_GE(fd, 0);
        auto t0 = Clock::now();
        testsvc::SendText(fd, "POST /v1/r/fetch HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n");
        const std::string chunk = "4000\r\n" + std::string(0x4000, 'x') + "\r\n";
        for (int i = 0; i < 20; ++i)
            if (!testsvc::SendText(fd, chunk)) break;  // the service may close while we send
        std::string reply = testsvc::ReadFor(fd, 2000);
        close(fd);
        EXPECT_EQ(Status(reply), 413) << exe.name << ": " << reply;
        EXPECT_LT(MsSince(t0), 1500) << exe.name;

        // A length past the limit is refused from the head alone.
        t0 = Clock::now();
        reply = testsvc::RawRequest(
            c.port, "POST /v1/r/fetch HTTP/1.1\r\nHost: x\r\nContent-Length: 314572800\r\n\r\n", 2000);
        EXPECT_EQ(Status(reply), 413) << exe.name;
        EXPECT_LT(MsSince(t0), 1500) << exe.name;

        // A small chunked body is still read and routed (no POST route at /health).
        reply = testsvc::RawRequest(
            c.port,
            "POST /health HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n");
        EXPECT_EQ(Status(reply), 404) << exe.name << ": " << reply;
        // Both framings at once could smuggle a second request past a proxy.
        reply =
            testsvc::RawRequest(c.port,
                                "POST /health HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\nTransfer-Encoding: "
                                "chunked\r\n\r\n0\r\n\r\n");
        EXPECT_EQ(Status(reply), 400) << exe.name;
        testsvc::StopChild(c);
    }
}

// 80 clients that send one header line every 300 ms and never finish: before, each held one of
// the 64 workers for as long as it kept sending, and every other request waited.
TEST(HttpLimits, SlowClientsHoldNoWorkerAndAreCutAtTheRequestDeadline) {
    auto c = testsvc::SpawnService(RANKING_SERVICE_EXE, {"--port", "0", "--db", testsvc::FreshDbPath("slow"),
                                                         "--request-timeout-ms", "1500"});
    ASSERT_GT(c.port, 0);
    std::vector<int> slow;
    for (int i = 0; i < 80; ++i) {
        int fd = testsvc::Connect(c.port);
        ASSERT_GE(fd, 0);
        testsvc::SendText(fd, "POST /v1/r/fetch HTTP/1.1\r\n");
        slow.push_back(fd);
    }
    std::atomic<bool> done{false};
    std::thread trickle([&] {
        for (int n = 0; !done; ++n) {
            for (int fd : slow) testsvc::SendText(fd, "X-Slow-" + std::to_string(n) + ": 1\r\n");
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
    });
    auto t0 = Clock::now();
    int answered = 0;
    for (int i = 0; i < 10; ++i) {
        std::string reply = testsvc::RawRequest(c.port, "GET /health HTTP/1.1\r\nHost: x\r\n\r\n", 1000);
        answered += Status(reply) == 200;
    }
    EXPECT_EQ(answered, 10) << "others are answered while the slow clients trickle";
    EXPECT_LT(MsSince(t0), 2000);
    // The deadline bounds the whole head, however often a line arrives.
    std::string cut = testsvc::ReadFor(slow[0], 3000, "");
    done = true;
    trickle.join();
    EXPECT_EQ(Status(cut), 408) << cut;
    EXPECT_LT(MsSince(t0), 4000);
    for (int fd : slow) close(fd);
    EXPECT_EQ(testsvc::StopChild(c), 0);
}

// Clients that ask for a large answer and never read it: before, each held a worker for the
// whole write deadline once its socket was full, and 16 of them made /health take seconds. The
// three services share this server; ranking-service has the large answers to show it.
TEST(HttpLimits, ClientsThatNeverReadTheirAnswersHoldNoWorker) {
    auto c = testsvc::SpawnService(RANKING_SERVICE_EXE,
                                   {"--port", "0", "--db", testsvc::FreshDbPath("noread"), "--workers", "4"});
    ASSERT_GT(c.port, 0);
    std::thread drain([out = c.out] {
        char buf[4096];
        while (fgets(buf, sizeof buf, out)) {
        }
    });
    // A board whose first page is a few MiB.
    const std::string bundle = ranking::RankingSettings::kGameBundleId;
    plat::Component runner;
    QVRWebRequestMgr::ResetInstance();
    VEVozudARU::Instance().Init(bundle, "p0", "DE");
    VEVozudARU::Instance().setMonBehaviour(&runner);
    QVRURLConfig::SetBaseUrl("http://127.0.0.1:" + std::to_string(c.port) + "/");
    int committed = 0;
    for (int i = 0; i < 300; ++i)
        VEVozudARU::Instance().CommitRankingScore("u" + std::to_string(i), "world.player.ranking", {i},
                                                  std::string(12000, static_cast<char>('a' + i % 26)),
                                                  [&](bool ok, int, const std::optional<std::string>&) { committed += ok; });
    ASSERT_TRUE(testsvc::Drain());
    ASSERT_EQ(committed, 300);
    QVRWebRequestMgr::ResetInstance();

    // The signed fetch of that page, as the game's client sends it.
    com::corvane::rankinglist::r::FetchRankingReq req;
    req.set_bundle_id(bundle);
    req.set_ranking_id("world.player.ranking");
    req.set_start(0);
    req.set_end(1000);
    std::string body = req.SerializeAsString();
    SignTools::simple_xor(body, bundle);
    std::string fetch;
    for (int i = 0; i < 3; ++i) {
        const std::string nonce = SignTools::NewNonce();
        fetch += "POST /v1/r/fetch HTTP/1.1\r\nHost: x\r\nx-ass-bid: " + bundle + "\r\nx-ass-nid: " + nonce +
                 "\r\nx-ass-sn: " + SignTools::getMD5Byte(body, nonce) +
                 "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    }
    std::vector<int> deaf;
    for (int i = 0; i < 16; ++i) {
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        int small = 4096;
        setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);  // before connecting: a small window
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(c.port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        ASSERT_TRUE(testsvc::SendText(fd, fetch));
        deaf.push_back(fd);  // and never read
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the answers back up
    auto t0 = Clock::now();
    int answered = 0;
    for (int i = 0; i < 10; ++i) {
        std::string reply = testsvc::RawRequest(c.port, "GET /health HTTP/1.1\r\nHost: x\r\n\r\n", 3000);
        answered += Status(reply) == 200;
    }
    EXPECT_EQ(answered, 10);
    EXPECT_LT(MsSince(t0), 1500) << "/health waited for the clients that do not read";
    for (int fd : deaf) close(fd);
    kill(c.pid, SIGTERM);
    int status = 0;
    waitpid(c.pid, &status, 0);
    drain.join();
    fclose(c.out);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// With the service stopped, the system still completes connections up to the listen queue.
TEST(HttpLimits, TheListenQueueTakesABurstOfConnections) {
    auto c =
        testsvc::SpawnService(RANKING_SERVICE_EXE, {"--port", "0", "--db", testsvc::FreshDbPath("burst")});
    ASSERT_GT(c.port, 0);
    kill(c.pid, SIGSTOP);
    std::vector<int> fds;
    for (int i = 0; i < 100; ++i) fds.push_back(testsvc::Connect(c.port, true));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    int established = 0;
    for (int fd : fds) {
        pollfd p{fd, POLLOUT, 0};
        int err = 0;
        socklen_t len = sizeof err;
        if (poll(&p, 1, 0) == 1 && getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0)
            ++established;
    }
    kill(c.pid, SIGCONT);
    for (int fd : fds) close(fd);
    EXPECT_GE(established, 95) << "a listen queue of 5 completes about 6";
    EXPECT_EQ(testsvc::StopChild(c), 0);
}

// A stop signal that comes before the service has begun its listening loop still ends it
// (the server only stops a running loop; such a signal used to be dropped and the service ran on).
TEST(HttpLimits, AStopSignalRightAfterStartEndsTheService) {
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        auto c = testsvc::SpawnService(RANKING_SERVICE_EXE,
                                       {"--port", "0", "--db", testsvc::FreshDbPath("stop" + std::to_string(round))});
        ASSERT_GT(c.port, 0);
        // Held where it stands, told to stop, then let go: the stop is taken wherever it was.
        kill(c.pid, SIGSTOP);
        kill(c.pid, SIGTERM);
        kill(c.pid, SIGCONT);
        int status = 0;
        pid_t done = 0;
        for (int i = 0; i < 2000 && done == 0; ++i) {
            done = waitpid(c.pid, &status, WNOHANG);
            if (done == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (done == 0) {
            kill(c.pid, SIGKILL);
            waitpid(c.pid, &status, 0);
            ADD_FAILURE() << "the service still ran 20 s after its stop signal";
        } else {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        if (c.out) fclose(c.out);
    }
}

TEST(HttpLimits, CommandLineIsStrictAndExplainsItself) {
    for (const char* exe : {RANKING_SERVICE_EXE, BACKEND_SERVICE_EXE}) {
        std::string out;
        EXPECT_EQ(testsvc::RunToEnd(exe, {"--help"}, &out), 0) << exe;
        for (const char* opt : {"--port", "--db", "--host", "--max-body-bytes", "--request-timeout-ms",
                                "--workers", "--backlog", "--keep-finished-days"})
            EXPECT_NE(out.find(opt), std::string::npos) << exe << " --help names " << opt;
        const std::vector<std::vector<std::string>> bad = {
            {"--port", "abc", "--db", "/tmp/x.db"},
            {"--port", "70000", "--db", "/tmp/x.db"},
            {"--port", "-1", "--db", "/tmp/x.db"},
            {"--port", "80x", "--db", "/tmp/x.db"},
            {"--port", "0"},
            {"--port", "0", "--db"},
            {"--port", "0", "--db", "x", "--bogus", "1"},
            {"--port", "0", "--db", "x", "--workers", "0"},
            {"--port", "0", "--db", "x", "extra"},
        };
        for (const auto& args : bad) {
            std::string why;
            EXPECT_EQ(testsvc::RunToEnd(exe, args, &why), 2) << exe << " " << args[1];
            EXPECT_NE(why.find("usage:"), std::string::npos);
        }
    }
}

}  // namespace
