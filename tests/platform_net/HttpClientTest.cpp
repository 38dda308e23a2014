/*
 * Sends requests to a loopback server on its own thread and checks what comes back through
 * callbacks. Completions wait in a queue until the test's thread pumps it, either with
 * RunUntilIdle or through an engine tick, so the callbacks can write to plain locals. The last
 * test uses that queue directly.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/net/HttpClient.h"
#include "platform/net/MainThreadQueue.h"

namespace {

// A loopback server on an ephemeral port, run on its own thread for one test.
class LocalServer {
public:
    LocalServer() {
        m_Server.set_keep_alive_max_count(1);  // close after each answer, so stop() is quick
        // Bound before the thread starts, so the port is known at once; the wait below then holds
        // the constructor until the server is running.
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        while (!m_Server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalServer() {
        // Stopping makes the listen call return, which lets the join finish; the server object
        // must outlive the thread that uses it.
        m_Server.stop();
        m_Thread.join();
    }
    httplib::Server& server() { return m_Server; }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(m_Port) + path;
    }

private:
    httplib::Server m_Server;
    int m_Port = 0;
    std::thread m_Thread;
};

TEST(HttpClient, PostsBodyAndHeadersAndDeliversOnPump) {
    LocalServer srv;
    // "unset" tells a handler that never ran from one that found no Expect header and stored an
    // empty string.
    std::string seenBody, seenHeader, seenExpect = "unset";
    srv.server().Post("/echo", [&](const httplib::Request& req, httplib::Response& res) {
        seenBody = req.body;
        seenHeader = req.get_header_value("x-test");
        seenExpect = req.get_header_value("Expect");
        res.set_content("reply:" + req.body, "application/octet-stream");
    });
    plat::HttpRequest req;
    req.url = srv.Url("/echo");
    req.body = std::string(3000, 'b');  // large enough that curl would ask for 100-continue
    req.headers = {{"x-test", "yes"}};
    int calls = 0;
    plat::HttpResponse got;
    plat::HttpClient::Instance().Send(req, [&](const plat::HttpResponse& r) {
        ++calls;
        got = r;
    });
    // Leaves time for the answer to arrive, so that zero calls means it is being held and not
    // merely late.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(calls, 0) << "callbacks only run when the main thread pumps";
    ASSERT_TRUE(plat::HttpClient::Instance().RunUntilIdle());
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(got.networkError);
    EXPECT_EQ(got.status, 200);
    EXPECT_EQ(got.error, "");
    EXPECT_EQ(got.body, "reply:" + req.body);
    EXPECT_EQ(seenBody, req.body);
    EXPECT_EQ(seenHeader, "yes");
    EXPECT_EQ(seenExpect, "");
}

TEST(HttpClient, StatusAndNetworkFailuresAreReported) {
    LocalServer srv;
    srv.server().Post("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    srv.server().Post("/slow", [](const httplib::Request&, httplib::Response& res) {
        // Longer than the 1 second this request is given, so the time-out comes first.
        std::this_thread::sleep_for(std::chrono::milliseconds(1300));
        res.set_content("late", "text/plain");
    });
    // Sized up front, so each callback fills its own slot whatever order the requests finish in.
    std::vector<plat::HttpResponse> got(3);
    auto send = [&](std::string url, int timeout, int slot) {
        plat::HttpRequest req;
        req.url = std::move(url);
        req.timeoutSeconds = timeout;
        plat::HttpClient::Instance().Send(req, [&got, slot](const plat::HttpResponse& r) { got[slot] = r; });
    };
    send(srv.Url("/missing"), 8, 0);
    send("http://127.0.0.1:1/nothing-listens", 8, 1);
    send(srv.Url("/slow"), 1, 2);
    ASSERT_TRUE(plat::HttpClient::Instance().RunUntilIdle());
    // An answer with an error status is not a network failure: the status is kept and only the
    // error text is set.
    EXPECT_FALSE(got[0].networkError);
    EXPECT_EQ(got[0].status, 404);
    EXPECT_EQ(got[0].error, "HTTP status 404");
    EXPECT_TRUE(got[1].networkError);
    EXPECT_FALSE(got[1].error.empty());
    EXPECT_TRUE(got[2].networkError) << "a time-out counts as a network failure";
    EXPECT_EQ(got[2].body, "");
}

TEST(HttpClient, CallbacksComeInCompletionOrderFromTheEngineLoop) {
    LocalServer srv;
    srv.server().Post(R"(/wait/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        // The number in the path is the delay in milliseconds. The requests overlap, so 300, 10
        // and 150 finish as 10, 150 and 300.
        std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(req.matches[1])));
        res.set_content(req.matches[1], "text/plain");
    });
    plat::Engine::Reset();
    plat::Engine::Init({});
    std::vector<std::string> order;
    for (int ms : {300, 10, 150}) {
        plat::HttpRequest req;
        req.url = srv.Url("/wait/" + std::to_string(ms));
        plat::HttpClient::Instance().Send(req, [&](const plat::HttpResponse& r) { order.push_back(r.body); });
    }
    // Bounds the loop, so a lost completion fails the comparison below and does not hang the test.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (order.size() < 3 && std::chrono::steady_clock::now() < deadline) {
        plat::Engine::Tick();  // the queue's engine system delivers completions
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"10", "150", "300"}));
    plat::Engine::Reset();
}

TEST(MainThreadQueue, RunsPostedWorkInOrderFromOtherThreads) {
    std::vector<int> seen;
    std::thread t([&] {
        // The number is captured by value because the work runs later. The vector needs no lock,
        // since the posting thread only queues and Pump does the appending.
        for (int i = 0; i < 100; ++i) plat::MainThreadQueue::Post([&seen, i] { seen.push_back(i); });
    });
    // Joined before pumping, so all 100 items are queued and a single Pump must run them all.
    t.join();
    EXPECT_EQ(plat::MainThreadQueue::Pump(), 100u);
    ASSERT_EQ(seen.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(seen[i], i);
    // Work runs once: the queue is empty after the first Pump.
    EXPECT_EQ(plat::MainThreadQueue::Pump(), 0u);
}

}  // namespace
