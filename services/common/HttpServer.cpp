#include "services/common/HttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "services/common/RequestReader.h"

namespace svc {

namespace {

using Clock = std::chrono::steady_clock;
thread_local Clock::time_point t_RequestStart;

constexpr size_t kLingerDiscardBytes = 1u << 20;
constexpr auto kLinger = std::chrono::seconds(1);
constexpr auto kScanEvery = std::chrono::milliseconds(50);
// Bytes of further requests taken in while an answer is still being written.
constexpr size_t kMaxPendingHead = 64u << 10;

std::string PeerOf(int fd) {
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    char buf[INET6_ADDRSTRLEN] = {};
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) return "";
    if (addr.ss_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(&addr)->sin_addr, buf, sizeof buf);
    else if (addr.ss_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<sockaddr_in6*>(&addr)->sin6_addr, buf, sizeof buf);
    return buf;
}

void AddressOf(int fd, bool peer, std::string& ip, int& port) {
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    int rc = peer ? getpeername(fd, reinterpret_cast<sockaddr*>(&addr), &len)
                  : getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    if (rc != 0) return;
    char buf[INET6_ADDRSTRLEN] = {};
    if (addr.ss_family == AF_INET) {
        auto* a = reinterpret_cast<sockaddr_in*>(&addr);
        inet_ntop(AF_INET, &a->sin_addr, buf, sizeof buf);
        port = ntohs(a->sin_port);
    } else if (addr.ss_family == AF_INET6) {
        auto* a = reinterpret_cast<sockaddr_in6*>(&addr);
        inet_ntop(AF_INET6, &a->sin6_addr, buf, sizeof buf);
        port = ntohs(a->sin6_port);
    }
    ip = buf;
}

// Sends what the socket takes now, without waiting; false when the connection is broken.
bool SendNow(int fd, std::string& out, size_t& sent) {
    while (sent < out.size()) {
        ssize_t w = ::send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (w > 0) {
            sent += static_cast<size_t>(w);
            continue;
        }
        if (w < 0 && errno == EINTR) continue;
        return w < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
    return true;
}

// What the HTTP library reads and writes for one request: the request already read whole,
// and the answer gathered and sent in one piece afterwards.
class BufferedStream final : public httplib::Stream {
public:
    BufferedStream(int fd, const std::string& request) : m_Fd(fd), m_Request(request) {}
    bool is_readable() const override { return m_Pos < m_Request.size(); }
    bool is_writable() const override { return true; }
    ssize_t read(char* ptr, size_t size) override {
        size_t n = std::min(size, m_Request.size() - m_Pos);
        std::memcpy(ptr, m_Request.data() + m_Pos, n);
        m_Pos += n;
        return static_cast<ssize_t>(n);
    }
    ssize_t write(const char* ptr, size_t size) override {
        m_Out.append(ptr, size);
        return static_cast<ssize_t>(size);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        AddressOf(m_Fd, true, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        AddressOf(m_Fd, false, ip, port);
    }
    socket_t socket() const override { return m_Fd; }
    std::string TakeOutput() { return std::move(m_Out); }

private:
    int m_Fd;
    const std::string& m_Request;
    size_t m_Pos = 0;
    std::string m_Out;
};

const char* Reason(int status) {
    switch (status) {
        case 400:
            return "Bad Request";
        case 408:
            return "Request Timeout";
        case 413:
            return "Payload Too Large";
        case 431:
            return "Request Header Fields Too Large";
        default:
            return "Error";
    }
}

}  // namespace

struct HttpServer::Conn {
    Conn(int f, size_t maxBody) : fd(f), reader(maxBody) {}
    const int fd;
    // Only the worker holding the connection's one-shot event touches these.
    std::string in, request, peer;
    RequestReader reader;
    Clock::time_point started;
    size_t served = 0, discarded = 0;
    bool continueSent = false, closing = false;
    // An answer the client has not taken yet: sent as the socket accepts it, never waited on.
    std::string out;
    size_t outSent = 0;
    bool closeAfterOut = false;
    // Read by the watcher too.
    std::atomic<int64_t> deadline{0};  // steady clock, nanoseconds
    std::atomic<bool> busy{false};     // a worker holds it
    std::atomic<bool> cut{false};      // the watcher has ended its reading side
};

namespace {

int64_t Ticks(Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

}  // namespace

HttpServer::HttpServer() {
    m_Epoll = epoll_create1(EPOLL_CLOEXEC);
    m_WakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    epoll_event ev{};
    ev.events = EPOLLIN;  // level-triggered and never read: once written, every worker sees it
    ev.data.ptr = nullptr;
    epoll_ctl(m_Epoll, EPOLL_CTL_ADD, m_WakeFd, &ev);
    // The library's own pool only hands accepted sockets over; it never waits on a client.
    new_task_queue = [] { return new httplib::ThreadPool(2); };
    SetLimits(ServiceLimits{});
}

HttpServer::~HttpServer() {
    stop();
    if (m_Epoll >= 0) ::close(m_Epoll);
    if (m_WakeFd >= 0) ::close(m_WakeFd);
}

void HttpServer::SetLimits(const ServiceLimits& limits) {
    m_Limits = limits;
    set_payload_max_length(limits.maxBodyBytes);
    set_read_timeout(std::chrono::milliseconds(limits.requestTimeoutMs));
    set_write_timeout(std::chrono::milliseconds(limits.writeTimeoutMs));
    set_keep_alive_timeout(std::max<time_t>(1, limits.keepAliveMs / 1000));
}

bool HttpServer::bind_to_port(const std::string& host, int port, int socket_flags) {
    if (!httplib::Server::bind_to_port(host, port, socket_flags)) return false;
    RaiseBacklog();
    return true;
}

int HttpServer::bind_to_any_port(const std::string& host, int socket_flags) {
    int port = httplib::Server::bind_to_any_port(host, socket_flags);
    if (port > 0) RaiseBacklog();
    return port;
}

void HttpServer::RaiseBacklog() {
    // The library listens with a queue of 5; listening again on the bound socket resizes it.
    socket_t s = svr_sock_;
    if (s != INVALID_SOCKET) ::listen(s, m_Limits.backlog);
}

void HttpServer::stop() {
    httplib::Server::stop();
    m_StopRequested = true;
    m_Changed.notify_all();
    StopThreads();
}

double HttpServer::CurrentRequestMs() {
    return std::chrono::duration<double, std::milli>(Clock::now() - t_RequestStart).count();
}

size_t HttpServer::OpenConnections() const {
    return m_Open;
}

bool HttpServer::Stopping() const {
    return m_StopRequested || svr_sock_ == INVALID_SOCKET;
}

bool HttpServer::process_and_close_socket(socket_t sock) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (m_StopRequested || m_Finished) {
        ::close(sock);
        return false;
    }
    if (!m_Watcher.joinable()) StartThreads();
    fcntl(sock, F_SETFL, fcntl(sock, F_GETFL) | O_NONBLOCK);
    auto owned = std::make_unique<Conn>(sock, m_Limits.maxBodyBytes);
    Conn* c = owned.get();
    c->peer = PeerOf(sock);
    c->deadline = Ticks(Clock::now() + std::chrono::milliseconds(m_Limits.requestTimeoutMs));
    m_Conns.emplace(c, std::move(owned));
    ++m_Open;
    epoll_event ev{};
    ev.events = EPOLLIN | EPOLLRDHUP | EPOLLONESHOT;
    ev.data.ptr = c;
    epoll_ctl(m_Epoll, EPOLL_CTL_ADD, sock, &ev);
    return true;
}

void HttpServer::StartThreads() {
    m_Watcher = std::thread([this] { WatchLoop(); });
    for (int i = 0; i < std::max(1, m_Limits.workers); ++i) m_Workers.emplace_back([this] { WorkerLoop(); });
}

void HttpServer::StopThreads() {
    std::thread watcher;
    std::vector<std::thread> workers;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        watcher = std::move(m_Watcher);
        workers = std::move(m_Workers);
    }
    // The watcher returns once every connection is closed; then the workers are let go.
    if (watcher.joinable()) watcher.join();
    uint64_t one = 1;
    ssize_t rc = ::write(m_WakeFd, &one, sizeof one);
    (void)rc;
    for (auto& w : workers) w.join();
}

void HttpServer::Arm(Conn& c) {
    epoll_event ev{};
    ev.events = EPOLLIN | EPOLLRDHUP | EPOLLONESHOT | (c.out.empty() ? 0u : static_cast<uint32_t>(EPOLLOUT));
    ev.data.ptr = &c;
    epoll_ctl(m_Epoll, EPOLL_CTL_MOD, c.fd, &ev);
}

void HttpServer::Destroy(Conn* c) {
    std::unique_ptr<Conn> owned;
    {
        // Out of the set first, so the watcher never touches the descriptor once it is closed.
        std::lock_guard<std::mutex> lock(m_Mutex);
        auto it = m_Conns.find(c);
        owned = std::move(it->second);
        m_Conns.erase(it);
        --m_Open;
    }
    epoll_ctl(m_Epoll, EPOLL_CTL_DEL, c->fd, nullptr);
    ::close(c->fd);
    if (Stopping()) m_Changed.notify_all();
}

void HttpServer::WatchLoop() {
    std::unique_lock<std::mutex> lock(m_Mutex);
    for (;;) {
        const bool stopping = Stopping();
        if (stopping && m_Conns.empty()) break;
        // A connection whose time is up gets its reading side ended: the worker that takes the
        // wake-up answers 408 when a request was under way, and closes it.
        const int64_t now = Ticks(Clock::now());
        for (auto& [ptr, c] : m_Conns) {
            if (c->busy || c->cut) continue;
            if (stopping || c->deadline <= now) {
                c->cut = true;
                ::shutdown(c->fd, SHUT_RD);
            }
        }
        m_Changed.wait_for(lock, kScanEvery);
    }
    m_Finished = true;
}

void HttpServer::WorkerLoop() {
    epoll_event events[1];
    for (;;) {
        int n = epoll_wait(m_Epoll, events, 1, -1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        auto* c = static_cast<Conn*>(events[0].data.ptr);
        if (!c) return;  // the stop
        c->busy = true;
        OnEvent(*c);
    }
}

void HttpServer::OnEvent(Conn& c) {
    char buf[16384];
    bool peerClosed = false;
    for (int i = 0; i < 8; ++i) {
        ssize_t r = ::recv(c.fd, buf, sizeof buf, 0);
        if (r > 0) {
            if (c.closing)
                c.discarded += static_cast<size_t>(r);
            else
                c.in.append(buf, static_cast<size_t>(r));
            if (static_cast<size_t>(r) < sizeof buf) break;
            continue;
        }
        if (r < 0 && errno == EINTR) continue;
        if (r < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        peerClosed = true;
        break;
    }
    const bool late = Ticks(Clock::now()) >= c.deadline || c.cut;
    if (!c.out.empty()) {
        // Still writing an answer: what arrives meanwhile waits in `in`, within the body limit.
        if (peerClosed || late || c.in.size() > m_Limits.maxBodyBytes + kMaxPendingHead ||
            !SendNow(c.fd, c.out, c.outSent)) {
            Destroy(&c);
            return;
        }
        if (c.outSent < c.out.size()) {
            c.busy = false;
            Arm(c);
            return;
        }
        c.out.clear();
        c.out.shrink_to_fit();
        c.outSent = 0;
        if (c.closeAfterOut) {
            Destroy(&c);
            return;
        }
        c.deadline = Ticks(Clock::now() + std::chrono::milliseconds(m_Limits.keepAliveMs));
    }
    if (c.closing) {
        if (peerClosed || late || c.discarded > kLingerDiscardBytes)
            Destroy(&c);
        else {
            c.busy = false;
            Arm(c);
        }
        return;
    }
    if (!late && !Advance(c)) return;
    if (c.closing && !peerClosed && !late) {
        c.busy = false;
        Arm(c);
        return;
    }
    if (late || peerClosed) {
        // A request still arriving when its time is up is answered 408; an idle one just closes.
        if (late && !c.closing && c.reader.Started() && !Stopping()) Refuse(c, 408);
        Destroy(&c);
        return;
    }
    c.busy = false;
    Arm(c);
}

bool HttpServer::Advance(Conn& c) {
    for (;;) {
        bool wasStarted = c.reader.Started();
        auto state = c.reader.Feed(c.in);
        if (!wasStarted && c.reader.Started()) {
            c.started = Clock::now();
            c.deadline = Ticks(c.started + std::chrono::milliseconds(m_Limits.requestTimeoutMs));
        }
        switch (state) {
            case RequestReader::State::NeedMore:
                if (c.reader.WantsContinue() && !c.continueSent) {
                    static const char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";
                    ssize_t rc = ::send(c.fd, kContinue, sizeof kContinue - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
                    (void)rc;
                    c.continueSent = true;
                }
                return true;
            case RequestReader::State::Complete: {
                bool keep = true;
                c.request = c.reader.TakeRequest();
                t_RequestStart = c.started;
                const bool last = c.served + 1 >= keep_alive_max_count_ || Stopping();
                bool connectionClosed = false, ok = false;
                {
                    BufferedStream stream(c.fd, c.request);
                    try {
                        ok = process_request(stream, last, connectionClosed, nullptr);
                    } catch (...) {
                        ok = false;
                    }
                    c.out = stream.TakeOutput();
                    c.outSent = 0;
                    ok = SendNow(c.fd, c.out, c.outSent) && ok;
                }
                c.request.clear();
                keep = ok && !connectionClosed && !last;
                if (ok && c.outSent < c.out.size()) {
                    // The client is slow to take its answer: the rest goes out as its socket
                    // drains, on whichever worker the write event wakes, until the write deadline.
                    c.closeAfterOut = !keep;
                    c.deadline = Ticks(Clock::now() + std::chrono::milliseconds(m_Limits.writeTimeoutMs));
                    if (keep) {
                        ++c.served;
                        c.reader.Reset();
                        c.continueSent = false;
                    }
                    c.busy = false;
                    Arm(c);
                    return false;
                }
                c.out.clear();
                c.outSent = 0;
                if (!keep) {
                    Destroy(&c);
                    return false;
                }
                ++c.served;
                c.reader.Reset();
                c.continueSent = false;
                c.deadline = Ticks(Clock::now() + std::chrono::milliseconds(m_Limits.keepAliveMs));
                break;  // a pipelined request may already be here
            }
            case RequestReader::State::BodyTooLarge:
                Refuse(c, 413);
                return true;
            case RequestReader::State::HeadTooLarge:
                Refuse(c, 431);
                return true;
            case RequestReader::State::Bad:
                Refuse(c, 400);
                return true;
        }
    }
}

void HttpServer::Refuse(Conn& c, int status) {
    std::string reply = "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) +
                        "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    ssize_t rc = ::send(c.fd, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    (void)rc;
    if (m_RefusalLog)
        m_RefusalLog(c.reader.Method(), c.reader.Path(), status,
                     std::chrono::duration<double, std::milli>(Clock::now() - c.started).count(), c.peer);
    // Close our side but read what the client still sends for a moment, so that the answer is
    // not lost to a reset while its body is in flight.
    ::shutdown(c.fd, SHUT_WR);
    c.closing = true;
    c.in.clear();
    c.in.shrink_to_fit();
    c.reader.Reset();
    c.deadline = Ticks(Clock::now() + kLinger);
}

}  // namespace svc
