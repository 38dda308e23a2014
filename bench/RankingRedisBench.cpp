// Ranking board load, ranking-service next to Redis in one run: builds a board of 10,000
// members, then measures score commits and fetches of the top 1000 with a fixed number of
// requests in flight over kept-alive loopback connections, and prints requests per second,
// latencies and, when redis-server and redis-benchmark are installed, the same board in Redis
// (no persistence) with ZADD and ZREVRANGE 0 999 WITHSCORES and the ratios.
//   bench_RankingRedisBench [--members N] [--requests N] [--fetches N] [--concurrency C] [--workers N]
//                           [--services DIR]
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

// Replies framed by Content-Length; `okCheck` looks at the status and body size.
struct Connection {
    int fd = -1;
    std::string in;
    Clock::time_point sent;
};

// Sends requests[i % size] until `total` have been answered, `concurrency` at a time, one per
// connection; at most `limit` long.
Figures Drive(int port, const std::vector<std::string>& requests, int total, int concurrency,
              size_t minBodyBytes, std::chrono::seconds limit = std::chrono::seconds(120)) {
    Figures f;
    std::vector<Connection> conns(static_cast<size_t>(concurrency));
    int ep = epoll_create1(0);
    int next = 0;
    std::vector<double> lat;
    lat.reserve(static_cast<size_t>(total));
    auto send = [&](Connection& c) {
        const std::string& r = requests[static_cast<size_t>(next++) % requests.size()];
        c.sent = Clock::now();
        size_t off = 0;
        while (off < r.size()) {
            ssize_t n = ::send(c.fd, r.data() + off, r.size() - off, MSG_NOSIGNAL);
            if (n <= 0) return false;
            off += static_cast<size_t>(n);
        }
        return true;
    };
    for (size_t i = 0; i < conns.size(); ++i) {
        conns[i].fd = Connect(port);
        if (conns[i].fd < 0) return f;
        epoll_event ev{};
        ev.events = EPOLLIN;
        ev.data.u32 = static_cast<uint32_t>(i);
        epoll_ctl(ep, EPOLL_CTL_ADD, conns[i].fd, &ev);
    }
    auto begin = Clock::now();
    int inFlight = 0;
    for (auto& c : conns)
        if (next < total && send(c)) ++inFlight;
    epoll_event events[64];
    char buf[65536];
    while (inFlight > 0 && Clock::now() - begin < limit) {
        int n = epoll_wait(ep, events, 64, 1000);
        for (int e = 0; e < n; ++e) {
            Connection& c = conns[events[e].data.u32];
            ssize_t r = recv(c.fd, buf, sizeof buf, 0);
            if (r <= 0) {
                --inFlight;
                ++f.failed;
                epoll_ctl(ep, EPOLL_CTL_DEL, c.fd, nullptr);
                continue;
            }
            c.in.append(buf, static_cast<size_t>(r));
            size_t headEnd = c.in.find("\r\n\r\n");
            if (headEnd == std::string::npos) continue;
            size_t cl = 0;
            size_t at = c.in.find("Content-Length: ");
            if (at != std::string::npos && at < headEnd)
                cl = std::strtoul(c.in.c_str() + at + 16, nullptr, 10);
            if (c.in.size() < headEnd + 4 + cl) continue;
            bool ok = c.in.compare(0, 12, "HTTP/1.1 200") == 0 && cl >= minBodyBytes;
            lat.push_back(std::chrono::duration<double, std::milli>(Clock::now() - c.sent).count());
            ++f.done;
            if (!ok) ++f.failed;
            // The service closes a kept-alive connection now and then; open the next one.
            bool closing = c.in.find("Connection: close") < headEnd;
            c.in.erase(0, headEnd + 4 + cl);
            --inFlight;
            if (closing) {
                epoll_ctl(ep, EPOLL_CTL_DEL, c.fd, nullptr);
                close(c.fd);
                c.in.clear();
                c.fd = Connect(port);
                if (c.fd < 0) continue;
                epoll_event ev{};
                ev.events = EPOLLIN;
                ev.data.u32 = events[e].data.u32;
                epoll_ctl(ep, EPOLL_CTL_ADD, c.fd, &ev);
            }
            if (next < total && send(c)) ++inFlight;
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

void Print(const char* name, const Figures& f, int concurrency) {
    std::printf("%-40s %7d requests  %2d in flight  %9.0f req/s  p50 %7.2f ms  p99 %7.2f ms  failed %d\n",
                name, f.done, concurrency, f.perSecond, f.p50, f.p99, f.failed);
}

bool OnPath(const char* program) {
    std::string cmd = std::string("command -v ") + program + " >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

// requests per second of one redis-benchmark run (its CSV output), 0 when it failed.
double RedisBenchmark(int port, int concurrency, int requests, const std::string& command, double* p99) {
    std::string cmd = "redis-benchmark -h 127.0.0.1 -p " + std::to_string(port) + " -c " +
                      std::to_string(concurrency) + " -n " + std::to_string(requests) + " -r 10000 --csv " +
                      command + " 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return 0;
    char line[1024];
    double rps = 0;
    while (fgets(line, sizeof line, p)) {
        // "name","rps","avg","min","p50","p95","p99","max"
        std::vector<std::string> fields;
        std::string cur;
        bool quoted = false;
        for (const char* c = line; *c && *c != '\n'; ++c) {
            if (*c == '"')
                quoted = !quoted;
            else if (*c == ',' && !quoted) {
                fields.push_back(cur);
                cur.clear();
            } else
                cur.push_back(*c);
        }
        fields.push_back(cur);
        if (fields.size() >= 2 && fields[0] != "test") {
            rps = std::atof(fields[1].c_str());
            if (p99 && fields.size() >= 7) *p99 = std::atof(fields[6].c_str());
        }
    }
    pclose(p);
    return rps;
}

// Fills the Redis board with the same members, pipelined.
bool FillRedis(int port, int members) {
    int fd = Connect(port);
    if (fd < 0) return false;
    std::mt19937 rng(7);
    std::string batch;
    for (int i = 0; i < members; ++i) {
        std::string member = "member:" + std::to_string(i), score = std::to_string(rng() % 100000);
        batch += "*4\r\n$4\r\nZADD\r\n$5\r\nboard\r\n$" + std::to_string(score.size()) + "\r\n" + score +
                 "\r\n$" + std::to_string(member.size()) + "\r\n" + member + "\r\n";
    }
    send(fd, batch.data(), batch.size(), MSG_NOSIGNAL);
    int replies = 0;
    char buf[65536];
    while (replies < members) {
        pollfd pfd{fd, POLLIN, 0};
        if (poll(&pfd, 1, 5000) <= 0) break;
        ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        replies += static_cast<int>(std::count(buf, buf + n, '\n'));
    }
    close(fd);
    return replies >= members;
}

}  // namespace

int main(int argc, char** argv) {
    int members = 10000, requests = 60000, fetches = 6000, concurrency = 32;
    std::string workers;  // the service's default unless given
    std::string dir =
        std::filesystem::canonical("/proc/self/exe").parent_path().parent_path().string() + "/services";
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--members") members = std::max(1000, std::atoi(argv[i + 1]));
        if (a == "--requests") requests = std::max(1, std::atoi(argv[i + 1]));
        if (a == "--fetches") fetches = std::max(1, std::atoi(argv[i + 1]));
        if (a == "--concurrency") concurrency = std::clamp(std::atoi(argv[i + 1]), 1, 512);
        if (a == "--services") dir = argv[i + 1];
        if (a == "--workers") workers = argv[i + 1];
    }
    signal(SIGPIPE, SIG_IGN);
    auto tmp = std::filesystem::temp_directory_path() / ("ranking_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(tmp);

    Child svc;
    if (!Spawn(svc,
               {dir + "/ranking/ranking-service", "--port", "0", "--db", (tmp / "ranking.db").string(),
                "--bundles", kBundle},
               true)) {
        std::fprintf(stderr, "cannot start ranking-service from %s\n", dir.c_str());
        Stop(svc);
        return 1;
    }
    std::mt19937_64 rng(42);
    std::vector<std::string> fill, commits, fetch;
    for (int i = 0; i < members; ++i) fill.push_back(Commit(i, static_cast<uint32_t>(rng() % 100000), rng));
    for (int i = 0; i < std::min(requests, 20000); ++i)
        commits.push_back(Commit(static_cast<int>(rng() % static_cast<uint64_t>(members)),
                                 static_cast<uint32_t>(rng() % 100000), rng));
    pb::FetchRankingReq top;
    top.set_bundle_id(kBundle);
    top.set_ranking_id(kRanking);
    top.set_user_geo("DE");
    top.set_start(0);
    top.set_end(999);
    fetch.push_back(SignedPost("/v1/r/fetch", top, rng));

    std::printf("board of %d members, %d requests in flight, SQLite file %s\n", members, concurrency,
                (tmp / "ranking.db").string().c_str());
    Figures built = Drive(svc.port, fill, members, concurrency, 0);
    Print("ranking-service build board (commits)", built, concurrency);
    Figures commit = Drive(svc.port, commits, requests, concurrency, 0);
    Print("ranking-service commit", commit, concurrency);
    // A top list of 1000 entries of about 60 bytes each: anything much shorter is a failure.
    Figures top1000 = Drive(svc.port, fetch, fetches, concurrency, 1000 * 40);
    Print("ranking-service fetch top 1000", top1000, concurrency);
    std::vector<std::string> mixed;
    for (size_t i = 0; i < 2000; ++i) mixed.push_back(i % 2 ? fetch[0] : commits[i]);
    Figures mix = Drive(svc.port, mixed, fetches, concurrency, 0);
    Print("ranking-service commit + fetch top 1000", mix, concurrency);
    Stop(svc);

    if (!OnPath("redis-server") || !OnPath("redis-benchmark")) {
        std::printf("redis: skipped (redis-server or redis-benchmark not installed)\n");
    } else {
        Child redis;
        int port = FreePort();
        if (!Spawn(redis,
                   {"redis-server", "--port", std::to_string(port), "--bind", "127.0.0.1", "--save", "",
                    "--appendonly", "no", "--dir", tmp.string()},
                   false) ||
            !FillRedis(port, members)) {
            std::printf("redis: skipped (redis-server did not start)\n");
        } else {
            double zaddP99 = 0, rangeP99 = 0;
            double zadd = RedisBenchmark(port, concurrency, requests,
                                         "ZADD board __rand_int__ member:__rand_int__", &zaddP99);
            double range =
                RedisBenchmark(port, concurrency, fetches, "ZREVRANGE board 0 999 WITHSCORES", &rangeP99);
            std::printf("%-40s %7d requests  %2d in flight  %9.0f req/s  p99 %7.2f ms\n", "redis ZADD",
                        requests, concurrency, zadd, zaddP99);
            std::printf("%-40s %7d requests  %2d in flight  %9.0f req/s  p99 %7.2f ms\n",
                        "redis ZREVRANGE 0 999 WITHSCORES", fetches, concurrency, range, rangeP99);
            if (zadd > 0 && range > 0) {
                std::printf("ratio commit / ZADD            %.2f (target at least 0.50)\n",
                            commit.perSecond / zadd);
                std::printf("ratio fetch top 1000 / ZREVRANGE %.2f (target at least 1.00)\n",
                            top1000.perSecond / range);
            }
        }
        Stop(redis);
    }
    std::filesystem::remove_all(tmp);
    return 0;
}
