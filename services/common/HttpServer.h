#pragma once
// The HTTP server of the services: cpp-httplib's routing and answers, with our own connection
// handling in front. One reader thread holds every connection (epoll) and reads each request
// whole, under one deadline for head and body and the body limit, whatever its framing; only a
// complete request goes to a worker. A slow or hostile client therefore holds a buffer, never
// a worker, and a body past the limit is refused the moment it passes it.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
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
    int workers = 64;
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
    void ReactorLoop();
    void WorkerLoop();
    void Wake();
    void OnReadable(Conn& c);
    void Advance(Conn& c);
    void Refuse(Conn& c, int status);
    void Close(int fd);
    void RaiseBacklog();
    bool Stopping() const;

    ServiceLimits m_Limits;
    RefusalLog m_RefusalLog;

    int m_Epoll = -1, m_WakeFd = -1;
    std::thread m_Reactor;
    std::vector<std::thread> m_Workers;

    // Handed between threads under m_Mutex.
    mutable std::mutex m_Mutex;
    std::condition_variable m_JobReady;
    std::vector<int> m_Incoming;    // accepted sockets not yet taken by the reactor
    std::deque<Conn*> m_Jobs;       // complete requests waiting for a worker
    std::vector<Conn*> m_Returned;  // answered, back to the reactor
    std::atomic<bool> m_StopRequested{false};
    bool m_ReactorDone = false;
    size_t m_Open = 0;

    // Owned by the reactor thread.
    std::unordered_map<int, std::unique_ptr<Conn>> m_Conns;
};

}  // namespace svc
