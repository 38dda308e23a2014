#include "platform/net/TcpSocket.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <asio.hpp>
#include <atomic>

namespace plat {

struct TcpSocket::Impl {
    asio::io_context io;
    asio::ip::tcp::socket socket{io};
    std::atomic<int> fd{-1};
    std::atomic<bool> shut{false};
};

TcpSocket::TcpSocket() : m(std::make_unique<Impl>()) {}

TcpSocket::~TcpSocket() {
    asio::error_code ec;
    m->socket.close(ec);
}

bool TcpSocket::Connect(const std::string& host, uint16_t port, std::string& error) {
    asio::error_code ec;
    asio::ip::tcp::resolver resolver(m->io);
    auto results = resolver.resolve(asio::ip::tcp::v4(), host, std::to_string(port), ec);
    if (ec || results.empty()) {
        error = ec ? ec.message() : "no address";
        return false;
    }
    m->socket.connect(*results.begin(), ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    m->socket.set_option(asio::ip::tcp::no_delay(true), ec);
    m->fd = m->socket.native_handle();
    if (m->shut) ::shutdown(m->fd, SHUT_RDWR);
    return true;
}

bool TcpSocket::WriteAll(const std::string& bytes) {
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
    if (m->shut.exchange(true)) return;
    int fd = m->fd;
    if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
}

}  // namespace plat
