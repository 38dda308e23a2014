// Heartbeat, send time-out and silence drop of the chat socket against a server that never
// answers, on an injected clock.
#include <gtest/gtest.h>

#include <asio.hpp>
#include <atomic>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "guild/DatabaseManager.h"
#include "guild/GuildProto.h"
#include "guild/MessageDao.h"
#include "guild/MsgSocket.h"
#include "guild/NVMessage.h"
#include "guild/SocketConfigs.h"
#include "platform/net/SocketFrameReader.h"

using namespace std::chrono_literals;

namespace {

// Accepts one connection and keeps every frame it receives; says nothing.
struct SilentServer {
    // Declared first because the acceptor and the socket are built from it, and members are built
    // in the order of their declaration.
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor{io, {asio::ip::make_address("127.0.0.1"), 0}};
    std::thread thread;
    std::mutex mu;
    std::vector<std::string> frames;
    asio::ip::tcp::socket s{io};
    std::atomic<bool> accepted{false};

    SilentServer() {
        // Started in the constructor's body, when the members declared after `thread` exist too;
        // the thread uses them straight away.
        thread = std::thread([this] {
            asio::error_code ec;
            acceptor.accept(s, ec);
            if (ec) return;
            // A client can see its connection made before accept returns here, so a test must wait
            // for this flag before it calls Say.
            accepted = true;
            plat::SocketFrameReader r;
            char buf[512];
            for (;;) {
                size_t n = s.read_some(asio::buffer(buf), ec);
                if (ec) return;
                r.Append(buf, n);
                std::string body;
                // One read can complete several frames, or none when a frame is still partial.
                while (r.Next(body)) {
                    std::lock_guard l(mu);
                    frames.push_back(body);
                }
            }
        });
    }
    ~SilentServer() {
        asio::error_code ec;
        acceptor.close(ec);
        // Ends the read the thread is blocked in, so that the join below returns.
        if (accepted) s.shutdown(asio::ip::tcp::socket::shutdown_both, ec);
        thread.join();
    }
    uint16_t port() { return acceptor.local_endpoint().port(); }
    // Breaks the silence once: one package to the client.
    void Say(uint32_t type, const std::string& data) {
        gp::Package pkg;
        pkg.set_type(type), pkg.set_data(data);
        std::string frame;
        plat::SocketFrameReader::Frame(pkg.SerializeAsString(), frame);
        asio::error_code ec;
        asio::write(s, asio::buffer(frame), ec);
    }
    std::string Last() {
        std::lock_guard l(mu);
        return frames.empty() ? std::string() : frames.back();
    }
    // Compares whole frame bodies, so only an exact match counts.
    size_t Count(const std::string& body) {
        std::lock_guard l(mu);
        return static_cast<size_t>(std::count(frames.begin(), frames.end(), body));
    }
};

// Turns the socket's reports into short texts with their codes, such as "failed 103", which the
// tests look for. The reports come from the socket's threads while the test thread reads, hence
// the lock around each access.
struct Events : ConnectStateListener, MessageListener {
    std::mutex mu;
    std::vector<std::string> log;
    void Add(std::string e) {
        std::lock_guard l(mu);
        log.push_back(std::move(e));
    }
    bool Has(const std::string& e) {
        std::lock_guard l(mu);
        return std::find(log.begin(), log.end(), e) != log.end();
    }
    void onStartConnect() override { Add("start"); }
    void onConnected() override { Add("connected"); }
    void onConnectFailed(int32_t c, const std::string&) override {
        Add("connectFailed " + std::to_string(c));
    }
    void onDisconnected(int32_t c) override { Add("disconnected " + std::to_string(c)); }
    void onStartSend(const NVMessagePtr&) override {}
    void onSendSuccess(const NVMessagePtr&) override { Add("sent"); }
    void onSendFailed(const NVMessagePtr&, int32_t c, const std::string&) override {
        Add("failed " + std::to_string(c));
    }
    void onReceived(const NVMessagePtr&) override {}
    void onResponseHelp(const std::string&, const std::string&, int32_t) override {}
};

template <typename P>
bool Eventually(P pred) {
    // Waits in real time, at least 2 seconds before giving up, even where the socket runs on a
    // test clock. The condition is asked once more at the end, so it should stay true once it has
    // become true.
    for (int i = 0; i < 2000 && !pred(); ++i) std::this_thread::sleep_for(1ms);
    return pred();
}

// Opens the test's chat store in a fresh folder `name` of the test directory.
bool OpenStore(DatabaseManager& db, const char* name) {
    auto dir = std::filesystem::path(TEST_TMP_DIR) / name;
    // Leftovers would let a test find messages stored by an earlier run. Opening the store has to
    // create the folder again.
    std::filesystem::remove_all(dir);
    return db.Open((dir / "chat.db").string());
}

// Member "ann" of guild "g1", signed in.
MsgSocket::Identity Ann() {
    return {[] { return std::string("ann"); }, [] { return std::string("g1"); }, [] { return true; },
            [] { return false; }};
}

// The chat service is at `port` on this machine.
void ServiceAt(uint16_t port) {
    // These settings belong to the whole process and not to one socket, so each test sets them
    // before it connects.
    SocketConfigs::SetSociketIP("127.0.0.1");
    SocketConfigs::SetPort(port);
}

// Connects `socket` on the test's clock `now`, ticking every 2 ms, `ev` hearing its reports.
void ConnectOnClock(MsgSocket& socket, std::atomic<int64_t>& now, const std::shared_ptr<Events>& ev) {
    // The socket keeps a reference to `now`, which must therefore outlive it; the tests declare
    // `now` first. Clock and tick are set before connecting, so the whole connection runs on them.
    socket.SetClock([&now] { return now.load(); });
    socket.SetTickPeriodMs(2);
    socket.SetConnectListener(ev).AddMessageListener(ev);
    socket.StartConnect(true);
}

// Sends `text` from ann to guild g1, stamped `now`.
NVMessagePtr SayToGuild(MsgSocket& socket, const char* text, int64_t now) {
    auto line = std::make_shared<NVMessage>(text);
    // Both times come from the test's clock, so the line's age agrees with the time the socket
    // sees.
    line->fid = "ann", line->tid = line->guildid = "g1", line->ctime = line->stime = now;
    socket.Send(line);
    // The very object handed to the socket, so the test can read the state the socket sets on it.
    return line;
}

}  // namespace

