#pragma once
// The HTTP server of the services: cpp-httplib's routing and answers, with our own connection
// handling in front. Every worker waits on one epoll set and takes one connection event at a
// time (one-shot): it reads what has arrived without waiting, and only when a request is whole
// (head and body, under one deadline and the body limit, whatever its framing) does it answer it
// on the same thread. A slow or hostile client therefore holds a buffer, never a worker, and a
// body past the limit is refused the moment it passes it. A watcher thread cuts connections
// whose time is up.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace svc {

struct ServiceLimits {
    size_t maxBodyBytes = 256 * 1024;
    int requestTimeoutMs = 5000;  // the whole request head and body
    int writeTimeoutMs = 5000;    // the whole answer
    int keepAliveMs = 1000;       // idle time between requests on one connection
    int workers = 16;             // they answer whole requests only, so a few per core are plenty
    int backlog = 1024;
};

class HttpServer : public httplib::Server {
public:
    // A request refused before any handler saw it: method and path ("" when unreadable),
    // status, milliseconds since its first byte, peer address.
    using RefusalLog = std::function<void(const std::string& method, const std::string& path, int status,
                                          double ms, const std::string& peer)>;

    HttpServer();
    ~HttpServer() override;

    void SetLimits(const ServiceLimits& limits);
    const ServiceLimits& Limits() const { return m_Limits; }
    void SetRefusalLog(RefusalLog log) { m_RefusalLog = std::move(log); }

    // As httplib's, then the listen queue is raised to the configured backlog.
    bool bind_to_port(const std::string& host, int port, int socket_flags = 0);
    int bind_to_any_port(const std::string& host, int socket_flags = 0);
    // Stops accepting, closes idle connections, lets requests in hand finish their answers.
    void stop();

    // Milliseconds since the first byte of the request the calling worker is answering.
    static double CurrentRequestMs();
    // Connections open now (read, waiting or being answered); for tests and load checks.
    size_t OpenConnections() const;

private:
    struct Conn;
    using Clock = std::chrono::steady_clock;

    bool process_and_close_socket(socket_t sock) override;
    void StartThreads();
    void StopThreads();
    void WorkerLoop();
    void WatchLoop();
    void OnEvent(Conn& c);
    // Reads and answers what is whole; false when the connection is gone.
    bool Advance(Conn& c);
    void Refuse(Conn& c, int status);
    void Arm(Conn& c);
    void Destroy(Conn* c);
    void RaiseBacklog();
    bool Stopping() const;

    ServiceLimits m_Limits;
    RefusalLog m_RefusalLog;

    int m_Epoll = -1, m_WakeFd = -1;
    std::mutex m_Mutex;  // threads, the connection set and the stop
    std::condition_variable m_Changed;
    std::thread m_Watcher;
    std::vector<std::thread> m_Workers;
    std::unordered_map<Conn*, std::unique_ptr<Conn>> m_Conns;
    std::atomic<bool> m_StopRequested{false};
    bool m_Finished = false;
    std::atomic<size_t> m_Open{0};
};

}  // namespace svc
