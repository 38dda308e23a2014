#pragma once
// A blocking TCP client socket (asio) for worker threads: connect with name lookup and a deadline,
// whole-frame writes, reads of what is there, a readiness check, and a Shutdown that any thread
// may call to wake a blocked reader or end a connect under way.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace plat {

class TcpSocket {
public:
    TcpSocket();
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    static constexpr int kConnectTimeoutMs = 4000;
    // Resolves host (first IPv4 address) and connects with no-delay on, giving up after
    // timeoutMs (a peer that never accepts) or as soon as Shutdown is called. False with error
    // text on failure.
    bool Connect(const std::string& host, uint16_t port, std::string& error,
                 int timeoutMs = kConnectTimeoutMs);
    // Writes all bytes; false on error.
    bool WriteAll(const std::string& bytes);
    // Blocks until some bytes arrive: their count, 0 at end of stream, -1 on error.
    long ReadSome(char* buffer, size_t size);
    // False when not connected, or when the peer has closed (readable with no bytes waiting).
    bool IsAlive();
    // Ends both directions; a blocked ReadSome returns. Safe from any thread, more than once.
    void Shutdown();

private:
    struct Impl;
    std::unique_ptr<Impl> m;
    std::mutex m_WriteMutex;
};

}  // namespace plat