TEST(ChatSocketClock, HeartbeatSendTimeOutAndSilenceDrop) {
    DatabaseManager db;
    ASSERT_TRUE(OpenStore(db, "clock"));
    MessageDao dao(db);

    SilentServer server;
    ServiceAt(server.port());
    // Atomic because the test moves it on while the socket's threads read it.
    std::atomic<int64_t> now{1'000'000};
    auto ev = std::make_shared<Events>();
    MsgSocket socket(NVGuildConfig("key", false), dao, Ann());
    ConnectOnClock(socket, now, ev);
    ASSERT_TRUE(Eventually([&] { return ev->Has("connected"); }));

    const std::string heartbeat("\x08\x03", 2);
    now += 60'000;  // equal to the limit: no heartbeat yet
    // Real time for about ten ticks of 2 ms, enough for a heartbeat sent too early to show up.
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(server.Count(heartbeat), 0u);
    // Now 60,001 ms have passed since connecting, one more than the limit.
    now += 1;
    ASSERT_TRUE(Eventually([&] { return server.Count(heartbeat) == 1; }));

    auto line = SayToGuild(socket, "anyone?", now);
    // The clock may jump only when the line is being tracked, or the test would not show a line
    // timing out while it waits for its acknowledgement.
    ASSERT_TRUE(Eventually([&] { return socket.SendingCount() == 1; }));
    // One millisecond past 15 seconds; the line is then reported as failed with code 103.
    now += 15'001;
    ASSERT_TRUE(Eventually([&] { return ev->Has("failed 103"); }));
    EXPECT_EQ(line->msgState, kMsgFailed);

    // The clock is now 60,001 + 15,001 + 180,000 = 255,002 ms past the connection. The client's
    // own heartbeat does not count as a sign of life, as the drop goes by what is received.
    now += 180'000;  // nothing received since connecting
    ASSERT_TRUE(Eventually([&] { return ev->Has("disconnected 0"); }));
    EXPECT_TRUE(socket.IsDisconnected());
}

TEST(ChatSocketClock, NoGuildFailsAtOnceAndThreeFailedAttemptsReportOnce) {
    DatabaseManager db;
    ASSERT_TRUE(OpenStore(db, "attempts"));
    MessageDao dao(db);
    auto ev = std::make_shared<Events>();
    {
        MsgSocket::Identity none{[] { return std::string("ann"); }, [] { return std::string(); },
                                 [] { return false; }, [] { return false; }};
        MsgSocket socket(NVGuildConfig("key", false), dao, none);
        socket.SetConnectListener(ev);
        socket.StartConnect(true);
        // Checked without waiting: with no guild the failure is reported before StartConnect
        // returns.
        EXPECT_TRUE(ev->Has("connectFailed 304"));
    }
    uint16_t closedPort;
    {
        asio::io_context io;
        asio::ip::tcp::acceptor a(io, {asio::ip::make_address("127.0.0.1"), 0});
        // Asks the system for a free port and gives it up at the end of the block, so that
        // connecting to it is refused.
        closedPort = a.local_endpoint().port();
    }
    ServiceAt(closedPort);
    auto ev2 = std::make_shared<Events>();
    MsgSocket socket(NVGuildConfig("key", false), dao, Ann());
    socket.SetConnectListener(ev2);
    socket.StartConnect(true);
    ASSERT_TRUE(Eventually([&] { return ev2->Has("connectFailed 204"); }));
    // Taken after the wait, since Has locks the same mutex, which is not recursive.
    std::lock_guard l(ev2->mu);
    // The whole log is compared, so a report for each single attempt would fail the test.
    EXPECT_EQ(ev2->log, (std::vector<std::string>{"start", "connectFailed 204"}));
}

