/*
 * Gives the tests three ways to reach guild-service. Post scrambles, signs and sends one protobuf
 * request, and the small helpers build on it to sync users, create guilds and list messages. Chat
 * wraps protobuf packages in frames on a socket and waits for packages by type; sign in first, and
 * use a heartbeat to learn that the service has caught up. Process runs the service as a child and
 * learns both ports from its output, so the ports are valid only if those lines appeared in time.
 * FreshDb supplies a database path with no leftovers.
 */
#pragma once
// Talks to guild-service as any client would, without the game's guild client: signed and
// scrambled HTTP requests, and raw chat frames over a blocking loopback socket. Also starts the
// real guild-service binary as a child process.
#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "guild.pb.h"
#include "guild_offline_message.pb.h"
#include "guild_socket.pb.h"
#include "platform/net/Md5.h"
#include "platform/net/SocketFrameReader.h"

namespace guildwire {

namespace gp = com::corvane::guild::p;
// Serves both as the app key put into messages and headers and as the key that scrambles HTTP
// bodies.
constexpr const char* kKey = "com.quvane.ballchain";

// Scrambles and unscrambles alike, since the same XOR applied twice gives the data back. The key
// repeats: it has 20 characters, so byte 20 meets its first character again. Empty data stays
// empty.
inline std::string Xor(std::string data) {
    const std::string key = kKey;
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(data[i] ^ key[i % key.size()]);
    return data;
}

struct HttpReply {
    // Stays 0 when no HTTP answer came at all, which sets a lost connection apart from a refusal.
    int status = 0;
    std::string body;  // unscrambled
};

// POSTs one request message (app_key filled in) the way the game signs it.
template <typename M>
HttpReply Post(int port, const std::string& path, M msg) {
    // The message was taken by value, so the key goes into a copy and the caller can change and
    // post its own request again.
    msg.set_app_key(kKey);
    const std::string body = Xor(msg.SerializeAsString());
    static std::mutex mu;
    static unsigned counter = 0;
    std::string nid;
    {
        // Taking the number under the lock keeps two threads that post the same message type from
        // getting the same nid. The process id keeps test processes running side by side apart.
        std::lock_guard l(mu);
        nid = "nid-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    }
    // The signature covers the scrambled bytes followed by the nid, so the same body is signed
    // differently on each call. It is made once, before the loop, so that a retry repeats the same
    // nid and can be recognised as the same request.
    httplib::Headers h = {
        {"x-guild-bid", kKey}, {"x-guild-nid", nid}, {"x-guild-sn", plat::Md5::Hex(body + nid)}};
    // A burst of connections can overflow the HTTP server's listen queue; such a request is
    // tried again (a write that did go through then answers as already done).
    for (int attempt = 0; attempt < 3; ++attempt) {
        httplib::Client c("127.0.0.1", port);
        c.set_keep_alive(false);
        c.set_read_timeout(10, 0);
        // An answer with whatever status ends the loop, refusals included. Only a failure to get
        // an answer leads to another attempt.
        if (auto res = c.Post(path.c_str(), h, body, "application/octet-stream"))
            return {res->status, Xor(res->body)};
        else
            std::fprintf(stderr, "POST %s failed: %s\n", path.c_str(),
                         httplib::to_string(res.error()).c_str());
    }
    return {};
}

// The reply is dropped, so a failed sync shows up only in a later call that needs the user. The id
// doubles as the name.
inline void SyncUser(int port, const std::string& id, uint32_t level = 10) {
    gp::GuildSyncUserInfoRequest r;
    r.set_user_id(id), r.set_name(id), r.set_level(level);
    Post(port, "/v2/guild/user/sync", r);
}

// A new guild of `owner` (synced first); its id, or empty.
inline std::string CreateGuild(int port, const std::string& owner, const std::string& name,
                               uint32_t type = 1) {
    SyncUser(port, owner);
    gp::GuildCreateRequest r;
    r.set_user_id(owner), r.set_name(name), r.set_type(type), r.set_level(1);
    auto reply = Post(port, "/v2/guild/create", r);
    gp::GuildCreateResponse resp;
    // A refusal and an unreadable answer both give an empty id.
    if (reply.status != 200 || !resp.ParseFromString(reply.body)) return {};
    return resp.guild_id();
}

// Finds the lines by their receiver, which is the guild for chat. A failed request gives an empty
// list, the same as a guild without messages.
inline std::vector<gp::Message> ListMessages(int port, const std::string& guildId) {
    gp::MessageGetRequest r;
    r.set_tid(guildId);
    for (uint32_t t : {1u, 2u, 3u, 7u, 110u}) r.add_type(t);
    auto reply = Post(port, "/v2/guild/message/list", r);
    gp::MessageListResponse resp;
    resp.ParseFromString(reply.body);
    return {resp.list().begin(), resp.list().end()};
}

// A blocking chat connection with a read time-out.
class Chat {
public:
    explicit Chat(uint16_t port, int rcvbuf = 0) {
        // Close-on-exec keeps a service started later by Process from inheriting this socket; the
        // child's copy would hold the connection open after Close.
        m_Fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // Set before connecting, because TCP settles its window scaling during the handshake.
        if (rcvbuf > 0) ::setsockopt(m_Fd, SOL_SOCKET, SO_RCVBUF, &rcvbuf, sizeof rcvbuf);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // A failed connection is not thrown but kept for connected(), which the test has to ask.
        m_Connected = ::connect(m_Fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    }
    ~Chat() { Close(); }
    // A copy would close the same descriptor a second time.
    Chat(const Chat&) = delete;
    Chat& operator=(const Chat&) = delete;
    bool connected() const { return m_Connected; }
    void Close() {
        // Resetting to -1 makes a second Close, such as the destructor's, do nothing.
        if (m_Fd >= 0) ::close(m_Fd), m_Fd = -1;
    }

    bool SendPackage(uint32_t type, const std::string& data) {
        gp::Package p;
        p.set_type(type), p.set_data(data);
        std::string frame;
        if (!plat::SocketFrameReader::Frame(p.SerializeAsString(), frame)) return false;
        // Without MSG_NOSIGNAL, writing to a connection the service has dropped would kill the
        // test process with SIGPIPE. A partial write counts as failure and is not continued.
        return ::send(m_Fd, frame.data(), frame.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(frame.size());
    }
    // True means that the frame was written, not that the service accepted the sign-in.
    bool SignIn(const std::string& user, const std::string& guild) {
        gp::SignIn s;
        s.set_app_key(kKey), s.set_platform(2), s.set_group_id(guild), s.set_user_id(user);
        return SendPackage(1, s.SerializeAsString());
    }
    // Two types are at work: the package is type 4 for each line, while `type` says what the
    // message inside is, for example 2 for a request for lives.
    bool SendLine(const std::string& user, const std::string& guild, const std::string& mid,
                  const std::string& content, uint32_t type = 1) {
        gp::Message m;
        m.set_app_key(kKey), m.set_mid(mid), m.set_fid(user), m.set_tid(guild), m.set_guild_id(guild);
        m.set_type(type), m.set_content(content);
        return SendPackage(4, m.SerializeAsString());
    }

    // Closed also stands for a package that cannot be parsed.
    enum class Got { Package, TimedOut, Closed };
    // The next package within `ms`.
    Got Next(gp::Package& out, int ms) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        for (;;) {
            std::string body;
            // Frames already read come first, since one recv can bring several packages and the
            // rest wait here for later calls.
            if (m_Frames.Next(body)) return out.ParseFromString(body) ? Got::Package : Got::Closed;
            // Worked out again on each round, so a frame arriving in pieces cannot stretch the
            // wait beyond `ms`.
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0) return Got::TimedOut;
            pollfd p{m_Fd, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return Got::TimedOut;
            char buf[16384];
            ssize_t n = ::recv(m_Fd, buf, sizeof buf, 0);
            if (n <= 0) return Got::Closed;
            m_Frames.Append(buf, static_cast<size_t>(n));
        }
    }
    // The next package of `type` within `ms` (others are skipped).
    bool Expect(uint32_t type, gp::Package& out, int ms) {
        // One deadline covers the skipped packages too. Skipped ones are lost for good, so a test
        // must ask for packages in the order in which they arrive.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        for (;;) {
            const int left = static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now())
                    .count());
            if (left <= 0 || Next(out, left) != Got::Package) return false;
            if (out.type() == type) return true;
        }
    }
    // Whether a heartbeat is answered: the connection is being served.
    bool Heartbeat(int ms = 3000) {
        // Also throws away whatever was waiting ahead of the type 3 answer.
        gp::Package p;
        return SendPackage(3, "") && Expect(3, p, ms);
    }

private:
    int m_Fd = -1;
    bool m_Connected = false;
    plat::SocketFrameReader m_Frames;
};

