// guild-chat-load: 2,000 chat clients (100 guilds of 20) against a guild chat server in a child
// process, each signing in, heartbeating and sending one message a second. Prints the server's
// CPU use and memory and the relay and acknowledgement latencies (median, 99th percentile).
//   guild-chat-load [--clients N] [--seconds S] [--heartbeat-ms H] [--sync full|normal]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <asio.hpp>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include "guild_offline_message.pb.h"
#include "guild_socket.pb.h"
#include "platform/net/SocketFrameReader.h"
#include "services/guild/ChatServer.h"
#include "services/guild/GuildService.h"
#include "services/guild/GuildStore.h"

namespace gp = com::corvane::guild::p;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

namespace {

constexpr const char* kKey = "com.quvane.ballchain";
// Client i belongs to guild i / 20, both when the database is filled and when the clients are
// created: client 45 is "u45" in "g2". The two places must agree.
constexpr int kGuildSize = 20;

std::string Id(char prefix, long n) {
    std::string s(1, prefix);
    s += std::to_string(n);
    return s;
}

// A steady clock is not moved by time corrections. Its values can be compared here because sending
// and receiving clients live in the same process.
int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// Wraps the data twice: in a Package that tells its type, then in the stream framing that
// SocketFrameReader takes off again in Read.
std::string Frame(uint32_t type, const std::string& data) {
    gp::Package p;
    p.set_type(type);
    p.set_data(data);
    std::string f;
    plat::SocketFrameReader::Frame(p.SerializeAsString(), f);
    return f;
}

// Shared by the clients on all I/O threads, hence atomic counters and a mutex around the two
// vectors.
struct Samples {
    std::mutex mu;
    std::vector<double> relayMs, ackMs;
    std::atomic<long> sent{0}, relayed{0}, acked{0}, heartbeats{0};
};

// One simulated player. Its handlers hold a shared_ptr to it, so it lives as long as an operation
// is pending, and it must be owned by a shared_ptr before Start is called. Its own members need no
// lock, since its handlers run on one thread.
struct Client : std::enable_shared_from_this<Client> {
    tcp::socket socket;
    asio::steady_timer chat, beat;
    std::string user, guild;
    int heartbeatMs;
    Samples& samples;
    plat::SocketFrameReader frames;
    char buf[8192];
    // The front element is the frame being written. It must stay in place until the write ends,
    // and push_back on a deque does not move it.
    std::deque<std::string> out;
    std::map<std::string, int64_t> pending;  // mid -> send time
    long seq = 0;
    bool stop = false;

    Client(asio::io_context& io, std::string u, std::string g, int hb, Samples& s)
        : socket(io),
          chat(io),
          beat(io),
          user(std::move(u)),
          guild(std::move(g)),
          heartbeatMs(hb),
          samples(s) {}

