// The network's edges on loopback: an answer that never ends is cut at the request's cap, a
// connect that is never accepted ends at its deadline or at once on Shutdown, and a service
// that does not answer is left alone for a growing, capped pause.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/HttpClient.h"
#include "platform/net/RetryBackoff.h"
#include "platform/net/TcpSocket.h"

namespace {

using Clock = std::chrono::steady_clock;

// Measured on the steady clock, so a change of the system time cannot upset the time limits below.
double Since(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

// A listening loopback socket on an ephemeral port.
struct Listener {
    int fd = -1;
    int port = 0;
    explicit Listener(int backlog = 16) {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays zero, which lets the system pick a free one; getsockname below reads back
        // which it was.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd, backlog);
        socklen_t len = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
    }
    ~Listener() { ::close(fd); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }
};

// Answers every connection with 200 and a body that never ends (chunked, or unframed until the
// connection closes), until the client goes away; counts what it sent.
class EndlessServer {
public:
    explicit EndlessServer(bool chunked) : m_Chunked(chunked) {
        // Started in the constructor's body, when the listener and both atomics that Serve uses
        // already exist.
        m_Thread = std::thread([this] { Serve(); });
    }
    ~EndlessServer() {
        // The flag is set first, then the shutdown wakes a blocked accept, and only then is the
        // thread joined. The listener's descriptor is closed after that, when the members are
        // destroyed, so Serve never uses a closed one.
        m_Stop = true;
        ::shutdown(m_Listen.fd, SHUT_RDWR);
        m_Thread.join();
    }
    std::string Url() const { return m_Listen.Url(); }
    size_t Sent() const { return m_Sent; }

private:
    void Serve() {
        while (!m_Stop) {
            const int c = ::accept(m_Listen.fd, nullptr, nullptr);
            // A failed accept is how the destructor's shutdown reaches this thread while no client
            // is connected.
            if (c < 0) return;
            char head[4096];
            (void)::recv(c, head, sizeof head, 0);
            // Without a chunked framing the answer claims no length and streams until closed.
            const std::string open = m_Chunked ? "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                                               : "HTTP/1.0 200 OK\r\nConnection: close\r\n\r\n";
            ::send(c, open.data(), open.size(), MSG_NOSIGNAL);
            const std::string block(16384, 'x');
            char hex[16];
            // Chunk sizes are written in hex: 16384 bytes become "4000", so one framed chunk is 6
            // + 16384 + 2 = 16392 bytes.
            snprintf(hex, sizeof hex, "%zx\r\n", block.size());
            const std::string chunk = m_Chunked ? std::string(hex) + block + "\r\n" : block;
            while (!m_Stop) {
                // With MSG_NOSIGNAL a client that has gone away gives an error here and ends the
                // loop; without it SIGPIPE could end the whole test process.
                const ssize_t n = ::send(c, chunk.data(), chunk.size(), MSG_NOSIGNAL);
                if (n <= 0) break;
                // Counts what the kernel took, framing included, which can be more than the client
                // has read.
                m_Sent += static_cast<size_t>(n);
            }
            ::close(c);
        }
    }
    bool m_Chunked;
    Listener m_Listen;
    std::atomic<bool> m_Stop{false};
    std::atomic<size_t> m_Sent{0};
    std::thread m_Thread;
};

TEST(BoundedNet, AnEndlessAnswerFailsAtTheCapWithNothingKept) {
    for (bool chunked : {true, false}) {
        SCOPED_TRACE(chunked ? "chunked" : "until closed");
        EndlessServer srv(chunked);
        plat::HttpRequest req;
        req.url = srv.Url();
        req.body = "ask";
        // Twice the 30 seconds allowed below, so an answer that only ended at its time-out would
        // fail the test.
        req.timeoutSeconds = 60;
        // 256 * 1024 is the 262144 that the error text must name.
        req.maxBodyBytes = 256 * 1024;
        int calls = 0;
        plat::HttpResponse got;
        const auto start = Clock::now();
        plat::HttpClient::Instance().Send(req, [&](const plat::HttpResponse& r) {
            ++calls;
            got = r;
        });
        // The callback runs on this thread while it pumps, so calls and got need no lock.
        ASSERT_TRUE(plat::HttpClient::Instance().RunUntilIdle(60));
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(got.networkError);
        EXPECT_TRUE(got.tooLarge);
        EXPECT_TRUE(got.body.empty());
        EXPECT_NE(got.error.find("larger than 262144 bytes"), std::string::npos) << got.error;
        EXPECT_LT(Since(start), 30.0) << "cut at the cap, not at the time-out";
        // Shows that the body really was streaming before the cut, and that the request did not
        // fail early for another reason.
        EXPECT_GT(srv.Sent(), req.maxBodyBytes / 2);
    }
}

TEST(BoundedNet, ALengthAboveTheCapIsRefusedFromTheHead) {
    Listener l;
    std::thread t([&] {
        const int c = ::accept(l.fd, nullptr, nullptr);
        char head[4096];
        (void)::recv(c, head, sizeof head, 0);
        // Only four body bytes follow the head, far below the cap of 1024, so the refusal can come
        // only from the announced length.
        const std::string open = "HTTP/1.1 200 OK\r\nContent-Length: 99999999999\r\n\r\nxxxx";
        ::send(c, open.data(), open.size(), MSG_NOSIGNAL);
        // The connection stays open for a while, so that the client judges the length and not an
        // early close.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ::close(c);
    });
    plat::HttpRequest req;
    req.url = l.Url();
    req.maxBodyBytes = 1024;
    plat::HttpResponse got;
    plat::HttpClient::Instance().Send(req, [&](const plat::HttpResponse& r) { got = r; });
    ASSERT_TRUE(plat::HttpClient::Instance().RunUntilIdle(30));
    t.join();
    EXPECT_TRUE(got.networkError);
    EXPECT_TRUE(got.tooLarge) << got.error;
}

// Fills a backlog-0 listener's accept queue, so that a further connect is never completed.
struct NeverAccepts {
    // Linux still queues a connection or so at a backlog of 0, which is why several fillers are
    // used and not one.
    Listener l{0};
    std::vector<int> fillers;
    NeverAccepts() {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<uint16_t>(l.port));
        for (int i = 0; i < 4; ++i) {
            // Non-blocking, because a filler that finds the queue full would otherwise hang in its
            // own connect.
            const int f = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(f, reinterpret_cast<sockaddr*>(&a), sizeof a);
            fillers.push_back(f);
        }
        // Gives the fillers' handshakes time to take up the queue before the test connects.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ~NeverAccepts() {
        for (int f : fillers) ::close(f);
    }
};

TEST(BoundedNet, AConnectNeverAcceptedEndsAtItsDeadlineOrAtOnceOnShutdown) {
    NeverAccepts port;
    {
        plat::TcpSocket s;
        std::string error;
        const auto start = Clock::now();
        // The deadline is 500 ms; the 5 seconds allowed below leave room for a slow machine.
        EXPECT_FALSE(s.Connect("127.0.0.1", static_cast<uint16_t>(port.l.port), error, 500));
        EXPECT_NE(error.find("timed out"), std::string::npos) << error;
        EXPECT_LT(Since(start), 5.0);
    }
    {
        plat::TcpSocket s;
        std::string error;
        // Shutdown comes from another thread about 200 ms into the blocked Connect. The join below
        // must come before the socket goes out of scope, since the thread holds a reference to it.
        std::thread stopper([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            s.Shutdown();
        });
        const auto start = Clock::now();
        EXPECT_FALSE(s.Connect("127.0.0.1", static_cast<uint16_t>(port.l.port), error, 60000));
        stopper.join();
        EXPECT_EQ(error, "connect interrupted");
        EXPECT_LT(Since(start), 10.0) << "the shutdown ended the connect, not its 60 s deadline";
    }
    {
        // A socket shut before its connect does not try at all.
        plat::TcpSocket s;
        s.Shutdown();
        std::string error;
        EXPECT_FALSE(s.Connect("127.0.0.1", static_cast<uint16_t>(port.l.port), error, 60000));
        EXPECT_EQ(error, "connect interrupted");
    }
}

TEST(BoundedNet, AnAcceptedConnectStillWorks) {
    Listener l;
    std::thread t([&] {
        const int c = ::accept(l.fd, nullptr, nullptr);
        ::send(c, "hi", 2, MSG_NOSIGNAL);
        char b[8];
        (void)::recv(c, b, sizeof b, 0);
        ::close(c);
    });
    plat::TcpSocket s;
    std::string error;
    ASSERT_TRUE(s.Connect("127.0.0.1", static_cast<uint16_t>(l.port), error)) << error;
    char buf[4];
    // Returns with the two bytes that came and does not wait to fill the buffer of four.
    EXPECT_EQ(s.ReadSome(buf, sizeof buf), 2);
    EXPECT_TRUE(s.WriteAll("ok"));
    t.join();
}

TEST(BoundedNet, BackoffGrowsToItsCapWithSpreadAndEndsOnSuccess) {
    double now = 1000;
    // The fake clock makes the pauses exact and instant: time moves only when the test adds to
    // now.
    plat::RetryBackoff::SetClockForTests([&] { return now; });
    plat::RetryBackoff b(2.0, 60.0, 0.2);
    EXPECT_TRUE(b.Ready());
    // failures in a row -> pause before the spread
    const std::vector<std::pair<int, double>> table = {{1, 2}, {2, 4}, {3, 8}, {5, 32}, {6, 60}, {12, 60}};
    for (const auto& [failures, pause] : table) EXPECT_DOUBLE_EQ(b.PauseAfter(failures), pause) << failures;
    for (int i = 1; i <= 8; ++i) {
        b.Failed();
        EXPECT_EQ(b.Failures(), i);
        EXPECT_FALSE(b.Ready());
        const double left = b.Remaining();
        // The spread is a fifth either way: after the third failure the pause of 8 may last from
        // 6.4 to 9.6 seconds. The tiny margin absorbs rounding.
        EXPECT_GE(left, b.PauseAfter(i) * 0.8 - 1e-9) << i;
        EXPECT_LE(left, b.PauseAfter(i) * 1.2 + 1e-9) << i;
        b.Failed();  // a request under way with it fails in the same pause: counted once
        EXPECT_EQ(b.Failures(), i);
        // Moves to the very end of the pause, where a new try must already be allowed.
        now += left;
        EXPECT_TRUE(b.Ready());
    }
    b.Succeeded();
    EXPECT_TRUE(b.Ready());
    EXPECT_EQ(b.Failures(), 0);
    // The clock captures a local by reference, so it has to be removed before this test returns.
    plat::RetryBackoff::SetClockForTests(nullptr);
}

TEST(BoundedNet, ARequestDuringTheServicesPauseIsNotSent) {
    Listener l;
    std::atomic<int> accepted{0};
    std::atomic<bool> stop{false};
    std::thread t([&] {
        while (!stop) {
            const int c = ::accept(l.fd, nullptr, nullptr);
            if (c < 0) return;
            ++accepted;
            ::close(c);  // no answer at all
        }
    });
    // Runs on the real clock; a first pause near 30 seconds far outlasts the five quick retries
    // below.
    plat::RetryBackoff pause(30.0, 60.0);
    auto send = [&] {
        plat::HttpRequest req;
        req.url = l.Url();
        // The request holds a pointer, so the pause must outlive it. Pumping until idle inside the
        // lambda also keeps got alive for the callback.
        req.backoff = &pause;
        plat::HttpResponse got;
        plat::HttpClient::Instance().Send(req, [&](const plat::HttpResponse& r) { got = r; });
        EXPECT_TRUE(plat::HttpClient::Instance().RunUntilIdle(30));
        return got;
    };
    const plat::HttpResponse first = send();
    EXPECT_TRUE(first.networkError);
    EXPECT_EQ(accepted.load(), 1);
    EXPECT_EQ(pause.Failures(), 1);
    for (int i = 0; i < 5; ++i) {
        const plat::HttpResponse next = send();
        EXPECT_TRUE(next.networkError);
        // A held-back request still answers through its callback, as a network error that says it
        // was not sent.
        EXPECT_NE(next.error.find("not sent"), std::string::npos) << next.error;
    }
    EXPECT_EQ(accepted.load(), 1) << "no connection while the pause runs";
    // Success clears the pause at once, so the next request reaches the server and the count
    // becomes 2.
    pause.Succeeded();
    send();
    EXPECT_EQ(accepted.load(), 2);
    stop = true;
    ::shutdown(l.fd, SHUT_RDWR);
    t.join();
}

}  // namespace
