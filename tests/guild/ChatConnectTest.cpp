// The chat socket against a port whose connect is never completed (a full accept queue): the
// connect gives up at its deadline, and closing or destroying the socket (quit, leaving the team,
// a new guild configuration) ends a connect under way at once instead of waiting for it.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "guild/DatabaseManager.h"
#include "guild/MessageDao.h"
#include "guild/MsgSocket.h"
#include "guild/NVGuildConfig.h"
#include "guild/SocketConfigs.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

// A loopback listener with backlog 0 whose queue is filled, so that further connects hang.
struct NeverAccepts {
    int fd = -1, port = 0;
    std::vector<int> fillers;
    NeverAccepts() {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd, 0);
        socklen_t len = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
        for (int i = 0; i < 4; ++i) {
            const int f = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(f, reinterpret_cast<sockaddr*>(&a), sizeof a);
            fillers.push_back(f);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ~NeverAccepts() {
        for (int f : fillers) ::close(f);
        ::close(fd);
    }
};

class ChatConnect : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(TEST_TMP_DIR) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        fs::create_directories(dir);
        ASSERT_TRUE(db.Open((dir / "chat.db").string()));
        SocketConfigs::SetSociketIP("127.0.0.1");
        SocketConfigs::SetPort(static_cast<uint16_t>(port.port));
    }
    void TearDown() override { SocketConfigs::SetPort(SocketConfigs::kDefaultPort); }
    static MsgSocket::Identity Member() {
        return {[] { return std::string("u1"); }, [] { return std::string("g1"); }, [] { return true; },
                [] { return false; }};
    }
    NeverAccepts port;
    fs::path dir;
    DatabaseManager db;
    MessageDao dao{db};
    NVGuildConfig config{"com.quvane.ballchain", false};
};

TEST_F(ChatConnect, DestroyingTheSocketEndsAConnectUnderWayAtOnce) {
    auto socket = std::make_unique<MsgSocket>(config, dao, Member());
    socket->StartConnect(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(socket->State(), SocketState::Connecting);
    const auto start = Clock::now();
    socket.reset();
    EXPECT_LT(Since(start), 2.0) << "the destructor waited for the connect";
}

TEST_F(ChatConnect, ClosingEndsAConnectUnderWayWithoutRetries) {
    MsgSocket socket(config, dao, Member());
    socket.StartConnect(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto start = Clock::now();
    socket.CloseConnection();
    while (socket.State() != SocketState::Disconnected && Since(start) < 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(socket.State(), SocketState::Disconnected);
    EXPECT_LT(Since(start), 2.0);
    // No further attempt follows the close.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(socket.State(), SocketState::Disconnected);
}

}  // namespace
