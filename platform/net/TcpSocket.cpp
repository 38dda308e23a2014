/*
 * Connects with a non-blocking descriptor so that a deadline or Shutdown can end the wait, then
 * makes it blocking and hands it to asio for reads and writes. Shutdown works through two atomics,
 * the shut flag and the descriptor, plus an eventfd that wakes the connect wait. The flag is not
 * cleared again, so an object that was shut down cannot be reconnected. Writers are serialised by
 * a mutex; reads take no lock.
 */
#include "platform/net/TcpSocket.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <asio.hpp>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace plat {

struct TcpSocket::Impl {
    asio::io_context io;
    asio::ip::tcp::socket socket{io};
    std::atomic<int> fd{-1};
    std::atomic<bool> shut{false};
    // Written by Shutdown, so that a connect under way wakes at once.
    int wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    ~Impl() {
        if (wake >= 0) ::close(wake);
    }
};

TcpSocket::TcpSocket() : m(std::make_unique<Impl>()) {}

TcpSocket::~TcpSocket() {
    // The error_code overload keeps a failing close from throwing out of the destructor.
    asio::error_code ec;
    m->socket.close(ec);
}

namespace {

// Waits for a non-blocking connect on fd; "" when it completed, the reason otherwise.
std::string AwaitConnect(int fd, int wake, const std::atomic<bool>& shut, int timeoutMs) {
    using Clock = std::chrono::steady_clock;
    // The end time is fixed once, so interrupted or empty polls that loop around do not extend the
    // wait.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (shut) return "connect interrupted";
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return "connect timed out after " + std::to_string(timeoutMs) + " ms";
        pollfd p[2] = {{fd, POLLOUT, 0}, {wake, POLLIN, 0}};
        // Without an eventfd nothing can wake the poll, so it sleeps at most 50 ms at a time and
        // the loop checks the shut flag between sleeps.
        const int n =
            ::poll(p, wake >= 0 ? 2 : 1, static_cast<int>(std::min<long long>(left, wake >= 0 ? left : 50)));
        if (n < 0 && errno != EINTR) return std::strerror(errno);
        if (n <= 0) continue;
        if (wake >= 0 && (p[1].revents & POLLIN)) return "connect interrupted";
        if (p[0].revents & (POLLOUT | POLLERR | POLLHUP)) {
            int err = 0;
            socklen_t len = sizeof err;
            // A writable descriptor only says that the attempt has ended; SO_ERROR tells whether
            // it succeeded, for example 0 or a refused connection.
            if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) < 0) err = errno;
            return err == 0 ? std::string() : std::string(std::strerror(err));
        }
    }
}

}  // namespace

bool TcpSocket::Connect(const std::string& host, uint16_t port, std::string& error, int timeoutMs) {
    if (m->shut) {
        error = "connect interrupted";
        return false;
    }
    asio::error_code ec;
    asio::ip::tcp::endpoint target;
    const asio::ip::address_v4 numeric = asio::ip::make_address_v4(host, ec);
    if (!ec) {
        target = asio::ip::tcp::endpoint(numeric, port);
    } else {
        asio::ip::tcp::resolver resolver(m->io);
        auto results = resolver.resolve(asio::ip::tcp::v4(), host, std::to_string(port), ec);
        if (ec || results.empty()) {
            error = ec ? ec.message() : "no address";
            return false;
        }
        target = *results.begin();
    }
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    std::string why;
    if (::connect(fd, target.data(), static_cast<socklen_t>(target.size())) != 0) {
        // EINPROGRESS is the normal answer of a non-blocking connect; any other error is final.
        if (errno == EINPROGRESS)
            why = AwaitConnect(fd, m->wake, m->shut, std::max(1, timeoutMs));
        else
            why = std::strerror(errno);
    }
    if (!why.empty()) {
        ::close(fd);
        error = why;
        return false;
    }
    // Reads and writes block again on the connected socket; Shutdown wakes them.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // From here on the asio socket owns fd and closes it. If assign fails, as it does when this
    // object already holds an open socket, fd is still ours to close.
    m->socket.assign(asio::ip::tcp::v4(), fd, ec);
    if (ec) {
        ::close(fd);
        error = ec.message();
        return false;
    }
    m->socket.set_option(asio::ip::tcp::no_delay(true), ec);
    m->fd = fd;
    // Connect stores fd and then reads shut, while Shutdown sets shut and then reads fd. Whichever
    // order the threads run in, at least one of them sees both and ends the connection.
    if (m->shut) ::shutdown(fd, SHUT_RDWR);
    return true;
}

bool TcpSocket::WriteAll(const std::string& bytes) {
    // asio::write may need several sends for one buffer; the lock keeps the bytes of two callers
    // from mixing.
    std::lock_guard lock(m_WriteMutex);
    if (m->fd < 0 || m->shut) return false;
    asio::error_code ec;
    asio::write(m->socket, asio::buffer(bytes), ec);
    return !ec;
}

long TcpSocket::ReadSome(char* buffer, size_t size) {
    if (m->fd < 0) return -1;
    asio::error_code ec;
    size_t n = m->socket.read_some(asio::buffer(buffer, size), ec);
    if (ec == asio::error::eof) return 0;
    if (ec) return -1;
    return static_cast<long>(n);
}

bool TcpSocket::IsAlive() {
    int fd = m->fd;
    if (fd < 0 || m->shut) return false;
    pollfd p{fd, POLLIN, 0};
    // A zero timeout makes this a glance at the current state, without blocking.
    int r = ::poll(&p, 1, 0);
    if (r < 0) return false;
    if (p.revents & (POLLERR | POLLNVAL)) return false;
    if (p.revents & (POLLIN | POLLHUP)) {
        int avail = 0;
        if (::ioctl(fd, FIONREAD, &avail) < 0) return false;
        return avail > 0;  // readable with nothing to read: the peer closed
    }
    return true;
}

void TcpSocket::Shutdown() {
    // Only the first call acts; later ones find the flag already set.
    if (m->shut.exchange(true)) return;
    if (m->wake >= 0) {
        const uint64_t one = 1;
        [[maybe_unused]] ssize_t w = ::write(m->wake, &one, sizeof one);
    }
    int fd = m->fd;
    if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
}

}  // namespace plat