TEST(ChatSocketClock, ALateAcknowledgementKeepsTheReportedFailure) {
    DatabaseManager db;
    ASSERT_TRUE(OpenStore(db, "late"));
    MessageDao dao(db);

    SilentServer server;
    ServiceAt(server.port());
    std::atomic<int64_t> now{1'000'000};
    auto ev = std::make_shared<Events>();
    MsgSocket socket(NVGuildConfig("key", false), dao, Ann());
    ConnectOnClock(socket, now, ev);
    // Waits for the server's side too, because Say writes to the accepted socket.
    ASSERT_TRUE(Eventually([&] { return ev->Has("connected") && server.accepted; }));

    auto line = SayToGuild(socket, "late?", now);
    ASSERT_TRUE(Eventually([&] { return socket.SendingCount() == 1; }));
    now += 15'001;
    ASSERT_TRUE(Eventually([&] { return ev->Has("failed 103"); }));

    gp::MessageReply reply;
    // The mid ties the acknowledgement to the line that has already failed.
    reply.set_mid(line->messageid), reply.set_ctime(2'000'000), reply.set_type(1);
    server.Say(5, reply.SerializeAsString());
    // The acknowledgement was read (the socket is alive and counts it as received) ...
    now += 1;
    // A report that must not come cannot be waited for, so the socket gets 50 ms of real time to
    // make the mistake.
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(ev->Has("sent")) << "a failure already reported turned into a success";
    // Read back from the store, which shows that the failure was saved and not overwritten by the
    // late reply.
    auto stored = dao.getMessageSync(line->messageid, "ann");
    ASSERT_TRUE(stored && *stored);
    EXPECT_EQ((*stored)->msgState, kMsgFailed);
    EXPECT_EQ(socket.SendingCount(), 0u) << "the late acknowledgement still ends the tracking";
}

// A listener that throws from every report (anything at all) still hears each of them: both
// timed-out lines and the disconnection, on the socket's own threads, which keep running.
TEST(ChatSocketClock, AListenerThatThrowsMissesNoReport) {
    // Each override records the report first and throws afterwards, so a report that was delivered
    // can be seen in the log.
    struct Throwing : Events {
        void onSendFailed(const NVMessagePtr& m, int32_t c, const std::string& t) override {
            Events::onSendFailed(m, c, t);
            // An int is not a std::exception, so a handler for that type alone would let it
            // through; the other override throws the ordinary kind.
            throw 42;
        }
        void onDisconnected(int32_t c) override {
            Events::onDisconnected(c);
            throw std::runtime_error("listener broke");
        }
        // Counts because both lines leave the same text, and Has could not tell one report from
        // two.
        size_t Failures() {
            std::lock_guard l(mu);
            return static_cast<size_t>(std::count(log.begin(), log.end(), "failed 103"));
        }
    };
    DatabaseManager db;
    ASSERT_TRUE(OpenStore(db, "throwing"));
    MessageDao dao(db);
    SilentServer server;
    ServiceAt(server.port());
    std::atomic<int64_t> now{1'000'000};
    auto ev = std::make_shared<Throwing>();
    MsgSocket socket(NVGuildConfig("key", false), dao, Ann());
    ConnectOnClock(socket, now, ev);
    ASSERT_TRUE(Eventually([&] { return ev->Has("connected") && server.accepted; }));
    // Both lines carry the same time, so a single step of the clock makes them overdue together
    // and the first throw comes while the second report is still due.
    for (const char* text : {"one", "two"}) SayToGuild(socket, text, now);
    ASSERT_TRUE(Eventually([&] { return socket.SendingCount() == 2; }));
    now += 15'001;
    ASSERT_TRUE(Eventually([&] { return ev->Failures() == 2; })) << "the second report was dropped";
    now += 180'000;
    ASSERT_TRUE(Eventually([&] { return ev->Has("disconnected 0"); }));
    // The threads survived: a new connection is made and reported.
    socket.StartConnect(true);
    EXPECT_TRUE(Eventually([&] {
        std::lock_guard l(ev->mu);
        // The first "start" came from ConnectOnClock, so a second one proves that the new attempt
        // was reported.
        return std::count(ev->log.begin(), ev->log.end(), "start") == 2;
    }));
}
