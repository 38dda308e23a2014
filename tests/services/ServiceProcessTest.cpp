// The service executables as the README and CI start them: --port 0, the chosen port read from
// the start-up line, stopped with SIGTERM (or killed, to see what a crash keeps).
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <thread>

#include "ChildService.h"
#include "ServiceFixture.h"
#include "platform/engine/Component.h"
#include "services/common/Database.h"
#include "services/ranking/QVRURLConfig.h"
#include "services/ranking/QVRWebRequestMgr.h"
#include "services/ranking/VEVozudARU.h"

namespace {

using Opt = std::optional<std::string>;

// Sends one request and waits for its answer. The result stays 0 if no answer came, which matches
// none of the statuses the callers expect.
long Post(int port, const std::string& path, const std::string& body) {
    plat::HttpRequest r;
    r.url = "http://127.0.0.1:" + std::to_string(port) + path;
    r.body = body;
    // Without it the idle kept-alive connection holds the service's stop for a second.
    r.headers.emplace_back("Connection", "close");
    long status = 0;
    plat::HttpClient::Instance().Send(r, [&](const plat::HttpResponse& resp) { status = resp.status; });
    EXPECT_TRUE(testsvc::Drain());
    return status;
}

// The same steps run against both executables. Each request is followed by reading its log line,
// so the order of reads has to match the order of requests.
TEST(ServiceProcess, BothServicesStartOnLoopbackAnswerLogAndStopCleanly) {
    for (const char* exe : {RANKING_SERVICE_EXE, BACKEND_SERVICE_EXE}) {
        // Port 0 lets the system pick a free one, so parallel test runs do not collide. The helper
        // hands back the port the service chose.
        auto c = testsvc::SpawnService(exe, {"--port", "0", "--db", testsvc::FreshDbPath("process")});
        ASSERT_GT(c.port, 0) << exe;
        // The query and the body hold words that are easy to search for in the log line. Both
        // services get this request, so either refusal is accepted.
        long status = Post(c.port, "/v1/r/fetch?key=secret", "junk-body");
        EXPECT_TRUE(status == 401 || status == 404) << exe << " answered " << status;
        // One line per request: time, method, path (no query), status, latency; no body.
        std::string line = testsvc::NextLine(c);
        // in=9 is the length of "junk-body" and out=0 an empty answer. The pattern includes the
        // line end, because regex_match must cover the whole string and the line is read with its
        // newline.
        static const std::regex kLine(
            "^[a-z]+-service \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z POST /v1/r/fetch (401|404) "
            "[0-9.]+ms in=9 out=0 from=127\\.0\\.0\\.1\n$");
        EXPECT_TRUE(std::regex_match(line, kLine)) << line;
        EXPECT_EQ(line.find("junk"), std::string::npos) << "bodies stay out of the log";
        EXPECT_EQ(line.find("secret"), std::string::npos) << "queries stay out of the log";

        std::string health =
            testsvc::RawRequest(c.port, "GET /health HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
        // rfind with position 0 can match only at the start, so this is a "begins with" test.
        EXPECT_EQ(health.rfind("HTTP/1.1 200", 0), 0u) << health;
        // The blank line ends the headers, so this finds "ok" at the very start of the body.
        EXPECT_NE(health.find("\r\n\r\nok"), std::string::npos) << health;
        EXPECT_NE(testsvc::NextLine(c).find(" GET /health 200 "), std::string::npos);
        EXPECT_EQ(testsvc::StopChild(c), 0) << exe;
    }
}

// Fixture that runs the ranking executable as a child process and talks to it through the game's
// own client. Start() may be called again after Stop(): the database path belongs to the fixture,
// so the next child finds what the last one wrote. While a child runs, a thread collects its
// output, and that thread must have been joined before the lines are read.
class RankingProcess : public ::testing::Test {
protected:
    // The base URL is not set here, because the port is known only once Start() has run.
    void SetUp() override {
        QVRWebRequestMgr::ResetInstance();
        VEVozudARU::Instance().Init("com.test.balls", "p0", "DE");
        VEVozudARU::Instance().setMonBehaviour(&runner);
    }
    // Stops a child the test left running. Without it the drain thread would still be joinable
    // when the fixture is destroyed, which ends the whole process. Stop() clears the pid, so a
    // child that is already stopped is skipped.
    void TearDown() override {
        if (child.pid > 0) Stop(SIGTERM);
        QVRWebRequestMgr::ResetInstance();
    }
    // The extra arguments are appended after the common ones. The client is pointed at the new
    // port on each start, since a restarted child listens on another one.
    void Start(std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {"--port", "0", "--db", db, "--bundles", "com.test.balls"};
        args.insert(args.end(), extra.begin(), extra.end());
        child = testsvc::SpawnService(RANKING_SERVICE_EXE, args);
        ASSERT_GT(child.port, 0);
        QVRURLConfig::SetBaseUrl("http://127.0.0.1:" + std::to_string(child.port) + "/");
        // Drain the request log so the child never blocks on a full pipe.
        lines.clear();
        // The output handle is copied into the thread, and the loop ends at end of file, when the
        // child has gone. Nothing locks the lines, so they are cleared before the thread starts.
        drain = std::thread([this, out = child.out] {
            char buf[4096];
            while (fgets(buf, sizeof buf, out)) lines.emplace_back(buf);
        });
    }
    // Signals the child, reaps it, and then joins the thread, whose loop ends once the child's
    // output is closed. The handle is closed after the join because the thread reads from it until
    // then.
    int Stop(int sig) {
        kill(child.pid, sig);
        int status = 0;
        waitpid(child.pid, &status, 0);
        drain.join();
        fclose(child.out);
        child = {};
        // The exit code for a normal exit, -1 when a signal ended the child, as SIGKILL does.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Users u0 to u(n-1) commit their own number as the score, with the tag as extra text. A
    // second call reuses the same names, so it updates rows rather than adding new ones. Returns
    // how many commits were acknowledged.
    int CommitMany(int n, const std::string& tag) {
        int ok = 0;
        for (int i = 0; i < n; ++i)
            VEVozudARU::Instance().CommitRankingScore(std::string("u").append(std::to_string(i)),
                                                      "world.player.ranking", {i}, tag,
                                                      [&](bool s, int, const Opt&) { ok += s; });
        EXPECT_TRUE(testsvc::Drain());
        return ok;
    }
    // Gives an empty list when the fetch fails, so callers check the size before they index.
    std::vector<QVRankingInfo> Top() {
        std::vector<QVRankingInfo> out;
        VEVozudARU::Instance().FetchRanking("world.player.ranking", 0, 1000,
                                            [&](bool, int, const Opt&, const auto& list) {
                                                if (list) out = *list;
                                            });
        EXPECT_TRUE(testsvc::Drain());
        return out;
    }

    std::string db = testsvc::FreshDbPath("ranking-process");
    testsvc::Child child;
    std::thread drain;
    std::vector<std::string> lines;  // what the child printed; read after Stop
    plat::Component runner;
};

// Commits are answered from memory and written behind: a stop writes the last window, and a
// crash loses at most the window it happened in.
TEST_F(RankingProcess, AcknowledgedCommitsSurviveAStopAndACrashAfterTheirWindow) {
    // A short write window, so that the wait further down can be far longer than it.
    Start({"--flush-ms", "20"});
    ASSERT_EQ(CommitMany(200, "stop"), 200);
    EXPECT_EQ(Stop(SIGTERM), 0) << "the stop writes what is queued";
    Start({"--flush-ms", "20"});
    auto top = Top();
    ASSERT_EQ(top.size(), 200u);
    // Scores run from 0 to 199 and the highest comes first, so u199 leads.
    EXPECT_EQ(top[0].user_id, "u199");

    ASSERT_EQ(CommitMany(50, "crash"), 50);
    // Fifteen times the write window, so the 50 commits are on disk before the kill, which gives
    // the child no chance to write anything more.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(Stop(SIGKILL), -1);
    Start();
    top = Top();
    ASSERT_EQ(top.size(), 200u);
    // User i stands at place 199 - i. That puts u49, the best of the second batch, at 150, and
    // u50, which only the first batch's tag can mark, at 149. The total stays 200 because the
    // users are the same.
    EXPECT_EQ(top[150].extends_info, "crash") << "u49 was written in its window";
    EXPECT_EQ(top[149].extends_info, "stop");
}

// A store that cannot write: the commits already acknowledged stay queued, /health says so, new
// commits are refused rather than acknowledged and lost, and a stop that still cannot write them
// says so and exits non-zero. Before, all of this answered 200, "stopped" and exit code 0.
TEST_F(RankingProcess, AStoreThatCannotWriteShowsInHealthAndStopsAcknowledging) {
    Start({"--flush-ms", "20"});
    ASSERT_EQ(CommitMany(1, "kept"), 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // written
    // A second connection that holds an exclusive transaction on the same file, so the service's
    // own writes fail until the rollback.
    svc::Database locker;
    std::string err;
    ASSERT_TRUE(locker.Open(db, err)) << err;
    ASSERT_TRUE(locker.Exec("BEGIN EXCLUSIVE", err)) << err;

    bool acked = false;
    VEVozudARU::Instance().CommitRankingScore("late", "world.player.ranking", {5}, "late",
                                              [&](bool ok, int, const Opt&) { acked = ok; });
    ASSERT_TRUE(testsvc::Drain());
    EXPECT_TRUE(acked) << "queued before the first write failed";
    std::string health;
    // Polls for up to about 10 seconds, since the service reports the trouble only after a write
    // has been tried and has failed.
    for (int i = 0; i < 100 && health.rfind("HTTP/1.1 503", 0) != 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        health =
            testsvc::RawRequest(child.port, "GET /health HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    }
    EXPECT_EQ(health.rfind("HTTP/1.1 503", 0), 0u) << health;
    // The one commit is "late". "kept" was written before the lock was taken.
    EXPECT_NE(health.find("cannot write 1 acknowledged ranking commits"), std::string::npos) << health;
    int code = 0;
    VEVozudARU::Instance().CommitRankingScore("refused", "world.player.ranking", {6}, "x",
                                              [&](bool, int c, const Opt&) { code = c; });
    ASSERT_TRUE(testsvc::Drain());
    EXPECT_EQ(code, 500) << "what cannot be kept is not acknowledged";

    // The lock is still held, so the last attempt to write fails too. Stop() has joined the drain
    // thread, so the lines may be read from here on.
    EXPECT_NE(Stop(SIGTERM), 0) << "the stop could not write the queue";
    std::string all;
    for (const auto& l : lines) all += l;
    EXPECT_NE(all.find("the stop could not write 1 acknowledged ranking commits"), std::string::npos) << all;
    // Must come before the restart, or the new child would meet the same lock.
    ASSERT_TRUE(locker.Exec("ROLLBACK", err)) << err;

    Start();
    auto top = Top();
    // "late" lived only in the old child's memory and went with it, and "refused" was never
    // queued.
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0].extends_info, "kept");
}

TEST_F(RankingProcess, OnlyConfiguredBundlesAreServed) {
    Start();
    // Shows that the configured bundle is accepted first, so the 403 below comes from the bundle
    // and not from the setup.
    ASSERT_EQ(CommitMany(1, "x"), 1);
    VEVozudARU::Instance().Init("com.someone.else", "p0", "DE");
    int code = 0;
    VEVozudARU::Instance().CommitRankingScore("u", "world.player.ranking", {1}, "",
                                              [&](bool, int c, const Opt&) { code = c; });
    ASSERT_TRUE(testsvc::Drain());
    EXPECT_EQ(code, 403);
}

TEST_F(RankingProcess, ExpiredRoomsArePrunedOnSchedule) {
    // Prunes every second and keeps finished rooms for one day.
    Start({"--prune-interval-s", "1", "--keep-finished-days", "1"});
    auto join = [&](int64_t endTime) {
        Opt room;
        VEVozudARU::Instance().JoinActivity("a", 1, "league", 1, endTime, "{}", 0, "", 0, "",
                                            [&](bool, int, const Opt&, const Opt& r) { room = r; });
        EXPECT_TRUE(testsvc::Drain());
        return room.value_or("");
    };
    // A room counts as present when the fetch answers 200.
    auto exists = [&](const std::string& room) {
        int code = 0;
        VEVozudARU::Instance().FetchActivityRoom("league", room,
                                                 [&](bool, int c, const Opt&, const auto&) { code = c; });
        EXPECT_TRUE(testsvc::Drain());
        return code == 200;
    };
    int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // The same player joins with three end times and gets three rooms: ended three days ago, ended
    // an hour ago (given in milliseconds), and ending tomorrow.
    std::string old = join(now - 3 * 86400), recent = join((now - 3600) * 1000), running = join(now + 86400);
    // Checked at once, before the one-second schedule comes round, to prove that the room was
    // there to be pruned.
    ASSERT_TRUE(exists(old));
    // Longer than one interval and shorter than two, so at least one scheduled prune has had time
    // to run.
    std::this_thread::sleep_for(std::chrono::milliseconds(1600));
    EXPECT_FALSE(exists(old)) << "ended three days ago, kept one";
    EXPECT_TRUE(exists(recent)) << "ended an hour ago (milliseconds)";
    EXPECT_TRUE(exists(running));
}

}  // namespace