struct ProcessOptions {
    std::vector<std::string> extra;
    rlim_t maxFiles = 0;  // RLIMIT_NOFILE of the child when not 0
};

// The guild-service binary as a child process; its stdout and stderr lines are collected by a thread.
class Process {
public:
    using Options = ProcessOptions;

    static std::string Exe() {
        // GUILD_SERVICE_EXE in the environment runs another build (to check a test against it).
        const char* env = std::getenv("GUILD_SERVICE_EXE");
        // A variable that is set but empty counts as not set, and the path built into the tests is
        // used.
        return env && *env ? env : GUILD_SERVICE_EXE;
    }

    // Does not report a failed start: both ports then stay 0.
    Process(const std::string& db, Options o = {}) { Start(db, o); }
    ~Process() {
        if (m_Pid > 0) {
            ::kill(m_Pid, SIGKILL);
            ::waitpid(m_Pid, nullptr, 0);
        }
        // Joined after the kill, because the reader stops once the child's end of the pipe is
        // closed.
        if (m_Reader.joinable()) m_Reader.join();
    }

    int httpPort() const { return m_HttpPort; }
    uint16_t chatPort() const { return static_cast<uint16_t>(m_ChatPort); }
    pid_t pid() const { return m_Pid; }

    // Sends `sig` and waits; the exit code, or 128 + the signal when it killed the process.
    int StopWith(int sig) {
        ::kill(m_Pid, sig);
        int status = 0;
        ::waitpid(m_Pid, &status, 0);
        // Keeps the destructor from signalling an id that has been reaped and may belong to
        // another process by then.
        m_Pid = -1;
        // After the join, Output() holds all that the child printed up to its end. For the result,
        // SIGKILL is signal 9 and gives 137.
        if (m_Reader.joinable()) m_Reader.join();
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    std::string Output() {
        std::lock_guard l(m_Mu);
        return m_Out;
    }
    // Waits until the output holds `text`.
    bool WaitOutput(const std::string& text, int ms = 5000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            if (Output().find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

private:
    void Start(const std::string& db, const Options& o) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        const std::string exe = Exe();
        m_Pid = ::fork();
        if (m_Pid == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            ::dup2(fds[1], STDERR_FILENO);
            ::close(fds[0]);
            ::close(fds[1]);
            if (o.maxFiles) {
                // Runs in the child between fork and exec, so the limit leaves the test process
                // alone.
                rlimit r{o.maxFiles, o.maxFiles};
                ::setrlimit(RLIMIT_NOFILE, &r);
            }
            // Port 0 lets the system choose free ports, which keeps tests running at the same time
            // from colliding. The real numbers are read from the output below.
            std::vector<std::string> args = {exe, "--http-port", "0", "--chat-port", "0", "--db", db};
            args.insert(args.end(), o.extra.begin(), o.extra.end());
            std::vector<char*> argv;
            // These pointers lead into the strings of `args`, which must not change any more
            // before execv.
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(exe.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        // The parent's own write end has just been closed; were it still open, the reader would
        // never see the end of the output and joining it would hang.
        const int readFd = fds[0];
        m_Reader = std::thread([this, readFd] {
            char buf[4096];
            for (;;) {
                ssize_t n = ::read(readFd, buf, sizeof buf);
                if (n <= 0) break;
                // Locked only after the read returns, so Output() need not wait while the child is
                // silent.
                std::lock_guard l(m_Mu);
                m_Out.append(buf, static_cast<size_t>(n));
            }
            ::close(readFd);
        });
        // The two lines may come in either order, as each search covers all the output. Each has
        // up to 5 seconds.
        if (!WaitOutput("chat listening on") || !WaitOutput("guild-service listening on")) return;
        std::smatch m;
        const std::string out = Output();
        if (std::regex_search(out, m, std::regex("guild-service listening on [0-9.]+:(\\d+)")))
            m_HttpPort = std::stoi(m[1]);
        if (std::regex_search(out, m, std::regex("chat listening on [0-9.]+:(\\d+)")))
            m_ChatPort = std::stoi(m[1]);
    }

    pid_t m_Pid = -1;
    int m_HttpPort = 0, m_ChatPort = 0;
    std::mutex m_Mu;
    std::string m_Out;
    std::thread m_Reader;
};

inline std::string FreshDb(const std::string& name) {
    std::filesystem::create_directories(TEST_TMP_DIR);
    std::string path = std::string(TEST_TMP_DIR) + "/" + name + "-" + std::to_string(::getpid()) + ".db";
    // Removes SQLite's side files as well, since an old write-ahead log must not meet a new
    // database. Removing a file that is not there is no error.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
    return path;
}

}  // namespace guildwire