    // The offset delays the first message, and the heartbeat by one period more, so that clients
    // do not send in step.
    void Start(const tcp::endpoint& ep, int offsetMs) {
        auto self = shared_from_this();
        socket.async_connect(ep, [self, offsetMs](asio::error_code ec) {
            // A client that cannot connect starts neither timers nor reads; it simply adds nothing
            // to the counts.
            if (ec) return;
            self->socket.set_option(tcp::no_delay(true));
            gp::SignIn s;
            s.set_app_key(kKey), s.set_platform(2), s.set_group_id(self->guild), s.set_user_id(self->user);
            // Queued before the timers are set, so the sign-in is the first frame on the
            // connection.
            self->Write(Frame(1, s.SerializeAsString()));
            self->Read();
            self->ScheduleChat(offsetMs);
            self->ScheduleBeat(offsetMs + self->heartbeatMs);
        });
    }
    void Write(std::string f) {
        out.push_back(std::move(f));
        // A size of 1 means no write was running. Otherwise the running one takes up the new frame
        // when it ends; two writes at once could mix their bytes.
        if (out.size() == 1) Flush();
    }
    void Flush() {
        auto self = shared_from_this();
        asio::async_write(socket, asio::buffer(out.front()), [self](asio::error_code ec, size_t) {
            if (ec) return;
            self->out.pop_front();
            if (!self->out.empty()) self->Flush();
        });
    }
    void ScheduleChat(int ms) {
        auto self = shared_from_this();
        chat.expires_after(std::chrono::milliseconds(ms));
        chat.async_wait([self](asio::error_code ec) {
            if (ec || self->stop) return;
            gp::Message m;
            m.set_app_key(kKey), m.set_platform(2), m.set_fid(self->user), m.set_tid(self->guild);
            m.set_guild_id(self->guild), m.set_type(1);
            // User and running number make the id unique, such as "u5-0" and then "u5-1", which
            // lets a reply be matched to its message.
            m.set_mid(self->user + "-" + std::to_string(self->seq++));
            const int64_t t = NowNs();
            // The send time travels in the text, so a receiving client can work out the relay
            // latency without asking the sender.
            m.set_content("t=" + std::to_string(t));
            self->pending[m.mid()] = t;
            self->Write(Frame(4, m.SerializeAsString()));
            ++self->samples.sent;
            // The next message is timed from the end of this handler, so a client sends slightly
            // less than one a second.
            self->ScheduleChat(1000);
        });
    }
    void ScheduleBeat(int ms) {
        auto self = shared_from_this();
        beat.expires_after(std::chrono::milliseconds(ms));
        beat.async_wait([self](asio::error_code ec) {
            if (ec || self->stop) return;
            self->Write(Frame(3, ""));
            ++self->samples.heartbeats;
            self->ScheduleBeat(self->heartbeatMs);
        });
    }
    void Read() {
        auto self = shared_from_this();
        socket.async_read_some(asio::buffer(buf), [self](asio::error_code ec, size_t n) {
            if (ec) return;
            self->frames.Append(self->buf, n);
            // One read may bring part of a frame or several frames, so complete ones are taken out
            // in a loop and the rest waits in the reader.
            std::string body;
            while (self->frames.Next(body)) self->OnFrame(body);
            self->Read();
        });
    }
    // Takes relayed messages (type 4) and acknowledgements (type 5) and ignores other types. A
    // sent message can give several relay samples, one for each client it reaches, but at most one
    // acknowledgement sample.
    void OnFrame(const std::string& body) {
        gp::Package p;
        if (!p.ParseFromString(body)) return;
        const int64_t now = NowNs();
        if (p.type() == 4) {
            gp::Message m;
            // The prefix is checked before the number is parsed, so messages with other text are
            // left out of the samples.
            if (!m.ParseFromString(p.data()) || m.content().rfind("t=", 0) != 0) return;
            // Nanoseconds to milliseconds: a difference of 2,500,000 gives 2.5.
            double ms = (now - std::stoll(m.content().substr(2))) / 1e6;
            ++samples.relayed;
            std::lock_guard l(samples.mu);
            samples.relayMs.push_back(ms);
        } else if (p.type() == 5) {
            gp::MessageReply r;
            if (!r.ParseFromString(p.data())) return;
            auto it = pending.find(r.mid());
            if (it == pending.end()) return;
            double ms = (now - it->second) / 1e6;
            // Removing the entry keeps the map small and makes a second reply to the same id count
            // for nothing.
            pending.erase(it);
            ++samples.acked;
            std::lock_guard l(samples.mu);
            samples.ackMs.push_back(ms);
        }
    }
    void Stop() {
        // Cancelling does not reach a timer handler that is already queued with success; the flag
        // stops that one from sending and setting the timer again.
        stop = true;
        asio::error_code ec;
        chat.cancel();
        beat.cancel();
        socket.close(ec);
    }
};

// Works on a copy, as it has to sort. The position is rounded down: of five values, 0.99 gives
// 3.96 and so the fourth smallest, and 0.5 gives the third.
double Percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(q * (v.size() - 1)))];
}

