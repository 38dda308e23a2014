// Ranking board load, ranking-service next to Redis in one run. Both get the same board of
// 10,000 members; then, with 1, 16 and 64 clients (one kept-alive loopback connection each, one
// request in flight per client, no pipelining), idle and again with four busy processes beside
// them, it measures side by side:
//   commit         score commits against ZADD
//   fetch changed  a commit that takes first place followed by a fetch of the top 1000, against
//                  ZADD + ZREVRANGE 0 999 WITHSCORES: the top changes before every fetch
//   fetch cached   fetches of the top 1000 alone (the service answers its kept page)
// and prints each as requests (or pairs) per second with the ratio service / Redis. Redis runs
// with appendonly yes and appendfsync everysec, so what it acknowledges survives a SIGKILL but for
// about a second; ranking-service keeps its own promise (docs/services.md, "What a crash can lose").
// Without redis-server on the PATH only the service's figures are printed.
//   bench_RankingRedisBench [--members N] [--requests N] [--fetches N] [--clients 1,16,64] [--busy N]
//                           [--workers N] [--services DIR]
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/Md5.h"
#include "rankinglist.pb.h"

namespace pb = com::corvane::rankinglist::r;

namespace {

using Clock = std::chrono::steady_clock;
const std::string kBundle = "com.bench.balls";
const std::string kRanking = "world.player.ranking";

struct Child {
    pid_t pid = -1;
    int port = 0;
    std::thread drain;
};

// Starts argv[0] with its output on a pipe; `portFromLine` reads the port from the first line.
bool Spawn(Child& c, std::vector<std::string> args, bool readPort) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    c.pid = fork();
    if (c.pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        dup2(fds[1], STDERR_FILENO);
        close(fds[0]);
        close(fds[1]);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(fds[1]);
    FILE* out = fdopen(fds[0], "r");
    if (readPort) {
        char line[512] = {};
        if (!fgets(line, sizeof line, out)) return false;
        const char* p = std::strstr(line, "127.0.0.1:");
        if (!p) return false;
        c.port = std::atoi(p + 10);
    }
    c.drain = std::thread([out] {
        char buf[8192];
        while (fread(buf, 1, sizeof buf, out) > 0) {
        }
        fclose(out);
    });
    return true;
}

void Stop(Child& c) {
    if (c.pid > 0) {
        kill(c.pid, SIGTERM);
        waitpid(c.pid, nullptr, 0);
    }
    if (c.drain.joinable()) c.drain.join();
}

int Connect(int port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    for (int attempt = 0; attempt < 200; ++attempt) {
        if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
            int one = 1;
            setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            return fd;
        }
        close(fd);
        fd = socket(AF_INET, SOCK_STREAM, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    close(fd);
    return -1;
}

int FreePort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    close(fd);
    return ntohs(a.sin_port);
}

std::string Nonce(std::mt19937_64& rng) {
    static const char* hex = "0123456789abcdef";
    std::string n(36, '-');
    for (size_t i = 0; i < n.size(); ++i)
        if (i != 8 && i != 13 && i != 18 && i != 23) n[i] = hex[rng() % 16];
    return n;
}

// One signed POST as the game's client sends it, ready to write to a kept-alive connection.
std::string SignedPost(const std::string& path, const google::protobuf::MessageLite& msg,
                       std::mt19937_64& rng) {
    std::string body = msg.SerializeAsString();
    for (size_t i = 0; i < body.size(); ++i)
        body[i] = static_cast<char>(body[i] ^ kBundle[i % kBundle.size()]);
    std::string nonce = Nonce(rng);
    std::string head =
        "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nx-ass-bid: " + kBundle + "\r\nx-ass-nid: " + nonce +
        "\r\nx-ass-sn: " + plat::Md5::Hex(body + nonce) +
        "\r\nContent-Type: application/octet-stream\r\nContent-Length: " + std::to_string(body.size()) +
        "\r\n\r\n";
    return head + body;
}

std::string Commit(int member, uint32_t score, std::mt19937_64& rng) {
    pb::RankingScoreCommitReq m;
    m.set_bundle_id(kBundle);
    m.set_ranking_id(kRanking);
    m.set_user_id("member:" + std::to_string(member));
    m.set_user_geo("DE");
    m.add_score(score);
    m.set_extends_info("{\"name\":\"player " + std::to_string(member) + "\",\"level\":120,\"avatar\":7}");
    return SignedPost("/v1/r/commit", m, rng);
}

struct Figures {
    double perSecond = 0, p50 = 0, p99 = 0;
    int done = 0, failed = 0;
};

enum class Protocol { Http, Resp };

// The end of the RESP reply that starts at `pos`, or npos while it has not fully arrived.
size_t RespEnd(const std::string& s, size_t pos) {
    if (pos >= s.size()) return std::string::npos;
    const size_t eol = s.find("\r\n", pos);
    if (eol == std::string::npos) return std::string::npos;
    const char type = s[pos];
    if (type == '$') {
        const long len = std::strtol(s.c_str() + pos + 1, nullptr, 10);
        if (len < 0) return eol + 2;
        const size_t end = eol + 2 + static_cast<size_t>(len) + 2;
        return end <= s.size() ? end : std::string::npos;
    }
    if (type == '*') {
        const long n = std::strtol(s.c_str() + pos + 1, nullptr, 10);
        size_t at = eol + 2;
        for (long i = 0; i < n; ++i) {
            at = RespEnd(s, at);
            if (at == std::string::npos) return at;
        }
        return at;
    }
    return eol + 2;
}

struct Connection {
    int fd = -1;
    std::string in;
    Clock::time_point sent;
    long unit = 0;  // the unit of work it is on, and the step of that unit
    int step = 0;
};

// Runs `units` units of work over `clients` connections, one request in flight on each. A unit is
// `stride` requests sent one after the other on one connection: requests[unit * stride + step]
// (wrapping around the list). `minBody[step]` is the least body an HTTP answer of that step must
// carry. Figures count units; the latency is the whole unit's.
Figures Drive(Protocol proto, int port, const std::vector<std::string>& requests, int stride, long units,
              int clients, const std::vector<size_t>& minBody,
              std::chrono::seconds limit = std::chrono::seconds(120)) {
    Figures f;
    std::vector<Connection> conns(static_cast<size_t>(clients));
    int ep = epoll_create1(0);
    long nextUnit = 0;
    std::vector<double> lat;
    lat.reserve(static_cast<size_t>(units));
    auto send = [&](Connection& c) {
        const std::string& r =
            requests[static_cast<size_t>(c.unit * stride + c.step) % requests.size()];
        size_t off = 0;
        while (off < r.size()) {
            ssize_t n = ::send(c.fd, r.data() + off, r.size() - off, MSG_NOSIGNAL);
            if (n <= 0) return false;
            off += static_cast<size_t>(n);
        }
        return true;
    };
    auto startUnit = [&](Connection& c) {
        if (nextUnit >= units) return false;
        c.unit = nextUnit++;
        c.step = 0;
        c.sent = Clock::now();
        return send(c);
    };
    auto watch = [&](size_t i) {
        epoll_event ev{};
        ev.events = EPOLLIN;
        ev.data.u32 = static_cast<uint32_t>(i);
        epoll_ctl(ep, EPOLL_CTL_ADD, conns[i].fd, &ev);
    };
    for (size_t i = 0; i < conns.size(); ++i) {
        conns[i].fd = Connect(port);
        if (conns[i].fd < 0) return f;
        watch(i);
    }
    auto begin = Clock::now();
    int inFlight = 0;
    for (auto& c : conns)
        if (startUnit(c)) ++inFlight;
    epoll_event events[128];
    char buf[65536];
    while (inFlight > 0 && Clock::now() - begin < limit) {
        int n = epoll_wait(ep, events, 128, 1000);
        for (int e = 0; e < n; ++e) {
            const size_t index = events[e].data.u32;
            Connection& c = conns[index];
            ssize_t r = recv(c.fd, buf, sizeof buf, 0);
            if (r <= 0) {
                --inFlight;
                ++f.failed;
                epoll_ctl(ep, EPOLL_CTL_DEL, c.fd, nullptr);
                continue;
            }
            c.in.append(buf, static_cast<size_t>(r));
            bool ok = true, closing = false;
            if (proto == Protocol::Http) {
                size_t headEnd = c.in.find("\r\n\r\n");
                if (headEnd == std::string::npos) continue;
                size_t cl = 0;
                size_t at = c.in.find("Content-Length: ");
                if (at != std::string::npos && at < headEnd)
                    cl = std::strtoul(c.in.c_str() + at + 16, nullptr, 10);
                if (c.in.size() < headEnd + 4 + cl) continue;
                const size_t need = static_cast<size_t>(c.step) < minBody.size() ? minBody[c.step] : 0;
                ok = c.in.compare(0, 12, "HTTP/1.1 200") == 0 && cl >= need;
                // The service closes a kept-alive connection now and then; open the next one.
                closing = c.in.find("Connection: close") < headEnd;
                c.in.erase(0, headEnd + 4 + cl);
            } else {
                const size_t end = RespEnd(c.in, 0);
                if (end == std::string::npos) continue;
                ok = c.in[0] != '-';
                c.in.erase(0, end);
            }
            if (!ok) ++f.failed;
            if (closing) {
                epoll_ctl(ep, EPOLL_CTL_DEL, c.fd, nullptr);
                close(c.fd);
                c.in.clear();
                c.fd = Connect(port);
                if (c.fd < 0) {
                    --inFlight;
                    continue;
                }
                watch(index);
            }
            if (++c.step < stride) {
                if (!send(c)) {
                    --inFlight;
                    ++f.failed;
                }
                continue;
            }
            lat.push_back(std::chrono::duration<double, std::milli>(Clock::now() - c.sent).count());
            ++f.done;
            if (!startUnit(c)) --inFlight;
        }
    }
    double secs = std::chrono::duration<double>(Clock::now() - begin).count();
    for (auto& c : conns) close(c.fd);
    close(ep);
    std::sort(lat.begin(), lat.end());
    if (!lat.empty()) {
        f.p50 = lat[lat.size() / 2];
        f.p99 = lat[std::min(lat.size() - 1, lat.size() * 99 / 100)];
    }
    f.perSecond = f.done / secs;
    return f;
}

bool OnPath(const char* program) {
    std::string cmd = std::string("command -v ") + program + " >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

std::string Resp(std::initializer_list<std::string> args) {
    std::string s = "*" + std::to_string(args.size()) + "\r\n";
    for (const std::string& a : args) s += "$" + std::to_string(a.size()) + "\r\n" + a + "\r\n";
    return s;
}

// Fills the Redis board with the same members, pipelined.
bool FillRedis(int port, int members) {
    std::mt19937 rng(7);
    std::vector<std::string> adds;
    for (int i = 0; i < members; ++i)
        adds.push_back(Resp({"ZADD", "board", std::to_string(rng() % 100000), "member:" + std::to_string(i)}));
    Figures f = Drive(Protocol::Resp, port, adds, 1, members, 16, {});
    return f.done == members && f.failed == 0;
}

// Processes that keep one core each busy until they are killed.
struct BusyProcesses {
    std::vector<pid_t> pids;
    explicit BusyProcesses(int n) {
        for (int i = 0; i < n; ++i) {
            pid_t pid = fork();
            if (pid == 0) {
                volatile unsigned long x = 0;
                for (;;) x = x + 1;
            }
            if (pid > 0) pids.push_back(pid);
        }
    }
    ~BusyProcesses() {
        for (pid_t p : pids) kill(p, SIGKILL);
        for (pid_t p : pids) waitpid(p, nullptr, 0);
    }
};

void PrintPair(const char* what, const Figures& svc, const Figures* redis, const char* unit) {
    std::printf("  %-14s service %9.0f %s/s p99 %7.2f ms failed %d", what, svc.perSecond, unit, svc.p99,
                svc.failed);
    if (redis)
        std::printf("  | redis %9.0f %s/s p99 %7.2f ms failed %d  | ratio %.2f", redis->perSecond, unit, redis->p99,
                    redis->failed, redis->perSecond > 0 ? svc.perSecond / redis->perSecond : 0);
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    int members = 10000, requests = 20000, fetches = 2000, busy = 4;
    std::vector<int> clientCounts{1, 16, 64};
    std::string workers;  // the service's default unless given
    std::string dir =
        std::filesystem::canonical("/proc/self/exe").parent_path().parent_path().string() + "/services";
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--members") members = std::max(1000, std::atoi(argv[i + 1]));
        if (a == "--requests") requests = std::max(1, std::atoi(argv[i + 1]));
        if (a == "--fetches") fetches = std::max(1, std::atoi(argv[i + 1]));
        if (a == "--busy") busy = std::clamp(std::atoi(argv[i + 1]), 0, 64);
        if (a == "--services") dir = argv[i + 1];
        if (a == "--workers") workers = argv[i + 1];
        if (a == "--clients") {
            clientCounts.clear();
            for (const char* c = argv[i + 1]; *c;) {
                clientCounts.push_back(std::clamp(std::atoi(c), 1, 512));
                while (*c && *c != ',') ++c;
                if (*c == ',') ++c;
            }
            if (clientCounts.empty()) clientCounts.push_back(16);
        }
    }
    signal(SIGPIPE, SIG_IGN);
    auto tmp = std::filesystem::temp_directory_path() / ("ranking_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(tmp);

    Child svc;
    std::vector<std::string> svcArgs{dir + "/ranking/ranking-service", "--port", "0", "--db",
                                     (tmp / "ranking.db").string(), "--bundles", kBundle};
    if (!workers.empty()) svcArgs.insert(svcArgs.end(), {"--workers", workers});
    if (!Spawn(svc, svcArgs, true)) {
        std::fprintf(stderr, "cannot start ranking-service from %s\n", dir.c_str());
        Stop(svc);
        return 1;
    }
    Child redis;
    int redisPort = 0;
    if (!OnPath("redis-server")) {
        std::printf("redis: skipped (redis-server not installed)\n");
    } else {
        redisPort = FreePort();
        if (!Spawn(redis,
                   {"redis-server", "--port", std::to_string(redisPort), "--bind", "127.0.0.1", "--save", "",
                    "--appendonly", "yes", "--appendfsync", "everysec", "--dir", tmp.string()},
                   false) ||
            !FillRedis(redisPort, members)) {
            std::printf("redis: skipped (redis-server did not start)\n");
            redisPort = 0;
        }
    }

    std::mt19937_64 rng(42);
    std::vector<std::string> fill, commits, zadds;
    for (int i = 0; i < members; ++i) fill.push_back(Commit(i, static_cast<uint32_t>(rng() % 100000), rng));
    for (int i = 0; i < requests; ++i) {
        const int member = static_cast<int>(rng() % static_cast<uint64_t>(members));
        const uint32_t score = static_cast<uint32_t>(rng() % 100000);
        commits.push_back(Commit(member, score, rng));
        zadds.push_back(Resp({"ZADD", "board", std::to_string(score), "member:" + std::to_string(member)}));
    }
    pb::FetchRankingReq top;
    top.set_bundle_id(kBundle);
    top.set_ranking_id(kRanking);
    top.set_user_geo("DE");
    top.set_start(0);
    top.set_end(999);
    const std::string fetch = SignedPost("/v1/r/fetch", top, rng);
    const std::string range = Resp({"ZREVRANGE", "board", "0", "999", "WITHSCORES"});
    // Each fetch of the changed top follows a commit that takes first place: scores grow past any
    // the board holds, so every one of them changes the top.
    uint32_t firstPlace = 1000000;
    auto changedTop = [&](bool forRedis) {
        std::vector<std::string> list;
        for (int i = 0; i < fetches; ++i) {
            const int member = static_cast<int>(rng() % static_cast<uint64_t>(members));
            const uint32_t score = ++firstPlace;
            if (forRedis)
                list.push_back(Resp({"ZADD", "board", std::to_string(score), "member:" + std::to_string(member)}));
            else
                list.push_back(Commit(member, score, rng));
            list.push_back(forRedis ? range : fetch);
        }
        return list;
    };

    std::printf("board of %d members, one request in flight per client, SQLite file %s\n", members,
                (tmp / "ranking.db").string().c_str());
    Figures built = Drive(Protocol::Http, svc.port, fill, 1, members, 16, {});
    std::printf("ranking-service built the board: %.0f commits/s, failed %d\n", built.perSecond, built.failed);
    if (redisPort) std::printf("redis: appendonly yes, appendfsync everysec\n");
    // A top list of 1000 entries of about 60 bytes each: anything much shorter is a failure.
    const size_t topBytes = 1000 * 40;
    double worst = 0;
    bool any = false;
    for (int load = 0; load < (busy > 0 ? 2 : 1); ++load) {
        std::unique_ptr<BusyProcesses> spinning;
        if (load == 1) spinning = std::make_unique<BusyProcesses>(busy);
        for (int clients : clientCounts) {
            std::printf("%d client%s, %s\n", clients, clients == 1 ? "" : "s",
                        load == 0 ? "idle" : (std::to_string(busy) + " busy processes").c_str());
            auto ratio = [&](const Figures& a, const Figures& b) {
                if (b.perSecond <= 0) return;
                const double r = a.perSecond / b.perSecond;
                if (!any || r < worst) worst = r;
                any = true;
            };
            Figures c = Drive(Protocol::Http, svc.port, commits, 1, requests, clients, {});
            Figures z;
            if (redisPort) z = Drive(Protocol::Resp, redisPort, zadds, 1, requests, clients, {});
            PrintPair("commit", c, redisPort ? &z : nullptr, "req");
            if (redisPort) ratio(c, z);

            const std::vector<std::string> svcChanged = changedTop(false), redisChanged = changedTop(true);
            Figures fc = Drive(Protocol::Http, svc.port, svcChanged, 2, fetches, clients, {0, topBytes});
            Figures rc;
            if (redisPort) rc = Drive(Protocol::Resp, redisPort, redisChanged, 2, fetches, clients, {});
            PrintPair("fetch changed", fc, redisPort ? &rc : nullptr, "pairs");
            if (redisPort) ratio(fc, rc);

            Figures fk = Drive(Protocol::Http, svc.port, {fetch}, 1, fetches, clients, {topBytes});
            Figures rk;
            if (redisPort) rk = Drive(Protocol::Resp, redisPort, {range}, 1, fetches, clients, {});
            PrintPair("fetch cached", fk, redisPort ? &rk : nullptr, "req");
            if (redisPort) ratio(fk, rk);
        }
    }
    if (any) std::printf("lowest ratio service / redis %.2f (target at least 1.00)\n", worst);
    Stop(svc);
    Stop(redis);
    std::filesystem::remove_all(tmp);
    return 0;
}