// utime + stime of a process in seconds, and its resident memory now and at its peak (kB).
void ProcStats(pid_t pid, double& cpuSeconds, long& rssKb, long& peakKb) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    // The process name stands in parentheses and may hold spaces or a ")", so splitting starts
    // after the last one. The first field is then the state, which puts utime at index 11 and
    // stime at 12.
    std::istringstream rest(text.substr(text.rfind(')') + 2));
    std::vector<std::string> f((std::istream_iterator<std::string>(rest)), {});
    // Both times are counted in clock ticks: at 100 ticks a second, 250 ticks are 2.5 seconds.
    const double tick = static_cast<double>(sysconf(_SC_CLK_TCK));
    cpuSeconds = f.size() > 12 ? (std::stod(f[11]) + std::stod(f[12])) / tick : 0;
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        // The number follows the six characters of the label, and atol stops at the unit. A
        // missing line leaves the caller's value as it was.
        if (line.rfind("VmRSS:", 0) == 0) rssKb = std::atol(line.c_str() + 6);
        if (line.rfind("VmHWM:", 0) == 0) peakKb = std::atol(line.c_str() + 6);
    }
}

}  // namespace

int main(int argc, char** argv) {
    int clients = 2000, seconds = 20, heartbeatMs = 5000;
    std::string sync = "full";  // as guild-service runs by default
    // Arguments are read in pairs; unknown names and a last argument without a partner are passed
    // over.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string n = argv[i];
        // Text that is not a number gives 0, which the lower bounds below raise to the smallest
        // value allowed.
        int v = std::atoi(argv[i + 1]);
        if (n == "--clients")
            clients = std::max(1, v);
        else if (n == "--seconds")
            seconds = std::max(2, v);
        else if (n == "--heartbeat-ms")
            heartbeatMs = std::max(100, v);
        else if (n == "--sync")
            sync = argv[i + 1];
    }
    // The process id keeps two runs at the same time out of each other's files.
    const auto dir = std::filesystem::temp_directory_path() / ("guild-chat-load-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string db = (dir / "guild.db").string();
    {
        // The inner block ends the store's life before the fork, so the child does not inherit
        // this object.
        gsvc::GuildStore store;
        std::string error;
        if (!store.Open(db, error)) return std::fprintf(stderr, "db: %s\n", error.c_str()), 1;
        for (int i = 0; i < clients; ++i) {
            const std::string g = Id('g', i / kGuildSize);
            // The first client of each twenty creates the guild and is its owner; below, that same
            // client gets role 2 and the others role 4.
            if (i % kGuildSize == 0) {
                gp::GuildInfo info;
                info.set_id(g), info.set_name(g), info.set_owner_id(Id('u', i)), info.set_type(1);
                store.SaveGuild(info);
            }
            gp::Player p;
            p.set_user_id(Id('u', i)), p.set_guild_id(g), p.set_role(i % kGuildSize == 0 ? 2 : 4);
            store.SaveUser(p);
        }
    }

    int pipeFd[2];
    if (pipe(pipeFd) != 0) return 1;
    // The fork comes before the I/O threads are started, because a child keeps only the thread
    // that called fork.
    pid_t child = fork();
    if (child == 0) {
        close(pipeFd[0]);
        // Blocked before the service's threads start, so that only sigwait below takes it.
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, SIGTERM);
        sigprocmask(SIG_BLOCK, &set, nullptr);
        gsvc::GuildService service;
        std::string error;
        gsvc::GuildStoreSettings settings;
        // Whatever word is given, only "normal" turns full sync off; the report at the end follows
        // the same rule.
        settings.syncFull = sync != "normal";
        if (!service.Open(db, gsvc::GuildService::DefaultAppKeys(), settings, gsvc::ChatLimits{}, error))
            _exit(1);
        // Port 0 lets the system choose, so runs do not clash over a fixed port. The number
        // reaches the parent through the pipe.
        uint16_t port = service.StartChat("127.0.0.1", 0);
        if (write(pipeFd[1], &port, sizeof port) != sizeof port) _exit(1);
        close(pipeFd[1]);
        int sig = 0;
        sigwait(&set, &sig);
        service.Stop();
        // _exit skips the exit handlers and stdio buffers that were copied from the parent.
        _exit(0);
    }
    // With the parent's write end closed, a child that exits early makes the read below return 0;
    // left open, it would keep the parent waiting forever.
    close(pipeFd[1]);
    uint16_t port = 0;
    if (read(pipeFd[0], &port, sizeof port) != sizeof port || port == 0)
        return std::fprintf(stderr, "no server\n"), 1;

    Samples samples;
    // One I/O context per thread: a client's handlers never run on two threads at once.
    constexpr int kThreads = 4;
    std::vector<std::unique_ptr<asio::io_context>> ios;
    // The guards keep run from returning while a context has nothing to do.
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> works;
    for (int t = 0; t < kThreads; ++t) {
        ios.push_back(std::make_unique<asio::io_context>());
        works.push_back(asio::make_work_guard(*ios.back()));
    }
    std::vector<std::shared_ptr<Client>> all;
    // A fixed seed gives the same start offsets on each run, which keeps results comparable.
    std::mt19937 rng(7);
    const tcp::endpoint ep(asio::ip::make_address("127.0.0.1"), port);
    for (int i = 0; i < clients; ++i) {
        auto c = std::make_shared<Client>(*ios[i % kThreads], Id('u', i), Id('g', i / kGuildSize),
                                          heartbeatMs, samples);
        // First messages are spread over 1000 to 1999 ms after connecting. The connects make no
        // progress until the threads below call run.
        c->Start(ep, 1000 + static_cast<int>(rng() % 1000));
        all.push_back(c);
    }
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) threads.emplace_back([&ios, t] { ios[t]->run(); });

    // Warm-up: connections and sign-ins, then the first message of every client.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    {
        // Latencies from the warm-up are thrown away. The counters keep running, so the number of
        // sent messages is taken as a difference from sent0.
        std::lock_guard l(samples.mu);
        samples.relayMs.clear();
        samples.ackMs.clear();
    }
    double cpu0, cpu1;
    long rss = 0, peak = 0;
    ProcStats(child, cpu0, rss, peak);
    const auto t0 = Clock::now();
    const long sent0 = samples.sent;
    // The warm-up is part of --seconds: 20 leaves 18 seconds of measuring.
    std::this_thread::sleep_for(std::chrono::seconds(seconds - 2));
    ProcStats(child, cpu1, rss, peak);
    const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    const long sent = samples.sent - sent0;

    // Stop is posted to the context the client was created on, with the same i % kThreads, so it
    // cannot run beside that client's other handlers.
    for (size_t i = 0; i < all.size(); ++i) asio::post(*ios[i % kThreads], [c = all[i]] { c->Stop(); });
    // Without the guards, each run returns once the cancelled handlers have finished, and the
    // joins can end.
    works.clear();
    for (auto& t : threads) t.join();
    kill(child, SIGTERM);
    // Waits for the server to be gone before its database directory is deleted, and leaves no
    // zombie behind.
    waitpid(child, nullptr, 0);
    std::filesystem::remove_all(dir);

    std::lock_guard l(samples.mu);
    // The guild count is rounded up: 2010 clients make 101 guilds, the last one holding ten.
    std::printf("chat load: %d clients in %d guilds of %d, %.1f s measured, heartbeat every %d ms, sync %s\n",
                clients, (clients + kGuildSize - 1) / kGuildSize, kGuildSize, wall, heartbeatMs,
                sync == "normal" ? "normal" : "full");
    std::printf("messages sent %ld (%.0f/s), acknowledged %zu, relayed %zu, heartbeats %ld\n", sent,
                sent / wall, samples.ackMs.size(), samples.relayMs.size(), samples.heartbeats.load());
    // CPU time over wall time: 9 seconds used in 18 print as 50%, and a server busy on several
    // cores can go past 100%.
    std::printf("server CPU %.1f%% of one core, memory %.1f MB resident (peak %.1f MB)\n",
                100.0 * (cpu1 - cpu0) / wall, rss / 1024.0, peak / 1024.0);
    std::printf("relay latency median %.2f ms, p99 %.2f ms; acknowledgement median %.2f ms, p99 %.2f ms\n",
                Percentile(samples.relayMs, 0.5), Percentile(samples.relayMs, 0.99),
                Percentile(samples.ackMs, 0.5), Percentile(samples.ackMs, 0.99));
    return 0;
}
